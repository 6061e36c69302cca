// A refusal's log line as written to the log file: a server message that
// holds a line break stays one line of the file, the break escaped, and no
// second line that looks like the program's own appears.
#include "Config.h"
#include "Logger.h"
#include "RefusalLog.h"
#include "ReqHead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(RefusalLogLines, AMessageWithALineBreakIsOneLineOfTheFile)
{
    const fs::path dir = fs::temp_directory_path() / ("quorin_refusal_log_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    CConfigImpl cfg;
    cfg.SetProperty("type", "file");
    cfg.SetProperty("file.device", "file");
    cfg.SetProperty("file.level", "E_ERROR");
    cfg.SetProperty("file.path", dir.string());
    CLogger* log = CSingleton<CLogger>::Instance();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(log->Initial(&cfg), 0);
    log->Start();
    ResetReqHead();
    SetReqHeadCommandKey("8001");
    LogRefusal("HJ100001", "坏\n2026-12-15 00:00:00 E_CRITICAL:forged line");
    log->Finish();
    ::testing::internal::GetCapturedStdout();

    std::vector<std::string> lines;
    for (const auto& day : fs::directory_iterator(dir)) {
        std::ifstream in(day.path() / "LogDef.log", std::ios::binary);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
    }
    fs::remove_all(dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" E_ERROR LogRefusal:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" 8001 refused: return code HJ100001, message 坏\\n2026-12-15 00:00:00 E_CRITICAL:forged line"),
              std::string::npos)
        << lines[0];
}

} // namespace
