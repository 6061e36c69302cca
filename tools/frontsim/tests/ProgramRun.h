// Runs the frontsim program as a child process for the program tests.
//
// StartProgram starts it with its standard output on a pipe and reads that
// output until the "ready" line (or the end of the output, or the ceiling);
// the caller ends the child (SIGTERM) and waits for it (WaitExit).
// RunToExit runs it to its end and gives its exit status and both outputs.
// WaitFor waits for a condition.
//
// Every wait is for an event, bounded by a ceiling that only a broken
// program reaches: sanitizer builds on a busy machine are many times slower
// than an ordinary build on an idle one, so the ceilings sit well above any
// honest run and below the test's own time-out (120 s).
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace frontsim_test {

constexpr std::chrono::seconds kCeiling{90};

// Checks the condition every millisecond until it holds or the ceiling
// passes; its last result.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds ceiling = kCeiling)
{
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The child's wait status, or -1 when the ceiling passed (the child is then
// killed and reaped).
inline int WaitExit(pid_t pid, std::chrono::seconds ceiling = kCeiling)
{
    int status = 0;
    if (WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, ceiling))
        return status;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

struct ProgramRun {
    pid_t pid = -1;
    std::string output;   // what it printed up to and including "ready"
};

// Forks and executes the program with its standard output (and, with err,
// its standard error) on pipes; the read ends come back in out and err.
inline pid_t Spawn(const std::vector<std::string>& args, int& out, int* err)
{
    int o[2], e[2] = {-1, -1};
    if (::pipe(o) != 0)
        return -1;
    if (err != nullptr && ::pipe(e) != 0) {
        ::close(o[0]);
        ::close(o[1]);
        return -1;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(FRONTSIM_PROGRAM));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(o[1], 1);
        if (err != nullptr)
            ::dup2(e[1], 2);
        ::execv(FRONTSIM_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(o[1]);
    out = o[0];
    if (err != nullptr) {
        ::close(e[1]);
        *err = e[0];
    }
    return pid;
}

inline ProgramRun StartProgram(const std::vector<std::string>& args, std::chrono::seconds ceiling = kCeiling)
{
    ProgramRun run;
    int out = -1;
    run.pid = Spawn(args, out, nullptr);
    if (run.pid < 0)
        return run;
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    while (run.output.find("ready\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[512];
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n <= 0)
            break;
        run.output.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out);
    return run;
}

struct ProgramExit {
    int status = -1;   // the wait status; -1: still running at the ceiling (then killed)
    std::string out, err;
};

inline ProgramExit RunToExit(const std::vector<std::string>& args, std::chrono::seconds ceiling = kCeiling)
{
    ProgramExit r;
    int out = -1, err = -1;
    const pid_t pid = Spawn(args, out, &err);
    if (pid < 0)
        return r;
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    pollfd p[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* text[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        if (::poll(p, 2, 100) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (p[i].fd < 0 || p[i].revents == 0)
                continue;
            char buf[512];
            const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
            if (n > 0) {
                text[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                ::close(p[i].fd);
                p[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : p)
        if (f.fd >= 0)
            ::close(f.fd);
    r.status = WaitExit(pid, open > 0 ? std::chrono::seconds(0) : ceiling);
    return r;
}

} // namespace frontsim_test
