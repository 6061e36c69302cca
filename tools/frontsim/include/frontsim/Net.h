// Small blocking socket helpers of the front end and its tests.
//
// ConnectTcp resolves an IPv4 host (name or dotted address), connects within
// `within` and returns a blocking socket with TCP_NODELAY, or -1.
// RawExchange connects to 127.0.0.1:port, sends `request`, reads one frame of
// the 8-digit layout (at most 16 MiB) into `answer` and closes: a plain TCP
// exchange without any framing work, the baseline of the benchmarks.  0 or -1.
#pragma once

#include <chrono>
#include <string>

namespace frontsim {

int ConnectTcp(const std::string& host, int port, std::chrono::milliseconds within);
int RawExchange(int port, const std::string& request, std::string& answer,
                std::chrono::milliseconds within = std::chrono::milliseconds(5000));

} // namespace frontsim
