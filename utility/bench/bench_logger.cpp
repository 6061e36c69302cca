// Lines per second of the logger writing to a rolling file, beside a baseline
// measured in the same run: the same lines formatted with snprintf and each
// written with one write(2) to a file opened for appending, as the log device
// writes every line through.  The two run in interleaved repetitions and
// each is kept as the median of its runs (RatioReporter.h).  Prints wall and
// CPU time per line of both, the logger's rate as a share of the baseline's
// against the target of 0.9, and the machine's cost of one written line.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <fcntl.h>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Config.h"
#include "Logger.h"
#include "VellDate.h"
#include "VellTime.h"

namespace fs = std::filesystem;

namespace {

const char kSource[] = "HJTranHandler::CHJTranHandler::OnRecvRtnSpotOrder";
const char kFormat[] = "order %s filled price %s qty %d state %c";
constexpr double kTargetRatio = 0.9;

const fs::path& BenchDir()
{
    static const fs::path dir = fs::temp_directory_path() / ("hobrin_bench_logger_" + std::to_string(::getpid()));
    return dir;
}

void BM_Logger_RollingFile(benchmark::State& state)
{
    CConfigImpl cfg;
    cfg.SetProperty("type", "file");
    cfg.SetProperty("file.device", "file");
    cfg.SetProperty("file.level", "E_ERROR, E_NOTICE");
    cfg.SetProperty("file.path", (BenchDir() / "logger").string());
    cfg.SetProperty("file.maxsize", "8192");
    CLogger* log = CSingleton<CLogger>::Instance();
    // Keep the set-up messages out of the report.
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    log->Initial(&cfg);
    log->Start();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(devnull);
    int i = 0;
    for (auto _ : state) {
        log->Log(kSource, 1234, E_NOTICE, 0, kFormat, "20130507000123", "512.30", i % 100, 'c');
        ++i;
    }
    log->Finish();
    // Deleting the output drops its dirty pages, so the next run does not
    // pay for this one's write-back.
    std::error_code ec;
    fs::remove_all(BenchDir() / "logger", ec);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Logger_RollingFile)->UseRealTime();

void BM_Baseline_WriteThrough(benchmark::State& state)
{
    fs::create_directories(BenchDir() / "baseline");
    const int fd = ::open((BenchDir() / "baseline" / "plain.log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        state.SkipWithError("cannot open the baseline file");
        return;
    }
    std::time_t stampTime = -1;
    std::string stamp;
    int i = 0;
    char text[256];
    char line[512];
    for (auto _ : state) {
        const std::time_t now = std::time(nullptr);
        if (now != stampTime) {
            stampTime = now;
            stamp = CVellDate::ToString(now, "-") + " " + CVellTime::ToString(now, ":");
        }
        std::snprintf(text, sizeof text, kFormat, "20130507000123", "512.30", i % 100, 'c');
        const int n = std::snprintf(line, sizeof line, "%s %s %s:%d %s\n", stamp.c_str(), "E_NOTICE", kSource, 1234, text);
        benchmark::DoNotOptimize(::write(fd, line, static_cast<std::size_t>(n)));
        ++i;
    }
    ::close(fd);
    std::error_code ec;
    fs::remove_all(BenchDir() / "baseline", ec);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_WriteThrough)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    if (!RunRatioBenchmarks(reporter, argc, argv, 5))
        return 1;
    std::error_code ec;
    fs::remove_all(BenchDir(), ec);

    const auto ours = reporter.times.find("BM_Logger_RollingFile/real_time");
    const auto base = reporter.times.find("BM_Baseline_WriteThrough/real_time");
    if (ours == reporter.times.end() || base == reporter.times.end() || ours->second <= 0) {
        std::printf("logger: not measured\n");
        benchsupport::PrintLogWriteCost();
        return 0;
    }
    // The reporter keeps nanoseconds a line.
    std::printf("per line, median of the runs: logger %.0f ns wall, %.0f ns CPU; snprintf+write %.0f ns wall, "
                "%.0f ns CPU; logger %.0f lines/s\n",
                ours->second, reporter.cpuTimes["BM_Logger_RollingFile/real_time"], base->second,
                reporter.cpuTimes["BM_Baseline_WriteThrough/real_time"], 1e9 / ours->second);
    PrintRatio(reporter, "speed of the logger / snprintf+write per line", "BM_Baseline_WriteThrough/real_time",
               "BM_Logger_RollingFile/real_time", kTargetRatio, RatioGoal::AtLeast);
    benchsupport::PrintLogWriteCost();
    return 0;
}
