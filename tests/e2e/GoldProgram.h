// GoldProgram - the gold business in the tests that run the whole program:
// GoldEngine is the gold engine as the main window's gold button uses it;
// WireGold puts it, the gold handler and the gold page into a business set
// as the program's main() does (the windowing layer as the gold notify
// target).
#pragma once

#include "CHJMainDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJTranHandler.h"
#include "CQuorinClientDlg.h"
#include "GoldEngineBusiness.h"
#include "ShellBusinesses.h"

using GoldEngine = CGoldEngineBusiness;

inline void WireGold(ShellBusinesses& businesses, GoldEngine& engine)
{
    businesses.handlers[CMainBaseDlg::kGold] = &theHJTranHandler;
    businesses.gold = &engine;
    businesses.goldReceiver = &theHJTranHandler;
    businesses.pageMakers[CMainBaseDlg::kGold] = [] { return static_cast<CDialog*>(new CHJMainDlg); };
    CHJNotifyTarget::Install();
    CHJMainDlg::SetScreenLockFlag(&ScreenLockFlag);
}
