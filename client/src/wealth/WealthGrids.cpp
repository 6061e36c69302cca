#include "WealthGrids.h"

#include "CodeTables.h"
#include "FinanceMagPkt.h"
#include "LCCommon.h"
#include "TextFormat.h"
#include "WealthAmounts.h"

namespace wealth {

namespace {

CString F(const std::string& row, std::size_t offset, std::size_t width)
{
    return FinanceMagPkt::RowField(row, offset, width);
}

// Reads eight characters and formats them without a time, so "20260105" becomes "2026-01-05".
CString Date(const std::string& row, std::size_t offset) { return FormatDateTime(F(row, offset, 8), false); }

} // namespace

namespace detail {
CString Field(const FinanceMagPkt::tagRsp1012& d, std::size_t offset, std::size_t width)
{
    return d.BodyField(offset, width);
}
} // namespace detail

// Lists show five rows a page, so page 2, index 0 gives (2 - 1) * 5 + 0 + 1 = 6.
CString SequenceText(int page, int index) { return IntToString((page - 1) * 5 + index + 1); }

RowTexts ProductOnSaleTexts(const std::string& r)
{
    return {F(r, 90, 200),  Date(r, 296),           Date(r, 304),       CurrencyName(F(r, 17, 3)),
            UnitsText(F(r, 431, 15)), YieldText(F(r, 378, 8)), F(r, 452, 200), ScaledText(F(r, 654, 15))};
}

RowTexts AddHoldingTexts(const std::string& r)
{
    return {F(r, 29, 200), F(r, 19, 10), Date(r, 280), Date(r, 296), ScaledText(F(r, 229, 15)),
            YieldText(F(r, 438, 8)), F(r, 446, 200)};
}

RowTexts RedeemHoldingTexts(const std::string& r)
{
    return {F(r, 29, 200), F(r, 19, 10), Date(r, 280), Date(r, 296), ScaledText(F(r, 229, 15)),
            F(r, 0, 14), F(r, 14, 4)};
}

RowTexts PurchaseOrderTexts(const std::string& r)
{
    return {F(r, 148, 200), F(r, 138, 10), Date(r, 422), Date(r, 394), ScaledText(F(r, 348, 15))};
}

RowTexts RedeemOrderTexts(const std::string& r)
{
    return {F(r, 150, 200), F(r, 140, 10), Date(r, 426), Date(r, 358), ScaledText(F(r, 76, 15))};
}

RowTexts HeldShareTexts(const std::string& r, int page, int index)
{
    // The start and maturity fields at 382 and 398 go in unformatted, unlike the other grids that
    // pass them through Date.
    return {SequenceText(page, index), MaskAccountNo(F(r, 314, 32)), F(r, 33, 200), F(r, 23, 10),
            ScaledText(F(r, 233, 15)), ScaledText(F(r, 248, 15)), YieldText(F(r, 578, 8)), F(r, 586, 200),
            F(r, 382, 8), F(r, 398, 8)};
}

RowTexts TransactionTexts(const std::string& r, int page, int index)
{
    // The 14-character date-time is formatted with its time, so "20260104103000" becomes
    // "2026-01-04  10:30:00".
    return {SequenceText(page, index),  F(r, 230, 200), FormatDateTime(F(r, 522, 14), true),
            OrderStatusText(F(r, 782, 6)), MaskAccountNo(F(r, 74, 32)), LCTransactionTypeText(F(r, 14, 6)),
            ScaledText(F(r, 156, 15)), ScaledText(F(r, 175, 15)), ChannelName(F(r, 670, 2))};
}

RowTexts RealtimeTexts(const std::string& r)
{
    return {F(r, 90, 200), F(r, 65, 10), F(r, 14, 4), MaskAccountNo(F(r, 18, 32)), ScaledText(F(r, 50, 15)),
            ScaledText(F(r, 75, 15))};
}

RowTexts ProductDetailTexts(const FinanceMagPkt::tagRsp1012& d)
{
    // The lambda only shortens the sixteen reads below; its offsets are relative to the detail
    // fields, not to a row.
    auto f = [&d](std::size_t o, std::size_t w) { return detail::Field(d, o, w); };
    // LimitText shows a 0 limit as 不限 and any other limit as it stands.
    return {f(0, 10),
            f(86, 200),
            f(16, 70),
            DividendModeText(f(296, 1)),
            MaturityModeText(f(298, 1)),
            f(324, 8),
            f(332, 8),
            CurrencyName(f(13, 3)),
            LimitText(f(548, 15)),
            LimitText(f(563, 15)),
            LimitText(f(578, 6)),
            LimitText(f(618, 15)),
            LimitText(f(633, 15)),
            LimitText(f(648, 6)),
            YieldText(f(495, 8)),
            f(688, 200)};
}

PagingButtons PagingButtonsFor(int page, int pages)
{
    PagingButtons b;
    // Zero or one page leaves every button off, whatever the current page.
    if (pages <= 1)
        return b;
    if (page == 1) {
        b.next = b.last = true;
        return b;
    }
    b.first = b.prev = true;
    // Page 0 of 3 is neither 1 nor the last page, so it turns all four buttons on.
    b.next = b.last = page != pages;
    return b;
}

} // namespace wealth
