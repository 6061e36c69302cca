/*
 * Sets the descriptor that runs CLCCancelBaseDlg as purchase cancellation.
 */
#include "CLCMRCHXDlg.h"

const CLCCancelBaseDlg::Kind CLCMRCHXDlg::kKind = {
    IDD_LC_MRCHX, "买入撤销", IDC_LC_CANCEL_BUY, "买入金额", "B014", "B006", "906006",
    "请选择一个要撤销买入的记录", "理财买入撤销", "买入金额:", true};
