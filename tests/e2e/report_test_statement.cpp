// Statements against the simulated front end: the statement answer "6007"
// shown in the report window, and the daily confirmation "2201": when the
// confirm button shows, a confirmation that succeeds and one the server
// refuses.
#include "E2eEnv.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "CReportDlg.h"
#include "CReportView.h"
#include "CResourceScript.h"
#include "HJSessionInfo.h"
#include "TestServicesGTest.h"
#include "WndTestInput.h"
#include "frontsim/ReportAnswers.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace e2e;

namespace {

frontsim::ReportAnswers& Answers()
{
    static frontsim::ReportAnswers answers;
    return answers;
}

// A window that counts the report window's close message.
class Owner : public CWnd {
public:
    Owner() { CreateEx(0, nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0); }
    ~Owner() override
    {
        if (::IsWindow(GetSafeHwnd()))
            DestroyWindow();
    }
    int closed = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 2)
            ++closed;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class Statement : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool loaded = [] {
            std::string error;
            return mfc::CResourceScript::Global().LoadFile(
                (std::filesystem::path(QUORIN_CLIENT_RES_DIR) / "QuorinClient.rc").string(), &error);
        }();
        ASSERT_TRUE(loaded);
        env.Reset();
        Answers().Reset();
        Answers().Install(env.Sim().Handlers());
        static bool initialised = false;
        if (!initialised) {
            theHJTranHandler.Init(&env.Comm());
            initialised = true;
        }
        HJSessionValues v;
        v.user_id = "8800012345";
        v.exch_date = "20261211";
        v.m_sys_stat = "0";
        hjSessionInfo.Set(v);
    }

    // The statement of a day from the front end, shown in a report window.
    CReportDlg* Show(const std::string& date)
    {
        tagReq6007 req;
        req.oper_flag = 1;
        req.exch_date = date;
        tagRsp6007 rsp;
        tagRspHead head;
        EXPECT_EQ(CTranHandler::TranRequest(head, &theHJTranHandler, "6007", req, rsp), 0);
        auto* dlg = new CReportDlg;
        EXPECT_TRUE(dlg->Create(CReportDlg::IDD, &owner));
        dlg->SetOwnerPage(&owner);
        dlg->ShowStatement(true, rsp, date);
        return dlg;
    }

    // Answers the next prompt box with OK and keeps its text.
    void ExpectPrompt(std::string* text)
    {
        services.ScriptModal(IDD_PROMPT, [text](const mfc::ModalInfo& info) -> INT_PTR {
            if (auto* prompt = dynamic_cast<CPromptDlg*>(info.dialog))
                *text = prompt->GetText().Str();
            return IDOK;
        });
    }

    E2eEnv& env = E2eEnv::Get();
    mfc::CGTestServices services;
    Owner owner;
};

TEST_F(Statement, TheFrontEndsStatementFillsTheView)
{
    CReportDlg* dlg = Show("20261210");
    CReportView* view = dlg->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->m_customerLines.size(), 6u);
    // The demo customer of the main window, the bank account masked.
    EXPECT_STREQ(view->m_customerLines[0].value, "8800012345");
    EXPECT_STREQ(view->m_customerLines[1].value, "张三");
    EXPECT_STREQ(view->m_customerLines[3].value, "6222***********3445");
    EXPECT_EQ(view->m_grids[CReportBase::kMatchFlow].rows, 3);
    EXPECT_STREQ(view->m_title, "客户日结单2026年12月10日");
    // Confirmed on its own date already: no confirm button.
    EXPECT_FALSE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    dlg->DestroyWindow();
}

TEST_F(Statement, AnUnconfirmedStatementIsConfirmedAndTheWindowCloses)
{
    CReportDlg* dlg = Show("20261209");
    ASSERT_TRUE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    const HWND hwnd = dlg->GetSafeHwnd();
    std::string prompt;
    ExpectPrompt(&prompt);
    ASSERT_TRUE(wndtest::ClickItem(dlg, IDC_REPORT_CONFIRM));
    wndtest::Pump();
    EXPECT_EQ(prompt, "日结单确认成功");
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(owner.closed, 1);
    EXPECT_GE(Answers().AffirmDate("20261209"), std::string("20261209"));  // confirmed as of the exchange date

    // Shown again, it no longer offers the confirmation.
    CReportDlg* again = Show("20261209");
    EXPECT_FALSE(again->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    again->DestroyWindow();
}

TEST_F(Statement, ARefusedConfirmationKeepsTheWindowAndShowsTheServersText)
{
    Answers().FailConfirm("HJ000001", "日结单确认失败，请稍后再试");
    CReportDlg* dlg = Show("20261209");
    std::string prompt;
    ExpectPrompt(&prompt);
    ASSERT_TRUE(wndtest::ClickItem(dlg, IDC_REPORT_CONFIRM));
    wndtest::Pump();
    EXPECT_EQ(prompt, "日结单确认失败，请稍后再试");
    EXPECT_TRUE(::IsWindow(dlg->GetSafeHwnd()));
    EXPECT_TRUE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    EXPECT_EQ(owner.closed, 0);
    EXPECT_EQ(Answers().AffirmDate("20261209"), "");
    dlg->DestroyWindow();
}

TEST_F(Statement, AnUnreachableServerLeavesTheConfirmButtonHidden)
{
    frontsim::Fault cut;
    cut.kind = frontsim::EFault::Close;
    env.Sim().Route(ERoute::B2C).SetFault(cut);
    std::string prompt;
    ExpectPrompt(&prompt);
    auto* dlg = new CReportDlg;
    ASSERT_TRUE(dlg->Create(CReportDlg::IDD, &owner));
    dlg->ShowStatement(true, tagRsp6007{}, "20261209");
    EXPECT_EQ(prompt, "连接服务器失败！");
    EXPECT_FALSE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    dlg->DestroyWindow();
    env.Sim().Route(ERoute::B2C).ClearFault();
}

} // namespace
