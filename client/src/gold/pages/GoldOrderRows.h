// GoldOrderRows - the day's orders and matches as grid rows: the exchange
// code of each order and match record, open or finished, the order kind
// text, and the rules by which order returns, matches, cancellations and
// the new trading day change the two grids of the orders panel.
//
// Exchange codes ("b" is buy, anything else sell; offsets and middle flags
// compare with "0"):
//   spot 4011/4012, forward 4021/4022, deferred offset "0" 4041/4042 and
//   other offsets 4044/4043 (buy/sell), delivery-application order
//   4045/4046, delivery-application match middle flag "0" 4045/4046 else
//   4047/4048, neutral-warehouse order 4047/4048.
//
// IsOrderFinished: open only for status "1", "o", "p" or "2" with a
// remaining amount above 0.
// OrderKindText: status "2" "失败报单"; a local order number whose
// second-to-last byte is '8' "强平报单"; otherwise (also for numbers shorter
// than two bytes) "正常报单".
//
// Rows (IGridRows; row 0 is the newest):
//   order grid, 11 columns: local order no (the key), order no, kind,
//     contract, exchange type name, price ("%.2f", "-" without price),
//     amount, remaining, status name, time, message
//   match grid, 7 columns: match no, order no, contract, exchange type name,
//     price ("%.2f" or "-"), volume, time
// ApplyOrderReturn: the row of the local order number is deleted when the
//   order is finished (and the number not empty); else its order number is
//   taken when given, and kind, remaining, status, time and (when longer
//   than 3 bytes) message only when the shown remaining amount is not below
//   the new one (a late, older state changes nothing else).  Without a row
//   an open order is inserted at the top, a finished one dropped -- and
//   remembered when a finished set is given, so that an older open state
//   arriving after it does not bring the order back.
// AddMatchReturn: dropped when match no + ":" + order no is listed already.
// RemoveCancelled: deletes every row whose order number equals a non-empty
//   number.  ClearGrid: the new trading day.
//
// Threading: plain code; the user-interface thread for a window's grid.
#pragma once

#include "GoldBroadcastRecords.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace goldorders {

enum { kOrderColumns = 11, kMatchColumns = 7 };

// The grid behind the rows: a window's list or a plain table.
class IGridRows {
public:
    virtual ~IGridRows() = default;
    virtual int Count() const = 0;
    virtual std::string Cell(int row, int column) const = 0;
    virtual void InsertTop(const std::vector<std::string>& cells) = 0;
    virtual void SetCell(int row, int column, const std::string& text) = 0;
    virtual void Delete(int row) = 0;
    virtual void Clear() = 0;
    // The first row whose cell in the column equals the text, or -1.
    virtual int FindRow(int column, const std::string& text) const;
};

// A plain table (tests, baselines).
class CTableRows : public IGridRows {
public:
    int Count() const override { return static_cast<int>(m_rows.size()); }
    std::string Cell(int row, int column) const override;
    void InsertTop(const std::vector<std::string>& cells) override;
    void SetCell(int row, int column, const std::string& text) override;
    void Delete(int row) override;
    void Clear() override { m_rows.clear(); }

private:
    std::vector<std::vector<std::string>> m_rows;
};

std::string SpotExchCode(const std::string& bs);
std::string ForwardExchCode(const std::string& bs);
std::string DeferExchCode(const std::string& offset, const std::string& bs);
std::string DeliveryAppExchCode(const std::string& bs);
std::string DeliveryAppMatchExchCode(const std::string& middleFlag, const std::string& bs);
std::string MiddleAppExchCode(const std::string& bs);

bool IsOrderFinished(const std::string& status, int remainAmount);
std::string OrderKindText(const std::string& localOrderNo, const std::string& status);

// What the grids take of an order record.
struct OrderReturn {
    std::string localOrderNo;
    std::string orderNo;
    std::string instID;
    std::string exchCode;
    std::string price;   // shown text
    int amount = 0;
    int remainAmount = 0;
    std::string status;
    std::string applyTime;
    std::string rspMsg;
};

struct MatchReturn {
    std::string matchNo;
    std::string orderNo;
    std::string instID;
    std::string exchCode;
    std::string price;   // shown text
    int volume = 0;
    std::string matchTime;
};

OrderReturn ToOrderReturn(const tagSpotOrder& r);
OrderReturn ToOrderReturn(const tagForwardOrder& r);
OrderReturn ToOrderReturn(const tagDeferOrder& r);
OrderReturn ToOrderReturn(const tagDeferDeliveryAppOrder& r);
OrderReturn ToOrderReturn(const tagMiddleAppOrder& r);
MatchReturn ToMatchReturn(const tagSpotMatch& r);
MatchReturn ToMatchReturn(const tagForwardMatch& r);
MatchReturn ToMatchReturn(const tagDeferMatch& r);
MatchReturn ToMatchReturn(const tagDeferDeliveryAppMatch& r);

// The cells of a new row (names through the gold handler's code tables).
std::vector<std::string> OrderCells(const OrderReturn& order);
std::vector<std::string> MatchCells(const MatchReturn& match);

int FindOrderRow(const IGridRows& grid, const std::string& localOrderNo);
// finished (may be null): the local order numbers seen finished since the
// grid was last emptied; an open state of one of them arriving after its
// end (returns out of order) is dropped instead of listing a dead order.
void ApplyOrderReturn(IGridRows& grid, const OrderReturn& order, std::set<std::string>* finished = nullptr);
bool MatchRowExists(const IGridRows& grid, const std::string& matchNo, const std::string& orderNo);
void AddMatchReturn(IGridRows& grid, const MatchReturn& match);
void RemoveCancelled(IGridRows& grid, const std::string& orderNo);

// The exchange order numbers to cancel: the selected row's (selected < 0 or
// past the end: none) or every row's, top to bottom; rows whose exchange
// order number has not arrived yet are left out.
std::vector<std::string> CollectOrderNos(const IGridRows& grid, bool all, int selected);

// The cancellation of the selected (all false) or every listed order:
//   empty grid      "当前没有报单流水" (error icon, OK only), stop
//   nothing to send "请选择报单" (error icon, OK only), stop
//   the question "确实对以下报单号进行撤单吗？\n" + each number + "\n"
//   (warning icon, OK and Cancel); anything but OK stops
//   then one "4061" per number: not sent "连接服务器失败！" and no further
//   number; refused the answer's rsp_msg and on with the next; sent
//   "报单号为%s的撤单请求已发送！" (all error icon, OK only)
// The grid is not changed.  Returns the numbers whose request was sent.
struct CancelIo {
    // (text, icon, okOnly) -> IDOK (1) or another answer
    std::function<int(const std::string&, int, bool)> prompt;
    // (order number, answer code out, answer message out) -> 0 when sent
    std::function<int(const std::string&, std::string&, std::string&)> send;
};
int RunCancellation(const IGridRows& grid, bool all, int selected, const CancelIo& io);

} // namespace goldorders
