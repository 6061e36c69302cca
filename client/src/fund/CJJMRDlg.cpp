/*
 * Buys a fund. A product search by company, code and type fills m_products and the grid page by
 * page from the handler. Choosing a row finds the product by code and shows its charge mode and
 * minimums. OnBuy checks the amount against the balance, checks the risk match, asks for the
 * trading password and sends A003. The search terms are copied into the m_strQuery fields by
 * OnQuery, so paging repeats the last search even after the filter fields are edited. m_nChosen
 * indexes m_products and m_nChosenRow indexes the grid, and each page query resets both.
 */
#include "CJJMRDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "CReportDlg.h"
#include "CodeTables.h"
#include "FundChecks.h"
#include "FundMoney.h"
#include "FundResource.h"
#include "GLSettlementBalances.h"
#include "GridSkin.h"
#include "JJCodeTables.h"
#include "JJCombos.h"
#include "JJTranHandler.h"
#include "MoneyFormat.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"

using FundsPkt::tagProductRow;

BEGIN_MESSAGE_MAP(CJJMRDlg, CTradeBaseDlg)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_JJ_QUERY, &CJJMRDlg::OnQuery)
    ON_BN_CLICKED(IDC_JJ_BUY, &CJJMRDlg::OnBuy)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJMRDlg::OnFirstPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJMRDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJMRDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJMRDlg::OnLastPage)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJMRDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJMRDlg::OnGridItemChanged)
    ON_EN_KILLFOCUS(IDC_JJ_AMOUNT, &CJJMRDlg::OnAmountKillFocus)
    ON_MESSAGE(WM_USER + 1, &CJJMRDlg::OnAmountChanged)
    ON_MESSAGE(WM_USER + 2, &CJJMRDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJMRDlg::CJJMRDlg() : CTradeBaseDlg(IDD_JJ_MR, nullptr) {}

void CJJMRDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_COMPANY, m_editCompany);
    DDX_Control(pDX, IDC_JJ_CODE_FILTER, m_editCode);
    DDX_Control(pDX, IDC_JJ_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_JJ_TYPE, m_comboType);
    DDX_Control(pDX, IDC_JJ_BUY, m_btnBuy);
    DDX_Control(pDX, IDC_JJ_QUERY, m_btnQuery);
    DDX_Text(pDX, IDC_JJ_COMPANY, m_strCompany);
    DDX_Text(pDX, IDC_JJ_CODE_FILTER, m_strCode);
    DDX_Text(pDX, IDC_JJ_NAME_FILTER, m_strName);
    DDX_Text(pDX, IDC_JJ_FUND_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_JJ_FUND_NAME, m_strFundName);
    DDX_Text(pDX, IDC_JJ_CHARGE_MODE, m_strChargeMode);
    DDX_Text(pDX, IDC_JJ_FIRST_MIN, m_strFirstMin);
    DDX_Text(pDX, IDC_JJ_ADD_MIN, m_strAddMin);
    DDX_Text(pDX, IDC_JJ_BALANCE, m_strBalance);
    DDX_Text(pDX, IDC_JJ_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_JJ_AMOUNT_WORDS, m_strAmountWords);
}

BOOL CJJMRDlg::OnInitDialog()
{
    // These are assigned before the base OnInitDialog runs, so it sees the list top and the trade
    // band height.
    m_nListTop = 95;
    m_nTradeBandHeight = 240;
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("基金买入");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnBuy);
    SkinButton(m_btnQuery);
    CreateTitleLabel(IDC_JJ_CONDITION_TITLE, m_lblConditions, "查询条件");
    m_editCompany.SetFilter("max", 20);
    m_editCode.SetFilter("max", 6);
    m_editAmount.SetRmb(10);
    JJFillFundTypeCombo(m_comboType);
    AddColumns(m_grid, {{"基金代码", 100, LVCFMT_CENTER},
                        {"基金名称", 300, LVCFMT_LEFT},
                        {"基金类型", 160, LVCFMT_CENTER},
                        {"最新净值", 160, LVCFMT_CENTER},
                        {"累计净值", 160, LVCFMT_CENTER},
                        {"风险属性", 100, LVCFMT_CENTER},
                        {"基金状态", 120, LVCFMT_CENTER}});
    // All paging buttons stay off and both counters read 0 until the first search answers.
    EnableFirstPageButton(false);
    EnablePrevPageButton(false);
    EnableNextPageButton(false);
    EnableLastPageButton(false);
    SetCurPageText(0);
    SetPageCountText(0);
    // The settlement balance is read once before the initial search.
    QueryBalance();
    UpdateData(FALSE);
    // The initial search runs with empty filters and the type combo's starting selection.
    OnQuery();
    return TRUE;
}

void CJJMRDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1170, 1171, 1369, 1370, 1371, 1372, 1373, 1374, 1268, 1226, 1186, 1117, 1118, 1076, 1187, 1267, 1260, 1375};
}

void CJJMRDlg::OnSize(UINT nType, int cx, int cy)
{
    CTradeBaseDlg::OnSize(nType, cx, cy);
    // OnSize can arrive before the label window exists, so the label is moved only once it is a
    // window.
    if (::IsWindow(m_lblConditions.GetSafeHwnd()))
        m_lblConditions.MoveWindow(20, 10, 200, 30);
}

const tagProductRow* CJJMRDlg::ChosenProduct() const
{
    // Yields null for -1 or any index outside the current product list.
    return m_nChosen >= 0 && m_nChosen < static_cast<int>(m_products.size()) ? &m_products[m_nChosen] : nullptr;
}

void CJJMRDlg::QueryBalance()
{
    // The balance text is replaced only when the balance query succeeds.
    if (JJQuerySettlementBalances(CString(SessionValues::FundAccount()), "人民币"))
        m_strBalance = JJFindSettlementBalance("钞");
}

void CJJMRDlg::OnQuery()
{
    UpdateData(TRUE);
    m_nPage = 1;
    // The filters are frozen here; paging reuses these copies rather than the live fields.
    m_strQueryCompany = m_strCompany;
    m_strQueryCode = m_strCode;
    m_strQueryType = JJFundTypeCode(m_comboType);
    QueryPage();
}

void CJJMRDlg::OnFirstPage()
{
    m_nPage = 1;
    QueryPage();
}

void CJJMRDlg::OnPrevPage()
{
    --m_nPage;
    QueryPage();
}

void CJJMRDlg::OnNextPage()
{
    ++m_nPage;
    QueryPage();
}

void CJJMRDlg::OnLastPage()
{
    // m_nTotal comes from the previous answer, so this jumps to the last page known then.
    m_nPage = m_nTotal;
    QueryPage();
}

void CJJMRDlg::QueryPage()
{
    // All four buttons are turned off while the request runs; UpdatePaging sets them again from
    // the answer.
    EnableFirstPageButton(false);
    EnablePrevPageButton(false);
    EnableNextPageButton(false);
    EnableLastPageButton(false);
    // m_products and m_nTotal are passed in together with the page and the frozen filters.
    theJJTranHandler.QueryProducts(m_products, 0, m_nPage, m_nTotal, m_strQueryCompany.Str(), m_strQueryCode.Str(),
                                   m_strQueryType.Str());
    // The product list was replaced, so any earlier index is dropped.
    m_nChosen = -1;
    m_nChosenRow = -1;
    FillGrid();
    UpdatePaging();
}

void CJJMRDlg::FillGrid()
{
    m_grid.DeleteAllItems();
    int row = 0;
    for (const tagProductRow& p : m_products) {
        // Column 0 holds the code that ChooseRow later matches against m_products.
        m_grid.InsertItem(row, p.FundCode().c_str());
        m_grid.SetItemText(row, 1, p.FundName().c_str());
        m_grid.SetItemText(row, 2, JJFundTypeText(CString(p.FundType())));
        // Net values are shown with four decimals.
        m_grid.SetItemText(row, 3, Scaled(p.NetValue(), 4));
        m_grid.SetItemText(row, 4, Scaled(p.TotalNetValue(), 4));
        m_grid.SetItemText(row, 5, RiskLevelName(CString(p.RiskLevel())));
        m_grid.SetItemText(row, 6, JJFundStatusText(CString(p.State())));
        ++row;
    }
}

void CJJMRDlg::UpdatePaging()
{
    // For example, a total of 3 on page 1 enables next and last only; a total of 1 turns all four
    // buttons off.
    const bool several = m_nTotal > 1;
    EnableFirstPageButton(several && m_nPage > 1);
    EnablePrevPageButton(several && m_nPage > 1);
    EnableNextPageButton(several && m_nPage != m_nTotal);
    EnableLastPageButton(several && m_nPage != m_nTotal);
    SetCurPageText(m_nPage);
    SetPageCountText(m_nTotal);
}

void CJJMRDlg::ClearChoice()
{
    m_grid.SetHotItem(-1);
    m_nChosen = -1;
    m_nChosenRow = -1;
    // Control values are read before clearing, so the typed amount survives the write-back.
    UpdateData(TRUE);
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strChargeMode.Empty();
    m_strFirstMin.Empty();
    m_strAddMin.Empty();
    UpdateData(FALSE);
}

void CJJMRDlg::ChooseRow(int row)
{
    UpdateData(TRUE);
    m_grid.SetHotItem(row);
    m_strFundCode = m_grid.GetItemText(row, 0);
    m_strFundName = m_grid.GetItemText(row, 1);
    // Column 6 holds the state; "发行" selects the other pair of offsets passed to Minimum below.
    const CString state = m_grid.GetItemText(row, 6);
    m_nChosen = -1;
    m_nChosenRow = row;
    // The product is found by code. With no match ChosenProduct is null, so the fields below keep
    // their earlier values and OnBuy refuses.
    for (std::size_t i = 0; i < m_products.size(); ++i)
        if (m_strFundCode == m_products[i].FundCode().c_str()) {
            m_nChosen = static_cast<int>(i);
            break;
        }
    if (const tagProductRow* p = ChosenProduct()) {
        m_strChargeMode = JJChargeModeText(CString(p->ChargeMode()));
        const bool issue = state == "发行";
        // The customer type picks which offsets are read; a type other than "01" or "00" leaves
        // both minimums unchanged.
        if (sessionInfo.customerType == "01") {
            m_strFirstMin = Scaled(p->Minimum(issue ? 272 : 212), 2);
            m_strAddMin = Scaled(p->Minimum(issue ? 302 : 242), 2);
        } else if (sessionInfo.customerType == "00") {
            m_strFirstMin = Scaled(p->Minimum(issue ? 287 : 227), 2);
            m_strAddMin = Scaled(p->Minimum(issue ? 317 : 257), 2);
        }
    }
    UpdateData(FALSE);
}

void CJJMRDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A click on empty space clears the choice and its fields.
    if (item->iItem < 0)
        ClearChoice();
    else if (item->iItem != m_nChosenRow)
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJMRDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    const bool nowSelected = (change->uNewState & LVIS_SELECTED) != 0;
    const bool wasSelected = (change->uOldState & LVIS_SELECTED) != 0;
    // Only a change into the selected state for a row other than the chosen one loads that row.
    if (nowSelected && !wasSelected && change->iItem != m_nChosenRow)
        ChooseRow(change->iItem);
    *pResult = 0;
}

void CJJMRDlg::OnAmountKillFocus()
{
    UpdateData(TRUE);
    long long v = 0;
    // The amount is reformatted only when it parses; unparsable text stays as typed for
    // CheckPurchase to refuse.
    if (FundMoney::ParseHundredths(m_strAmount, v))
        m_strAmount = FormatAmount2(m_strAmount);
    UpdateData(FALSE);
}

LRESULT CJJMRDlg::OnAmountChanged(WPARAM, LPARAM)
{
    CString amount;
    // The edit's text is read directly rather than through UpdateData, so other fields are not
    // disturbed.
    m_editAmount.GetWindowText(amount);
    m_strAmountWords = AmountInWords(amount);
    SetDlgItemText(IDC_JJ_AMOUNT_WORDS, m_strAmountWords);
    return 0;
}

LRESULT CJJMRDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}

void CJJMRDlg::OnBuy()
{
    UpdateData(TRUE);
    if (SelectedRow(m_grid) < 0 || ChosenProduct() == nullptr) {
        ShowPrompt("请选择一个要买入的基金产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    // A refusal carries the message and the control to focus.
    if (const auto refusal = FundChecks::CheckPurchase(m_strAmount, m_strBalance)) {
        ShowPrompt(refusal->message, CPromptDlg::kIconError, 1, 0);
        if (CWnd* focus = GetDlgItem(refusal->focusId))
            focus->SetFocus();
        return;
    }
    // The code is taken once and used for both the risk check and the request.
    const std::string fundCode = ChosenProduct()->FundCode();
    // A false answer ends the buy; m_strRiskFlag, passed to the check, is later sent in the
    // request.
    if (!theJJTranHandler.CheckRiskMatch(fundCode, m_strRiskFlag))
        return;
    if (!AskTradingPassword(this))
        return;
    // A trimmed copy is converted with ToFixed2, leaving the edit's text as typed.
    CString amount = m_strAmount;
    amount.Trim(' ');
    FundsPkt::tagReq1003 req(FundsPkt::CustomerBlock::FromSession(), fundCode, ToFixed2(amount, true).Str(),
                             m_strRiskFlag);
    FundsPkt::tagRsp1003 rsp;
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A003", req, rsp) != 0) {
        ShowCommError("A003");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The balance is emptied first, so if the re-query fails the field shows blank rather than the
    // pre-purchase figure.
    m_strBalance.Empty();
    QueryBalance();
    UpdateData(FALSE);

    std::vector<ReportLine> lines = ReceiptHead("基金买入", rsp);
    // The receipt's risk lines come from the result of the preceding CheckRiskMatch.
    const JJTranHandler::RiskResult& risk = theJJTranHandler.GetRiskResult();
    lines.emplace_back("基金代码:", CString(rsp.FundCode()));
    lines.emplace_back("基金名称:", CString(rsp.FundName()));
    lines.emplace_back("购买金额:", Scaled(rsp.Amount(), 2));
    lines.emplace_back("收费方式:", JJChargeModeText(CString(rsp.ChargeMode())));
    lines.emplace_back("客户风险等级:", CString(risk.customerLevel));
    lines.emplace_back("客户风险等级说明:", CString(risk.customerLevelText));
    lines.emplace_back("基金风险等级:", CString(risk.fundLevel));
    lines.emplace_back("基金风险等级说明:", CString(risk.fundLevelText));
    lines.emplace_back("风险是否匹配:", CString(risk.matchFlag));
    m_receipt.Show(this, lines, "基金买入");
}
