/*
 * Shows today's bank-side fund flow of the gold account in a grid, filtered by direction. A click
 * on the query button empties the grid, sends one query for the session's gold account and the
 * chosen direction, and fills the grid with every row of the answer at once, since the paging bar
 * is hidden. Failures go to a prompt and leave the grid empty.
 */
#include "CHJCHRJLSHCHXDlg.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GridSkin.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TodayFlowQuery.h"

#include "CDataExchange.h"

#include "GoldMemberResource.h"

// These asserts tie the class's id constants to the resource ids at compile time, so a renumbered
// resource fails the build instead of binding the wrong control.
static_assert(CHJCHRJLSHCHXDlg::IDD == GM_IDD_TODAY_FLOW);
static_assert(CHJCHRJLSHCHXDlg::IDC_QUERY == GM_IDC_FLOW_QUERY);
static_assert(CHJCHRJLSHCHXDlg::IDC_GRID == GM_IDC_FLOW_GRID);
static_assert(CHJCHRJLSHCHXDlg::IDC_DIRECTION == GM_IDC_FLOW_DIRECTION);

BEGIN_MESSAGE_MAP(CHJCHRJLSHCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(GM_IDC_FLOW_QUERY, &CHJCHRJLSHCHXDlg::OnQueryTodayFlow)
END_MESSAGE_MAP()

CHJCHRJLSHCHXDlg::CHJCHRJLSHCHXDlg() : CQueryBaseDlg(IDD, nullptr)
{
    SetCriteriaRows(1);
    SetPagingBarShown(false);
}

void CHJCHRJLSHCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GM_IDC_FLOW_GRID, m_grid);
    DDX_Control(pDX, GM_IDC_FLOW_DIRECTION, m_cmbDirection);
    DDX_Control(pDX, GM_IDC_FLOW_DIRECTION_LABEL, m_lblDirection);
    DDX_Control(pDX, GM_IDC_FLOW_QUERY, m_btnQuery);
}

BOOL CHJCHRJLSHCHXDlg::OnInitDialog()
{
    CQueryBaseDlg::OnInitDialog();
    // The base class works on the list through m_pList, so it must point at this grid before any
    // base-class list handling runs.
    m_pList = &m_grid;
    InitGridSkin(m_grid, 21, 25);
    static const char* const kColumns[] = {"银行帐号", "交易日期", "发生金额", "银行流水号",
                                           "资金方向", "出入金状态", "处理状态"};
    for (int i = 0; i < 7; ++i)
        m_grid.InsertColumn(i, kColumns[i], LVCFMT_CENTER, 80);
    ShowPagingControls(false, false, false, false, false, false, false);
    // The empty first item puts "all" at index 0, so the selection index passed to the query is 0
    // for all, 1 for 存入 and 2 for 取出.
    m_cmbDirection.AddString("");
    m_cmbDirection.AddString("存入");
    m_cmbDirection.AddString("取出");
    SkinQueryButton(m_btnQuery);

    CRect client;
    GetClientRect(&client);
    // One layout pass at the current client size arranges the controls before the page is first
    // shown.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void CHJCHRJLSHCHXDlg::OnQueryTodayFlow()
{
    // The grid is emptied before sending, so every failure path below leaves it empty rather than
    // showing stale rows.
    m_grid.DeleteAllItems();
    const hjflow::FlowAnswer answer =
        hjflow::Query(&theHJTranHandler, SessionValues::GoldAccount(), m_cmbDirection.GetCurSel());
    if (!answer.sent) {
        ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!CheckRspCode(RspMessage(answer.message), RspCode(answer.code), "", true))
        return;
    // The grid may have lost its window by the time the answer is in hand; rows are inserted only
    // into a live control.
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    for (const hjflow::FlowRow& cells : answer.rows) {
        // The first cell creates the row at the end of the grid, and the remaining kFlowColumns -
        // 1 cells are set on that row.
        const int row = m_grid.InsertItem(m_grid.GetItemCount(), cells[0]);
        for (int j = 1; j < hjflow::kFlowColumns; ++j)
            m_grid.SetItemText(row, j, cells[static_cast<std::size_t>(j)]);
    }
}
