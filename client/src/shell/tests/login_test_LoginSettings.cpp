// The Config.ini values of the login: the two timeouts with their defaults
// for values that are no positive number, and the trimmed route values.
#include "LoginFlow.h"
#include "LoginSettings.h"
#include "SessionInfo.h"
#include "ShellTestSupport.h"

#include "AppFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Each test gets a fresh temporary folder as the application folder, so the Config.ini written
// there is the one the login settings read.
class LoginSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorinshell-XXXXXX").string();
        // A failed mkdtemp stops the test in SetUp, so no case runs against a missing folder.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_folder = tmpl;
        mfc::SetAppFolder(m_folder);
    }
    void TearDown() override
    {
        mfc::SetAppFolder("");
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    void WriteConfig(const std::string& lines)
    {
        std::ofstream f(m_folder + "/Config.ini", std::ios::binary | std::ios::trunc);
        // Rewrites the whole file each time, under an [Info] section with CRLF line ends, so each
        // case sees only the keys it writes.
        f << "[Info]\r\n" << lines;
    }

    std::string m_folder;
};

// Trimmed numbers, even inside quotes, are taken as they are. A missing key, an empty value, zero,
// a negative, a non-number, trailing letters or a fraction gives 300 for the screen and 60 for the
// net, with one log line per key, two in all. An overlong number gives 86400 for both with no log
// line.
TEST_F(LoginSettingsTest, TimeoutsFallBackToTheirDefaultsWithALogLine)
{
    shelltest::LogSink log;
    struct Case {
        const char* value;   // nullptr: key missing
        int screen;
        int net;
        bool logged;
    } cases[] = {
        {"45", 45, 45, false},
        {" 45 ", 45, 45, false},
        {"\"  45\"", 45, 45, false},
        {nullptr, 300, 60, true},
        {"", 300, 60, true},
        {"0", 300, 60, true},
        {"-5", 300, 60, true},
        {"abc", 300, 60, true},
        {"12x", 300, 60, true},
        {"1.5", 300, 60, true},
        {"99999999999999", 86400, 86400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        if (c.value)
            WriteConfig(std::string("QUORIN.SCREENTIMEOUT=") + c.value + "\r\nQUORIN.NETTIMEOUT=" + c.value + "\r\n");
        else
            WriteConfig("");
        // The count is taken before the two reads, so only their log lines are measured.
        const std::size_t before = log.Lines().size();
        EXPECT_EQ(LoginSettings::ScreenTimeoutSeconds(), c.screen);
        EXPECT_EQ(LoginSettings::NetTimeoutSeconds(), c.net);
        const auto lines = log.Lines();
        EXPECT_EQ(lines.size() - before, c.logged ? 2u : 0u) << log.All();
    }
    EXPECT_TRUE(log.Contains("QUORIN.SCREENTIMEOUT")) << log.All();
    EXPECT_TRUE(log.Contains("QUORIN.NETTIMEOUT")) << log.All();

    WriteConfig("QUORIN.SCREENTIMEOUT=0\r\n");
    // The lock period goes through the same fallback: a screen timeout of 0 becomes the 300
    // default, stored as 300000.
    LoginFlow::ReadLockPeriod();
    EXPECT_EQ(sessionInfo.lockPeriod, 300000);
}

TEST_F(LoginSettingsTest, RouteValuesAreTrimmed)
{
    // Quotes, blanks and tabs are stripped from the addresses, the port and the bank number alike.
    WriteConfig("IFB1C.ip=\"  10.0.0.1 \"\r\nIFB1C.ip1=\"\t10.0.0.2\"\r\nIFB1C.port=\" 8001 \"\r\n"
                "LOGIN.bank_no=\" 0001\"\r\n");
    EXPECT_EQ(LoginSettings::LoginAddress(), "10.0.0.1");
    EXPECT_EQ(LoginSettings::SecondLoginAddress(), "10.0.0.2");
    EXPECT_EQ(LoginSettings::LoginPort(), 8001);
    EXPECT_EQ(LoginSettings::BankNo(), "0001");

    // Leading digits are kept ("80a" gives 80). Empty, negative and out-of-range values such as
    // 70000 give 0.
    for (const auto& [text, port] : {std::pair<const char*, int>{"80a", 80}, {"", 0}, {"-1", 0}, {"70000", 0}}) {
        WriteConfig(std::string("IFB1C.port=") + text + "\r\n");
        EXPECT_EQ(LoginSettings::LoginPort(), port) << text;
    }
}

} // namespace
