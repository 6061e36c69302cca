// frontsim: the simulated bank front end as a program.
//
//   frontsim [APPFOLDER]
//
// Starts every listener on 127.0.0.1 (ephemeral ports), writes Config.ini and
// server.crt into APPFOLDER (the current folder when none is given), prints
// one line a listener ("B1C 127.0.0.1 40123" ... "YC", "HTTP", "SOCKS4",
// "SOCKS5") and a line "ready", and serves until SIGINT or SIGTERM.
#include "frontsim/FrontSim.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: frontsim [APPFOLDER]\n");
        return 2;
    }
    const std::string appFolder = argc == 2 ? argv[1] : std::filesystem::current_path().string();

    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);   // every thread started below inherits the mask

    frontsim::FrontSim sim;
    if (sim.Start() != 0) {
        std::fprintf(stderr, "frontsim: cannot start the listeners\n");
        return 1;
    }
    if (sim.WriteConfig(appFolder) != 0) {
        std::fprintf(stderr, "frontsim: cannot write Config.ini into %s\n", appFolder.c_str());
        return 1;
    }
    // The gold side: answers from the demo data set, quotations every second.
    frontsim::GoldDemoData gold;
    if (!gold.Load(frontsim::GoldDemoData::DefaultPath()))
        std::fprintf(stderr, "frontsim: no gold demo data in %s\n", frontsim::GoldDemoData::DefaultPath().c_str());
    frontsim::GoldAnswers goldAnswers(gold);
    goldAnswers.Install(sim.Handlers());
    frontsim::GoldBroadcaster goldBroadcasts(sim.Broadcast(), gold);
    goldBroadcasts.Run(std::chrono::seconds(1));

    std::printf("%sready\n", sim.PortsText().c_str());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&set, &sig);
    goldBroadcasts.Stop();
    sim.Stop();
    return 0;
}
