/*
 * Assembles the demo front end around one FrontSim. Load reads one data file and shares it with
 * the simulator and each gold answer set, which install their handlers into the simulator's single
 * handler table. Start opens the listeners, writes the app's Config.ini, and runs the quotation
 * broadcaster and the notice events on the chosen clock. Start refuses to run until Load has made
 * the broadcaster. Stop, which the destructor also calls, stops the events and the broadcaster
 * before the simulator.
 */
#include "frontsim/DemoFrontEnd.h"


namespace frontsim {

DemoFrontEnd::DemoFrontEnd(Options options) : m_options(std::move(options)), m_sim(m_options.folder) {}

DemoFrontEnd::~DemoFrontEnd()
{
    Stop();
}

std::string DemoFrontEnd::Load()
{
    // An empty dataFile in the options falls back to the default data path.
    const std::string path = m_options.dataFile.empty() ? DemoData::DefaultPath() : m_options.dataFile;
    // The file is read and parsed once; every part takes its sections from it.
    auto data = std::make_shared<DemoData>();
    if (data->Load(path) != 0)
        return data->Error();
    PaceClock& clock = Clock();
    data->SetClock(clock);   // the data's days are the clock's
    m_sim.SetClock(clock);
    if (m_options.management)
        m_sim.UseDemoData(data);
    m_sim.SetFirstLoginAddressDown(m_options.firstLoginDown);
    HandlerTable& handlers = m_sim.Handlers();
    const CustomerSource customer = [this] { return m_sim.LoggedIn(); };

    // Without gold data Load fails. The risk answers are installed only when their sections load,
    // and the trade answers only when trading data loads. The report, account, notice and query
    // answers are always installed.
    if (!m_gold.Load(*data))
        return "no gold demo data in " + path;
    m_goldAnswers = std::make_unique<GoldAnswers>(m_gold);
    m_goldAnswers->SetCustomer(customer);
    m_goldAnswers->Install(handlers);
    m_reports = std::make_unique<ReportAnswers>(*data);
    m_reports->SetCustomer(customer);
    m_reports->Install(handlers);
    m_risk = std::make_unique<GoldRiskAnswers>();
    if (m_risk->Load(*data)) {
        m_risk->SetCustomer(customer);
        m_risk->SetClock(clock);
        m_risk->Install(handlers);
    }
    m_broadcaster = std::make_unique<GoldBroadcaster>(m_sim.Broadcast(), m_gold);
    m_trade = std::make_unique<GoldTradeAnswers>(m_sim.Broadcast());
    m_trading = m_trade->Load(*data);
    m_queries = std::make_unique<GoldQueryAnswers>();
    m_queries->SetClock(clock);
    // Without trading data, nothing sets up resting-order matching, the broadcast login greeting
    // or the day rows for the queries.
    if (m_trading) {
        m_trade->SetQuotationSource(
            [this](const std::string& contract) { return m_broadcaster->LastPrice(contract); });
        m_trade->SetCustomer(customer);
        m_trade->SetClock(clock);
        m_trade->Install(handlers);
        // Resting orders match as the board reaches them; a broadcast login
        // gets the customer's day; the day queries list it.
        m_broadcaster->SetAfterStep([this] { m_trade->MatchResting(); });
        m_sim.Broadcast().SetGreeting([this] { return m_trade->DayTrades(); });
        m_queries->SetDaySource([this](const std::string& queryId) { return m_trade->DayRows(queryId); });
    }
    // After the trading side: the margin account's "1020" writes over its answer.
    m_account = std::make_unique<GoldAccountAnswers>(data);
    m_account->SetCustomer(customer);
    m_account->SetClock(clock);
    m_account->SetManage(m_sim.Manage());
    m_account->Install(handlers);
    m_notices = std::make_unique<GoldNoticeAnswers>();
    m_notices->Load(*data);
    m_notices->Install(handlers);
    m_queries->Install(handlers);
    // The notice events are built on the broadcaster and the notices made above, so this must stay
    // after both.
    m_events = std::make_unique<GoldNoticeEvents>(*m_broadcaster, *m_notices);
    return std::string();
}

std::string DemoFrontEnd::Start(const std::string& appFolder)
{
    if (!m_broadcaster)
        return "the demo data is not loaded";
    if (m_sim.Start() != 0)
        return "cannot start the listeners";
    if (m_sim.WriteConfig(appFolder) != 0)
        return "cannot write Config.ini into " + appFolder;
    m_broadcaster->Run(kQuotationInterval, Clock());
    m_events->Run(Clock());
    return std::string();
}

PaceClock& DemoFrontEnd::Clock() const
{
    // With no clock in the options the real clock paces everything; a caller can pass its own
    // clock to speed or freeze the days.
    return m_options.clock ? *m_options.clock : PaceClock::Real();
}

void DemoFrontEnd::Stop()
{
    // The events and the broadcaster are null when Load failed or never ran; these checks let Stop
    // and the destructor run anyway.
    if (m_events)
        m_events->Stop();
    if (m_broadcaster)
        m_broadcaster->Stop();
    m_sim.Stop();
}

std::string DemoFrontEnd::ReadyText() const
{
    std::string text = m_sim.PortsText();
    // Demo data is only given to the simulator when the management option is on; otherwise only
    // the port lines are listed.
    if (const std::shared_ptr<const DemoData> d = m_sim.Demo())
        text += DemoUserLines(*d);
    return text;
}

} // namespace frontsim
