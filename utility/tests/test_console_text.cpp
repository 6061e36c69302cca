/*
 * Tests for ConsoleText, which re-encodes program text held in GBK for the terminal's codeset.
 * UTF-8 terminals get converted text, while GBK, GB18030 and unknown codesets get the bytes
 * unchanged. A byte with no character becomes '?'. The second test logs through CConsoleLogDev
 * with the codeset set to UTF-8 and looks for UTF-8 in the captured line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "Config.h"
#include "ConsoleLogDev.h"
#include "ConsoleText.h"

namespace {

// Turns a u8 literal into std::string so the expected UTF-8 bytes compare directly with the
// output.
std::string Utf8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

TEST(ConsoleText, GbkTextReachesTheTerminalInItsEncoding)
{
    const struct {
        const char* codeset;
        std::string gbk;
        std::string shown;
    } cases[] = {
        {"UTF-8", "日志设备c初始化失败", Utf8(u8"日志设备c初始化失败")},
        {"utf8", "目录已存在!", Utf8(u8"目录已存在!")},
        {"GB18030", "日志设备", "日志设备"},   // a GBK terminal gets the bytes as they are
        {"GBK", "日志设备", "日志设备"},
        {"ANSI_X3.4-1968", "level 日志", "level ??"},   // no Chinese on an ASCII terminal
        {"UTF-8", "plain ascii", "plain ascii"},
        {"UTF-8", std::string("a\xFF" "b"), "a?b"},             // no GBK character there
        {"UTF-8", std::string("x\xC8"), "x?"},                  // cut at the end
        {"no-such-codeset", "日志", "日志"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codeset);
        EXPECT_EQ(ConsoleText(c.gbk, c.codeset), c.shown);
    }
}

TEST(ConsoleText, TheConsoleLogDevicePrintsInTheTerminalsEncoding)
{
    SetConsoleCodeset("UTF-8");
    CConfigImpl cfg;
    cfg.SetProperty("level", std::string("E_NOTICE"));
    CConsoleLogDev dev(nullptr);
    ASSERT_EQ(dev.Initial(&cfg), 0);
    ::testing::internal::CaptureStdout();
    dev.Log("x", 1, E_NOTICE, "连接成功");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Resets the codeset before checking, so the UTF-8 setting does not carry into later tests.
    SetConsoleCodeset("");
    EXPECT_NE(out.find(Utf8(u8" 连接成功\n")), std::string::npos) << out;
}

} // namespace
