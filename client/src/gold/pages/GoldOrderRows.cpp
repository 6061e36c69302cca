/*
 * Turns the day's order and match records into grid rows and keeps the orders panel's two grids
 * current. Each record type is first reduced to an OrderReturn or MatchReturn through the
 * ToOrderReturn/ToMatchReturn overloads, which pick the exchange code from the buy/sell, offset or
 * middle flag and format the price. ApplyOrderReturn, AddMatchReturn and RemoveCancelled then
 * insert, update or delete rows through IGridRows, keyed by column 0 (local order number) or
 * column 1 (exchange order number). RunCancellation reads order numbers from the grid and talks to
 * the user and server only through CancelIo.
 */
#include "GoldOrderRows.h"

#include "GoldUiFunctions.h"
#include "RefusalLog.h"

#include <cstdio>
#include <cstdlib>

namespace goldorders {

namespace {

// Two decimals, so 305.5 is shown as "305.50".
std::string PriceText(double price)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", price);
    return buf;
}

std::string IntText(int n)
{
    return std::to_string(n);
}

bool IsBuy(const std::string& bs)
{
    return bs == "b";
}

// The local order number is passed in because the delivery-application and neutral-warehouse
// records name that field localOrderID rather than localOrderNo; every other member must exist
// under the same name in each record type.
template <class Order>
OrderReturn CommonOrder(const Order& r, const std::string& localNo, const std::string& exchCode,
                        const std::string& price)
{
    OrderReturn o;
    o.localOrderNo = localNo;
    o.orderNo = r.orderNo;
    o.instID = r.instID;
    o.exchCode = exchCode;
    o.price = price;
    o.amount = r.amount;
    o.remainAmount = r.remainAmount;
    o.status = r.status;
    o.applyTime = r.applyTime;
    o.rspMsg = r.RspMsg;
    return o;
}

template <class Match>
MatchReturn CommonMatch(const Match& r, const std::string& exchCode, const std::string& price)
{
    MatchReturn m;
    m.matchNo = r.matchNo;
    m.orderNo = r.orderNo;
    m.instID = r.instID;
    m.exchCode = exchCode;
    m.price = price;
    m.volume = r.volume;
    m.matchTime = r.matchTime;
    return m;
}

} // namespace

// Scans from the top and returns the first match, so when a key appears twice the newest row wins.
int IGridRows::FindRow(int column, const std::string& text) const
{
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (Cell(i, column) == text)
            return i;
    return -1;
}

std::string CTableRows::Cell(int row, int column) const
{
    // An out-of-range row or column reads as an empty cell instead of failing.
    if (row < 0 || row >= Count())
        return {};
    const auto& cells = m_rows[static_cast<std::size_t>(row)];
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                           : std::string();
}

void CTableRows::InsertTop(const std::vector<std::string>& cells)
{
    m_rows.insert(m_rows.begin(), cells);
}

// A column past the row's end grows the row: setting column 10 of a 7-cell row resizes it to 11
// cells, and cells 7 to 9 are left empty.
void CTableRows::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= Count() || column < 0)
        return;
    auto& cells = m_rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size())
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = text;
}

void CTableRows::Delete(int row)
{
    if (row >= 0 && row < Count())
        m_rows.erase(m_rows.begin() + row);
}

std::string SpotExchCode(const std::string& bs)
{
    return IsBuy(bs) ? "4011" : "4012";
}

std::string ForwardExchCode(const std::string& bs)
{
    return IsBuy(bs) ? "4021" : "4022";
}

// Only offset "0" is the opening pair; any other offset, including an empty one, gets 4044/4043.
std::string DeferExchCode(const std::string& offset, const std::string& bs)
{
    if (offset == "0")
        return IsBuy(bs) ? "4041" : "4042";
    return IsBuy(bs) ? "4044" : "4043";
}

std::string DeliveryAppExchCode(const std::string& bs)
{
    return IsBuy(bs) ? "4045" : "4046";
}

std::string DeliveryAppMatchExchCode(const std::string& middleFlag, const std::string& bs)
{
    if (middleFlag == "0")
        return IsBuy(bs) ? "4045" : "4046";
    return IsBuy(bs) ? "4047" : "4048";
}

std::string MiddleAppExchCode(const std::string& bs)
{
    return IsBuy(bs) ? "4047" : "4048";
}

// Example: status "o" with 5 remaining is open; status "o" with 0 remaining, or status "3" with 5
// remaining, is finished.
bool IsOrderFinished(const std::string& status, int remainAmount)
{
    const bool live = status == "1" || status == "o" || status == "p" || status == "2";
    return !(live && remainAmount > 0);
}

std::string OrderKindText(const std::string& localOrderNo, const std::string& status)
{
    if (status == "2")
        return "失败报单";
    // Example: "123481" has '8' at index 4, the second-to-last byte, so it is shown as a
    // forced-close order.
    if (localOrderNo.size() >= 2 && localOrderNo[localOrderNo.size() - 2] == '8')
        return "强平报单";
    return "正常报单";
}

OrderReturn ToOrderReturn(const tagSpotOrder& r)
{
    return CommonOrder(r, r.localOrderNo, SpotExchCode(r.buyOrSell), PriceText(r.price));
}

OrderReturn ToOrderReturn(const tagForwardOrder& r)
{
    return CommonOrder(r, r.localOrderNo, ForwardExchCode(r.buyOrSell), PriceText(r.price));
}

OrderReturn ToOrderReturn(const tagDeferOrder& r)
{
    return CommonOrder(r, r.localOrderNo, DeferExchCode(r.offSetFlag, r.buyOrSell), PriceText(r.price));
}

OrderReturn ToOrderReturn(const tagDeferDeliveryAppOrder& r)
{
    return CommonOrder(r, r.localOrderID, DeliveryAppExchCode(r.buyOrSell), "-");
}

OrderReturn ToOrderReturn(const tagMiddleAppOrder& r)
{
    return CommonOrder(r, r.localOrderID, MiddleAppExchCode(r.buyOrSell), "-");
}

MatchReturn ToMatchReturn(const tagSpotMatch& r)
{
    return CommonMatch(r, SpotExchCode(r.buyOrSell), PriceText(r.price));
}

MatchReturn ToMatchReturn(const tagForwardMatch& r)
{
    return CommonMatch(r, ForwardExchCode(r.buyOrSell), PriceText(r.price));
}

MatchReturn ToMatchReturn(const tagDeferMatch& r)
{
    return CommonMatch(r, DeferExchCode(r.offsetFlag, r.buyOrSell), PriceText(r.price));
}

MatchReturn ToMatchReturn(const tagDeferDeliveryAppMatch& r)
{
    return CommonMatch(r, DeliveryAppMatchExchCode(r.middleFlag, r.buyOrSell), "-");
}

std::vector<std::string> OrderCells(const OrderReturn& o)
{
    return {o.localOrderNo,
            o.orderNo,
            OrderKindText(o.localOrderNo, o.status),
            o.instID,
            CStringToStd(ExchCodeName(o.exchCode.c_str())),
            o.price,
            IntText(o.amount),
            IntText(o.remainAmount),
            CStringToStd(EntrStatName(o.status.c_str())),
            o.applyTime,
            o.rspMsg};
}

std::vector<std::string> MatchCells(const MatchReturn& m)
{
    return {m.matchNo, m.orderNo, m.instID, CStringToStd(ExchCodeName(m.exchCode.c_str())),
            m.price,   IntText(m.volume), m.matchTime};
}

int FindOrderRow(const IGridRows& grid, const std::string& localOrderNo)
{
    return grid.FindRow(0, localOrderNo);
}

// Order of steps: the finished number is recorded before the row lookup, so the set remembers it
// even when the order never had a row.
void ApplyOrderReturn(IGridRows& grid, const OrderReturn& o, std::set<std::string>* finishedNos)
{
    const bool finished = IsOrderFinished(o.status, o.remainAmount);
    if (finished && finishedNos && !o.localOrderNo.empty())
        finishedNos->insert(o.localOrderNo);
    const int row = FindOrderRow(grid, o.localOrderNo);
    if (row < 0) {
        // A finished order without a row is dropped, and so is an open state of a number already
        // in the finished set.
        if (!finished && !(finishedNos && finishedNos->count(o.localOrderNo)))
            grid.InsertTop(OrderCells(o));
        return;
    }
    // An empty local number is never deleted here; such a finished return falls through to the
    // update below.
    if (finished && !o.localOrderNo.empty()) {
        grid.Delete(row);
        return;
    }
    // The exchange order number is taken before the staleness check, so even a late return can
    // fill it in.
    if (!o.orderNo.empty())
        grid.SetCell(row, 1, o.orderNo);
    // Example: the grid shows 3 remaining and a return says 5; the return is older, so only column
    // 1 may have changed.
    if (std::atoi(grid.Cell(row, 7).c_str()) < o.remainAmount)
        return;   // an older state arriving late
    grid.SetCell(row, 2, OrderKindText(o.localOrderNo, o.status));
    grid.SetCell(row, 7, IntText(o.remainAmount));
    grid.SetCell(row, 8, CStringToStd(EntrStatName(o.status.c_str())));
    grid.SetCell(row, 9, o.applyTime);
    // Messages of three bytes or fewer leave the shown message as it is.
    if (o.rspMsg.size() > 3)
        grid.SetCell(row, 10, o.rspMsg);
}

bool MatchRowExists(const IGridRows& grid, const std::string& matchNo, const std::string& orderNo)
{
    // Duplicates are recognised by the pair joined with ":", so match "12" of order "3" gives the
    // key "12:3".
    const std::string key = matchNo + ":" + orderNo;
    const int n = grid.Count();
    for (int i = 0; i < n; ++i)
        if (grid.Cell(i, 0) + ":" + grid.Cell(i, 1) == key)
            return true;
    return false;
}

void AddMatchReturn(IGridRows& grid, const MatchReturn& m)
{
    if (!MatchRowExists(grid, m.matchNo, m.orderNo))
        grid.InsertTop(MatchCells(m));
}

void RemoveCancelled(IGridRows& grid, const std::string& orderNo)
{
    if (orderNo.empty())
        return;
    // Walks from the bottom so a deletion never shifts a row that has not been visited yet.
    for (int i = grid.Count() - 1; i >= 0; --i)
        if (grid.Cell(i, 1) == orderNo)
            grid.Delete(i);
}

std::vector<std::string> CollectOrderNos(const IGridRows& grid, bool all, int selected)
{
    std::vector<std::string> nos;
    const int n = grid.Count();
    for (int i = 0; i < n; ++i) {
        // With all false, a selected index of -1 or past the end matches no row and yields no
        // numbers.
        if (!all && i != selected)
            continue;
        std::string no = grid.Cell(i, 1);
        if (!no.empty())
            nos.push_back(std::move(no));
    }
    return nos;
}

int RunCancellation(const IGridRows& grid, bool all, int selected, const CancelIo& io)
{
    if (grid.Count() == 0) {
        io.prompt("当前没有报单流水", 2, true);
        return 0;
    }
    const std::vector<std::string> nos = CollectOrderNos(grid, all, selected);
    if (nos.empty()) {
        io.prompt("请选择报单", 2, true);
        return 0;
    }
    std::string question = "确实对以下报单号进行撤单吗？\n";
    for (const std::string& no : nos)
        question += no + "\n";
    // Only answer 1 (OK) goes on; Cancel or closing the box sends nothing.
    if (io.prompt(question, 3, false) != 1)
        return 0;
    int sent = 0;
    for (const std::string& no : nos) {
        std::string code, msg;
        // A send failure stops the loop: the numbers after it are not tried.
        if (io.send(no, code, msg) != 0) {
            io.prompt("连接服务器失败！", 2, true);
            break;
        }
        // Any other answer code is a refusal: its text is shown and the next number is still
        // tried, so three numbers with the second refused return 2.
        if (code != "00000000") {
            io.prompt(RefusalText(code, msg), 2, true);
            continue;
        }
        ++sent;
        io.prompt("报单号为" + no + "的撤单请求已发送！", 2, true);
    }
    return sent;
}

} // namespace goldorders
