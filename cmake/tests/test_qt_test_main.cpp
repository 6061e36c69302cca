// The Qt test main fails a program on a painter warning, also on one that
// Qt prints while the QApplication is torn down after the tests; a clean
// program passes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the probe beside this program with QUORIN_PROBE=mode.
Outcome RunProbe(const std::string& mode)
{
    std::array<char, 4096> self{};
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    std::string probe(self.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    probe = probe.substr(0, probe.rfind('/') + 1) + "cmake_qt_test_main_probe";
    const std::string command = "QT_QPA_PLATFORM=offscreen QUORIN_PROBE='" + mode + "' '" + probe + "' 2>&1";
    Outcome out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buf[4096];
    for (std::size_t got; (got = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.output.append(buf, got);
    const int status = ::pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(QtTestMain, PainterWarningsFailTheProgramAlsoDuringTearDown)
{
    const struct {
        const char* mode;
        int exitCode;
        const char* says;
    } cases[] = {
        {"", 0, "[  PASSED  ] 1 test"},
        {"in-test", 1, "Qt warning: QPainter::begin"},
        {"tear-down", 1, "Qt warning(s) of lost drawing or lost models outside the tests"},
    };
    for (const auto& c : cases) {
        const Outcome out = RunProbe(c.mode);
        EXPECT_EQ(out.exitCode, c.exitCode) << c.mode << "\n" << out.output;
        EXPECT_NE(out.output.find(c.says), std::string::npos) << c.mode << "\n" << out.output;
    }
}

} // namespace
