// The start-up report line: the login window writes it, with its size and
// the resident memory, at its first paint (not before, and once however
// often it paints), and only when QUORIN_REPORT_SHOWN is set.
#include "CGLLoginDlg.h"
#include "GLTranHandler.h"
#include "ShellWindowTestSupport.h"

#include <cstdlib>
#include <regex>

namespace {

struct Output {
    std::string beforePaint;   // written while the window was set up
    std::string painted;       // written as it painted, twice
};

Output LoginWindowOutput()
{
    mfc::CGTestServices services;
    shellwin::AppFolder app;
    GLTranHandler::CGLTranHandler handler;
    CGLLoginDlg login;
    login.SetHandler(&handler);
    Output out;
    services.ScriptModal(CGLLoginDlg::IDD, [&out](const mfc::ModalInfo& info) -> INT_PTR {
        out.beforePaint = ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        info.dialog->ShowWindow(SW_SHOW);
        wndtest::Grab(info.dialog);
        wndtest::Grab(info.dialog);
        return IDCANCEL;
    });
    ::testing::internal::CaptureStdout();
    login.DoModal();
    out.painted = ::testing::internal::GetCapturedStdout();
    return out;
}

TEST(ShownReport, LoginWindowReportsItsFirstPaintOnlyWhenAsked)
{
    ASSERT_TRUE(shellwin::LoadClientResources());
    ::unsetenv("QUORIN_REPORT_SHOWN");
    const Output quiet = LoginWindowOutput();
    EXPECT_EQ(quiet.beforePaint + quiet.painted, "");

    ::setenv("QUORIN_REPORT_SHOWN", "1", 1);
    const Output out = LoginWindowOutput();
    ::unsetenv("QUORIN_REPORT_SHOWN");
    EXPECT_EQ(out.beforePaint, "");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out.painted, m, std::regex("shown login ([0-9]+) ([0-9]+) ([0-9]+)\n"))) << out.painted;
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_GT(std::stoi(m[2]), 0);
    EXPECT_GT(std::stol(m[3]), 0);
}

} // namespace
