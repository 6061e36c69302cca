// LogWriteCost: what one written log line costs on this machine, printed
// beside a benchmark's figures so that figures taken on different machines
// can be compared.  The client writes every log line through (the file log
// device's one write(2) per line on a file opened for appending), and every
// broadcast is logged, so that cost bounds the broadcast paths.
//
//   PrintLogWriteCost();   // after the benchmarks, beside the ratios:
//   machine: one log line written through (write(2) of 100 bytes, O_APPEND, /tmp): 2.05 us (median of 5 rounds of 20000)
//
// The lines go to a scratch file in the temporary folder, which is removed
// after each round (so a round does not pay for the last one's write-back).
// RatioReporter.h includes this header; programs without it include it
// directly (every benchmark program has this folder on its include path).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace benchsupport {

struct LogWriteCost {
    double micros = 0;   // median time of one write, microseconds
    int rounds = 0;
    int linesPerRound = 0;
    std::size_t lineBytes = 0;
    std::string folder;
};

// Writes `lines` lines of `lineBytes` bytes, each with one write(2), to a new
// file opened as the file log device opens its files, in `rounds` rounds;
// gives the median time of a write.  micros stays 0 when the file cannot be
// made.
inline LogWriteCost MeasureLogWriteCost(int rounds = 5, int lines = 20000, std::size_t lineBytes = 100)
{
    namespace fs = std::filesystem;
    LogWriteCost cost;
    cost.rounds = rounds;
    cost.linesPerRound = lines;
    cost.lineBytes = lineBytes;
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    cost.folder = folder.string();
    const fs::path file = folder / ("quorin-bench-logwrite-" + std::to_string(::getpid()) + ".log");
    static const char kHead[] = "2026-12-15 05:45:00 E_ERROR CommHandler::CCommHandler::Forward:213 ApiName:";
    std::string line(std::max<std::size_t>(lineBytes, 1), 'x');
    std::memcpy(line.data(), kHead, std::min(line.size(), sizeof kHead - 1));
    line.back() = '\n';
    std::vector<double> perWrite;
    for (int r = 0; r < rounds; ++r) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_TRUNC, 0600);
        if (fd < 0)
            return cost;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                break;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::close(fd);
        fs::remove(file, ec);
        perWrite.push_back(seconds * 1e6 / lines);
    }
    std::sort(perWrite.begin(), perWrite.end());
    cost.micros = perWrite.empty() ? 0 : perWrite[perWrite.size() / 2];
    return cost;
}

// Measures and prints the line above; gives the microseconds of one write.
inline double PrintLogWriteCost()
{
    const LogWriteCost c = MeasureLogWriteCost();
    if (c.micros <= 0) {
        std::printf("machine: one log line written through: not measured (no scratch file in %s)\n", c.folder.c_str());
        return 0;
    }
    std::printf("machine: one log line written through (write(2) of %zu bytes, O_APPEND, %s): %.2f us "
                "(median of %d rounds of %d)\n",
                c.lineBytes, c.folder.c_str(), c.micros, c.rounds, c.linesPerRound);
    std::fflush(stdout);
    return c.micros;
}

} // namespace benchsupport
