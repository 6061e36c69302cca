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
// or, running them all into a RatioReporter at once:
//
//   RatioReporter reporter;
//   if (!RunRatioBenchmarks(reporter, argc, argv, 5))
//       return 1;
//
// PrintRatio prints a ratio of two of its benchmarks by wall time and by CPU
// time (the load-independent figure) against a target:
//
//   const bool met = PrintRatio(reporter, "grid fill / plain table fill",
//                               "BM_GridFill", "BM_PlainTableFill", 1.5);
//
// Beside its figures every program prints the machine's cost of one log line
// written through (LogWriteCost.h, included here):
//
//   benchsupport::PrintLogWriteCost();
//
// Every benchmark program of the tree gets this folder on its include path.
#pragma once

#include <benchmark/benchmark.h>

#include "LogWriteCost.h"

#include <algorithm>
#include <cstdio>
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

// Runs the program's benchmarks in RatioArguments' repetitions, reporting to
// `reporter`; false when the command line holds an argument that Google
// Benchmark does not know (it has said so).
inline bool RunRatioBenchmarks(RatioReporter& reporter, int argc, char** argv, int repetitions)
{
    std::vector<char*> args = RatioArguments(argc, argv, repetitions);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// Which way a ratio printed by PrintRatio is good.
enum class RatioGoal { AtMost, AtLeast };

// Prints "<what>: <wall ratio> (CPU <cpu ratio>) target <= <target> ok" for
// the median times of `measured` over `baseline` (both benchmark names as
// the reporter keeps them); true when the wall-time ratio meets the target.
// A target of 0 prints the ratios alone (a figure without a target).
// Prints nothing and gives false when either benchmark did not run.
inline bool PrintRatio(const RatioReporter& reporter, const char* what, const std::string& measured,
                       const std::string& baseline, double target, RatioGoal goal = RatioGoal::AtMost)
{
    const auto m = reporter.times.find(measured);
    const auto b = reporter.times.find(baseline);
    if (m == reporter.times.end() || b == reporter.times.end() || m->second <= 0 || b->second <= 0)
        return false;
    const double wall = m->second / b->second;
    const auto mc = reporter.cpuTimes.find(measured);
    const auto bc = reporter.cpuTimes.find(baseline);
    const double cpu = mc != reporter.cpuTimes.end() && bc != reporter.cpuTimes.end() && bc->second > 0
                           ? mc->second / bc->second
                           : 0;
    if (target <= 0) {
        std::printf("%s: %.2f (CPU time %.2f)\n", what, wall, cpu);
        return true;
    }
    const bool met = goal == RatioGoal::AtMost ? wall <= target : wall >= target;
    std::printf("%s: %.2f (CPU time %.2f) target %s %.2f %s\n", what, wall, cpu,
                goal == RatioGoal::AtMost ? "<=" : ">=", target, met ? "ok" : "MISSED");
    return met;
}
