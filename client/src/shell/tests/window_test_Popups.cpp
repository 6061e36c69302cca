// The unlock window, the communication settings window and the login
// window's own checks (without a server), driven by typing and clicking
// through the services double; the captcha noise for any picture size and
// the captcha text: whole inside the picture, every character told apart.
#include "CCaptchaPicture.h"
#include "CGLCommSetupDlg.h"
#include "CGLLoginDlg.h"
#include "CGLUnlockDlg.h"
#include "GLTranHandler.h"
#include "PasswordText.h"
#include "ProxySettingsFile.h"
#include "SessionInfo.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"
#include "../../ui/tests/ControlTestSupport.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

using shellwin::Utf8;

class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        sessionInfo = SessionInfo();
        proxySettings = ProxySettings();
        std::string password = "Secret9";
        sessionInfo.loginPasswordDigest = DigestPassword(password);
    }
    // Runs a dialog modally with `drive` acting on it.
    template <class Dlg>
    INT_PTR Run(Dlg& dlg, std::function<void(CDialog&)> drive)
    {
        services.ScriptModal(Dlg::IDD, [drive](const mfc::ModalInfo& info) -> INT_PTR {
            drive(*info.dialog);
            return -7;   // not ended by the drive
        });
        return dlg.DoModal();
    }
    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
};

// ---- unlock ---------------------------------------------------------------

TEST_F(Popups, UnlockChecksTheEntryAndAcceptsOnlyTheExactPassword)
{
    prompts.Answer(services, 3);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        shellwin::Click(&d, IDOK);   // empty
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "Secre");
        shellwin::Click(&d, IDOK);   // 5 characters
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "T");
        shellwin::Click(&d, IDOK);   // "SecreT": another case, another digest
        EXPECT_EQ(shellwin::Text(&d, IDC_UNLOCK_PASSWORD), "SecreT");   // left as typed
        d.SetDlgItemText(IDC_UNLOCK_PASSWORD, "");
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "Secret9");
        shellwin::PressEnter(d.GetDlgItem(IDC_UNLOCK_PASSWORD));
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<std::string> expected = {"请输入6-10位密码！", "密码长度应为6-10位！", "密码错误"};
    EXPECT_EQ(prompts.Texts(), expected);
}

TEST_F(Popups, UnlockEndsAfterFiveWrongPasswordsInARowAndLogsOnlyTheCount)
{
    shelltest::LogSink log;
    prompts.Answer(services, 5);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        for (int i = 0; i < CGLUnlockDlg::kMaxFailures; ++i) {
            d.SetDlgItemText(IDC_UNLOCK_PASSWORD, "");
            shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "wrong" + std::to_string(i) + "x");
            shellwin::Click(&d, IDOK);
        }
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(prompts.prompts.size(), 5u);
    EXPECT_TRUE(log.Contains("5 times in a row")) << log.All();
    EXPECT_FALSE(log.Contains("wrong0x")) << log.All();
    EXPECT_FALSE(log.Contains(sessionInfo.loginPasswordDigest)) << log.All();
}

TEST_F(Popups, UnlockExitAsksAndCancelKeepsItOpen)
{
    prompts.Answer(services, 1, IDCANCEL);
    prompts.Answer(services, 1, IDOK);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        shellwin::Click(&d, IDCANCEL);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        shellwin::Key(d.GetDlgItem(IDC_UNLOCK_PASSWORD), VK_ESCAPE);   // Esc does nothing
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        d.SendMessage(WM_CLOSE);   // the close box asks the same question
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(prompts.prompts.size(), 2u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("确定要退出吗？"));
}

// ---- communication settings -----------------------------------------------

TEST_F(Popups, CommSetupTypeChangesSetPortsAndUserFields)
{
    CGLCommSetupDlg dlg;
    Run(dlg, [](CDialog& d) {
        auto* type = static_cast<CComboBox*>(d.GetDlgItem(IDC_COMMSETUP_TYPE));
        EXPECT_EQ(type->GetCount(), 4);
        d.SetDlgItemText(IDC_COMMSETUP_ADDR, "10.0.0.1");
        type->SetCurSel(2);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "1080");
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_ADDR), "");
        EXPECT_FALSE(d.GetDlgItem(IDC_COMMSETUP_USER)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_COMMSETUP_PWD)->IsWindowEnabled());
        type->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "8080");
        EXPECT_TRUE(d.GetDlgItem(IDC_COMMSETUP_USER)->IsWindowEnabled());
        type->SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "");
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(Popups, CommSetupValidatesAndKeepsThePreviousSettingsUntilSaved)
{
    proxySettings.type = 0;
    prompts.Answer(services, 2);
    CGLCommSetupDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        auto* type = static_cast<CComboBox*>(d.GetDlgItem(IDC_COMMSETUP_TYPE));
        type->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        shellwin::Click(&d, IDOK);   // no address
        EXPECT_EQ(proxySettings.type, 0);   // nothing changed in memory
        shellwin::TypeInto(&d, IDC_COMMSETUP_ADDR, "proxy1");
        d.SetDlgItemText(IDC_COMMSETUP_PORT, "");
        shellwin::Click(&d, IDOK);   // no port
        EXPECT_EQ(proxySettings.type, 0);
        shellwin::TypeInto(&d, IDC_COMMSETUP_PORT, "3128");
        shellwin::TypeInto(&d, IDC_COMMSETUP_USER, "alice");
        shellwin::TypeInto(&d, IDC_COMMSETUP_PWD, "pw1234");
        shellwin::Click(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<std::string> expected = {"使用代理则地址不能为空！", "使用代理则端口不能为空！"};
    EXPECT_EQ(prompts.Texts(), expected);
    EXPECT_EQ(proxySettings.type, 1);
    EXPECT_EQ(proxySettings.address, "proxy1");
    EXPECT_EQ(proxySettings.port, 3128);
    EXPECT_EQ(proxySettings.password, "pw1234");
    // Written protected, read back equal.
    const std::string ini = app.Read("proxy.ini");
    EXPECT_NE(ini.find("proxyport=3128"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("pw1234"), std::string::npos) << ini;
    const ProxySettings back = ReadProxySettings();
    EXPECT_EQ(back.type, 1);
    EXPECT_EQ(back.user, "alice");
    EXPECT_EQ(back.password, "pw1234");
}

TEST_F(Popups, CommSetupCloseAndAFailedWriteChangeNothing)
{
    proxySettings.type = 3;
    proxySettings.address = "old";
    proxySettings.port = 1080;
    CGLCommSetupDlg closing;
    EXPECT_EQ(Run(closing, [](CDialog& d) {
                  d.SetDlgItemText(IDC_COMMSETUP_ADDR, "new");
                  shellwin::Click(&d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(proxySettings.address, "old");

    // proxy.ini cannot be written: a folder stands in its place.  The user
    // sees the prompt, the log has the file and the cause.
    shelltest::LogSink log;
    std::filesystem::create_directory(app.File("proxy.ini"));
    prompts.Answer(services, 1);
    CGLCommSetupDlg failing;
    Run(failing, [](CDialog& d) {
        d.SetDlgItemText(IDC_COMMSETUP_ADDR, "new");
        shellwin::Click(&d, IDOK);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Utf8(prompts.Texts().at(0)), Utf8("通讯设置保存失败！"));
    EXPECT_EQ(proxySettings.type, 3);
    EXPECT_EQ(proxySettings.address, "old");
    EXPECT_TRUE(log.Contains("ERROR:" + mfc::Utf8ToGbk(app.File("proxy.ini")) +
                             " not saved: writing key proxytype failed (Is a directory)"))
        << log.All();
}

// ---- login window without a server -----------------------------------------

class LoginChecks : public Popups {
protected:
    void SetUp() override
    {
        Popups::SetUp();
        app.Write("Config.ini", "[Info]\nQUORIN.UserID= demo01 \nQUORIN.SCREENTIMEOUT=abc\n");
        login.SetHandler(&handler);   // not initialised: no route at all
    }
    GLTranHandler::CGLTranHandler handler;
    CGLLoginDlg login;
};

TEST_F(LoginChecks, EntryChecksStopTheLoginWithTheirTexts)
{
    struct Case {
        const char* user;
        const char* password;
        bool rightCaptcha;
        const char* text;
    };
    const Case cases[] = {
        {"", "abc123", true, "用户名不能为空"},
        {"demo 01", "abc123", true, "用户名不能含有空格"},
        {" demo01", "abc123", true, "用户名不能含有空格"},
        {"demo01", "abc12", true, "密码长度在6-10之间！"},
        {"demo01", "abc123", false, "验证码错误，请重新输入！"},
        // every check passed: the login runs and finds no route
        {"demo01", "abc123", true, "连接服务器失败！"},
    };
    prompts.Answer(services, static_cast<int>(std::size(cases)));
    Run(login, [&](CDialog& d) {
        auto& dlg = static_cast<CGLLoginDlg&>(d);
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_USER), "demo01");   // from Config.ini, trimmed
        EXPECT_EQ(sessionInfo.lockPeriod, 300000);                  // "abc": the default
        for (const Case& c : cases) {
            d.SetDlgItemText(IDC_LOGIN_USER, "");
            d.SetDlgItemText(IDC_LOGIN_PASSWORD, "");
            d.SetDlgItemText(IDC_LOGIN_CAPTCHA, "");
            shellwin::TypeInto(&d, IDC_LOGIN_USER, c.user);
            shellwin::TypeInto(&d, IDC_LOGIN_PASSWORD, c.password);
            const CString shown = dlg.GetCaptchaText();
            std::string typed = c.rightCaptcha ? std::string(shown.GetString()) : std::string("####");
            for (char& ch : typed)   // the captcha is compared without regard to case
                ch = static_cast<char>(std::isupper(static_cast<unsigned char>(ch)) ? std::tolower(ch)
                                                                                   : std::toupper(ch));
            shellwin::TypeInto(&d, IDC_LOGIN_CAPTCHA, typed);
            shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_CAPTCHA));
        }
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        shellwin::Key(d.GetDlgItem(IDC_LOGIN_USER), VK_ESCAPE);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));   // Esc does not close it
        d.EndDialog(IDCANCEL);
    });
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(c.text);
    EXPECT_EQ(prompts.Texts(), expected);
}

TEST_F(LoginChecks, TheIdleTimerEmptiesThePasswordAndDrawsANewCaptcha)
{
    Run(login, [&](CDialog& d) {
        auto& dlg = static_cast<CGLLoginDlg&>(d);
        shellwin::TypeInto(&d, IDC_LOGIN_PASSWORD, "abc123");
        shellwin::TypeInto(&d, IDC_LOGIN_CAPTCHA, "zz");
        const CString before = dlg.GetCaptchaText();
        services.Advance(std::chrono::milliseconds(299999));
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_PASSWORD), "abc123");
        services.Advance(std::chrono::milliseconds(1));
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_PASSWORD), "");
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_CAPTCHA), "");
        EXPECT_NE(dlg.GetCaptchaText(), before);
        shellwin::WriteArtifact(&d, "login_window");
        d.EndDialog(IDCANCEL);
    });
}

// ---- captcha text -----------------------------------------------------------

constexpr char kCaptchaAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr COLORREF kInk = RGB(255, 255, 255);
constexpr int kMargin = 20;

// The text alone on black, the picture's area kMargin pixels inside a larger
// canvas, so that ink outside the picture shows.
wndtest::Picture TextAlone(CSize picture, const std::string& text)
{
    ctltest::Canvas canvas(picture.cx + 2 * kMargin, picture.cy + 2 * kMargin, RGB(0, 0, 0));
    CCaptchaPicture::DrawText(&canvas.dc, CRect(CPoint(kMargin, kMargin), picture), text.c_str());
    return canvas.picture();
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const CRect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

class CaptchaText : public LoginChecks {
protected:
    // The picture control's size as the login window's template makes it.
    CSize PictureSize()
    {
        CSize size;
        Run(login, [&](CDialog& d) {
            CRect rc;
            d.GetDlgItem(IDC_LOGIN_CAPTCHA_PIC)->GetClientRect(&rc);
            size = rc.Size();
            d.EndDialog(IDCANCEL);
        });
        return size;
    }
};

TEST_F(CaptchaText, EveryCharacterAtEveryPlaceLiesWholeInItsCellInsideThePicture)
{
    const CSize size = PictureSize();
    ASSERT_GE(size.cy, CCaptchaPicture::kCharHeight);
    ASSERT_GE(size.cx, 4 * CCaptchaPicture::kCellWidth);
    const CRect picture(CPoint(kMargin, kMargin), size);
    const int cellsLeft = picture.left + (size.cx - 4 * CCaptchaPicture::kCellWidth) / 2;
    CRect band(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int place = 0; place < 4; ++place) {
        const CRect cell(cellsLeft + place * CCaptchaPicture::kCellWidth, picture.top,
                         cellsLeft + (place + 1) * CCaptchaPicture::kCellWidth, picture.bottom);
        for (const char* c = kCaptchaAlphabet; *c; ++c) {
            std::string text(4, ' ');
            text[static_cast<std::size_t>(place)] = *c;
            const CRect ink = wndtest::Ink(TextAlone(size, text), kInk);
            ASSERT_FALSE(ink.IsRectEmpty()) << *c;
            EXPECT_TRUE(Inside(ink, cell)) << "'" << *c << "' at " << place << ": ink " << Describe(ink)
                                           << ", cell " << Describe(cell);
            band.top = std::min(band.top, ink.top);
            band.bottom = std::max(band.bottom, ink.bottom);
        }
    }
    // Drawn at the character size: ascenders to descenders fill most of it.
    EXPECT_GE(band.Height(), CCaptchaPicture::kCharHeight - 2);
}

// A glyph's shape: its ink scaled to a grid of a fixed size, so that two
// glyphs that differ only in size or place (a bar and a taller bar, an
// ellipse and a smaller one) have the same shape.
constexpr int kShapeColumns = 12;
constexpr int kShapeRows = 16;
using Shape = std::vector<bool>;

Shape ShapeOf(const wndtest::Picture& glyph)
{
    const CRect ink = wndtest::Ink(glyph, kInk);
    Shape shape(kShapeColumns * kShapeRows, false);
    for (int row = 0; row < kShapeRows; ++row)
        for (int column = 0; column < kShapeColumns; ++column) {
            const int x = ink.left + (2 * column + 1) * ink.Width() / (2 * kShapeColumns);
            const int y = ink.top + (2 * row + 1) * ink.Height() / (2 * kShapeRows);
            shape[static_cast<std::size_t>(row * kShapeColumns + column)] = glyph.Pixel(x, y) == kInk;
        }
    return shape;
}

TEST(CaptchaGlyphs, CharactersThatDifferWithoutRegardToCaseDifferInShape)
{
    // The entry is compared without regard to case, so o/O or l/L may look
    // alike; every other pair must differ in the shape of its glyphs, not only
    // in size (I, l and 1 as bars, 0, O and o as ellipses would not).
    const CSize size(4 * CCaptchaPicture::kCellWidth, CCaptchaPicture::kCharHeight + 4);
    const std::string alphabet = kCaptchaAlphabet;
    std::vector<Shape> shapes;
    for (char c : alphabet)
        shapes.push_back(ShapeOf(TextAlone(size, std::string(1, c) + "   ")));
    int fewest = INT_MAX;
    std::string closest;
    for (std::size_t a = 0; a < alphabet.size(); ++a)
        for (std::size_t b = a + 1; b < alphabet.size(); ++b) {
            if (std::tolower(static_cast<unsigned char>(alphabet[a])) ==
                std::tolower(static_cast<unsigned char>(alphabet[b])))
                continue;
            int differing = 0;
            for (std::size_t k = 0; k < shapes[a].size(); ++k)
                differing += shapes[a][k] != shapes[b][k];
            if (differing < fewest) {
                fewest = differing;
                closest = {alphabet[a], '/', alphabet[b]};
            }
        }
    EXPECT_GE(fewest, 12) << "closest pair " << closest;
}

TEST_F(CaptchaText, SheetOfCaptchasAsTheLoginWindowDrawsThem)
{
    // Forty captchas of the login window (a click on the picture draws the
    // next), each checked and put on a sheet three times their size beside
    // their text, for a person to read.
    const CSize size = PictureSize();
    constexpr int kCount = 40;
    constexpr int kColumns = 4;
    constexpr int kZoom = 3;
    const CSize slot(size.cx * kZoom + 60, size.cy * kZoom + 8);
    ctltest::Canvas sheet(kColumns * slot.cx, (kCount + kColumns - 1) / kColumns * slot.cy);
    ctltest::Canvas one(size.cx, size.cy);
    const CRect picture(CPoint(kMargin, kMargin), size);
    std::vector<std::string> texts;
    Run(login, [&](CDialog& d) {
        auto& dlg = static_cast<CGLLoginDlg&>(d);
        for (int i = 0; i < kCount; ++i) {
            services.Advance(std::chrono::milliseconds(7));   // text and noise are seeded from the clock
            ASSERT_TRUE(wndtest::ClickItem(&d, IDC_LOGIN_CAPTCHA_PIC));
            const CCaptchaPicture& shown = dlg.GetCaptchaPicture();
            const std::string text = shown.GetText().GetString();
            ASSERT_EQ(text, std::string(dlg.GetCaptchaText().GetString()));
            texts.push_back(text);
            const CRect ink = wndtest::Ink(TextAlone(size, text), kInk);
            EXPECT_TRUE(Inside(ink, picture)) << text << ": ink " << Describe(ink);
            CCaptchaPicture::Draw(&one.dc, CRect(CPoint(0, 0), size), shown.GetPixels(), shown.GetText());
            const CPoint at((i % kColumns) * slot.cx + 4, (i / kColumns) * slot.cy + 4);
            sheet.dc.StretchBlt(at.x, at.y, size.cx * kZoom, size.cy * kZoom, &one.dc, 0, 0, size.cx, size.cy,
                                SRCCOPY);
            sheet.dc.TextOut(at.x + size.cx * kZoom + 6, at.y + size.cy * kZoom / 2 - 6, text.c_str());
        }
        d.EndDialog(IDCANCEL);
    });
    std::sort(texts.begin(), texts.end());
    EXPECT_GE(std::unique(texts.begin(), texts.end()) - texts.begin(), kCount - 2);   // a new text each click
    std::error_code ec;
    std::filesystem::create_directories(QUORIN_ARTIFACT_DIR, ec);
    EXPECT_TRUE(sheet.picture().Save((std::string(QUORIN_ARTIFACT_DIR) + "/login_captcha_sheet.png").c_str()));
}

TEST(CaptchaNoise, AnySizeIncludingPicturesTooSmallForNoise)
{
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{80, 26}}) {
        const auto pixels = CCaptchaPicture::MakeNoise(w, h, 1234);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w * h));
        for (std::uint32_t p : pixels)
            EXPECT_LE(p, 0xFFFFFFu);
    }
    const auto big = CCaptchaPicture::MakeNoise(80, 26, 99);
    const auto white = std::count(big.begin(), big.end(), 0xFFFFFFu);
    EXPECT_GE(white, 100);   // about a tenth of 2080 spots, some repeated
    EXPECT_LE(white, 208);
    EXPECT_EQ(CCaptchaPicture::MakeNoise(80, 26, 99), big);
    EXPECT_NE(CCaptchaPicture::MakeNoise(80, 26, 100), big);
}

} // namespace
