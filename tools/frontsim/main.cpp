// frontsim: the simulated bank front end as a program.
//
//   frontsim [--demo] [--data FILE] [--first-address-down] [APPFOLDER]
//
// Starts every listener on 127.0.0.1 (ephemeral ports), writes Config.ini and
// server.crt into APPFOLDER (made when missing; the current folder when none
// is given), prints one line a listener ("B1C 127.0.0.1 40123" ... "YC",
// "HTTP", "SOCKS4", "SOCKS5") and a line "ready", and serves until SIGINT or
// SIGTERM.
//
//   --demo                answer from the demo data set of the source tree
//                         (or FRONTSIM_DEMO_DATA) and print, before "ready",
//                         one line a demo customer:
//                         "user <id> <password> <trading password> <name>"
//   --data FILE           the same with another data file
//   --first-address-down  the first login address of Config.ini answers
//                         nothing, so the client logs in on the second
#include "frontsim/FrontSim.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/ReportAnswers.h"
#include "frontsim/GoldTradeAnswers.h"
#include "frontsim/GoldFlowAnswers.h"
#include "frontsim/GoldNoticeAnswers.h"
#include "frontsim/GoldQueryAnswers.h"
#include "frontsim/GoldAccountAnswers.h"
#include "frontsim/GoldRiskAnswers.h"
#include "frontsim/GoldNoticeEvents.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: frontsim [--demo] [--data FILE] [--first-address-down] [APPFOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool demo = false;
    bool firstDown = false;
    std::string dataFile;
    std::string appFolder;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--demo") == 0) {
            demo = true;
        } else if (std::strcmp(a, "--data") == 0 && i + 1 < argc) {
            demo = true;
            dataFile = argv[++i];
        } else if (std::strcmp(a, "--first-address-down") == 0) {
            firstDown = true;
        } else if (a[0] == '-' || !appFolder.empty()) {
            return Usage();
        } else {
            appFolder = a;
        }
    }
    if (appFolder.empty())
        appFolder = std::filesystem::current_path().string();

    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);   // every thread started below inherits the mask

    frontsim::FrontSim sim;
    if (demo) {
        auto data = std::make_shared<frontsim::DemoData>();
        const std::string path = dataFile.empty() ? frontsim::DemoData::DefaultPath() : dataFile;
        if (data->Load(path) != 0) {
            std::fprintf(stderr, "frontsim: cannot read the demo data %s\n", path.c_str());
            return 1;
        }
        sim.UseDemoData(data);
    }
    sim.SetFirstLoginAddressDown(firstDown);
    if (sim.Start() != 0) {
        std::fprintf(stderr, "frontsim: cannot start the listeners\n");
        return 1;
    }
    if (sim.WriteConfig(appFolder) != 0) {
        std::fprintf(stderr, "frontsim: cannot write Config.ini into %s\n", appFolder.c_str());
        return 1;
    }
    // The gold side: answers from the same data file, quotations four times a second.
    frontsim::GoldDemoData gold;
    const std::string goldPath = dataFile.empty() ? frontsim::GoldDemoData::DefaultPath() : dataFile;
    if (!gold.Load(goldPath))
        std::fprintf(stderr, "frontsim: no gold demo data in %s\n", goldPath.c_str());
    frontsim::GoldAnswers goldAnswers(gold);
    goldAnswers.Install(sim.Handlers());
    frontsim::ReportAnswers reportAnswers(goldPath);
    reportAnswers.Install(sim.Handlers());
    frontsim::GoldRiskAnswers goldRisk;
    if (goldRisk.Load(goldPath))
        goldRisk.Install(sim.Handlers());
    frontsim::GoldTradeAnswers goldTrade(sim.Broadcast());
    const bool trading = goldTrade.Load(goldPath);
    if (trading)
        goldTrade.Install(sim.Handlers());
    frontsim::GoldAccountAnswers goldAccount(sim.Demo() ? sim.Demo() : frontsim::DemoData::Default());
    goldAccount.Install(sim.Handlers());
    // The day's orders and matches of the data set go out once, when the
    // first broadcast connection has logged in.
    std::atomic<bool> stopping{false};
    std::thread dayTrades([&] {
        while (trading && !stopping.load()) {
            if (sim.Broadcast().WaitLoggedIn(1, std::chrono::milliseconds(500))) {
                goldTrade.PushDayTrades();
                break;
            }
        }
    });
    frontsim::GoldBroadcaster goldBroadcasts(sim.Broadcast(), gold);
    goldBroadcasts.Run(std::chrono::milliseconds(250));
    goldBroadcasts.Run(std::chrono::seconds(1));
    // Risk server, bulletins and the occasional notices of the gold page.
    frontsim::GoldNoticeAnswers goldNotices;
    goldNotices.Load(goldPath);
    goldNotices.Install(sim.Handlers());
    frontsim::GoldFlowAnswers goldFlow;
    goldFlow.Load(goldPath);
    goldFlow.Install(sim.Handlers());
    frontsim::GoldQueryAnswers goldQueries;
    goldQueries.Install(sim.Handlers());
    frontsim::GoldNoticeEvents goldEvents(goldBroadcasts, goldNotices);
    goldEvents.Run(std::chrono::seconds(20));

    std::string users;
    std::istringstream lines(sim.DemoUsersText());
    for (std::string line; std::getline(lines, line);)
        users += "user " + line + "\n";
    std::printf("%s%sready\n", sim.PortsText().c_str(), users.c_str());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&set, &sig);
    stopping = true;
    dayTrades.join();
    goldEvents.Stop();
    goldBroadcasts.Stop();
    sim.Stop();
    return 0;
}
