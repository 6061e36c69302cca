// Starts the frontsim program as a child process with its standard output on
// a pipe and reads that output until the "ready" line (or the ceiling, or the
// end of the output).  The caller ends the child (SIGTERM) and waits for it.
#pragma once

#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace frontsim_test {

struct ProgramRun {
    pid_t pid = -1;
    std::string output;   // what it printed up to and including "ready"
};

inline ProgramRun StartProgram(const std::vector<std::string>& args,
                               std::chrono::seconds ceiling = std::chrono::seconds(30))
{
    ProgramRun run;
    int out[2];
    if (::pipe(out) != 0)
        return run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(FRONTSIM_PROGRAM));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    run.pid = ::fork();
    if (run.pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execv(FRONTSIM_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    while (run.pid > 0 && run.output.find("ready\n") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[512];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        run.output.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    return run;
}

} // namespace frontsim_test
