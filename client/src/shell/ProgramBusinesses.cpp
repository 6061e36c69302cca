/*
 * Puts the transaction handlers, page makers and gold hooks of the businesses compiled in into a
 * business set, each block guarded by its QUORIN_HAVE_ flag. A business whose flag is off leaves
 * its slots null, for FillStandIns to fill. RemoveProgramBusinesses undoes only the gold notify
 * target's install.
 */
#include "ProgramBusinesses.h"

#include "CMainBaseDlg.h"
#include "ShellBusinesses.h"

#if QUORIN_HAVE_GOLD_ENGINE
#include "CHJTranHandler.h"
#include "GoldEngineBusiness.h"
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

void InstallProgramBusinesses([[maybe_unused]] ShellBusinesses& businesses)
{
#if QUORIN_HAVE_GOLD_ENGINE
    // A function-local static, so one engine lives for the whole run and the set can keep a plain
    // pointer to it.
    static CGoldEngineBusiness gold;
    businesses.handlers[CMainBaseDlg::kGold] = &theHJTranHandler;
    businesses.gold = &gold;
    businesses.goldReceiver = &theHJTranHandler;
#endif
#if QUORIN_HAVE_CUSTODY
    businesses.handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
    // Each call of a page maker builds a new page, not yet created as a window.
    businesses.pageMakers[CMainBaseDlg::kCustody] = []() -> CDialog* { return new CCGMainDlg; };
#endif
#if QUORIN_HAVE_MANAGE
    businesses.pageMakers[CMainBaseDlg::kManage] = []() -> CDialog* { return new CGLMainDlg; };
#endif
#if QUORIN_HAVE_FUND
    businesses.handlers[CMainBaseDlg::kFund] = &theJJTranHandler;
    businesses.pageMakers[CMainBaseDlg::kFund] = []() -> CDialog* { return new CJJMainDlg; };
#endif
#if QUORIN_HAVE_WEALTH
    businesses.handlers[CMainBaseDlg::kWealth] = &lcTranHandler;
    businesses.pageMakers[CMainBaseDlg::kWealth] = []() -> CDialog* { return new CLCMainDlg; };
#endif
#if QUORIN_HAVE_GOLD_PAGES
    // Broadcasts reach the gold page's windows through the windowing layer.
    CHJNotifyTarget::Install();
    CHJMainDlg::SetScreenLockFlag(&ScreenLockFlag);
    // Only the gold-pages flag sets gold's page maker; with just the gold engine linked, gold has
    // a handler but no page maker here.
    businesses.pageMakers[CMainBaseDlg::kGold] = []() -> CDialog* { return new CHJMainDlg; };
#endif
}

void RemoveProgramBusinesses()
{
#if QUORIN_HAVE_GOLD_PAGES
    CHJNotifyTarget::Uninstall();
#endif
}
