// CLCMRCHXDlg - purchase cancellation (template 188): the cancellation page
// over the cancellable purchases (B014, rows of 677 bytes) that cancels with
// B006; button 1250 撤销买入, receipt 理财买入撤销.  See CLCCancelBaseDlg.
#pragma once

#include "CLCCancelBaseDlg.h"

class CLCMRCHXDlg : public CLCCancelBaseDlg {
public:
    enum { IDD = IDD_LC_MRCHX };
    static const Kind kKind;
    CLCMRCHXDlg() : CLCCancelBaseDlg(kKind) {}
};
