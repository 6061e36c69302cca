/*
 * Queries one day's deposits to and withdrawals from the margin account and lists them. The
 * constructor points the page at the shared gold handler. OnInitDialog builds the columns, fills
 * the direction, page and page-size lists, hides the paging bar and sets both pickers to the
 * session's last trading date. OnQuery checks the dates and calls QueryHistoryFlow, which sends
 * the request through goldmargin and fills the grid.
 */
#include "CHJLSCHRJLSHCHXDlg.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "DatePicker.h"
#include "GoldMarginRequests.h"
#include "GoldTextFunctions.h"
#include "GridSkin.h"
#include "HJSessionInfo.h"

#include "CDataExchange.h"

#include "GoldAccountResource.h"

static_assert(CHJLSCHRJLSHCHXDlg::IDD == GA_IDD_HISTORY_FLOW);

using namespace goldmargin;

BEGIN_MESSAGE_MAP(CHJLSCHRJLSHCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(GA_IDC_HIS_QUERY, &CHJLSCHRJLSHCHXDlg::OnQuery)
END_MESSAGE_MAP()

CHJLSCHRJLSHCHXDlg::CHJLSCHRJLSHCHXDlg() : CQueryBaseDlg(GA_IDD_HISTORY_FLOW, nullptr), m_pHandler(&theHJTranHandler)
{
    SetCriteriaRows(2);
}

void CHJLSCHRJLSHCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GA_IDC_HIS_GRID, m_grid);
    DDX_Control(pDX, GA_IDC_HIS_DIRECTION, m_cbDirection);
    DDX_Control(pDX, GA_IDC_HIS_DATE, m_pickDate);
    DDX_Control(pDX, GA_IDC_HIS_END, m_pickEnd);
    DDX_Control(pDX, GA_IDC_HIS_PAGE, m_cbPage);
    DDX_Control(pDX, GA_IDC_HIS_PAGE_SIZE, m_cbPageSize);
    DDX_Control(pDX, GA_IDC_HIS_QUERY, m_btnQuery);
}

BOOL CHJLSCHRJLSHCHXDlg::OnInitDialog()
{
    CQueryBaseDlg::OnInitDialog();
    m_pList = &m_grid;
    for (int c = 0; c < 7; ++c)
        m_grid.InsertColumn(c, kFlowHeadings[c], LVCFMT_CENTER, 80);
    m_cbDirection.AddString("");
    m_cbDirection.AddString("存入");
    m_cbDirection.AddString("取出");
    m_cbPageSize.AddString("每页10条记录");
    m_cbPageSize.SetCurSel(0);
    CString page;
    page.Format("第%d页", 1);
    m_cbPage.AddString(page);
    m_cbPage.SetCurSel(0);
    SkinQueryButton(m_btnQuery);
    InitGridSkin(m_grid, 21, 25);
    ShowPagingControls(false, false, false, false, false, false, false);
    SetCtrlDate(CString(hjSessionInfo.LastExchDate().c_str()), m_pickDate);
    SetCtrlDate(CString(hjSessionInfo.LastExchDate().c_str()), m_pickEnd);
    return TRUE;
}

void CHJLSCHRJLSHCHXDlg::OnQuery()
{
    if (GetCtrlDate(m_pickDate) > GetCtrlDate(m_pickEnd)) {
        ShowPrompt("查询的开始日期不能大于结束日期", CPromptDlg::kIconError, 1, 0);
        return;
    }
    QueryHistoryFlow();
}

void CHJLSCHRJLSHCHXDlg::QueryHistoryFlow()
{
    m_grid.DeleteAllItems();
    tagReq911010 req;
    // Only the start picker's date is sent. The direction is the combo index: 0 for the empty
    // item, 1 and 2 for the two directions, or CB_ERR (-1) while nothing is chosen.
    MakeHistoryRequest(req, SettlementAccount(), CStringToStd(GetCtrlDate(m_pickDate)), m_cbDirection.GetCurSel());
    tagRsp911010 rsp;
    // The send may run a modal loop in which this page is destroyed, so afterwards only the saved
    // handle is checked before any member is used.
    const HWND self = m_hWnd;
    if (goldmargin::QueryHistoryFlow(m_pHandler, req, rsp) != EOutcome::kOk || !::IsWindow(self))
        return;
    if (rsp.RowCount() == 0) {
        ShowPrompt("当前查询结果为空！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    int at = 0;
    // Each row must hold at least seven texts, since indices 0 to 6 are read.
    for (const Row& row : FlowRows(rsp)) {
        const int i = m_grid.InsertItem(at++, row[0].c_str());
        for (int c = 1; c < 7; ++c)
            m_grid.SetItemText(i, c, row[c].c_str());
    }
}
