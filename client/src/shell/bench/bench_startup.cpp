// Start-up benchmark of the client program, against a bare Qt program in the
// same run (not a timed test: it reports ratios).
//
//  * start to login window: wall time from starting QuorinClient until its
//    login window reports its first paint, against bench_bare_dialog
//    reporting the first paint of a dialog of the login window's size that
//    holds what the login window holds (banner and captcha pictures,
//    labels, entries and buttons in the program's Chinese dialog font, built
//    in plain Qt code).  Medians of several alternating runs.
//  * resident memory at the main window: VmRSS of bench_startup_main (the
//    program logging in to the simulated front end as a user would) with
//    the main window and its first page shown and painted, against the bare
//    program's VmRSS at its dialog's first paint, and against the bare
//    program showing an empty dialog of the same size (--empty: no control,
//    no font set up), the smallest Qt program with a window; beside them,
//    the program's VmRSS once it has opened and painted the gold page.
//
// Then the machine's cost of one log line written through (LogWriteCost.h).
//
// Both client processes run from a scratch run folder laid out like
// scripts/run-client's (the program, res/, skin/ and the Config.ini that the
// simulated front end writes), with the simulated front end running, on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.  The programs
// say "shown" through the QUORIN_REPORT_SHOWN lines (ShownReport.h); the
// helper writes "memory main ..." and "memory gold ..." lines.
//
//   bench_startup [runs]      (default 10)
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "LogWriteCost.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Start(const std::string& program, const std::vector<std::string>& args, const std::string& dir)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        if (!dir.empty() && ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

// Ends the child; gives the CPU seconds (user and system) it used.
double Stop(Child& child)
{
    double cpu = 0;
    if (child.pid > 0) {
        ::kill(child.pid, SIGKILL);
        rusage usage{};
        if (::wait4(child.pid, nullptr, 0, &usage) > 0)
            cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    if (child.out >= 0)
        ::close(child.out);
    child = {};
    return cpu;
}

// The first line of the child's output that starts with `prefix`, waiting
// at most `limit`; nothing when the child ends or the time runs out.
std::optional<std::string> WaitLine(Child& child, const std::string& prefix, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    std::string buffer;
    for (;;) {
        for (std::size_t nl; (nl = buffer.find('\n')) != std::string::npos;) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            if (line.rfind(prefix, 0) == 0)
                return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{child.out, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::read(child.out, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

struct Shown {
    double seconds = 0;
    double cpuSeconds = 0;   // the process's CPU time up to the line (and its end)
    int width = 0;
    int height = 0;
    long residentKb = 0;
};

// Starts a program and waits for a line starting with each prefix, in
// order; the time is that of the first.
std::optional<std::vector<Shown>> RunUntil(const std::string& program, const std::vector<std::string>& args,
                                           const std::string& dir, const std::vector<std::string>& prefixes)
{
    const auto started = Clock::now();
    Child child = Start(program, args, dir);
    if (child.pid < 0)
        return std::nullopt;
    std::vector<Shown> out;
    for (const std::string& prefix : prefixes) {
        const auto line = WaitLine(child, prefix, std::chrono::seconds(120));
        if (!line)
            break;
        Shown s;
        s.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        std::istringstream in(line->substr(prefix.size()));
        in >> s.width >> s.height >> s.residentKb;
        out.push_back(s);
    }
    const double cpu = Stop(child);
    if (out.size() != prefixes.size())
        return std::nullopt;
    out.front().cpuSeconds = cpu;
    return out;
}

// Starts a program and waits for its "shown <name>" line.
std::optional<Shown> RunUntilShown(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& dir, const std::string& name)
{
    const auto lines = RunUntil(program, args, dir, {"shown " + name + " "});
    return lines ? std::optional<Shown>(lines->front()) : std::nullopt;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    ::setenv("QUORIN_REPORT_SHOWN", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const fs::path bin = QUORIN_BIN_DIR;
    for (const char* p : {"QuorinClient", "frontsim", "bench_startup_main", "bench_bare_dialog"})
        if (!fs::exists(bin / p))
            return Fail((bin / p).string() + " is missing; build it first");

    // The run folder.
    std::string tmpl = (fs::temp_directory_path() / "quorin-bench-startup-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr)
        return Fail("cannot make a run folder");
    const fs::path run = tmpl;
    std::error_code ec;
    fs::copy_file(bin / "QuorinClient", run / "QuorinClient", ec);
    fs::copy_file(bin / "bench_startup_main", run / "bench_startup_main", ec);
    fs::copy(bin / "res", run / "res", fs::copy_options::recursive, ec);
    fs::create_directory_symlink(fs::absolute(bin / "app" / "skin"), run / "skin", ec);

    Child sim = Start((bin / "frontsim").string(), {"--demo", run.string()}, "");
    if (sim.pid < 0 || !WaitLine(sim, "ready", std::chrono::seconds(60))) {
        Stop(sim);
        fs::remove_all(run, ec);
        return Fail("the simulated front end did not start");
    }

    int result = 0;
    const std::string client = (run / "QuorinClient").string();
    const std::string bare = (bin / "bench_bare_dialog").string();
    // A first run of each warms the caches and gives the login window's size.
    const auto warm = RunUntilShown(client, {}, run.string(), "login");
    if (!warm) {
        result = Fail("QuorinClient did not show its login window");
    } else {
        const std::vector<std::string> size = {std::to_string(warm->width), std::to_string(warm->height)};
        RunUntilShown(bare, size, "", "dialog");
        std::vector<std::string> emptySize = size;
        emptySize.push_back("--empty");
        std::vector<double> clientTimes, bareTimes, bareRss, emptyRss, clientCpu, bareCpu;
        for (int i = 0; i < runs && result == 0; ++i) {
            const auto c = RunUntilShown(client, {}, run.string(), "login");
            const auto b = RunUntilShown(bare, size, "", "dialog");
            const auto e = RunUntilShown(bare, emptySize, "", "dialog");
            if (!c || !b || !e) {
                result = Fail("a run did not show its window");
                break;
            }
            clientTimes.push_back(c->seconds);
            bareTimes.push_back(b->seconds);
            clientCpu.push_back(c->cpuSeconds);
            bareCpu.push_back(b->cpuSeconds);
            bareRss.push_back(static_cast<double>(b->residentKb));
            emptyRss.push_back(static_cast<double>(e->residentKb));
        }
        std::vector<double> mainRss, goldRss;
        for (int i = 0; i < 3 && result == 0; ++i) {
            const auto m =
                RunUntil((run / "bench_startup_main").string(), {}, run.string(), {"memory main ", "memory gold "});
            if (!m) {
                result = Fail("bench_startup_main did not log in and show the main window and the gold page");
                break;
            }
            mainRss.push_back(static_cast<double>((*m)[0].residentKb));
            goldRss.push_back(static_cast<double>((*m)[1].residentKb));
        }
        if (result == 0) {
            const double ct = Median(clientTimes), bt = Median(bareTimes);
            const double mr = Median(mainRss), br = Median(bareRss);
            std::printf("login window %dx%d, %d runs each (medians)\n", warm->width, warm->height, runs);
            std::printf("%-40s %10s %10s %8s %8s\n", "benchmark", "client", "bare Qt", "ratio", "target");
            std::printf("%-44s %8.1fms %8.1fms %7.2fx %7s\n", "start to login window's first paint", ct * 1e3,
                        bt * 1e3, bt > 0 ? ct / bt : 0.0, "<= 1.5x");
            const double cc = Median(clientCpu), bc = Median(bareCpu);
            std::printf("%-44s %8.1fms %8.1fms %7.2fx %7s\n", "  its CPU time (user + system)", cc * 1e3, bc * 1e3,
                        bc > 0 ? cc / bc : 0.0, "");
            const double er = Median(emptyRss), gr = Median(goldRss);
            std::printf("%-44s %8.0fkB %8.0fkB %7.2fx %7s\n", "resident memory, main window after the login", mr,
                        br, br > 0 ? mr / br : 0.0, "<= 2x");
            std::printf("%-44s %8.0fkB %8.0fkB %7.2fx %7s\n", "  against the bare Qt empty dialog", mr, er,
                        er > 0 ? mr / er : 0.0, "-");
            std::printf("%-44s %8.0fkB %8.0fkB %7.2fx %7s\n", "resident memory, gold page open", gr, br,
                        br > 0 ? gr / br : 0.0, "-");
            std::printf("%-44s %8.0fkB %8.0fkB %7.2fx %7s\n", "  against the bare Qt empty dialog", gr, er,
                        er > 0 ? gr / er : 0.0, "-");
        }
    }
    Stop(sim);
    benchsupport::PrintLogWriteCost();
    fs::remove_all(run, ec);
    return result;
}
