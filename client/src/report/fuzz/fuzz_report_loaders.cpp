// The statement ("6007") and delivery-slip ("5103") answers, decoded from a
// key=value packet, loaded into daily, monthly and slip reports and laid out
// on print and screen pages.  Every grid holds its header row and one row of
// cells per data row, and the page plan places every data row exactly once.
#include "FuzzCheck.h"
#include "CReportBase.h"
#include "FuzzPairs.h"
#include "GoldRecords.h"
#include "ReportLoaders.h"

#include "CTradePacket.h"

#include <cstdint>
#include <cstdlib>

using quorin_fuzz::Check;

namespace {

void CheckLayout(CReportBase& report)
{
    for (const ReportGrid& g : report.m_grids)
        Check(g.rows == 0 || static_cast<int>(g.cells.size()) == (g.rows + 1) * g.Columns());
    report.ComputeHeight();
    const auto pages = report.Plan();
    Check(report.m_pageCount == static_cast<int>(pages.size()) && !pages.empty());
    int placed[CReportBase::kGridCount] = {};
    for (const auto& page : pages)
        for (const auto& piece : page)
            if (piece.block >= 3) {
                Check(piece.rows >= 1 && piece.firstRow == placed[piece.block - 3]);
                placed[piece.block - 3] += piece.rows;
            }
    for (int g = 0; g < CReportBase::kGridCount; ++g)
        Check(placed[g] == (report.m_grids[g].Columns() > 0 ? report.m_grids[g].rows : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTradePacket packet;
    FillPairs(data, size, packet);
    tagRsp6007 statement;
    statement.Unpack(packet);
    tagRsp5103 slip;
    slip.Unpack(packet);

    for (const ReportLayout& layout : {ReportLayout::Print(), ReportLayout::Screen()}) {
        for (int kind : {CReportBase::kDaily, CReportBase::kMonthly}) {
            CReportBase report(layout);
            report.m_kind = kind;
            LoadStatement(report, statement);
            CheckLayout(report);
        }
        CReportBase report(layout);
        report.m_kind = CReportBase::kDeliverySlip;
        LoadDeliverySlip(report, slip);
        LoadDeliverySlip(report, slip);
        CheckLayout(report);
    }
    return 0;
}
