/*
 * Sets the descriptor that runs CLCCancelBaseDlg as redemption cancellation.
 */
#include "CLCSHHCHXDlg.h"

const CLCCancelBaseDlg::Kind CLCSHHCHXDlg::kKind = {
    IDD_LC_SHHCHX, "赎回撤销", IDC_LC_CANCEL_REDEEM, "赎回金额", "B015", "B007", "906007",
    "请选择一个要撤销赎回的记录", "理财赎回撤销", "赎回金额:", false};
