// The wealth-management pages' row readers over the rows of any paged answer
// (the first byte picks the answer and the page, the rest is its body) and
// over the product detail: every reader gives its fixed number of texts
// whatever the row holds.
#include "FuzzCheck.h"
#include "FinanceMagPkt.h"
#include "PagedAnswers.h"
#include "WealthGrids.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

using quorin_fuzz::Check;

namespace {

void ReadRow(const std::string& row, int page, int index)
{
    using namespace wealth;
    static const std::string none;
    Check(ProductOnSaleTexts(row).size() == ProductOnSaleTexts(none).size());
    Check(AddHoldingTexts(row).size() == AddHoldingTexts(none).size());
    Check(RedeemHoldingTexts(row).size() == RedeemHoldingTexts(none).size());
    Check(PurchaseOrderTexts(row).size() == PurchaseOrderTexts(none).size());
    Check(RedeemOrderTexts(row).size() == RedeemOrderTexts(none).size());
    Check(HeldShareTexts(row, page, index).size() == HeldShareTexts(none, 1, 0).size());
    Check(TransactionTexts(row, page, index).size() == TransactionTexts(none, 1, 0).size());
    Check(RealtimeTexts(row).size() == RealtimeTexts(none).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto rsp = FuzzPagedAnswer(data[0] % 7);
    rsp->SetBody(body);
    const int page = data[0] / 7;
    for (std::size_t i = 0; i < rsp->rows.size() && i < 32; ++i)
        ReadRow(rsp->rows[i], page, static_cast<int>(i));
    ReadRow(body, page, 0);  // a row of any length
    (void)wealth::PagingButtonsFor(page, rsp->TotalPages());

    FinanceMagPkt::tagRsp1012 detail;
    detail.SetBody(body);
    Check(wealth::ProductDetailTexts(detail).size() == wealth::ProductDetailTexts(FinanceMagPkt::tagRsp1012()).size());
    return 0;
}
