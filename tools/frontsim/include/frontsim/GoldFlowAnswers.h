// GoldFlowAnswers: the bank side's answer to today's deposits and
// withdrawals of the gold account, "E009" (trade code 911009, fixed-width
// body behind the 200-byte bank head).
//
// Data (demo.ini, [gold.flow.today]): rows
//   direction code ("1" in, "2" out) | account | date yyyymmdd | amount in
//   hundredths | bank serial | direction text | in/out state | processing
//   state
// Load reads them from a file (DefaultPath of the demo data: the tree's
// demo.ini).
//
// Request: account at [200, 232), direction at 232 ("1", "2" or a blank for
// both).  Answer: the request's bank head with return code "000000" and
// message "交易成功"; at 200 the row count as four digits; then one row of
// 261 bytes for each data row of that account and direction:
//   [0, 32) account, [92, 100) date, [100, 115) amount, [115, 131) serial,
//   [131, 151) direction text, [151, 161) in/out state, [181, 201)
//   processing state; the other bytes carry filler ("#") that a reader of
//   the wrong offsets would show.
//
// Knobs (Reset returns to the plain answers): Refuse(code, message) answers
// with that bank-head return code and message and no rows; Drop() closes the
// connection without an answer.  What the client sent: Requests() counts
// them, LastBody() is the last request's body.
//
// Install registers the handler as a business handler.  Threading: every
// operation is safe on any thread.
#pragma once

#include "frontsim/HandlerTable.h"

#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class GoldFlowAnswers {
public:
    using Row = std::vector<std::string>;
    static constexpr std::size_t kRowSize = 261;

    bool Load(const std::string& path);
    void Install(HandlerTable& handlers);

    void Refuse(const std::string& code, const std::string& message);
    void Drop();
    void Reset();

    int Requests() const;
    std::string LastBody() const;
    std::vector<Row> Rows() const;

    // One data row as the answer carries it (kRowSize bytes).
    static std::string RowBytes(const Row& row);

private:
    void Answer(const ShortRequest& req, ShortAnswer& a);

    mutable std::mutex m_lock;
    std::vector<Row> m_rows;
    std::string m_refuseCode;
    std::string m_refuseMessage;
    bool m_drop = false;
    int m_requests = 0;
    std::string m_lastBody;
};

} // namespace frontsim
