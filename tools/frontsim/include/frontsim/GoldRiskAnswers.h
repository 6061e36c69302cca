// GoldRiskAnswers: the gold front end's forced-liquidation orders "3069",
// statement layout "6005", delivery applications "5101" with their slip
// "5103", and close-out trial calculation "4071" (the statement data "6007"
// is ReportAnswers').
//
// Data (demo.ini): [gold.risk.forced] rows of 28 "|"-separated fields (the
// forced-liquidation order rows); [gold.delivery.sheets] rows
// "key=value|..." (the applications: local_sheet_no, sheet_no, variety_id,
// app_amount, city_code, stor_id, stat, app_date, ...); [gold.trial] keys
// can_use_bal, fee_rate and one "long|short|unit|hold_price" per deferred
// contract; [gold.statement.sources] the data-source names of "6005".
//
//   "6005"  alm_data_source: one row per data source (name, report_id)
//   "3069"  the rows of the instid asked for (all for a blank one) whose
//           date (field 0) lies within begin_date..end_date
//   "5101"  oper_flag 1: htm_take_sheet_detail with the applications whose
//           app_date lies within start_date..end_date; 2: a new
//           application (local "L" + date + number, sheet "TH" + date +
//           number, state "1", app_date today by the clock, app_end_date ten
//           days on) kept for later queries; 3: the application of
//           local_sheet_no cancelled (state "2", today); an unknown one is
//           refused "HJ5101" "提货申请不存在"
//   "5103"  the slip of the application of sheet_no: alm_take_sheet_detail
//           with one row of 26 fields -- the sheet number, the gold account
//           and member of [GoldSession], the customer's name (the customer
//           source's, else the data set's), the variety's name
//           ([GoldVarieties]) and weight, the store's code, name, address,
//           contact and telephone ([GoldStores]), the taker and the name of
//           his certificate type ([GoldCodeTable] cert_type), the dates and
//           the state's name (b_sheet_stat); the preparer and the two fixed
//           fields come from [report.5103] 1=.  An unknown sheet number is
//           refused "HJ5103" "提货单不存在".
//   "4071"  fee = price x amount x unit x fee_rate, profit or loss =
//           (price - hold_price) x amount x unit (sign by side), funds after
//           = can_use_bal - fee + profit or loss, the position left; an
//           amount above the position closed is refused "HJ4071"
//           "可平仓数量不足"
//
// Knobs (Reset returns to the data as loaded): Refuse(key, code, msg)
// answers that key with the code and rsp_msg; Drop(key) closes the
// connection without an answer.  What the client sent: Requests(key),
// LastParam(key, name), LastPacket(key).
//
// Threading: every operation is safe on any thread.
#pragma once

#include "frontsim/HandlerTable.h"

#include "CTradePacket.h"

#include "frontsim/CustomerNames.h"
#include "frontsim/Pacer.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

class DemoData;

class GoldRiskAnswers {
public:
    using Row = std::vector<std::string>;
    using Sheet = std::vector<std::pair<std::string, std::string>>;

    bool Load(const std::string& path);
    bool Load(const DemoData& data);
    void Install(HandlerTable& handlers);
    // The close-out trial and the slip name this customer (the data set's
    // gold customer when empty).
    void SetCustomer(CustomerSource source);
    void SetClock(PaceClock& clock);

    void Refuse(const std::string& key, const std::string& code, const std::string& msg);
    void Drop(const std::string& key);
    void Reset();

    int Requests(const std::string& key) const;
    std::string LastParam(const std::string& key, const std::string& name) const;
    CTradePacket LastPacket(const std::string& key) const;
    std::vector<Sheet> Sheets() const;

private:
    void Answer(const std::string& key, const ShortRequest& req, ShortAnswer& a);
    void Forced(const CTradePacket& req, CTradePacket& out) const;
    void Delivery(const CTradePacket& req, ShortAnswer& a);
    void Trial(const CTradePacket& req, ShortAnswer& a) const;
    void Slip(const CTradePacket& req, ShortAnswer& a) const;
    std::string CodeName(const std::string& type, const std::string& id) const;

    mutable std::mutex m_lock;
    std::vector<Row> m_forced;
    std::vector<Sheet> m_loadedSheets, m_sheets;
    std::map<std::string, std::string> m_trial;
    std::vector<std::string> m_sources;
    std::string m_custAbbr;
    std::map<std::string, std::string> m_session;   // [GoldSession]
    std::vector<std::string> m_slipFields;         // [report.5103] 1=
    std::map<std::string, Row> m_stores;           // stor_id -> its row of [GoldStores]
    std::map<std::string, std::string> m_varieties;   // variety_id -> name
    std::vector<Row> m_codes;                      // [GoldCodeTable]
    PaceClock* m_clock = &PaceClock::Real();
    CustomerSource m_customer;
    int m_next = 1;
    std::map<std::string, std::pair<std::string, std::string>> m_refused;
    std::set<std::string> m_dropped;
    std::map<std::string, int> m_counts;
    std::map<std::string, CTradePacket> m_last;
};

} // namespace frontsim
