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

namespace {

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
#if QUORIN_HAVE_GOLD_PAGES
#include "CHJMainDlg.h"
#include "CHJNotifyTarget.h"
#include "CQuorinClientDlg.h"
#endif

CQuorinClientApp theApp;

int main(int argc, char** argv)
{
#if QUORIN_HAVE_GOLD_ENGINE
    static CGoldEngineBusiness gold;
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
#if QUORIN_HAVE_GOLD_PAGES
    // Broadcasts reach the gold page's windows through the windowing layer.
    CHJNotifyTarget::Install();
    CHJMainDlg::SetScreenLockFlag(&ScreenLockFlag);
    TheBusinesses().pageMakers[CMainBaseDlg::kGold] = [] { return static_cast<CDialog*>(new CHJMainDlg); };
#endif
    return AfxWinMain(argc, argv);
}
