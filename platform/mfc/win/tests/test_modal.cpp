// Modal dialogs: scripted through the services test double, and real nested
// loops ended by the dialog itself.
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "TestServicesGTest.h"
#include "WinTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "fixture_resource.h"

namespace {

class Login : public CDialog {
public:
    Login() : CDialog(IDD_LOGIN) {}
    CEdit m_user;
    CString m_name;
    bool m_endInInit = false;
    int m_initResult = TRUE;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_USER, m_user);
        DDX_Text(pDX, IDC_USER, m_name);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_endInInit)
            EndDialog(IDRETRY);
        return m_initResult;
    }
};

// Each ScriptModal call queues one answer for a template, and the two dialogs take them in the
// order they were queued. The ModalInfo recorded for the first dialog holds its template, its
// caption and the texts of its controls: seven texts, checked by index.
TEST(ScriptedModal, AnswersEndTheDialogWithTheirCode)
{
    wintest::LoadFixture();
    mfc::CGTestServices services;
    services.ScriptModal(IDD_LOGIN, IDOK);
    services.ScriptModal(IDD_LOGIN, IDCANCEL);
    Login first;
    EXPECT_EQ(first.DoModal(), IDOK);
    // A scripted answer ends the dialog for real, so its window is gone once DoModal returns.
    EXPECT_FALSE(::IsWindow(first.GetSafeHwnd()));
    Login second;
    EXPECT_EQ(second.DoModal(), IDCANCEL);

    // Modals() keeps one entry for each dialog that a script answered.
    ASSERT_EQ(services.Modals().size(), 2u);
    const mfc::ModalInfo& info = services.Modals()[0];
    EXPECT_EQ(info.templateId, UINT(IDD_LOGIN));
    EXPECT_EQ(info.caption, "登录窗口");
    ASSERT_EQ(info.texts.size(), 7u);
    EXPECT_EQ(info.texts[0], "用  户  名：");
    EXPECT_EQ(info.texts[5], "登  录");
}

// The action gets the live dialog through info.dialog. The dialog's own EndDialog(IDOK) from OnOK
// decides the result, and the IDCANCEL the action returns is not used.
TEST(ScriptedModal, ActionsSeeTheDialogAndItsOwnEndWins)
{
    wintest::LoadFixture();
    mfc::CGTestServices services;
    services.ScriptModal(IDD_LOGIN, [](const mfc::ModalInfo& info) -> INT_PTR {
        auto* dlg = static_cast<Login*>(info.dialog);
        EXPECT_TRUE(::IsWindow(dlg->m_user.GetSafeHwnd()));   // bound in OnInitDialog
        dlg->m_user.SetWindowText("alice");
        dlg->SendMessage(WM_COMMAND, IDOK);                   // OnOK: data exchange, EndDialog(IDOK)
        return IDCANCEL;
    });
    Login dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // m_name is filled by the data exchange that OnOK ran, taking the text the action put into the
    // edit.
    EXPECT_STREQ(dlg.m_name, "alice");
}

// With a plain CTestServices installed through CScopedServices and nothing scripted, DoModal
// returns IDCANCEL. The failure handler then receives a message that names the template and lists
// the caption and control texts.
TEST(ScriptedModal, UnexpectedModalFailsWithItsTemplateAndTexts)
{
    wintest::LoadFixture();
    mfc::CTestServices services;
    mfc::CScopedServices scope(services);
    std::string failure;
    services.SetFailureHandler([&](const std::string& m) { failure = m; });
    Login dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(failure.find("template 216"), std::string::npos) << failure;
    // In C++20 a u8 literal is an array of char8_t, so it is cast to const char* for
    // std::string::find.
    EXPECT_NE(failure.find(reinterpret_cast<const char*>(u8"登录窗口")), std::string::npos) << failure;
    EXPECT_NE(failure.find(reinterpret_cast<const char*>(u8"退  出")), std::string::npos) << failure;
}

TEST(ScriptedModal, EndInOnInitDialogNeedsNoAnswerAndMissingTemplateFails)
{
    wintest::LoadFixture();
    mfc::CGTestServices services;
    Login dlg;
    dlg.m_endInInit = true;
    // Ending inside OnInitDialog takes no scripted answer, as the empty Modals() list shows.
    EXPECT_EQ(dlg.DoModal(), IDRETRY);
    EXPECT_TRUE(services.Modals().empty());
    CDialog missing(4321);
    // A template id with no resource in the fixture makes DoModal fail with -1.
    EXPECT_EQ(missing.DoModal(), -1);
}

// Looping is a real dialog on IDD_KEYS. WM_USER + 10 ends it with the code given in wParam.
// WM_USER + 11 runs a nested Looping modally and stores its result in inner.
class Looping : public CDialog {
public:
    Looping() : CDialog(IDD_KEYS) {}
    int inner = 0;
    afx_msg LRESULT OnFinish(WPARAM w, LPARAM)
    {
        EndDialog(static_cast<int>(w));
        return 0;
    }
    afx_msg LRESULT OnNested(WPARAM, LPARAM)
    {
        Looping nested;
        // The nested window exists only once DoModal has created it. The zero timer therefore
        // fires inside the nested loop, and its post then ends that loop with 33.
        QTimer::singleShot(0, [&nested] { nested.PostMessage(WM_USER + 10, 33); });
        inner = static_cast<int>(nested.DoModal());
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Looping, CDialog)
    ON_MESSAGE(WM_USER + 10, &Looping::OnFinish)
    ON_MESSAGE(WM_USER + 11, &Looping::OnNested)
END_MESSAGE_MAP()

TEST(RealModal, NestedLoopRunsUntilEndDialog)
{
    wintest::LoadFixture();
    Looping dlg;
    // The zero timer fires only once the outer DoModal is pumping events, so the dialog is already
    // shown and application-modal.
    QTimer::singleShot(0, [&dlg] {
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetQWidget()->windowModality(), Qt::ApplicationModal);
        dlg.PostMessage(WM_USER + 11);        // a modal inside the modal
        // WM_USER + 11 starts the inner loop first. WM_USER + 10 is then handled inside it and
        // ends the outer dialog, but the outer DoModal returns 77 only after the inner one has
        // returned 33.
        dlg.PostMessage(WM_USER + 10, 77);    // ends this loop while the inner one runs
    });
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_EQ(dlg.inner, 33);
    EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd()));
}

TEST(RealModal, CloseBoxAndDestroyEndTheLoop)
{
    wintest::LoadFixture();
    Looping closed;
    // Closing the Qt widget, as the close box does, ends the loop with IDCANCEL. Destroying the
    // window during the loop ends it with -1.
    QTimer::singleShot(0, [&closed] { closed.GetQWidget()->close(); });
    EXPECT_EQ(closed.DoModal(), IDCANCEL);

    Looping destroyed;
    QTimer::singleShot(0, [&destroyed] { destroyed.DestroyWindow(); });
    EXPECT_EQ(destroyed.DoModal(), -1);
}

} // namespace
