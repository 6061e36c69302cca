// RatioReporter: prints like Google Benchmark's console reporter and keeps
// each benchmark's time per iteration (aggregates left out), so a benchmark
// program can print its ratio against a baseline measured in the same run.
//
//   times     adjusted real time, by full name ("BM_Fill/10000") and by
//             function name ("BM_Fill")
//   cpuTimes  adjusted CPU time, keyed the same way
//
// Every benchmark program of the tree gets this folder on its include path.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            for (const std::string& key : {run.benchmark_name(), run.run_name.function_name}) {
                times[key] = run.GetAdjustedRealTime();
                cpuTimes[key] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};
