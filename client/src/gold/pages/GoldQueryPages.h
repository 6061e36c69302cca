// NewGoldQueryPage - the paged query page of a gold tree item, made with new
// and not yet created (the caller creates it on CHJBaseQueryDlg::IDD):
//   21 CHJWTSHBCHXDlg (委托/申报查询)        22 CHJCHJCHXDlg (成交查询)
//   23 CHJYQCHCMXCHXDlg (延期持仓明细查询)
//   24 CHJBZHJZHZHMXCHXDlg (保证金转账明细查询; no tree item offers it)
//   31 CHJLSHWTSHBCHXDlg (history orders)   32 CHJLSHCHJCHXDlg (history matches)
//   33 CHJLSHYQCHCMXCHXDlg (history deferred positions)
//   34 CHJLSHKCCHXDlg (history storage)     35 CHJLSHZJCHXDlg (history funds)
// Null for any other item.
//
// Threading: user-interface thread only.
#pragma once

class CHJBaseQueryDlg;

CHJBaseQueryDlg* NewGoldQueryPage(int itemNo);
