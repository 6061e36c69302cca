/*
 * Pauses, resumes or cancels an investment plan. Plans paged from the shared handler fill a grid,
 * and a chosen row's cells are copied into read-only fields and member strings. Each of the three
 * buttons calls DoPlanOperation with its own operation code. The request and the receipt take
 * their values from the grid's text as it stood when the row was chosen, not from the handler's
 * plan list. m_nChosenRow is the only selection state, and every refill resets it.
 */
#include "CJJDTZTDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "JJCodeTables.h"
#include "RspCheck.h"

BEGIN_MESSAGE_MAP(CJJDTZTDlg, CTradeBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJDTZTDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJDTZTDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJDTZTDlg::OnRefill)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJDTZTDlg::OnRefill)
    ON_BN_CLICKED(IDC_JJ_PAUSE, &CJJDTZTDlg::OnPause)
    ON_BN_CLICKED(IDC_JJ_RESUME, &CJJDTZTDlg::OnResume)
    ON_BN_CLICKED(IDC_JJ_REVOKE, &CJJDTZTDlg::OnRevoke)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJDTZTDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJDTZTDlg::OnGridItemChanged)
    ON_MESSAGE(WM_USER + 2, &CJJDTZTDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJDTZTDlg::CJJDTZTDlg() : CTradeBaseDlg(IDD_JJ_DTZT, nullptr) {}

void CJJDTZTDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_PAUSE, m_btnPause);
    DDX_Control(pDX, IDC_JJ_RESUME, m_btnResume);
    DDX_Control(pDX, IDC_JJ_REVOKE, m_btnRevoke);
    DDX_Text(pDX, IDC_JJ_ZT_CODE, m_strCode);
    DDX_Text(pDX, IDC_JJ_ZT_NAME, m_strName);
    DDX_Text(pDX, IDC_JJ_ZT_FIRST_DATE, m_strFirstDate);
    DDX_Text(pDX, IDC_JJ_ZT_FIRST_AMOUNT, m_strFirstAmount);
    DDX_Text(pDX, IDC_JJ_ZT_METHOD, m_strMethod);
    DDX_Text(pDX, IDC_JJ_ZT_NEXT_AMOUNT, m_strNextAmount);
    DDX_Text(pDX, IDC_JJ_ZT_TERM, m_strTerm);
    DDX_Text(pDX, IDC_JJ_ZT_STATE, m_strState);
}

BOOL CJJDTZTDlg::OnInitDialog()
{
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("定投暂停/恢复/撤销");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnPause);
    SkinButton(m_btnResume);
    SkinButton(m_btnRevoke);
    UsePrevNextOnly(*this);
    AddPlanColumns(m_grid);
    m_paging.Reset();
    Refresh(true);
    return TRUE;
}

// The three operation buttons are reported as the movable controls.
void CJJDTZTDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1103, 1179, 1148};
}

void CJJDTZTDlg::Refresh(bool forward)
{
    theJJTranHandler.QueryPlans(m_paging, forward);
    OnRefill();
}

void CJJDTZTDlg::OnRefill()
{
    // Row indexes refer to the previous page, so the choice is dropped on every refill.
    m_nChosenRow = -1;
    FillPlansGrid(m_grid, theJJTranHandler.Plans(), true);
    ShowIndexPaging(*this, m_paging);
}

void CJJDTZTDlg::OnPrevPage()
{
    // Steps back one page and queries with forward false; for example a start of 10 with a page
    // size of 10 becomes 0.
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJDTZTDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}

// A re-enabled button is skinned again, because disabling it freed its pictures.
void CJJDTZTDlg::EnableOperation(CButtonST& button, bool enable)
{
    if (enable) {
        button.EnableWindow(TRUE);
        SkinButton(button);
    } else {
        button.FreeResources();
        button.EnableWindow(FALSE);
    }
}

void CJJDTZTDlg::ChooseRow(int row)
{
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    // Column map: 0 agreement number, 12 cumulative amount, 2 code, 1 name, 3 and 4 first debit
    // date and amount, 5 method, 6 next amount, 7 term, 8 state. The agreement number and the
    // cumulative text go into A007.
    m_strAgreement = m_grid.GetItemText(row, 0);
    m_strCumulative = m_grid.GetItemText(row, 12);
    m_strCode = m_grid.GetItemText(row, 2);
    m_strName = m_grid.GetItemText(row, 1);
    m_strFirstDate = m_grid.GetItemText(row, 3);
    m_strFirstAmount = m_grid.GetItemText(row, 4);
    m_strMethod = m_grid.GetItemText(row, 5);
    m_strNextAmount = m_grid.GetItemText(row, 6);
    m_strTerm = m_grid.GetItemText(row, 7);
    m_strState = m_grid.GetItemText(row, 8);
    UpdateData(FALSE);
    // For example, "暂停" turns off only pause; "撤消" or "待确认" turns off all three buttons; any other
    // state turns all three on.
    const bool closed = m_strState == "撤消" || m_strState == "待确认";
    EnableOperation(m_btnPause, !closed && m_strState != "暂停");
    EnableOperation(m_btnResume, !closed);
    EnableOperation(m_btnRevoke, !closed);
}

void CJJDTZTDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // Clicking the already chosen row does nothing, so its fields are not reloaded.
    if (item->iItem >= 0 && item->iItem != m_nChosenRow)
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJDTZTDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow)
        ChooseRow(change->iItem);
    *pResult = 0;
}

// The holder is told to drop the closed receipt window before the message is acknowledged with 1.
LRESULT CJJDTZTDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}

void CJJDTZTDlg::OnPause()
{
    DoPlanOperation("2");
}

void CJJDTZTDlg::OnResume()
{
    DoPlanOperation("3");
}

void CJJDTZTDlg::OnRevoke()
{
    DoPlanOperation("4");
}

void CJJDTZTDlg::DoPlanOperation(const char* op)
{
    // After a refresh m_nChosenRow is -1 even if the grid still shows a selection, so the user
    // must choose a row again.
    if (SelectedRow(m_grid) < 0 || m_nChosenRow < 0) {
        ShowPrompt("请选择一个要处理的基金产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!AskTradingPassword(this))
        return;
    // The request carries the agreement number, the operation code and the cumulative text
    // captured when the row was chosen.
    FundsPkt::tagReq1007 req(FundsPkt::CustomerBlock::FromSession(), m_strAgreement.Str(), op, m_strCumulative.Str());
    FundsPkt::tagRsp1007 rsp;
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A007", req, rsp) != 0) {
        ShowCommError("A007");
        return;
    }
    // A rejected answer ends here, without refreshing the list or showing a receipt.
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The receipt lines reuse the fields captured at choice time. The debit cycle is always
    // written as "每月", and the state line names the operation performed.
    std::vector<ReportLine> lines = ReceiptHead("基金定投暂停/恢复/撤销", rsp);
    lines.emplace_back("基金代码:", m_strCode);
    lines.emplace_back("基金名称:", m_strName);
    lines.emplace_back("首次扣款金额:", m_strFirstAmount);
    lines.emplace_back("首次扣款日期:", m_strFirstDate);
    lines.emplace_back("后续扣款方式:", m_strMethod);
    lines.emplace_back("后续扣款金额:", m_strNextAmount);
    lines.emplace_back("后续扣款周期:", "每月");
    lines.emplace_back("终止条件:", m_strTerm);
    lines.emplace_back("状态:", JJPlanOperationText(op));
    // The list is re-read from the first page before the receipt opens, so it shows the new state
    // behind the receipt.
    m_paging.Reset();
    Refresh(true);
    m_receipt.Show(this, lines, "基金定投暂停/恢复/撤销");
}

