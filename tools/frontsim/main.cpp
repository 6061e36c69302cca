// frontsim: the simulated bank front end as a program.
//
//   frontsim [--demo] [--data FILE] [--first-address-down] [APPFOLDER]
//
// Starts every listener on 127.0.0.1 (ephemeral ports), writes Config.ini and
// server.crt into APPFOLDER (made when missing; the current folder when none
// is given), prints one line a listener ("B1C 127.0.0.1 40123" ... "YC",
// "HTTP", "SOCKS4", "SOCKS5") and a line "ready", and serves until SIGINT or
// SIGTERM.  A data file past the size limit, or one that is not text (a NUL
// byte, a control character, bytes that are not UTF-8), is refused with a
// message naming the file and the line (exit status 1) before anything is
// printed on the standard output; while the data loads, SIGINT and SIGTERM
// end the program at once.
//
//   --demo                answer from the demo data set of the source tree
//                         (or FRONTSIM_DEMO_DATA) and print, before "ready",
//                         one line a demo customer:
//                         "user <id> <password> <trading password> <name>"
//   --data FILE           the same with another data file
//   --first-address-down  the first login address of Config.ini answers
//                         nothing, so the client logs in on the second
#include "frontsim/DemoFrontEnd.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: frontsim [--demo] [--data FILE] [--first-address-down] [APPFOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    frontsim::DemoFrontEnd::Options options;
    std::string appFolder;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--demo") == 0) {
            options.management = true;
        } else if (std::strcmp(a, "--data") == 0 && i + 1 < argc) {
            options.management = true;
            options.dataFile = argv[++i];
        } else if (std::strcmp(a, "--first-address-down") == 0) {
            options.firstLoginDown = true;
        } else if (a[0] == '-' || !appFolder.empty()) {
            return Usage();
        } else {
            appFolder = a;
        }
    }
    if (appFolder.empty())
        appFolder = std::filesystem::current_path().string();

    // Everything is read before any thread starts, while the signals still
    // end the process.
    frontsim::DemoFrontEnd front(options);
    if (const std::string problem = front.Load(); !problem.empty()) {
        std::fprintf(stderr, "frontsim: %s\n", problem.c_str());
        return 1;
    }

    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);   // every thread started below inherits the mask

    if (const std::string problem = front.Start(appFolder); !problem.empty()) {
        std::fprintf(stderr, "frontsim: %s\n", problem.c_str());
        return 1;
    }
    std::printf("%sready\n", front.ReadyText().c_str());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&set, &sig);
    front.Stop();
    return 0;
}
