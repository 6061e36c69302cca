/*
 * Shared window-side helpers for the wealth pages. Columns are inserted centred in list order, and
 * FillGrid replaces a grid's rows with prepared RowTexts. ApplyPaging maps PagingButtonsFor onto
 * the page's four buttons and labels. ReceiptWindow tracks at most one open report dialog through
 * its pointer and window handle. QueryListPage sends a paged request and, on failure, leaves page,
 * pages and rows zeroed or emptied, so the caller can fill the grid and paging bar from them
 * either way.
 */
#include "WealthPageKit.h"

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "CReportDlg.h"
#include "FinanceMagPkt.h"
#include "LCTranHandler.h"
#include "RspCheck.h"

namespace wealth {

void InsertCentredColumns(CGuiGridCtrl& grid, std::initializer_list<Column> columns)
{
    int i = 0;
    // Column indexes follow the list order from 0, so the first Column becomes column 0.
    for (const Column& c : columns)
        grid.InsertColumn(i++, c.title, LVCFMT_CENTER, c.width);
}

void FillGrid(CGuiGridCtrl& grid, const std::vector<RowTexts>& rows)
{
    // Old rows are cleared first, so the grid ends with exactly the given rows. An empty RowTexts
    // still inserts a row with an empty first cell.
    grid.DeleteAllItems();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = grid.InsertItem(static_cast<int>(r), rows[r].empty() ? CString() : rows[r][0]);
        for (std::size_t c = 1; c < rows[r].size(); ++c)
            grid.SetItemText(row, static_cast<int>(c), rows[r][c]);
    }
}

void ApplyPaging(CListBaseDlg& page, int current, int pages)
{
    const PagingButtons b = PagingButtonsFor(current, pages);
    page.EnableFirstPageButton(b.first);
    page.EnablePrevPageButton(b.prev);
    page.EnableNextPageButton(b.next);
    page.EnableLastPageButton(b.last);
    page.SetCurPageText(current);
    page.SetPageCountText(pages);
}

CReportDlg* ReceiptWindow::Current() const
{
    // Checking the stored handle with IsWindow means a receipt closed without Forget being called
    // no longer counts as open.
    return m_hWnd != nullptr && ::IsWindow(m_hWnd) ? m_report : nullptr;
}

bool ReceiptWindow::Show(CWnd* owner, const std::vector<ReportLine>& lines, const CString& title,
                         const CString& heading)
{
    // Only one receipt at a time: while one is open, the new one is not created and the caller
    // gets false.
    if (Current() != nullptr)
        return false;
    auto* report = new CReportDlg;
    // If Create fails, the dialog is deleted and the stored pointer and handle are left unchanged.
    if (!report->Create(CReportDlg::IDD, owner)) {
        delete report;
        return false;
    }
    report->SetOwnerPage(owner);
    m_report = report;
    m_hWnd = report->GetSafeHwnd();
    report->ShowDetailList(lines, title, heading);
    return true;
}

bool QueryListPage(const char* key, FinanceMagPkt::tagFmReq& req, FinanceMagPkt::tagPagedRsp& rsp, int& page,
                   int& pages, std::vector<std::string>& rows)
{
    tagRspHead head;
    // A non-zero result from TranRequest means the request was not completed; the message names
    // the request key.
    if (CTranHandler::TranRequest(head, &lcTranHandler, key, req, rsp) != 0) {
        ShowCommError(key);
        page = pages = 0;
        rows.clear();
        return false;
    }
    // On "YY0053" the page number steps back and CheckRspCode is skipped, so no message is shown
    // and the rows and page count below come from this answer.
    if (rsp.ReturnCode() == "YY0053") {
        --page;
    } else if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true)) {
        page = pages = 0;
        rows.clear();
        return false;
    }
    rows = rsp.rows;
    pages = rsp.TotalPages();
    return true;
}

int GridRowOf(const NMHDR* notify)
{
    const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(notify);
    // A null notify gives -1; otherwise the item index of the click is returned as the grid row.
    return item ? item->iItem : -1;
}

} // namespace wealth
