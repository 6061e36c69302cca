// The start-up report line: the login window writes it, with its size and
// the resident memory, only when QUORIN_REPORT_SHOWN is set.
#include "CGLLoginDlg.h"
#include "GLTranHandler.h"
#include "ShellWindowTestSupport.h"

#include <cstdlib>
#include <regex>

namespace {

std::string LoginWindowOutput()
{
    mfc::CGTestServices services;
    shellwin::AppFolder app;
    GLTranHandler::CGLTranHandler handler;
    CGLLoginDlg login;
    login.SetHandler(&handler);
    services.ScriptModal(CGLLoginDlg::IDD, IDCANCEL);
    ::testing::internal::CaptureStdout();
    login.DoModal();
    return ::testing::internal::GetCapturedStdout();
}

TEST(ShownReport, LoginWindowReportsItsSizeAndMemoryOnlyWhenAsked)
{
    ASSERT_TRUE(shellwin::LoadClientResources());
    ::unsetenv("QUORIN_REPORT_SHOWN");
    EXPECT_EQ(LoginWindowOutput(), "");

    ::setenv("QUORIN_REPORT_SHOWN", "1", 1);
    const std::string out = LoginWindowOutput();
    ::unsetenv("QUORIN_REPORT_SHOWN");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, std::regex("shown login ([0-9]+) ([0-9]+) ([0-9]+)\n"))) << out;
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_GT(std::stoi(m[2]), 0);
    EXPECT_GT(std::stol(m[3]), 0);
}

} // namespace
