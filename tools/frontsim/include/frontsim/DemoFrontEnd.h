// DemoFrontEnd: the front end as the frontsim program serves it -- the
// listeners of FrontSim with the answers of the demo data set, the gold
// quotation board and the occasional gold notices.
//
// Load reads and parses the data file once (Options::dataFile,
// DemoData::DefaultPath() when empty; refused as DemoData::Load says: too
// large, or not text, naming the line) and installs every answer: the
// gold login and tables, statements, risk and delivery pages, trading, the
// margin account (its transfers show in the day's flow "E009" and in the
// customer answer "1020") and, with Options::management, the management,
// custody, fund and wealth answers.  It starts no thread and opens no socket,
// so a process may load before it masks its signals.  "" or what went wrong.
//
// Start starts the listeners, writes Config.ini into the application folder
// and steps the quotations every kQuotationInterval and the notices on their
// schedule (GoldNoticeEvents::Delay).  "" or what went wrong.  Stop ends it
// all (idempotent; the destructor stops).
//
// Options::clock (the real clock when null) paces the quotations and the
// notices and gives every answer its day and time: the day's orders and
// matches, the margin transfers, the delivery applications, the sign-ups and
// the risk assessment.
//
// The gold answers name the customer who logged in (FrontSim::LoggedIn).
// The day's orders and matches are that customer's (GoldTradeAnswers): an
// order matches against the board's current quotation when the quotation
// reaches it, else rests until a later step of the board does; each
// broadcast login gets the customer's day as returns, and the day queries
// "AcctEntrFlow" and "AcctMatchFlow" list it.  A margin transfer moves the
// settlement balance of the management answers' "D002".
//
// Threading: Load, Start and Stop from one thread; the accessors hand out
// objects that are safe on any thread.
#pragma once

#include "frontsim/FrontSim.h"
#include "frontsim/GoldAccountAnswers.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldDemoData.h"
#include "frontsim/GoldNoticeAnswers.h"
#include "frontsim/GoldNoticeEvents.h"
#include "frontsim/GoldQueryAnswers.h"
#include "frontsim/GoldRiskAnswers.h"
#include "frontsim/GoldTradeAnswers.h"
#include "frontsim/Pacer.h"
#include "frontsim/ReportAnswers.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace frontsim {

class DemoFrontEnd {
public:
    struct Options {
        bool management = false;
        std::string dataFile;
        bool firstLoginDown = false;
        PaceClock* clock = nullptr;
        std::string folder;   // FrontSim's working folder (a fresh one when empty)
    };
    static constexpr std::chrono::milliseconds kQuotationInterval{250};

    explicit DemoFrontEnd(Options options);
    DemoFrontEnd(const DemoFrontEnd&) = delete;
    DemoFrontEnd& operator=(const DemoFrontEnd&) = delete;
    ~DemoFrontEnd();

    std::string Load();
    std::string Start(const std::string& appFolder);
    void Stop();
    // The lines the program prints before "ready": the listeners, then, with
    // the management answers, one "user ..." line a demo customer.
    std::string ReadyText() const;

    FrontSim& Sim() { return m_sim; }
    GoldBroadcaster& Quotations() { return *m_broadcaster; }
    GoldNoticeEvents& Notices() { return *m_events; }
    GoldTradeAnswers& Trade() { return *m_trade; }
    GoldAccountAnswers& Account() { return *m_account; }

private:
    Options m_options;
    FrontSim m_sim;
    GoldDemoData m_gold;
    std::unique_ptr<GoldAnswers> m_goldAnswers;
    std::unique_ptr<ReportAnswers> m_reports;
    std::unique_ptr<GoldRiskAnswers> m_risk;
    std::unique_ptr<GoldTradeAnswers> m_trade;
    std::unique_ptr<GoldAccountAnswers> m_account;
    std::unique_ptr<GoldBroadcaster> m_broadcaster;
    std::unique_ptr<GoldNoticeAnswers> m_notices;
    std::unique_ptr<GoldQueryAnswers> m_queries;
    std::unique_ptr<GoldNoticeEvents> m_events;
    PaceClock& Clock() const;

    bool m_trading = false;
};

} // namespace frontsim
