/*
 * Plan application: QueryPage loads one page of products of query kind 1 by page number into
 * m_products and redraws the grid and all four paging buttons. Choosing a row looks up its fund
 * code in m_products, copies that product, sets the plan minimum and the first debit method, and
 * fills code and name. OnConfirm runs the inherited ValidatePlan, the trading password and
 * PreparePlanValues. It adds the marker and the two flags, sends A006, and shows a receipt only
 * when the answer is accepted.
 */
#include "CJJDTSHQDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "CodeTables.h"
#include "FundMoney.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "JJCodeTables.h"
#include "JJTranHandler.h"
#include "RspCheck.h"

BEGIN_MESSAGE_MAP(CJJDTSHQDlg, CJJPlanFormDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJDTSHQDlg::OnFirstPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJDTSHQDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJDTSHQDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJDTSHQDlg::OnLastPage)
    ON_BN_CLICKED(IDC_JJ_QUERY, &CJJDTSHQDlg::OnConfirm)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJDTSHQDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJDTSHQDlg::OnGridItemChanged)
END_MESSAGE_MAP()

CJJDTSHQDlg::CJJDTSHQDlg() : CJJPlanFormDlg(IDD_JJ_DTSHQ) {}

BOOL CJJDTSHQDlg::OnInitDialog()
{
    CJJPlanFormDlg::OnInitDialog();
    m_lblTrade.SetWindowText("定投申请");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnConfirm);
    InitForm();
    // This marker is sent with every application from this dialog.
    m_strMarker = "1";
    AddColumns(m_grid, {{"基金代码", 150, LVCFMT_CENTER},
                        {"基金名称", 200, LVCFMT_LEFT},
                        {"基金类型", 150, LVCFMT_LEFT},
                        {"最新净值", 150, LVCFMT_CENTER},
                        {"累计净值", 150, LVCFMT_CENTER},
                        {"风险属性", 150, LVCFMT_CENTER},
                        {"基金状态", 150, LVCFMT_CENTER}});
    // The dialog starts at page 1 of 1 until the first answer gives the page count.
    m_nPage = 1;
    m_nTotal = 1;
    QueryPage();
    UpdateData(FALSE);
    return TRUE;
}

// All four buttons are disabled before the query and re-enabled from the page numbers after it.
// Page 1 of 3 enables only next and last, page 3 of 3 only first and previous, and a single page
// enables none.
void CJJDTSHQDlg::QueryPage()
{
    EnableFirstPageButton(false);
    EnablePrevPageButton(false);
    EnableNextPageButton(false);
    EnableLastPageButton(false);
    theJJTranHandler.QueryProducts(m_products, 1, m_nPage, m_nTotal, "", "", "");
    // A new page leaves no grid row chosen, but m_chosen and m_bChosen keep the product chosen
    // earlier.
    m_nChosenRow = -1;
    m_grid.DeleteAllItems();
    int row = 0;
    for (const FundsPkt::tagProductRow& p : m_products) {
        m_grid.InsertItem(row, p.FundCode().c_str());
        m_grid.SetItemText(row, 1, p.FundName().c_str());
        m_grid.SetItemText(row, 2, JJFundTypeText(CString(p.FundType())));
        m_grid.SetItemText(row, 3, Scaled(p.NetValue(), 4));
        m_grid.SetItemText(row, 4, Scaled(p.TotalNetValue(), 4));
        m_grid.SetItemText(row, 5, RiskLevelName(CString(p.RiskLevel())));
        m_grid.SetItemText(row, 6, JJFundStatusText(CString(p.State())));
        ++row;
    }
    const bool several = m_nTotal > 1;
    EnableFirstPageButton(several && m_nPage != 1);
    EnablePrevPageButton(several && m_nPage != 1);
    EnableNextPageButton(several && m_nPage != m_nTotal);
    EnableLastPageButton(several && m_nPage != m_nTotal);
    SetCurPageText(m_nPage);
    SetPageCountText(m_nTotal);
}

void CJJDTSHQDlg::OnFirstPage()
{
    m_nPage = 1;
    QueryPage();
}

void CJJDTSHQDlg::OnPrevPage()
{
    --m_nPage;
    QueryPage();
}

void CJJDTSHQDlg::OnNextPage()
{
    ++m_nPage;
    QueryPage();
}

void CJJDTSHQDlg::OnLastPage()
{
    m_nPage = m_nTotal;
    QueryPage();
}

void CJJDTSHQDlg::ChooseRow(int row)
{
    // The form is read first so that the values typed so far survive the UpdateData(FALSE) at the
    // end.
    UpdateData(TRUE);
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    const CString code = m_grid.GetItemText(row, 0);
    const FundsPkt::tagProductRow* found = nullptr;
    // The product is found by fund code rather than by row index. With no match the row stays
    // marked as chosen, but the chosen product is left as it was.
    for (const FundsPkt::tagProductRow& p : m_products)
        if (code == p.FundCode().c_str()) {
            found = &p;
            break;
        }
    if (found == nullptr)
        return;
    m_chosen = *found;
    m_bChosen = true;
    // The plan minimum from the answer is converted to hundredths and set as the form's minimum.
    SetMinimum(true, FundMoney::AnswerHundredths(CString(m_chosen.PlanMinimum())));
    // SetCurSel sends no selection-change notification, so the method change is run by hand right
    // after it.
    m_comboMethod.SetCurSel(0);
    OnMethodChanged();
    m_strFundCode = code;
    m_strFundName = m_grid.GetItemText(row, 1);
    UpdateData(FALSE);
}

void CJJDTSHQDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    if (item->iItem >= 0 && item->iItem != m_nChosenRow)
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJDTSHQDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow)
        ChooseRow(change->iItem);
    *pResult = 0;
}

void CJJDTSHQDlg::OnConfirm()
{
    UpdateData(TRUE);
    // A grid selection alone is not enough; some product must have been chosen through ChooseRow.
    if (SelectedRow(m_grid) < 0 || !m_bChosen) {
        ShowPrompt("请选择一个要定投的基金产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!ValidatePlan())
        return;
    if (!AskTradingPassword(this))
        return;
    FundsPkt::PlanValues v = PreparePlanValues();
    // The marker and both zero flags are set after PreparePlanValues, so they replace whatever it
    // put in those fields.
    v.marker = m_strMarker.Str();
    v.flagPosition = "0";
    v.planOp = "0";
    FundsPkt::tagReq1006 req(FundsPkt::CustomerBlock::FromSession(), v);
    FundsPkt::tagRsp1006 rsp;
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A006", req, rsp) != 0) {
        ShowCommError("A006");
        return;
    }
    // A communication failure returns above with the amounts kept. Once any answer arrives,
    // accepted or refused, both amounts are cleared.
    const bool accepted = CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true);
    if (accepted)
        m_receipt.Show(this, PlanReceipt("基金定投申请", rsp, v), "基金定投申请");
    m_strFirstAmount.Empty();
    m_strNextAmount.Empty();
    UpdateData(FALSE);
}
