// Helper of the start-up benchmark: the program itself (its main() and
// application object, client/src/shell/main.cpp, linked with the same
// businesses) with services that answer its modal windows as a user would.
// It runs from a run folder laid out like the program's (res/, skin/, the
// Config.ini of the simulated front end, which must be running):
//
//  * the login window is shown and painted, the demo customer's account,
//    password and the captcha it shows are typed into it and the login
//    button pressed: the real login exchange with the simulated front end
//  * the main window, shown with its first page and painted, writes
//        memory main <width> <height> <resident kB>
//    then opens the gold page, paints it and writes
//        memory gold <width> <height> <resident kB>
//    and closes, which ends the program
//  * any other modal window is named on standard error and cancelled
#include "CGLLoginDlg.h"
#include "CMainBaseDlg.h"
#include "CQtServices.h"
#include "CQuorinClientDlg.h"
#include "ShownReport.h"
#include "resource.h"

#include "WndTestInput.h"

#include <cstdio>
#include <string>

namespace {

void ReportMemory(const char* name, CWnd* wnd)
{
    wndtest::Pump();
    wndtest::Grab(wnd);
    CRect r;
    wnd->GetWindowRect(&r);
    std::printf("memory %s %d %d %ld\n", name, r.Width(), r.Height(), ResidentKilobytes());
    std::fflush(stdout);
}

void Type(CDialog* dialog, int id, const char* text)
{
    CWnd* edit = dialog->GetDlgItem(id);
    if (edit == nullptr)
        return;
    edit->SetWindowText("");   // the remembered account of an earlier run goes
    edit->SetFocus();
    wndtest::TypeText(edit, text);
}

class CUserServices : public mfc::CQtServices {
public:
    std::optional<INT_PTR> InterceptModal(const mfc::ModalInfo& info) override
    {
        if (info.templateId == CGLLoginDlg::IDD && info.dialog != nullptr) {
            auto* login = static_cast<CGLLoginDlg*>(info.dialog);
            login->ShowWindow(SW_SHOW);
            wndtest::Pump();
            wndtest::Grab(login);
            Type(login, IDC_LOGIN_USER, "demo01");
            Type(login, IDC_LOGIN_PASSWORD, "123456");
            Type(login, IDC_LOGIN_CAPTCHA, login->GetCaptchaText().GetString());
            login->GetDlgItem(IDC_LOGIN_OK)->SendMessage(BM_CLICK);
            return IDCANCEL;   // ends with IDOK when the login closed it
        }
        if (info.templateId == CQuorinClientDlg::IDD && info.dialog != nullptr) {
            auto* main = static_cast<CQuorinClientDlg*>(info.dialog);
            ReportMemory("main", main);
            main->OpenBusiness(CMainBaseDlg::kGold);
            ReportMemory("gold", main);
            return IDCANCEL;
        }
        std::string texts;
        for (const std::string& t : info.texts)
            texts += " [" + t + "]";
        std::fprintf(stderr, "bench_startup_main: modal window %u (%s)%s cancelled\n", info.templateId,
                     info.caption.c_str(), texts.c_str());
        return IDCANCEL;
    }
};

// Installed before main() runs, so the program keeps them; never freed (the
// process ends with them installed).
const bool kInstalled = [] {
    mfc::SetServices(new CUserServices);
    return true;
}();

} // namespace
