// WealthAnswers: the front end's answers to the wealth-management requests
// B003 to B015 and B017, with the state the client changes, from the demo
// data set's "[wealth.*]" sections (demo.ini describes them).
//
// RegisterWealthAnswers(table, data) makes the process's answers for that
// handler table and installs business handlers for every key; tests reach
// them with WealthAnswersOf(table).  D002 stays with the management answers
// when they answer it; otherwise these answers take it (AnswerD002: the
// balances of the request's account and currency, the same balances the
// orders change).
//
// Customer: requests name the customer by the wealth-management account
// (B003, B006-B010, B013-B015), by a holding (B004, B005) or by the ID
// number (B017); products (B011, B012) are the same for everyone.  Lists are
// pages of 10 rows; a page past the last answers "YY0053" with no rows.
//
// What changes (under one lock):
//   B003 purchase   product quota and the settlement balance of the product's
//                   currency and side fall; a new holding, a cancellable
//                   purchase and a transaction "MR0000" of today appear.
//                   Refusals: unknown product "YY2001", above the remaining
//                   quota "YY2002", balance too low "YY2003", product riskier
//                   than the customer without force "01" "YY2004".
//   B004            the named holding grows, the balance of its side falls;
//                   "YY2003" when the balance is too low, "YY2006" no holding.
//   B005            the holding falls, a cancellable redemption and a "SH0000"
//                   transaction appear; "YY2005" above the holding.
//   B006 / B007     the purchase (money back, its holding gone) or the
//                   redemption (holding back) is cancelled; "YY2007" unknown.
//   B013            the balances move to the new account, which becomes the
//                   customer's settlement account; "YY2008" when the old
//                   account is not the current one.
// Balances: with a management state (SetManage), a balance that the
// management answers' D002 shows for the settlement account (its
// "[manage.balance.N]" record of that currency and side) is the one the
// orders check and move, so a purchase lowers what the pages show; a balance
// it does not show is the wealth side's own ("[wealth.balances]").
//
// Today (for new transactions and their date range) is SetToday's value,
// else the local date.
//
// Faults (SetFault(key, fault), ClearFaults): a refusal code and message in
// place of the answer ("YY4945" included), extra rows announced beyond the
// rows sent, or the answer body cut to a number of bytes.
//
// Threading: handlers run on the front end's threads; every operation locks.
#pragma once

#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"
#include "frontsim/ManageMoreAnswers.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class WealthAnswers {
public:
    struct Fault {
        std::string code;        // refuse with this code (and message)
        std::string message;
        int extraCount = 0;      // rows announced beyond those sent
        int cutTo = -1;          // body cut to this many bytes
    };

    explicit WealthAnswers(const DemoData& data);

    void Register(HandlerTable& table);
    void Handle(const ShortRequest& rq, ShortAnswer& a);
    // D002 for a test script: the balances of the request's account and
    // currency on the wealth-management side.
    void AnswerD002(const ShortRequest& rq, ShortAnswer& a);

    void SetFault(const std::string& key, const Fault& fault);
    void ClearFaults();
    void SetToday(const std::string& yyyymmdd);
    // The settlement balances the management answers' D002 shows (null: none).
    void SetManage(std::shared_ptr<ManageState> manage);

    // State, for tests (hundredths).
    long long Balance(const std::string& account, const std::string& currency, const std::string& side) const;
    std::string SettleAccount() const;
    long long HoldingAmount(const std::string& holdingAccount, const std::string& orderNo) const;
    std::size_t CancellablePurchases() const;
    std::size_t CancellableRedemptions() const;

    struct Product {
        std::string code, name, shortName, currency, risk, yield, lower, upper, increment, start, end, dividend,
            maturity, note;
        long long quota = 0;
    };
    struct Holding {
        std::string account, orderNo, product, currency, side, field;
        long long amount = 0;
    };
    struct Order {
        std::string serial, kind, product, holdingAccount, orderNo, currency, side;
        long long amount = 0;
    };
    struct Transaction {
        int daysAgo = 0;      // before today
        std::string time, type, product, channel, status;
        long long amount = 0, balance = 0;
    };

private:
    std::string Answer(const std::string& key, const std::string& req, std::string& code);
    std::string Today() const;
    std::string DateTimeOf(const Transaction& t) const;
    const Product* FindProduct(const std::string& code) const;
    Holding* FindHolding(const std::string& account, const std::string& orderNo);
    long long Available(const std::string& currency, const std::string& side);
    void MoveBalance(const std::string& currency, const std::string& side, long long by);
    std::string NextSerial();
    void AddTransaction(const std::string& type, const std::string& product, long long amount,
                        const std::string& time);

    mutable std::mutex m_lock;
    std::string m_fmAccount, m_certNo, m_settle, m_risk, m_today;
    std::vector<Product> m_products;
    std::vector<Holding> m_holdings;
    std::vector<Order> m_purchases, m_redemptions;
    std::vector<Transaction> m_transactions;
    std::map<std::string, std::map<std::string, long long>> m_balances;   // account -> "RMB.C" -> hundredths
    std::map<std::string, Fault> m_faults;
    std::shared_ptr<ManageState> m_manage;
    int m_serial = 0;
};

std::shared_ptr<WealthAnswers> RegisterWealthAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data,
                                                     std::shared_ptr<ManageState> manage = nullptr);
std::shared_ptr<WealthAnswers> WealthAnswersOf(const HandlerTable& table);

} // namespace frontsim
