// RatioReporter: prints like Google Benchmark's console reporter and keeps
// each benchmark's time per iteration (aggregates left out), so a benchmark
// program can print its ratio against a baseline measured in the same run.
//
//   times     adjusted real time, by full name ("BM_Fill/10000") and by
//             function name ("BM_Fill")
//   cpuTimes  adjusted CPU time, keyed the same way
//
// A benchmark run several times (repetitions) is kept as the median of its
// runs, so one run slowed by the machine does not decide the ratio.  With
// RatioArguments a program runs its benchmarks in that many repetitions,
// interleaved at random, unless its command line says otherwise:
//
//   std::vector<char*> args = RatioArguments(argc, argv, 5);
//   int n = static_cast<int>(args.size());
//   benchmark::Initialize(&n, args.data());
//
// Every benchmark program of the tree gets this folder on its include path.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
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
                Keep(m_real[key], run.GetAdjustedRealTime(), times[key]);
                Keep(m_cpu[key], run.GetAdjustedCPUTime(), cpuTimes[key]);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;

private:
    static void Keep(std::vector<double>& runs, double value, double& median)
    {
        runs.push_back(value);
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> m_real;
    std::map<std::string, std::vector<double>> m_cpu;
};

// The program's arguments with "--benchmark_repetitions=<repetitions>" and
// random interleaving added, unless it names repetitions itself.  The
// strings live as long as the program.
inline std::vector<char*> RatioArguments(int argc, char** argv, int repetitions)
{
    std::vector<char*> args(argv, argv + argc);
    const bool named = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
    });
    if (!named) {
        static std::string count;
        static char interleave[] = "--benchmark_enable_random_interleaving=true";
        count = "--benchmark_repetitions=" + std::to_string(repetitions);
        args.push_back(count.data());
        args.push_back(interleave);
    }
    return args;
}
