// The pop-up base and the prompt box on real windows (offscreen platform):
// sizing to the background, centring, Esc, modal and modeless use; the
// prompt's flags, icons, captions and end codes through scripted modals;
// the answer-code check and the date pickers.
#include "CPopupBaseDlg.h"
#include "CPromptCommUi.h"
#include "CommonFunc.h"
#include "resource.h"

#include "CDateTimeCtrl.h"
#include "CResourceScript.h"
#include "TestServicesGTest.h"
#include "UiTestSupport.h"
#include "WndTestPictures.h"

#include <filesystem>

namespace {

// A swapped message and code must not compile.
template <class A, class B>
concept CheckCallable = requires(A a, B b) { CheckRspCode(a, b, CString(), true); };
// The concept tests whether CheckRspCode accepts a RspMessage first and a RspCode second. The
// negative asserts prove that the two wrappers cannot trade places, and that plain CString or C
// strings cannot stand in for either argument.
static_assert(CheckCallable<RspMessage, RspCode>);
static_assert(!CheckCallable<RspCode, RspMessage>);
static_assert(!CheckCallable<CString, CString>);
static_assert(!CheckCallable<const char*, const char*>);

// Each icon bitmap is one solid colour, so reading a single pixel of the icon control tells which
// of yes.bmp, no.bmp or warn.bmp the prompt loaded.
constexpr COLORREF kYes = RGB(0, 160, 0);
constexpr COLORREF kNo = RGB(200, 0, 0);
constexpr COLORREF kWarn = RGB(230, 200, 0);

void LoadClientResources()
{
    // The function-local static loads the resource script once per test process. Later calls only
    // re-check the stored result, so a failed load fails every test that calls this, not just the
    // first.
    static const bool loaded = [] {
        const auto rc = uitest::ClientResFolder() / "QuorinClient.rc";
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(rc.string(), &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

// Creates any missing parent folders, then writes a solid-colour bitmap of the given size under
// the scratch application folder. A failed ASSERT returns from this helper only, so SetUp carries
// on with the next file.
void WriteBmp(const uitest::ScratchAppFolder& app, const std::string& relative, int w, int h, COLORREF color)
{
    const std::filesystem::path p = std::filesystem::path(app.Path()) / relative;
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(wndtest::WriteBitmapFile(p.string(), w, h, color));
}

// Converts the child's screen rectangle into its parent's client coordinates, which is the frame
// the tests use to compare button and icon positions with the dialog's client area.
CRect RectInParent(CWnd& child)
{
    CRect r;
    child.GetWindowRect(r);
    child.GetParent()->ScreenToClient(r);
    return r;
}

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadClientResources();
        // With the yellow skin off, the skin bitmaps are read from skin/blue, where the lines
        // below write them; the expected sizes 420 by 150 and 70 by 24 come from these files.
        SetYellowSkin(false);
        WriteBmp(app, "skin/blue/prompt.bmp", 420, 150, RGB(220, 235, 250));
        WriteBmp(app, "skin/blue/yes.bmp", 48, 48, kYes);
        WriteBmp(app, "skin/blue/no.bmp", 48, 48, kNo);
        WriteBmp(app, "skin/blue/warn.bmp", 48, 48, kWarn);
        WriteBmp(app, "skin/blue/Btn.bmp", 70, 24, RGB(30, 90, 170));
        WriteBmp(app, "skin/blue/Btn2.bmp", 70, 24, RGB(60, 130, 210));
        // The caption the tests expect, 理财客户端V1.2, is this application name followed by V and the
        // version written to update.ini.
        app.Write("Config.ini", "[Info]\r\nQUORIN.APPNAME=理财客户端\r\n");
        app.Write("update.ini", "[Update]\r\nVERSION=1.2\r\n");
    }

    uitest::ScratchAppFolder app;
    // Records message boxes, shell opens and exits, and answers scripted modal dialogs for the
    // code under test.
    mfc::CGTestServices services;
};

// What a scripted answer saw of a prompt box.
struct PromptView {
    CString caption;
    bool okShown = false, noShown = false, cancelShown = false;
    CString okText, noText, cancelText;
    CRect client, ok, icon;
    COLORREF iconColor = 0;
    std::vector<std::string> texts;
};

// Shows the dialog first so the icon pixel is read from painted content. Visibility is read from
// each button's own WS_VISIBLE bit. The pixel at (24, 24) is the centre of the 48 by 48 icon.
PromptView Look(const mfc::ModalInfo& info)
{
    PromptView v;
    CDialog* dlg = info.dialog;
    dlg->ShowWindow(SW_SHOW);
    v.caption = info.caption;
    v.texts = info.texts;
    dlg->GetClientRect(v.client);
    auto shown = [&](int id) { return (dlg->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; };
    v.okShown = shown(IDOK);
    v.noShown = shown(IDNO);
    v.cancelShown = shown(IDCANCEL);
    dlg->GetDlgItem(IDOK)->GetWindowText(v.okText);
    dlg->GetDlgItem(IDNO)->GetWindowText(v.noText);
    dlg->GetDlgItem(IDCANCEL)->GetWindowText(v.cancelText);
    v.ok = RectInParent(*dlg->GetDlgItem(IDOK));
    CWnd* icon = dlg->GetDlgItem(IDC_PROMPT_ICON);
    v.icon = RectInParent(*icon);
    v.iconColor = wndtest::PixelAt(icon, 24, 24);
    return v;
}

// icon, okOnly and yesNo go straight to ShowPrompt. For example, {2, 1, 0} shows only a centred OK
// with the no.bmp colour, and icons 0 and 9 give the same warn.bmp colour as icon 3.
TEST_F(PopupTest, PromptFlagsAndIcons)
{
    struct {
        int icon, okOnly, yesNo;
        bool ok, no, cancel;
        const char* okText;
        bool okCentred;
        COLORREF iconColor;
    } cases[] = {
        {2, 1, 0, true, false, false, "确   定", true, kNo},
        {3, 0, 0, true, false, true, "确   定", false, kWarn},
        {1, 0, 1, true, true, true, "是", false, kYes},
        {1, 1, 1, true, true, false, "是", true, kYes},
        {0, 0, 0, true, false, true, "确   定", false, kWarn},
        {9, 1, 0, true, false, false, "确   定", true, kWarn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << c.icon << " okOnly " << c.okOnly << " yesNo " << c.yesNo);
        PromptView v;
        // The script captures what the dialog showed and ends it with IDOK, which ShowPrompt must
        // return unchanged.
        services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
            v = Look(info);
            return INT_PTR(IDOK);
        });
        EXPECT_EQ(ShowPrompt("交易成功！", c.icon, c.okOnly, c.yesNo), IDOK);
        EXPECT_EQ(v.caption, CString("理财客户端V1.2"));
        EXPECT_NE(std::find(v.texts.begin(), v.texts.end(), std::string("交易成功！")), v.texts.end());
        EXPECT_EQ(v.okShown, c.ok);
        EXPECT_EQ(v.noShown, c.no);
        EXPECT_EQ(v.cancelShown, c.cancel);
        EXPECT_EQ(v.okText, CString(c.okText));
        EXPECT_EQ(v.noText, CString("否"));
        EXPECT_EQ(v.cancelText, CString("取  消"));
        EXPECT_EQ(v.ok.Size(), CSize(70, 24));                      // sized to Btn.bmp
        if (c.okCentred) {
            // A centred button starts at half the client width minus half its own width: 420 / 2 -
            // 70 / 2 = 175.
            EXPECT_EQ(v.ok.left, v.client.Width() / 2 - v.ok.Width() / 2);
        }
        EXPECT_EQ(v.client.Size(), CSize(420, 150));                // sized to prompt.bmp
        // The icon sits at (17, 10) and is 48 by 48 for every icon value in the table.
        EXPECT_EQ(v.icon, CRect(17, 10, 17 + 48, 10 + 48));
        EXPECT_EQ(v.iconColor, c.iconColor);
    }
}

TEST_F(PopupTest, PromptEndCodes)
{
    for (INT_PTR code : {IDOK, IDCANCEL, IDNO}) {
        // Here the script's return value becomes the end code directly, without touching the
        // dialog.
        services.ScriptModal(IDD_PROMPT, code);
        EXPECT_EQ(ShowPrompt("x", 3, 0, 1), code);
    }
    // Pressing the buttons: the dialog's own end code wins.
    for (int id : {IDOK, IDCANCEL, IDNO}) {
        services.ScriptModal(IDD_PROMPT, [id](const mfc::ModalInfo& info) {
            info.dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            // The 99 is not the result, because the click has already ended the dialog with the
            // button's id.
            return INT_PTR(99);
        });
        EXPECT_EQ(ShowPrompt("x", 3, 0, 1), id);
    }
}

// Esc leaves the window alive, so the script's 99 becomes the result. Enter ends the dialog with
// IDOK, so the 99 returned after it is not used.
TEST_F(PopupTest, EscIsIgnoredAndEnterPressesOk)
{
    services.ScriptModal(IDD_PROMPT, [](const mfc::ModalInfo& info) {
        info.dialog->ShowWindow(SW_SHOW);
        wndtest::PressKey(info.dialog, VK_ESCAPE);
        EXPECT_TRUE(::IsWindow(info.dialog->GetSafeHwnd()));
        return INT_PTR(99);
    });
    EXPECT_EQ(ShowPrompt("x", 3, 0, 0), 99);

    services.ScriptModal(IDD_PROMPT, [](const mfc::ModalInfo& info) {
        info.dialog->ShowWindow(SW_SHOW);
        wndtest::PressKey(info.dialog, VK_RETURN);
        return INT_PTR(99);
    });
    EXPECT_EQ(ShowPrompt("x", 3, 0, 0), IDOK);
}

// Without prompt.bmp the dialog keeps its template size of 401 by 106 dialog units, converted by
// the resource script. The failed picture load shows up as one message box captioned CPicture
// Error.
TEST_F(PopupTest, MissingBackgroundKeepsTheTemplateSize)
{
    std::filesystem::remove(app / "skin/blue/prompt.bmp");
    CRect client;
    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
        info.dialog->GetClientRect(client);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(ShowPrompt("x", 1, 1, 0), IDOK);
    EXPECT_EQ(client.Width(), mfc::CResourceScript::DluToPixelsX(401));
    EXPECT_EQ(client.Height(), mfc::CResourceScript::DluToPixelsY(106));
    ASSERT_EQ(services.MessageBoxes().size(), 1u);
    EXPECT_EQ(services.MessageBoxes()[0].caption, "CPicture Error");
}

// The background is set before the base class initialises the dialog, and the tests then read 420
// by 150 from the picture. The optional flag lets a test see when a heap instance is deleted.
class TestPopup : public CPopupBaseDlg {
public:
    explicit TestPopup(bool* destroyed = nullptr) : CPopupBaseDlg(IDD_PROMPT), m_destroyed(destroyed) {}
    ~TestPopup() override
    {
        if (m_destroyed != nullptr)
            *m_destroyed = true;
    }
    BOOL OnInitDialog() override
    {
        SetBackground(SkinFolder() + "prompt.bmp");
        return CPopupBaseDlg::OnInitDialog();
    }

private:
    bool* m_destroyed;
};

TEST_F(PopupTest, CentredUnlessTurnedOff)
{
    // The work area is 984 high on a 1280 by 1024 screen, so centring uses the work area. A 420 by
    // 150 window would land at (430, 417).
    services.SetScreen(SIZE{1280, 1024}, RECT{0, 0, 1280, 984});
    for (bool centre : {true, false}) {
        TestPopup popup;
        popup.SetCentring(centre);
        ASSERT_TRUE(popup.CreateModeless());
        CRect window;
        popup.GetWindowRect(window);
        if (centre) {
            EXPECT_EQ(window.left, (1280 - window.Width()) / 2);
            EXPECT_EQ(window.top, (984 - window.Height()) / 2);
        } else {
            EXPECT_EQ(window.TopLeft(), CPoint(0, 0));
        }
        EXPECT_EQ(popup.GetPictureWidth(), 420);
        EXPECT_EQ(popup.GetPictureHeight(), 150);
        popup.DestroyWindow();
    }
}

TEST_F(PopupTest, ModelessPopupClosesByItsButtonsNotByEsc)
{
    TestPopup popup;
    ASSERT_TRUE(popup.CreateModeless());
    popup.ShowWindow(SW_SHOW);
    wndtest::PressKey(&popup, VK_ESCAPE);
    EXPECT_TRUE(::IsWindow(popup.GetSafeHwnd()));
    EXPECT_TRUE(popup.IsWindowVisible());
    // Only a button command closes the modeless popup; IDCANCEL destroys its window.
    popup.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(::IsWindow(popup.GetSafeHwnd()));

    bool destroyed = false;
    auto* own = new TestPopup(&destroyed);
    // With self-delete on, closing by IDOK deletes the object; the destructor sets the flag, and
    // the test never deletes own itself.
    own->SetSelfDelete(true);
    ASSERT_TRUE(own->CreateModeless());
    own->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(destroyed);
}

TEST_F(PopupTest, CheckRspCode)
{
    // 000000 passes without a prompt. With the last argument false, a failing code returns false
    // and nothing is shown.
    EXPECT_TRUE(CheckRspCode(RspMessage("ok"), RspCode("000000"), "", true));
    EXPECT_FALSE(CheckRspCode(RspMessage("余额不足"), RspCode("YY1001"), "", false));   // nothing shown

    mfc::ModalInfo seen;
    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
        seen = info;
        // The dialog pointer is cleared because the dialog no longer exists once the modal
        // returns.
        seen.dialog = nullptr;
        return INT_PTR(IDOK);
    });
    // When shown, the message and the suffix are joined into one text.
    EXPECT_FALSE(CheckRspCode(RspMessage(std::string("余额不足")), RspCode(CString("YY1001")), "，请重新输入", true));
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), std::string("余额不足，请重新输入")), seen.texts.end());
    EXPECT_TRUE(services.Exits().empty());

    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
        seen = info;
        EXPECT_FALSE(info.dialog->GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE);
        return INT_PTR(IDOK);
    });
    // YY4945 shows the forced-logout text even with the last argument false, hides Cancel, and
    // records exit code 0.
    EXPECT_FALSE(CheckRspCode(RspMessage("x"), RspCode("YY4945"), "", false));
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(),
                        std::string("当前账号已在其他地方登录，您将被强制退出！")),
              seen.texts.end());
    EXPECT_EQ(services.Exits(), std::vector<int>{0});
}

TEST_F(PopupTest, ShowCommError)
{
    mfc::ModalInfo seen;
    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
        seen = info;
        EXPECT_FALSE(info.dialog->GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE);
        return INT_PTR(IDOK);
    });
    // The box reads "code : 连接服务器失败！" with only OK shown.
    ShowCommError("A003");
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), std::string("A003 : 连接服务器失败！")), seen.texts.end());
}

TEST_F(PopupTest, CommunicationPromptsGoThroughThePromptBox)
{
    CPromptCommUi ui;
    CCommUi::Set(&ui);
    mfc::ModalInfo seen;
    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) {
        seen = info;
        EXPECT_FALSE(info.dialog->GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(info.dialog->GetDlgItem(IDNO)->GetStyle() & WS_VISIBLE);
        return INT_PTR(IDOK);
    });
    CCommUi::Get()->ShowPrompt("前置机连接服务器失败！", CCommUi::kIconError, true);
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), std::string("前置机连接服务器失败！")), seen.texts.end());
    // Resetting the global keeps it from pointing at this stack object after the test.
    CCommUi::Set(nullptr);
}

TEST_F(PopupTest, RequestWaitCursorIsTheLayersCountedOne)
{
    CPromptCommUi ui;
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();   // a request made while another one waits
    EXPECT_EQ(mfc::WaitCursorCount(), 2);
    ui.EndWaitCursor();
    EXPECT_EQ(mfc::WaitCursorCount(), 1);
    ui.EndWaitCursor();
    // The count stays at zero rather than going negative, and a later Begin starts again from 1.
    ui.EndWaitCursor();     // one End too many changes nothing
    EXPECT_EQ(mfc::WaitCursorCount(), 0);
    ui.BeginWaitCursor();
    EXPECT_EQ(mfc::WaitCursorCount(), 1);
    ui.EndWaitCursor();
}

TEST_F(PopupTest, DatePickers)
{
    TestPopup host;
    ASSERT_TRUE(host.CreateModeless());
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 130, 32), &host, 1001));

    ASSERT_TRUE(SetCtrlDate("20260105", picker));
    EXPECT_EQ(GetCtrlDate(picker), CString("20260105"));
    // SetCtrlDate accepts only a valid YYYYMMDD string, and a rejected string leaves the previous
    // date in place.
    for (const char* bad : {"", "2026", "20261340", "2026010x"})
        EXPECT_FALSE(SetCtrlDate(bad, picker)) << bad;
    EXPECT_EQ(GetCtrlDate(picker), CString("20260105"));

    services.SetNow(CTime(2024, 3, 15, 10, 0, 0));
    // One month before the services' current time: 2024-03-15 gives 20240215, and 2026-01-05
    // crosses into the previous year as 20251205.
    SetCtrlDateMonthAgo(picker);
    EXPECT_EQ(GetCtrlDate(picker), CString("20240215"));
    services.SetNow(CTime(2026, 1, 5, 9, 30, 0));
    SetCtrlDateMonthAgo(picker);
    EXPECT_EQ(GetCtrlDate(picker), CString("20251205"));
    host.DestroyWindow();
}

} // namespace
