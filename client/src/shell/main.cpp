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
    businesses.handlers[0] = &theHJTranHandler;   // business index 0: gold
    businesses.gold = &gold;
    businesses.goldReceiver = &theHJTranHandler;
#endif
#if QUORIN_HAVE_CUSTODY
    TheBusinesses().handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
    TheBusinesses().pageMakers[CMainBaseDlg::kCustody] = []() -> CDialog* { return new CCGMainDlg; };
#endif
#if QUORIN_HAVE_MANAGE
    TheBusinesses().pageMakers[CMainBaseDlg::kManage] = []() -> CDialog* { return new CGLMainDlg; };
#endif
#if QUORIN_HAVE_FUND
    TheBusinesses().handlers[CMainBaseDlg::kFund] = &theJJTranHandler;
    TheBusinesses().pageMakers[CMainBaseDlg::kFund] = []() -> CDialog* { return new CJJMainDlg; };
#endif
#if QUORIN_HAVE_WEALTH
    TheBusinesses().handlers[CMainBaseDlg::kWealth] = &lcTranHandler;
    TheBusinesses().pageMakers[CMainBaseDlg::kWealth] = []() -> CDialog* { return new CLCMainDlg; };
#endif
#if QUORIN_HAVE_GOLD_PAGES
    // Broadcasts reach the gold page's windows through the windowing layer.
    CHJNotifyTarget::Install();
    CHJMainDlg::SetScreenLockFlag(&ScreenLockFlag);
    TheBusinesses().pageMakers[CMainBaseDlg::kGold] = []() -> CDialog* { return new CHJMainDlg; };
#endif
    return AfxWinMain(argc, argv);
}
