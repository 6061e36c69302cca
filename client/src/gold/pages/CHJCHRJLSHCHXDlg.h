// CHJCHRJLSHCHXDlg - today's bank-side deposits and withdrawals of the gold
// account (tree item 25, template 220): the direction list 1111 (an empty
// item for all, "存入", "取出") under its caption 1362, "查询(Q)" (1071) and
// the grid 1173 with every row of the answer at once (no paging bar).  One
// criteria row.
//
// Grid: 银行帐号, 交易日期, 发生金额, 银行流水号, 资金方向, 出入金状态,
// 处理状态, 80 pixels each, centred; header height 21, row height 25.
//
// Query (1071): the grid is emptied and "E009" goes out for the gold
// settlement account (field 1 of the gold sign-up) and the chosen direction
// (TodayFlowQuery.h).  A request that cannot be sent prompts "连接服务器失
// 败！" (error icon, OK only); an answer that CheckRspCode refuses shows its
// message there; otherwise one grid row per answer row.  No row, no message.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQueryBaseDlg.h"

class CHJCHRJLSHCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = 220, IDC_QUERY = 1071, IDC_GRID = 1173, IDC_DIRECTION = 1111 };

    CHJCHRJLSHCHXDlg();

    int GetQueryKind() override { return 1; }
    BOOL OnInitDialog() override;

    CGuiGridCtrl& GetGrid() { return m_grid; }
    CComboBox& GetDirectionList() { return m_cmbDirection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQueryTodayFlow();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CComboBox m_cmbDirection;
    CGuiLabel m_lblDirection;
    CButtonST m_btnQuery;
};
