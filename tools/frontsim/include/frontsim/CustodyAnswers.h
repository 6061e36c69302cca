// CustodyAnswers: the front end's answers to the custody requests C001 to
// C010, from the demo data set, with a state that transfers and signed-
// account changes update.
//
// Data set: every custody sign-up "[customer.NNN.signup.M]" (business 0802)
// is one firm of that customer; its balances and fund password are in the
// section "[custody.customer.NNN.firm.M]" (same numbers):
//   fund_password        the securities fund password
//   bank_balance         the bank-side balance in hundredths
//   rmb_available, rmb_withdrawable, rmb_managed, usd_..., hkd_...
//                        the nine securities-side balances in hundredths
//   history_transfers    how many past transfers to list, one a day going
//                        back from yesterday (amounts 1000.00 + 10.00 per
//                        day, directions alternating)
// A firm is found by its firm code and fund account (the fund account as the
// 22 bytes of the request field).  The customer's "answer.<KEY>" value
// refuses that key with its code and message, like the management answers.
//
// Answers (bodies as the client's records lay them out; every answer begins
// with the request's bank head):
//   C003  signed bank-account change: the fund password must match
//         (kWrongFundPassword), the old bank account must be the signed one
//         ("YY2004"); the new account is signed from then on (it shows in
//         C006 and C007 and is the one later transfers must name)
//   C004  bank to securities, C005 securities to bank (fund password
//         checked): the amount (hundredths) moves from one side to the
//         other, RMB available and withdrawable on the securities side;
//         too little money refuses with kInsufficientFunds; the transfer is
//         listed among today's details
//   C006  securities balances (fund password checked), C007 bank balance
//   C008  details between start and end date (inclusive), newest first,
//         kPageRows a page, page index at 246; last-page flag "Y" on the
//         last page; "YY0053" when the range holds nothing
//   C001, C002, C009, C010: "000000" with the bank head only
//
// State (CustodyState, shared by the handlers; tests reach it through
// FrontSim::Custody()): balances, signed bank accounts and today's transfers
// per firm, made from the data set at first use; "today" (the date of new
// transfers and the end of the history), the local date unless SetToday
// said otherwise; RefuseNext(key, code, message) refuses the next request
// of that key once.  Reset() forgets everything that happened.
//
// Threading: any thread; the state has its own lock.
#pragma once

#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

constexpr const char* kWrongFundPassword = "YY2001";
constexpr const char* kInsufficientFunds = "YY2002";
constexpr const char* kNoDetails = "YY0053";
constexpr int kPageRows = 10;

struct CustodyTransfer {
    std::string date;       // yyyymmdd
    std::string type;       // GBK text
    long long amount = 0;   // hundredths
    std::string currency;
    std::string bankAccount;
};

struct CustodyFirmState {
    std::string bankAccount;
    long long bank = 0;
    long long securities[9] = {};
    std::vector<CustodyTransfer> today;
};

class CustodyState {
public:
    void SetToday(const std::string& yyyymmdd);
    std::string Today() const;
    void RefuseNext(const std::string& key, const std::string& code, const std::string& message);
    void Reset();
    // The data set the firms come from; forgets what happened.
    void Attach(std::shared_ptr<const DemoData> data);

    // A copy of a firm's state (found by firm code and fund account), for tests.
    bool Firm(const std::string& firmCode, const std::string& fundAccount, CustodyFirmState& out);

private:
    friend struct CustodyAnswerer;
    // The firm's state, made from the data set at first use (lock held).
    CustodyFirmState* Find(const std::string& firmCode, const std::string& fundAccount, std::string* section);
    std::string TodayLocked() const;

    mutable std::mutex m_lock;
    std::shared_ptr<const DemoData> m_data;
    std::string m_today;
    std::map<std::string, CustodyFirmState> m_firms;   // by the sign-up section
    std::map<std::string, std::pair<std::string, std::string>> m_refuse;
};

void RegisterCustodyAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data,
                            std::shared_ptr<CustodyState> state);

} // namespace frontsim
