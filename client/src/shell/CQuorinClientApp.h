// CQuorinClientApp - the application object: start-up, the input watch of
// the idle timers, and the orderly end of the program.
//
// InitInstance, in this order:
//   1. the program's resources: res/QuorinClient.rc of the application
//      folder (the folder of the program file), unless loaded already;
//      without them the program cannot show a window: a system message box
//      and the end
//   2. the registry key "应用程序向导生成的本地应用程序"
//   3. the skin scheme from Config.ini "SkinStyle" (only "1" is yellow); a
//      skin folder that is missing (its pictures are made by the build) is
//      named in the system message box ("界面图片缺失：" and the first
//      missing picture), and the program goes on with plain windows; a
//      picture that is there but cannot be read is named by the picture
//      class ("CPicture Error", the file and the system's text for the
//      error).  The boxes are windows: the program's entry makes the
//      window services before start-up, so they are never only a line on
//      standard error
//   4. the proxy settings from proxy.ini
//   5. the communication handler initialised with the application folder
//      (its result is ignored: without Config.ini every request fails as
//      having no route); its logger started, a skin problem of step 3 is
//      logged at error level ("skin picture missing: <file>; ..." or
//      "skin picture cannot be read: <file> (<reason>)"), and a missing
//      captcha face is named (CCaptchaPicture::CheckFace); the prompt box
//      becomes the requests' prompt
//   6. the gold broadcast receiver registered (when the gold engine is
//      linked)
//   7. Init of the business handlers with the communication handler, in the
//      order management, gold, custody, fund, wealth management
//   8. the login window, modal, with "bk_login.bmp" of the common skin
//      folder; only IDOK goes on
//   9. the main window, modal, as the application's main window
//  10. false: the program ends (ExitInstance: Shutdown)
//
// PreTranslateMessage: key-down, key-up and the mouse messages from
// WM_MOUSEMOVE to WM_RBUTTONDBLCLK re-arm timer 1 of the main window and of
// the login window (the screen lock and the login's idle timer), then the
// framework's own walk runs.
//
// Shutdown (ExitInstance, the destructor, and so every way the program
// ends, the forced exit of "YY4945" included): an open on-screen keyboard
// is closed, the main window's business pages are destroyed while the
// communication handler still exists, then the communication handler
// finishes (the long connection is stopped and its thread joined, the short
// routes and the configuration go).  Shutdown runs once.
//
// The communication handler and the businesses are owned or referenced
// here; tests construct the object, give it their businesses and run the
// steps.
//
// Threading: user-interface thread only.
#pragma once

#include "CWinApp.h"

#include "CGLLoginDlg.h"
#include "CPromptCommUi.h"

#include <memory>
#include <string>

namespace CommHandler {
class CCommHandler;
}
class CQuorinClientDlg;
struct ShellBusinesses;

class CQuorinClientApp : public CWinApp {
public:
    CQuorinClientApp();
    ~CQuorinClientApp() override;
    CQuorinClientApp(const CQuorinClientApp&) = delete;
    CQuorinClientApp& operator=(const CQuorinClientApp&) = delete;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The start-up steps before the login (1 to 7); false when the program
    // cannot go on.
    bool Prepare();
    // Steps 8 and 9: the login window, then the main window; the main
    // window's end code, or IDCANCEL when the login did not succeed.
    INT_PTR RunWindows();
    void Shutdown();

    void SetBusinesses(ShellBusinesses* businesses) { m_pBusinesses = businesses; }
    CommHandler::CCommHandler& Comm() { return *m_comm; }
    CGLLoginDlg& LoginDialog() { return m_login; }
    CQuorinClientDlg* MainDialog() const { return m_pMainDlg; }

private:
    bool LoadResources();
    // The skin pictures' problem for the log (empty when there is none),
    // after its message box.
    std::string CheckSkin();

    std::unique_ptr<CommHandler::CCommHandler> m_comm;
    ShellBusinesses* m_pBusinesses = nullptr;
    CPromptCommUi m_commUi;
    CGLLoginDlg m_login;
    CQuorinClientDlg* m_pMainDlg = nullptr;
    bool m_bShutDown = false;
};
