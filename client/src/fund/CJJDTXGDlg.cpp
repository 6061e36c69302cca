/*
 * Edits an existing investment plan. The customer's plans are paged from the shared handler into a
 * grid. A chosen plan is loaded, together with its fund's product detail, into the inherited plan
 * form. Confirm sends A006, built from PreparePlanValues plus the plan's agreement number and
 * marker. m_nChosenRow holds the grid row and m_bChosen says a plan was fully loaded into
 * m_chosen; every refill clears the row and the click tracker. OnConfirm refuses unless both show
 * a loaded choice.
 */
#include "CJJDTXGDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "DatePicker.h"
#include "FundMoney.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "RspCheck.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CJJDTXGDlg, CJJPlanFormDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJDTXGDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJDTXGDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJDTXGDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJDTXGDlg::OnRefill)
    ON_BN_CLICKED(IDC_JJ_QUERY, &CJJDTXGDlg::OnConfirm)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJDTXGDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJDTXGDlg::OnGridItemChanged)
END_MESSAGE_MAP()

CJJDTXGDlg::CJJDTXGDlg() : CJJPlanFormDlg(IDD_JJ_DTXG) {}

BOOL CJJDTXGDlg::OnInitDialog()
{
    // The base initialisation runs first so the form's controls are bound before they are skinned
    // and filtered below.
    CJJPlanFormDlg::OnInitDialog();
    m_lblTrade.SetWindowText("定投修改");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnConfirm);
    UsePrevNextOnly(*this);
    InitForm();
    m_editDebitCount.SetFilter("num", 20);
    m_editCumulative.SetFilter("num", 20);
    m_editKeep.SetFilter("num", 15);
    // No plan is loaded yet, so the marker starts empty until ChooseRow copies one from a plan.
    m_strMarker.Empty();
    AddPlanColumns(m_grid);
    // Paging restarts at its initial position and the first page is requested moving forward.
    m_paging.Reset();
    Refresh(true);
    UpdateData(FALSE);
    return TRUE;
}

void CJJDTXGDlg::Refresh(bool forward)
{
    // QueryPlans updates the handler's plan list, which OnRefill then draws into the grid.
    theJJTranHandler.QueryPlans(m_paging, forward);
    OnRefill();
}

void CJJDTXGDlg::OnRefill()
{
    // Row indexes from the old page mean nothing after a rebuild, so the chosen row and the click
    // tracker are reset.
    m_nChosenRow = -1;
    m_clicks.Reset();
    FillPlansGrid(m_grid, theJJTranHandler.Plans(), false);
    ShowIndexPaging(*this, m_paging);
}

void CJJDTXGDlg::OnPrevPage()
{
    // Steps back one page, for example a start of 20 with a page size of 10 becomes 10, and the
    // query runs with forward false.
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJDTXGDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}

void CJJDTXGDlg::ChooseRow(int row)
{
    // Control values are read in first so that fields this method does not set keep what the user
    // typed when UpdateData(FALSE) writes back.
    UpdateData(TRUE);
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    // The flag is cleared before any lookup, so every early return below leaves no plan chosen and
    // OnConfirm refuses.
    m_bChosen = false;
    // Column 0 holds the agreement number; the plan is found in the handler's list by that number,
    // not by row index.
    const CString agreement = m_grid.GetItemText(row, 0);
    const FundsPkt::tagPlanRow* found = nullptr;
    for (const FundsPkt::tagPlanRow& p : theJJTranHandler.Plans())
        if (agreement == p.AgreementNo().c_str()) {
            found = &p;
            break;
        }
    if (found == nullptr)
        return;
    // A copy is kept so the values used below do not depend on the handler's plan list after the
    // product query.
    const FundsPkt::tagPlanRow plan = *found;
    const auto product = theJJTranHandler.QueryProductDetail(plan.FundCode(), 3);
    // The detail must exist and belong to the same fund; otherwise the previous form values stay
    // and nothing is chosen.
    if (product == nullptr || product->FundCode() != plan.FundCode())
        return;
    m_chosen = plan;
    m_bChosen = true;
    SetMinimum(true, FundMoney::AnswerHundredths(CString(product->PlanMinimum())));
    m_strMarker = plan.Marker();
    m_strFundCode = plan.FundCode();
    m_strFundName = plan.FundName();

    // atoi gives 0 for non-numeric text, which selects the first flag entry.
    const int f = std::atoi(plan.FlagPosition().c_str());
    m_comboFlag.SetCurSel(f);
    ApplyPlanFlag(f);
    SetCtrlDate(CString(plan.FirstDate()), m_pickFirst);
    m_strFirstAmount = Scaled(plan.FirstAmount(), 2);
    // The period value is enabled first; for flags 0 to 3 it is decided again below, and any other
    // flag leaves it enabled with the label unchanged.
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_PERIOD_VALUE))
        w->EnableWindow(TRUE);
    static const char* const labels[] = {"后续扣款周期值（月）：", "后续扣款周期值（周）：", "后续扣款周期值（天）：",
                                         "后续扣款周期值（季）："};
    // The label is indexed by the flag. Flags 0 and 3 fix the period value at "1" and lock it;
    // flags 1 and 2 empty it for the user to fill in.
    if (f >= 0 && f <= 3) {
        SetDlgItemText(IDC_JJ_PLAN_PERIOD_LABEL, labels[f]);
        const bool fixed = f == 0 || f == 3;
        m_strPeriodValue = fixed ? "1" : "";
        if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_PERIOD_VALUE))
            w->EnableWindow(!fixed);
    }
    const int method = std::atoi(plan.Method().c_str());
    // The method combo counts from zero while the plan's method counts from 1, so method "1"
    // selects entry 0; OnMethodChanged then applies that method to the form.
    m_comboMethod.SetCurSel(method - 1);
    OnMethodChanged();
    m_strNextAmount = Scaled(plan.NextAmount(), 2);
    // Term kind 0 puts the end date in the picker, 1 fills the debit count and 2 fills the
    // cumulative amount; any other kind leaves both fields empty.
    m_nTerm = std::atoi(plan.TermKind().c_str());
    m_strDebitCount.Empty();
    m_strCumulative.Empty();
    if (m_nTerm == 0)
        SetCtrlDate(CString(plan.TermValue()), m_pickEnd);
    else if (m_nTerm == 1)
        m_strDebitCount = plan.TermValue();
    else if (m_nTerm == 2)
        m_strCumulative = plan.TermValue();
    m_comboSell.SetCurSel(std::atoi(plan.SellMode().c_str()));
    m_strSellValue = plan.SellValue();
    UpdateData(FALSE);
    // Column 8 holds the plan state. A plan in "撤消" disables the confirm button and frees its
    // pictures; otherwise the button is re-skinned, because an earlier revoked row may have freed
    // them.
    const bool revoked = m_grid.GetItemText(row, 8) == "撤消";
    if (revoked)
        m_btnConfirm.FreeResources();
    m_btnConfirm.EnableWindow(!revoked);
    if (!revoked)
        SkinButton(m_btnConfirm);
}

void CJJDTXGDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A row is loaded when the click tracker accepts the click and the row is either new or its
    // earlier loading failed, so clicking a failed row again retries.
    if (item->iItem >= 0 && m_clicks.LookUpOnClick(item->iItem) && (item->iItem != m_nChosenRow || !m_bChosen))
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJDTXGDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Only a change into the selected state for a row other than the chosen one counts; it is
    // recorded with the click tracker before the row is loaded.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow) {
        m_clicks.Selected(change->iItem);
        ChooseRow(change->iItem);
    }
    *pResult = 0;
}

void CJJDTXGDlg::OnConfirm()
{
    UpdateData(TRUE);
    // Both a grid selection and a fully loaded plan are required.
    if (SelectedRow(m_grid) < 0 || !m_bChosen) {
        ShowPrompt("请选择一个要修改定投参数的基金产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!ValidatePlan())
        return;
    if (!AskTradingPassword(this))
        return;
    FundsPkt::PlanValues v = PreparePlanValues();
    v.agreementNo = m_chosen.AgreementNo();
    // The flag position is always sent as "0" and the operation as "1", whatever the form shows.
    v.flagPosition = "0";
    v.marker = m_chosen.Marker();
    v.planOp = "1";
    FundsPkt::tagReq1006 req(FundsPkt::CustomerBlock::FromSession(), v);
    FundsPkt::tagRsp1006 rsp;
    tagRspHead head{};
    // A non-zero result is a transport failure; the method returns before the amounts are emptied.
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A006", req, rsp) != 0) {
        ShowCommError("A006");
        return;
    }
    // The receipt lines are built from the response and the sent values before the list is re-read
    // from the first page, and that re-read drops the choice.
    if (CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true)) {
        const std::vector<ReportLine> lines = PlanReceipt("基金定投修改", rsp, v);
        m_paging.Reset();
        Refresh(true);
        m_bChosen = false;
        m_receipt.Show(this, lines, "基金定投修改");
    }
    // These run whenever an answer came back, whether or not its code was accepted.
    m_strFirstAmount.Empty();
    m_strNextAmount.Empty();
    UpdateData(FALSE);
}
