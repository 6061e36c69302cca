// ManageMoreAnswers: the front end's answers to the account-management
// pages -- D002 settlement balances, D004 customer-information change, D006
// risk questionnaire, D020 password change -- and ManageState, the copy of
// the demo data set that these answers change and that every management
// answer (ManageAnswers.h) reads.
//
// ManageState keeps the current data set: at the start (and after Reset) the
// loaded one, with each "[manage.customer.NNN]" section's keys laid over its
// "[customer.NNN]" (risk_time, risk_rating, risk_text ...).  The current data
// set is a layer over the loaded one (DemoData::Over) that holds only what
// changed, so neither a start nor a write copies the data set.  Set(section,
// key, value) changes the current data set for the answers that follow; tests
// use it for fault knobs too (a customer's "answer.<KEY>" value
// "<code>|<message>" refuses that key, ManageAnswers.h).  Current() gives the
// copy to read.
//
// Answers (every one starts with the request's bank head; an unknown
// customer is refused with "YY1002"):
//   D002  the "[manage.balance.N]" section whose account equals 200-231 and
//         whose firm_code equals 232-239 (none for a blank firm): 200-231 the
//         account, 232-235 the count, from 236 one 19-byte record for each
//         "records" item "<currency>|<hundredths>|<C or R>" (items split by
//         ";"); no such section: count 0.
//   D004  the customer of 200-201 / 202-233: address, postcode, phone,
//         mobile and email become 234-293, 294-299, 300-319, 320-330,
//         331-360 (so the next login's D001 and D003 show them); 230 bytes.
//   D006  the customer of 200-209; 302-401 must be ten letters A to E joined
//         by commas, else "YY0061" "问卷答案格式错误".  The letters' points
//         (A 1 .. E 5) sum to a level: up to 15 "1", 20 "2", 28 "3", 36 "4",
//         else "5"; risk_level, risk_rating (安稳型 .. 激进型), a risk_text naming it, risk_time
//         (now on the state's clock, "%Y%m%d%H%M%S") and risk_expiry (one year
//         on) are stored and
//         the level answered at 302 of an 860-byte answer.
//   D020  the customer of 200-209; 211-242 must be the MD5 digest of its
//         login (210 "0") or trading (210 "1") password, else "YY1001"
//         "原密码错误" or "YY1003" "原交易密码错误"; a kind other than "0"
//         or "1": "YY1004".  The new digest 243-274 is kept as
//         password_md5 or trading_password_md5, so the next login and
//         trading-password check accept only the new password.
//
// Threading: ManageState's operations are safe on any thread; the answers
// run on the front end's route threads.
#pragma once

#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"
#include "frontsim/Pacer.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace frontsim {

class ManageState {
public:
    explicit ManageState(std::shared_ptr<const DemoData> data);

    std::shared_ptr<const DemoData> Current() const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The calendar of the answers that date what they keep (the real one by default).
    void SetClock(PaceClock& clock);
    PaceClock& Clock() const;
    void Reset();
    // The settlement balance that "D002" answers for an account without a
    // firm: the record of that currency and side ("C" cash, "R" remittance)
    // in hundredths; none when the account or the record is missing.
    std::optional<long long> Balance(const std::string& account, const std::string& currency,
                                     const std::string& side) const;
    // Moves that record by `by` in one step, adding the record (and the
    // account's section) when missing.
    void MoveBalance(const std::string& account, const std::string& currency, const std::string& side,
                     long long by);
    // The customer section whose customer_no is `customerNo`, or "".
    std::string CustomerByNumber(const std::string& customerNo) const;

private:
    static std::shared_ptr<const DemoData> Overlaid(const std::shared_ptr<const DemoData>& data);
    void SetLocked(const std::string& section, const std::string& key, const std::string& value);

    mutable std::mutex m_lock;
    std::shared_ptr<const DemoData> m_loaded;
    std::shared_ptr<const DemoData> m_current;
    PaceClock* m_clock = &PaceClock::Real();
};

void RegisterManageMoreAnswers(HandlerTable& table, std::shared_ptr<ManageState> state);

} // namespace frontsim
