// GoldNoticeAnswers: the gold risk server and bulletins of the front end --
// the risk degree "3099", the pending risk notice "3064" and the member
// bulletin "8031" (the exchange bulletin "8030" has no route on the client
// and is not served).
//
// Data (demo.ini): [gold.risk] degree and grade; [gold.risk.notices] rows of
// twelve fields (acct_no at 3, risk_idx2 8, call_margin 9, notify_title 10,
// notify_content 11); [gold.bulletins.member] rows bulletin_id | title |
// content (URL-encoded UTF-8) | date.  Load reads them from a file
// (DefaultPath: the tree's demo.ini).
//
//   "3099"  "00000000", risk_degree, risk_grade, rsp_msg
//   "3064"  "00000000" with the first NoticeRows() notice rows (default 1)
//   "8031"  "00000000" with the rows whose id equals bulletin_id, whose
//           title contains title and whose date lies between s_exch_date
//           and e_exch_date (yyyymmdd); a blank condition matches every row
//
// Knobs (Reset returns to the data as loaded): SetRiskDegree(text);
// SetNoticeRows(0, 1 or 2); Refuse(key, code, msg) answers that key with
// the code and rsp_msg; Drop(key) closes the connection without an answer.
// What the client sent: Requests(key) counts them, LastParam(key, name)
// gives a parameter of the last one.
//
// Install registers the handlers as business handlers.  Threading: every
// operation is safe on any thread.
#pragma once

#include "frontsim/HandlerTable.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

class DemoData;

class GoldNoticeAnswers {
public:
    using Row = std::vector<std::string>;

    bool Load(const std::string& path);
    bool Load(const DemoData& data);
    void Install(HandlerTable& handlers);

    void SetRiskDegree(const std::string& degree);
    void SetNoticeRows(int rows);
    void Refuse(const std::string& key, const std::string& code, const std::string& msg);
    void Drop(const std::string& key);
    void Reset();

    int Requests(const std::string& key) const;
    std::string LastParam(const std::string& key, const std::string& name) const;
    std::vector<Row> MemberBulletins() const;
    std::vector<Row> Notices() const;

private:
    void Answer(const std::string& key, const ShortRequest& req, ShortAnswer& a);

    mutable std::mutex m_lock;
    std::string m_loadedDegree;
    std::string m_degree;
    std::string m_grade;
    std::vector<Row> m_notices;
    std::vector<Row> m_bulletins;
    int m_noticeRows = 1;
    std::map<std::string, std::pair<std::string, std::string>> m_refused;
    std::set<std::string> m_dropped;
    std::map<std::string, int> m_counts;
    std::map<std::string, CTradePacket> m_last;
};

} // namespace frontsim
