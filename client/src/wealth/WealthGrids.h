// WealthGrids - the texts of the wealth-management grids, one function a
// grid, from the answer rows (offsets of the row layouts in FinanceMagPkt.h);
// the pages only insert them.  Every field is trimmed; dates with hyphens go
// through FormatDateTime, amounts in hundredths through ScaledText, yields
// through YieldText (full value, two decimals, "%").
//
//   ProductOnSaleTexts(row)      new purchase: name, start, maturity,
//                                currency name, lower limit (whole units,
//                                two decimals), yield, yield note, quota
//   AddHoldingTexts(row)         additional purchase: name, code, start,
//                                maturity, subscribed amount, yield, note
//   RedeemHoldingTexts(row)      redemption: name, code, start, maturity,
//                                subscribed amount, holding account, order no
//   PurchaseOrderTexts(row)      purchase cancellation (B014 rows) and
//   RedeemOrderTexts(row)        redemption cancellation (B015 rows): name,
//                                code, start, maturity, amount
//   HeldShareTexts(row, page, i) held shares: sequence, masked card, name,
//                                code, cost, balance, yield, note, start and
//                                maturity as stored
//   TransactionTexts(row, page, i)  today's and history transactions:
//                                sequence, name, date-time, status, masked
//                                card, type, amount, balance, channel
//   RealtimeTexts(row)           real-time balances: name, code, order no,
//                                masked linked account, shares, shares to
//                                carry over
//   ProductDetailTexts(detail)   the sixteen product-detail columns
// Sequence numbers: (page - 1) * 5 + i + 1.
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

namespace FinanceMagPkt {
struct tagRsp1012;
}

namespace wealth {

using RowTexts = std::vector<CString>;

RowTexts ProductOnSaleTexts(const std::string& row);
RowTexts AddHoldingTexts(const std::string& row);
RowTexts RedeemHoldingTexts(const std::string& row);
RowTexts PurchaseOrderTexts(const std::string& row);
RowTexts RedeemOrderTexts(const std::string& row);
RowTexts HeldShareTexts(const std::string& row, int page, int index);
RowTexts TransactionTexts(const std::string& row, int page, int index);
RowTexts RealtimeTexts(const std::string& row);
RowTexts ProductDetailTexts(const FinanceMagPkt::tagRsp1012& detail);
CString SequenceText(int page, int index);

// The four paging buttons of the wealth-management lists for page `page`
// of `pages`: 0 or 1 pages all off; page 1 first and previous off, next and
// last on; otherwise first and previous on, next and last on unless the
// page is the last.
struct PagingButtons {
    bool first = false, prev = false, next = false, last = false;
};
PagingButtons PagingButtonsFor(int page, int pages);

// Detail fields (offsets after the bank head).
namespace detail {
CString Field(const FinanceMagPkt::tagRsp1012& d, std::size_t offset, std::size_t width);
}

} // namespace wealth
