// QuorinClient: the program's entry and its one application object.
//
// The businesses whose engines are linked into the program take their
// places in the shell's business set before start-up runs; the others keep
// their stand-ins (ShellBusinesses.h).
#include "CQuorinClientApp.h"
#include "ShellBusinesses.h"

#include "AfxWinMain.h"

#if QUORIN_HAVE_GOLD_ENGINE
#include "CHJTranHandler.h"
#include "CWnd.h"
#include "NotifyTarget.h"

namespace {

// The handlers reach the pages' windows (quotations, states, returns)
// through the windowing layer's messages.
class CWindowNotifyTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// The gold engine as the main window's gold button uses it.
class CGoldEngineBusiness : public IGoldBusiness {
public:
    bool IsLoggedIn() const override { return theHJTranHandler.IsLoggedIn(); }
    bool Login() override { return theHJTranHandler.Login(); }
    int OpenQuotationChannel() override { return theHJTranHandler.OpenQuotationChannel(); }
};

} // namespace
#endif

#if QUORIN_HAVE_CUSTODY
#include "CCGMainDlg.h"
#include "CGTranHandler.h"
#endif
#if QUORIN_HAVE_MANAGE
#include "CGLMainDlg.h"
#endif
#if QUORIN_HAVE_FUND
#include "CJJMainDlg.h"
#include "JJTranHandler.h"
#endif
#if QUORIN_HAVE_WEALTH
#include "CLCMainDlg.h"
#include "LCTranHandler.h"
#endif

CQuorinClientApp theApp;

int main(int argc, char** argv)
{
#if QUORIN_HAVE_GOLD_ENGINE
    static CGoldEngineBusiness gold;
    static CWindowNotifyTarget windowTarget;
    if (CNotifyTarget::Get() == nullptr)
        CNotifyTarget::Set(&windowTarget);
    ShellBusinesses& businesses = TheBusinesses();
    businesses.handlers[0] = &theHJTranHandler;
    businesses.gold = &gold;
    businesses.goldReceiver = &theHJTranHandler;
#endif
#if QUORIN_HAVE_CUSTODY
    TheBusinesses().handlers[3] = &cgTranHandler;
    TheBusinesses().pageMakers[3] = []() -> CDialog* { return new CCGMainDlg(); };
#endif
#if QUORIN_HAVE_MANAGE
    TheBusinesses().pageMakers[4] = [] { return static_cast<CDialog*>(new CGLMainDlg()); };
#endif
#if QUORIN_HAVE_FUND
    TheBusinesses().handlers[1] = &theJJTranHandler;
    TheBusinesses().pageMakers[1] = [] { return static_cast<CDialog*>(new CJJMainDlg); };
#endif
#if QUORIN_HAVE_WEALTH
    TheBusinesses().handlers[2] = &lcTranHandler;
    TheBusinesses().pageMakers[2] = [] { return new CLCMainDlg; };
#endif
    return AfxWinMain(argc, argv);
}
