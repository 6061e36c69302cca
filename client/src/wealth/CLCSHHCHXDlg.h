// CLCSHHCHXDlg - redemption cancellation (template 189): the cancellation
// page over the cancellable redemptions (B015, rows of 607 bytes) that
// cancels with B007; button 1098 撤销赎回, receipt 理财赎回撤销.  See
// CLCCancelBaseDlg.
#pragma once

#include "CLCCancelBaseDlg.h"

class CLCSHHCHXDlg : public CLCCancelBaseDlg {
public:
    enum { IDD = IDD_LC_SHHCHX };
    static const Kind kKind;
    CLCSHHCHXDlg() : CLCCancelBaseDlg(kKind) {}
};
