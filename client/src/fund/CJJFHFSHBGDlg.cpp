/*
 * Changes a holding's dividend method. Holdings paged from the shared handler fill a grid.
 * Choosing a row finds the holding by fund code and shows its current method. Submit sends A008
 * with the fund code and the code of the method picked in the new-method combo. m_bChosen says a
 * holding matching the row's code was found, and Refresh clears it together with m_nChosenRow.
 * Both combos are filled with the same dividend list once the first page is shown.
 */
#include "CJJFHFSHBGDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "FundPageSupport.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "JJCodeTables.h"
#include "JJCombos.h"
#include "RspCheck.h"

BEGIN_MESSAGE_MAP(CJJFHFSHBGDlg, CTradeBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJFHFSHBGDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJFHFSHBGDlg::OnNextPage)
    ON_BN_CLICKED(IDC_JJ_DIV_SUBMIT, &CJJFHFSHBGDlg::OnSubmit)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJFHFSHBGDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJFHFSHBGDlg::OnGridItemChanged)
    ON_MESSAGE(WM_USER + 2, &CJJFHFSHBGDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJFHFSHBGDlg::CJJFHFSHBGDlg() : CTradeBaseDlg(IDD_JJ_FHFSHBG, nullptr) {}

void CJJFHFSHBGDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_DIV_CURRENT_COMBO, m_comboCurrent);
    DDX_Control(pDX, IDC_JJ_DIV_NEW, m_comboNew);
    DDX_Control(pDX, IDC_JJ_DIV_SUBMIT, m_btnSubmit);
    DDX_Text(pDX, IDC_JJ_FUND_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_JJ_FUND_NAME, m_strFundName);
    DDX_Text(pDX, IDC_JJ_DIV_CURRENT, m_strCurrent);
}

BOOL CJJFHFSHBGDlg::OnInitDialog()
{
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("分红方式变更");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnSubmit);
    UsePrevNextOnly(*this);
    AddColumns(m_grid, {{"基金代码", 100, LVCFMT_CENTER},
                        {"基金名称", 250, LVCFMT_CENTER},
                        {"可用份额（份）", 120, LVCFMT_CENTER},
                        {"冻结份额（份）", 100, LVCFMT_CENTER},
                        {"最新净值", 100, LVCFMT_CENTER},
                        {"累计净值", 100, LVCFMT_CENTER},
                        {"市值（元）", 100, LVCFMT_CENTER},
                        {"分红方式", 100, LVCFMT_CENTER},
                        {"基金状态", 100, LVCFMT_CENTER}});
    // Paging restarts at its initial position and the first page of holdings is requested moving
    // forward.
    m_paging.Reset();
    Refresh(true);
    JJFillDividendCombo(m_comboCurrent);
    JJFillDividendCombo(m_comboNew);
    return TRUE;
}

void CJJFHFSHBGDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1170, 1171, 1151, 1152, 1150};
}

void CJJFHFSHBGDlg::Refresh(bool forward)
{
    theJJTranHandler.QueryHoldings(m_paging, forward);
    // Both selection fields are cleared on every page load, because row indexes refer to the
    // replaced list.
    m_nChosenRow = -1;
    m_bChosen = false;
    FillHoldingsGrid(m_grid, theJJTranHandler.Holdings(), true);
    ShowIndexPaging(*this, m_paging);
}

void CJJFHFSHBGDlg::OnPrevPage()
{
    // Steps back one page and queries with forward false; the page size is the step each way.
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJFHFSHBGDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}

void CJJFHFSHBGDlg::ChooseRow(int row)
{
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    const CString code = m_grid.GetItemText(row, 0);
    // The flag is cleared before the search. With no matching code the method returns early: code,
    // name and current method keep their earlier text, but submit refuses.
    m_bChosen = false;
    for (const FundsPkt::tagHoldingRow& h : theJJTranHandler.Holdings()) {
        if (code != h.FundCode().c_str())
            continue;
        m_bChosen = true;
        const CString method(h.Dividend());
        // SelectString with -1 searches the whole list for an entry that begins with the method's
        // text; the same text is shown in the read-only field.
        m_comboCurrent.SelectString(-1, JJDividendText(method));
        m_strCurrent = JJDividendText(method);
        break;
    }
    if (!m_bChosen)
        return;
    // Code and name change only when a holding matched.
    m_strFundCode = code;
    m_strFundName = m_grid.GetItemText(row, 1);
    UpdateData(FALSE);
}

void CJJFHFSHBGDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    if (item->iItem >= 0 && item->iItem != m_nChosenRow)
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJFHFSHBGDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow)
        ChooseRow(change->iItem);
    *pResult = 0;
}

// The closing message is acknowledged with 1; this page shows a prompt rather than a receipt, so
// there is nothing to release.
LRESULT CJJFHFSHBGDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    return 1;
}

void CJJFHFSHBGDlg::OnSubmit()
{
    UpdateData(TRUE);
    if (SelectedRow(m_grid) < 0 || !m_bChosen) {
        ShowPrompt("请选择一个要修改分红方式的基金产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!AskTradingPassword(this))
        return;
    CString text;
    // With no selection in the new-method combo, text stays empty and that empty text is passed to
    // JJDividendCode.
    if (m_comboNew.GetCurSel() >= 0)
        m_comboNew.GetLBText(m_comboNew.GetCurSel(), text);
    FundsPkt::tagReq1008 req(FundsPkt::CustomerBlock::FromSession(), m_strFundCode.Str(), JJDividendCode(text).Str());
    FundsPkt::tagRsp1008 rsp;
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A008", req, rsp) != 0) {
        ShowCommError("A008");
        return;
    }
    // Success only shows a prompt; the grid is not re-read, so its method column keeps the old
    // value until the next page load.
    if (CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        ShowPrompt("分红方式修改成功", CPromptDlg::kIconSuccess, 1, 0);
}

