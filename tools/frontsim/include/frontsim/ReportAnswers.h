// ReportAnswers: the statements and the daily-statement confirmation of the
// gold side on the short routes, from the demo data set (the delivery slip
// "5103" is GoldRiskAnswers', beside the applications it describes):
//   "6007"  the statement answer: the tables of the sections
//           [report.6007.<Table>] (rows under the keys 1, 2, ... as
//           "key=value|key=value"), sent under their daily names, or their
//           monthly names ("AcctSettleRiskMonth" ...) when the request's
//           exch_date has six characters (a month)
//   "2201"  oper_flag 1: the statement's affirm_date (empty until it is
//           confirmed, or [report.2201] <date>=<affirm date>); oper_flag 2:
//           confirms the request's affirm_date as of the session's exch_date
//           and answers it
// Every answer's return code is "00000000".
//
// Knobs: FailConfirm(code, msg) answers the next confirmations (oper_flag 2)
// with that code and rsp_msg; SetAffirmDate(date, affirm) sets the state;
// AffirmDate(date) reads it; Reset returns to the data set as loaded.
//
// Install registers the handlers as business handlers.  Threading: every
// operation is safe on any thread.
#pragma once

#include "frontsim/CustomerNames.h"
#include "frontsim/HandlerTable.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class DemoData;

class ReportAnswers {
public:
    // Reads the report sections of the demo data file (the tree's demo.ini
    // when empty), or of a data set already loaded.
    explicit ReportAnswers(const std::string& dataFile = std::string());
    explicit ReportAnswers(const DemoData& data);

    void Install(HandlerTable& handlers);
    // The statements' customer block names the customer the source gives
    // (bank account masked); the data set's rows when it gives nothing.
    void SetCustomer(CustomerSource source);

    void FailConfirm(const std::string& code, const std::string& msg);
    void SetAffirmDate(const std::string& date, const std::string& affirmDate);
    std::string AffirmDate(const std::string& date) const;
    void Reset();

    static const std::vector<std::string>& StatementTables();

private:
    void Take(const DemoData& data);
    void Statement(const ShortRequest& req, ShortAnswer& answer) const;
    void Confirm(const ShortRequest& req, ShortAnswer& answer);
    CustomerNames Customer() const;

    using Row = std::vector<std::pair<std::string, std::string>>;
    std::map<std::string, std::vector<Row>> m_tables;
    std::map<std::string, std::string> m_initialAffirm;
    std::string m_exchDate;

    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_affirm;
    std::string m_failCode;
    std::string m_failMsg;
    CustomerSource m_customer;
};

} // namespace frontsim
