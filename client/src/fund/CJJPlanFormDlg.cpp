/*
 * Drives the plan form that two pages share. InitForm sets the starting texts, combos, filters and
 * dates. The combo, radio and focus handlers keep labels and enabled controls in step with the
 * chosen method, plan flag, period mode and termination. ValidatePlan and PreparePlanValues read
 * the same members after UpdateData(TRUE), so what is checked matches what is sent. Subclasses
 * supply HasChosenFund and RatioLabel, and set the minimum through SetMinimum; OnMethodChanged and
 * ValidatePlan read that minimum back.
 */
#include "CJJPlanFormDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "ClockDates.h"
#include "DatePicker.h"
#include "FundChecks.h"
#include "FundMoney.h"
#include "FundResource.h"
#include "JJCodeTables.h"
#include "JJCombos.h"
#include "JJTranHandler.h"
#include "MoneyFormat.h"
#include "TextFormat.h"

// All three termination radios share OnTermClicked, which learns the chosen term only through the
// DDX_Radio group.
BEGIN_MESSAGE_MAP(CJJPlanFormDlg, CTradeBaseDlg)
    ON_CBN_SELCHANGE(IDC_JJ_PLAN_METHOD, &CJJPlanFormDlg::OnMethodChanged)
    ON_CBN_SELCHANGE(IDC_JJ_PLAN_FLAG, &CJJPlanFormDlg::OnPlanFlagChanged)
    ON_CBN_SELCHANGE(IDC_JJ_PLAN_PERIOD_MODE, &CJJPlanFormDlg::OnPeriodModeChanged)
    ON_BN_CLICKED(IDC_JJ_PLAN_TERM_DATE, &CJJPlanFormDlg::OnTermClicked)
    ON_BN_CLICKED(IDC_JJ_PLAN_TERM_COUNT, &CJJPlanFormDlg::OnTermClicked)
    ON_BN_CLICKED(IDC_JJ_PLAN_TERM_AMOUNT, &CJJPlanFormDlg::OnTermClicked)
    ON_EN_KILLFOCUS(IDC_JJ_PLAN_FIRST_AMOUNT, &CJJPlanFormDlg::OnFirstAmountKillFocus)
    ON_EN_KILLFOCUS(IDC_JJ_PLAN_NEXT_AMOUNT, &CJJPlanFormDlg::OnNextAmountKillFocus)
    ON_MESSAGE(WM_USER + 2, &CJJPlanFormDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJPlanFormDlg::CJJPlanFormDlg(UINT nIDTemplate) : CTradeBaseDlg(nIDTemplate, nullptr) {}

void CJJPlanFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_PLAN_METHOD, m_comboMethod);
    DDX_Control(pDX, IDC_JJ_PLAN_FLAG, m_comboFlag);
    DDX_Control(pDX, IDC_JJ_PLAN_PERIOD_MODE, m_comboPeriodMode);
    DDX_Control(pDX, IDC_JJ_PLAN_SELL_MODE, m_comboSell);
    DDX_Control(pDX, IDC_JJ_PLAN_FIRST_DATE, m_pickFirst);
    DDX_Control(pDX, IDC_JJ_PLAN_END_DATE, m_pickEnd);
    DDX_Control(pDX, IDC_JJ_PLAN_FIRST_AMOUNT, m_editFirstAmount);
    DDX_Control(pDX, IDC_JJ_PLAN_NEXT_AMOUNT, m_editNextAmount);
    DDX_Control(pDX, IDC_JJ_PLAN_DEBIT_COUNT, m_editDebitCount);
    DDX_Control(pDX, IDC_JJ_PLAN_CUMULATIVE, m_editCumulative);
    DDX_Control(pDX, IDC_JJ_PLAN_KEEP_BALANCE, m_editKeep);
    DDX_Control(pDX, IDC_JJ_QUERY, m_btnConfirm);
    DDX_Text(pDX, IDC_JJ_FUND_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_JJ_FUND_NAME, m_strFundName);
    DDX_Text(pDX, IDC_JJ_PLAN_FLAG_TEXT, m_strFlagText);
    DDX_Text(pDX, IDC_JJ_PLAN_PERIOD_TEXT, m_strPeriodText);
    DDX_Text(pDX, IDC_JJ_PLAN_PERIOD_VALUE, m_strPeriodValue);
    DDX_Text(pDX, IDC_JJ_PLAN_FIRST_AMOUNT, m_strFirstAmount);
    DDX_Text(pDX, IDC_JJ_PLAN_NEXT_AMOUNT, m_strNextAmount);
    DDX_Text(pDX, IDC_JJ_PLAN_MINIMUM, m_strMinimum);
    DDX_Text(pDX, IDC_JJ_PLAN_DEBIT_COUNT, m_strDebitCount);
    DDX_Text(pDX, IDC_JJ_PLAN_CUMULATIVE, m_strCumulative);
    DDX_Text(pDX, IDC_JJ_PLAN_KEEP_BALANCE, m_strKeep);
    DDX_Text(pDX, IDC_JJ_PLAN_SELL_VALUE, m_strSellValue);
    // DDX_Radio numbers the group that starts at IDC_JJ_PLAN_TERM_DATE, so m_nTerm is 0 for end
    // date, 1 for debit count and 2 for cumulative amount.
    DDX_Radio(pDX, IDC_JJ_PLAN_TERM_DATE, m_nTerm);
}

// Only member strings and control contents change here. The strings reach their controls at the
// next UpdateData(FALSE), which this method does not call.
void CJJPlanFormDlg::InitForm()
{
    m_strFlagText = "智能定投";
    m_strPeriodText = "按月";
    m_strPeriodValue = "1";
    m_strSellValue = "1";
    m_comboFlag.ResetContent();
    m_comboFlag.AddString("智能定投");
    m_comboFlag.SetCurSel(0);
    JJFillPeriodCombo(m_comboPeriodMode, "");
    // Nothing in this form enables the period mode combo again. ApplyPlanFlag only refills it.
    m_comboPeriodMode.EnableWindow(FALSE);
    m_comboSell.ResetContent();
    m_comboSell.AddString("按月");
    m_comboSell.SetCurSel(0);
    JJFillDeductionMethodCombo(m_comboMethod);
    m_nTerm = 0;
    // These start disabled. With m_nTerm 0 (end date), the debit count and cumulative fields stay
    // locked until OnTermClicked chooses their term.
    for (int id : {IDC_JJ_PLAN_PERIOD_VALUE, IDC_JJ_PLAN_DEBIT_COUNT, IDC_JJ_PLAN_CUMULATIVE, IDC_JJ_PLAN_KEEP_BALANCE})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    m_editFirstAmount.SetRmb(10);
    m_editNextAmount.SetRmb(10);
    m_editDebitCount.SetFilter("num", 20);
    m_editCumulative.SetRmb(10);
    m_editKeep.SetRmb(10);
    // Both pickers start on the current date, and CheckPlan later compares them with the services
    // clock.
    const CTime now = CTime::GetCurrentTime();
    m_pickFirst.SetTime(now);
    m_pickEnd.SetTime(now);
}

void CJJPlanFormDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1170, 1171, 1369, 1370, 1371, 1372, 1373, 1374, 1390, 1391, 1143, 1145, 1268,
           1130, 1140, 1142, 1132, 1133, 1226, 1131, 1120, 1141, 1137, 1121, 1124};
}

// Without a minimum, the value is forced to 0, so haveMinimum false and 0 always travel together.
void CJJPlanFormDlg::SetMinimum(bool have, long long hundredths)
{
    m_bHaveMinimum = have;
    m_nMinimum = have ? hundredths : 0;
}

void CJJPlanFormDlg::OnMethodChanged()
{
    // Positions 0 and 1 use the money filter. Any other position, including -1 with nothing
    // selected, takes the ratio branch with a two-character numeric filter and the "%" unit.
    const int p = m_comboMethod.GetCurSel();
    CString label;
    CString unit;
    if (p == 0) {
        label = "*后续递增金额(元)：";
        m_strMinimum = HasChosenFund() ? "最低：大于0 " : "";
        m_editNextAmount.SetRmb(10);
    } else if (p == 1) {
        label = "*后续扣款金额(元)：";
        // m_nMinimum is in hundredths, so its decimal text is scaled by two places before it is
        // shown. Without a chosen fund or a minimum, the text is empty.
        m_strMinimum = HasChosenFund() && m_bHaveMinimum
                           ? CString("最低：") + FormatScaled(CString(std::to_string(m_nMinimum)), 2, 0)
                           : CString();
        m_editNextAmount.SetRmb(10);
    } else {
        label = RatioLabel();
        m_editNextAmount.SetFilter("num", 2);
        unit = "%";
    }
    // SetDlgItemText is used instead of UpdateData(FALSE), so text still being typed in other
    // fields is not replaced by older member values.
    SetDlgItemText(IDC_JJ_PLAN_NEXT_LABEL, label);
    SetDlgItemText(IDC_JJ_PLAN_MINIMUM, m_strMinimum);
    SetDlgItemText(IDC_JJ_PLAN_UNIT, unit);
}

void CJJPlanFormDlg::ApplyPlanFlag(int f)
{
    // First the method restores a base state: all three termination radios enabled and keep
    // balance disabled. The branches below then narrow or widen it. Positions other than 1 and 2
    // keep the base state.
    for (int id : {IDC_JJ_PLAN_TERM_DATE, IDC_JJ_PLAN_TERM_COUNT, IDC_JJ_PLAN_TERM_AMOUNT})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(TRUE);
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_KEEP_BALANCE))
        w->EnableWindow(FALSE);
    JJFillPeriodCombo(m_comboPeriodMode, f == 1 ? "1" : "");
    if (f == 1) {
        for (int id : {IDC_JJ_PLAN_TERM_COUNT, IDC_JJ_PLAN_TERM_AMOUNT, IDC_JJ_PLAN_DEBIT_COUNT, IDC_JJ_PLAN_CUMULATIVE})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);
        // The member and the radio are set together, so they agree without an UpdateData round
        // trip. The end date picker is re-enabled because an earlier count or amount term may have
        // disabled it.
        m_nTerm = 0;
        CheckRadioButton(IDC_JJ_PLAN_TERM_DATE, IDC_JJ_PLAN_TERM_AMOUNT, IDC_JJ_PLAN_TERM_DATE);
        m_pickEnd.EnableWindow(TRUE);
    } else if (f == 2) {
        if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_KEEP_BALANCE))
            w->EnableWindow(TRUE);
    }
}

void CJJPlanFormDlg::OnPlanFlagChanged()
{
    // Typed text is read in first so the UpdateData(FALSE) at the end does not wipe it. Every flag
    // change resets the period value to "1" and locks it.
    UpdateData(TRUE);
    const int f = m_comboFlag.GetCurSel();
    ApplyPlanFlag(f);
    m_strMarker = f == 0 ? "1" : "";
    m_strPeriodValue = "1";
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_PERIOD_VALUE))
        w->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CJJPlanFormDlg::OnPeriodModeChanged()
{
    UpdateData(TRUE);
    static const char* const labels[] = {"*后续扣款周期值(月)：", "*后续扣款周期值(周)：", "*后续扣款周期值(天)：",
                                         "*后续扣款周期值(季)："};
    const int q = m_comboPeriodMode.GetCurSel();
    // The labels are indexed by combo position 0-3. With no selection or a position outside that
    // range, the method returns without writing anything back.
    if (q < 0 || q > 3)
        return;
    SetDlgItemText(IDC_JJ_PLAN_PERIOD_LABEL, labels[q]);
    // Month and quarter fix the value at "1" and lock the field. Week and day clear it and let the
    // user type one.
    const bool fixed = q == 0 || q == 3;
    m_strPeriodValue = fixed ? "1" : "";
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_PERIOD_VALUE))
        w->EnableWindow(!fixed);
    UpdateData(FALSE);
}

void CJJPlanFormDlg::OnTermClicked()
{
    UpdateData(TRUE);
    // Exactly one term input is enabled, matching the radio: the end date for 0, the debit count
    // for 1 and the cumulative amount for 2.
    m_pickEnd.EnableWindow(m_nTerm == 0);
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_DEBIT_COUNT))
        w->EnableWindow(m_nTerm == 1);
    if (CWnd* w = GetDlgItem(IDC_JJ_PLAN_CUMULATIVE))
        w->EnableWindow(m_nTerm == 2);
}

void CJJPlanFormDlg::OnFirstAmountKillFocus()
{
    UpdateData(TRUE);
    long long v = 0;
    // Reformats only when the text parses as hundredths. Otherwise the typed text stays unchanged
    // for ValidatePlan to judge.
    if (FundMoney::ParseHundredths(m_strFirstAmount, v))
        m_strFirstAmount = FormatAmount2(m_strFirstAmount);
    UpdateData(FALSE);
}

void CJJPlanFormDlg::OnNextAmountKillFocus()
{
    UpdateData(TRUE);
    long long v = 0;
    if (FundMoney::ParseHundredths(m_strNextAmount, v))
        m_strNextAmount = FormatAmount2(m_strNextAmount);
    UpdateData(FALSE);
}

LRESULT CJJPlanFormDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    // Runs when the receipt window reports it has closed; m_receipt forgets the window.
    m_receipt.Forget();
    return 1;
}

bool CJJPlanFormDlg::ValidatePlan()
{
    UpdateData(TRUE);
    FundChecks::PlanForm f;
    // Dates come from the pickers and combo positions straight from the controls; the text fields
    // come from the members just refreshed.
    f.firstDate = GetCtrlDate(m_pickFirst);
    f.endDate = GetCtrlDate(m_pickEnd);
    f.firstAmount = m_strFirstAmount;
    f.nextAmount = m_strNextAmount;
    f.methodPos = m_comboMethod.GetCurSel();
    f.periodModePos = m_comboPeriodMode.GetCurSel();
    f.periodValue = m_strPeriodValue;
    f.termPos = m_nTerm;
    f.debitCount = m_strDebitCount;
    f.cumulativeAmount = m_strCumulative;
    f.keepBalance = m_strKeep;
    f.planFlagPos = m_comboFlag.GetCurSel();
    f.haveMinimum = m_bHaveMinimum;
    f.minimum = m_nMinimum;
    // The first refusal is shown and stops the check, so the risk match is asked only for a form
    // that passed. A nonzero match result lets the caller go on. m_strRiskFlag is passed along
    // here and later copied into the request.
    if (const auto refusal = FundChecks::CheckPlan(f, TodayString(), NowTimeString())) {
        ShowPrompt(refusal->message, CPromptDlg::kIconError, 1, 0);
        return false;
    }
    return theJJTranHandler.CheckRiskMatch(m_strFundCode.Str(), m_strRiskFlag) != 0;
}

FundsPkt::PlanValues CJJPlanFormDlg::PreparePlanValues()
{
    UpdateData(TRUE);
    FundsPkt::PlanValues v;
    // Spaces are trimmed before ToFixed2 converts the amounts to hundredths.
    CString first = m_strFirstAmount;
    first.Trim(' ');
    CString next = m_strNextAmount;
    next.Trim(' ');
    v.fundCode = m_strFundCode.Str();
    v.firstAmount = ToFixed2(first, true).Str();
    // The method code is position + 1. Position 1 gives "2", so fixedAmount copies nextAmount;
    // position 0 gives "1" and leaves fixedAmount empty.
    v.methodCode = std::to_string(m_comboMethod.GetCurSel() + 1);
    v.nextAmount = ToFixed2(next, true).Str();
    v.fixedAmount = v.methodCode == "2" ? v.nextAmount : std::string();
    v.periodValue = m_strPeriodValue.Str();
    v.firstDate = GetCtrlDate(m_pickFirst).Str();
    v.termKind = std::to_string(m_nTerm);
    // The term value follows the radio: the end date text for 0, the debit count for 1, and the
    // cumulative amount for 2 or any other value.
    if (m_nTerm == 0)
        v.termValue = GetCtrlDate(m_pickEnd).Str();
    else if (m_nTerm == 1)
        v.termValue = m_strDebitCount.Str();
    else
        v.termValue = m_strCumulative.Str();
    // With plan flag position 1, yyyymmdd is cut to its first six characters (yyyymm). The term
    // value is cut only when it is a date (term 0); a count or amount is left whole.
    if (m_comboFlag.GetCurSel() == 1) {
        v.firstDate = v.firstDate.substr(0, 6);
        if (m_nTerm == 0)
            v.termValue = v.termValue.substr(0, 6);
    }
    v.riskFlag = m_strRiskFlag;
    v.keepBalance = m_strKeep.Str();
    return v;
}

std::vector<ReportLine> CJJPlanFormDlg::PlanReceipt(const CString& name, const FundsPkt::tagFundRsp& rsp,
                                                    const FundsPkt::PlanValues& v)
{
    // The fund name is read from the control, not from m_strFundName, so the receipt shows the
    // on-screen text without an UpdateData.
    std::vector<ReportLine> lines = ReceiptHead(name, rsp);
    const JJTranHandler::RiskResult& risk = theJJTranHandler.GetRiskResult();
    CString fundName;
    GetDlgItemText(IDC_JJ_FUND_NAME, fundName);
    lines.emplace_back("基金代码:", CString(v.fundCode));
    lines.emplace_back("基金名称:", fundName);
    // The amounts were sent in hundredths and are scaled back two places for display.
    lines.emplace_back("首次扣款金额:", Scaled(v.firstAmount, 2));
    lines.emplace_back("首次扣款日期:", FormatDateTime(CString(v.firstDate), false));
    lines.emplace_back("后续扣款方式:", JJDeductionMethodText(CString(v.methodCode)));
    lines.emplace_back("后续扣款金额:", Scaled(v.nextAmount, 2));
    // The period line is this fixed text, whatever period mode the form held.
    lines.emplace_back("后续扣款周期:", "每月");
    lines.emplace_back("终止日期:", FormatDateTime(CString(v.termValue), false));
    // The risk lines come from the handler's stored risk result, not from this form.
    lines.emplace_back("客户风险等级:", CString(risk.customerLevel));
    lines.emplace_back("客户风险等级说明:", CString(risk.customerLevelText));
    lines.emplace_back("基金风险等级:", CString(risk.fundLevel));
    lines.emplace_back("基金风险等级说明:", CString(risk.fundLevelText));
    lines.emplace_back("风险是否匹配:", CString(risk.matchFlag));
    return lines;
}

