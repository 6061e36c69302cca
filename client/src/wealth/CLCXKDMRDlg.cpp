/*
 * Lets the customer buy a product on sale. LoadPage reloads a page of products and resets the
 * choice. ChooseRow fetches the chosen product's detail and fills the terms, limits, balances and
 * mode combos, setting m_chosen only at its end. OnBuy checks the form, may ask about risk, asks
 * for the trading password, sends B003 and builds the receipt lines. m_lines and m_receipt outlive
 * each purchase, and the receipt window is forgotten when it reports closing.
 */
#include "CLCXKDMRDlg.h"

#include "CDataExchange.h"

#include "CGLJYMMYZHDlg.h"
#include "CPromptDlg.h"
#include "CodeTables.h"
#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "LCCommon.h"
#include "LCTranHandler.h"
#include "MoneyFormat.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"
#include "WealthAmounts.h"
#include "WealthChecks.h"

BEGIN_MESSAGE_MAP(CLCXKDMRDlg, CTradeBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_LC_GRID, &CLCXKDMRDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LC_GRID, &CLCXKDMRDlg::OnGridItemChanged)
    ON_BN_CLICKED(IDC_LC_BUY, &CLCXKDMRDlg::OnBuy)
    ON_CBN_SELCHANGE(IDC_LC_CASH_REMIT, &CLCXKDMRDlg::OnCashRemitChange)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCXKDMRDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCXKDMRDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCXKDMRDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCXKDMRDlg::OnLastPage)
    ON_EN_KILLFOCUS(IDC_LC_AMOUNT, &CLCXKDMRDlg::OnAmountKillFocus)
    ON_MESSAGE(WM_USER + 1, &CLCXKDMRDlg::OnAmountChanged)
    ON_MESSAGE(WM_USER + 2, &CLCXKDMRDlg::OnReceiptClosed)
END_MESSAGE_MAP()

namespace {
// Eighteen caption labels, bound one to one with m_captions by index in DoDataExchange and
// right-aligned in OnInitDialog.
constexpr UINT kCaptionIds[18] = {1170, 1171, 1369, 1370, 1371, 1372, 1373, 1374, 1390,
                                  1391, 1069, 1392, 1393, 1394, 1395, 1396, 1397, 1398};
// The value fields ClearProduct empties; IDC_LC_CUSTOMER_NAME is not among them, so the customer
// name stays after a clear.
constexpr UINT kValueIds[] = {IDC_LC_FULL_NAME,   IDC_LC_YIELD,      IDC_LC_YIELD_NOTE,   IDC_LC_PRODUCT_CURRENCY,
                              IDC_LC_INCREMENT,   IDC_LC_BALANCE,    IDC_LC_ROW_CURRENCY, IDC_LC_LOWER,
                              IDC_LC_UPPER,       IDC_LC_START_DATE, IDC_LC_END_DATE,     IDC_LC_DIVIDEND_TEXT,
                              IDC_LC_MATURITY_TEXT};
} // namespace

void CLCXKDMRDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    DDX_Control(pDX, IDC_LC_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_LC_PRODUCT_CODE, m_editCode);
    DDX_Control(pDX, IDC_LC_CASH_ONLY, m_editCashOnly);
    DDX_Control(pDX, IDC_LC_CASH_REMIT, m_comboCashRemit);
    DDX_Control(pDX, IDC_LC_DIVIDEND_COMBO, m_comboDividend);
    DDX_Control(pDX, IDC_LC_MATURITY_COMBO, m_comboMaturity);
    DDX_Control(pDX, IDC_LC_BUY, m_btnBuy);
    // The loop count must match both kCaptionIds and m_captions, all eighteen.
    for (int i = 0; i < 18; ++i)
        DDX_Control(pDX, kCaptionIds[i], m_captions[i]);
}

void CLCXKDMRDlg::GetMovableControls(std::vector<int>& ids)
{
    // Appends these ids to whatever the caller already put in ids; nothing is removed or
    // de-duplicated.
    for (int id : {1170, 1171, 1369, 1370, 1371, 1372, 1373, 1374, 1390, 1391, 1069, 1392, 1393, 1394, 1395, 1396,
                   1397, 1398, 1226, 1156, 1080, 1159, 1157, 1121, 1265, 1076, 1233, 1236, 1128, 1186, 1158, 1120,
                   1187, 1267, 1074, 1229, 1260})
        ids.push_back(id);
}

BOOL CLCXKDMRDlg::OnInitDialog()
{
    m_pList = &m_grid;
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("新开单买入");
    InitGridSkin(m_grid, 21, 25);
    SkinButton(m_btnBuy);
    for (CGuiLabel& l : m_captions) {
        l.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        l.Invalidate();
    }
    // The columns exist before OnFirstPage fills the first page below.
    wealth::InsertCentredColumns(m_grid, {{"产品名称", 200}, {"成立日", 80}, {"到期日", 80}, {"产品币种", 80},
                                          {"认购下限(元)", 120}, {"预期年化收益率", 120}, {"收益附加说明", 200},
                                          {"剩余额度(元)", 120}});
    m_page = 1;
    m_pages = 0;
    OnFirstPage();
    FillDividendModeCombo(m_comboDividend);
    FillMaturityModeCombo(m_comboMaturity);
    FillCashRemitCombo(m_comboCashRemit);
    m_editAmount.SetRmb(10);
    m_editCode.SetFilter("max", 10);
    SetDlgItemText(IDC_LC_CARD, MaskAccountNo(CString(SessionValues::WealthSettleAccount())));
    // The read-only 钞 edit starts hidden and is shown in place of the cash/remittance combo only
    // once a 人民币 row is chosen.
    m_editCashOnly.SetWindowText("钞");
    m_editCashOnly.ShowWindow(SW_HIDE);
    return TRUE;
}

void CLCXKDMRDlg::LoadPage()
{
    // All four paging buttons are disabled while the reload runs; ApplyPaging is then given the
    // page numbers the reload leaves.
    EnableFirstPageButton(false);
    EnablePrevPageButton(false);
    EnableNextPageButton(false);
    EnableLastPageButton(false);
    lcTranHandler.ReloadProductsOnSale(m_page, m_pages, m_products);
    std::vector<wealth::RowTexts> texts;
    for (const std::string& row : m_products)
        texts.push_back(wealth::ProductOnSaleTexts(row));
    // Row positions now refer to the new m_products, so any earlier choice and the click tracking
    // are dropped before the grid is refilled.
    m_chosen = false;
    m_clicks.Reset();
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCXKDMRDlg::ClearProduct()
{
    // Empties the shown values and the stored balances, so OnCashRemitChange afterwards shows a
    // blank balance; m_lower, m_upper, m_increment and the code edit keep their contents.
    m_chosen = false;
    m_clicks.Reset();
    for (UINT id : kValueIds)
        SetDlgItemText(id, "");
    m_comboCashRemit.ShowWindow(SW_HIDE);
    m_editCashOnly.ShowWindow(SW_HIDE);
    m_cashBalance.Empty();
    m_remitBalance.Empty();
}

void CLCXKDMRDlg::ChooseRow(int row)
{
    // Cleared first so every return below, for an out-of-range row or a failed detail query,
    // leaves no product chosen.
    m_chosen = false;
    if (row < 0 || row >= static_cast<int>(m_products.size()))
        return;
    m_grid.SetHotItem(row);
    const std::string& r = m_products[static_cast<std::size_t>(row)];
    m_code = FinanceMagPkt::RowField(r, 0, 10);
    // The code is shown before the detail query, so it stays in the edit even when that query
    // fails.
    m_editCode.SetWindowText(m_code);
    if (!lcTranHandler.QueryProductDetail(m_code.Str()))
        return;
    const auto& d = lcTranHandler.ProductDetail();
    m_risk = d.BodyField(372, 1);
    m_fullName = d.BodyField(86, 200);
    m_start = d.BodyField(300, 8);
    m_maturity = d.BodyField(332, 8);
    SetDlgItemText(IDC_LC_FULL_NAME, m_fullName);
    SetDlgItemText(IDC_LC_YIELD, wealth::YieldText(d.BodyField(495, 8)));
    SetDlgItemText(IDC_LC_YIELD_NOTE, CString(d.BodyField(688, 200)));
    SetDlgItemText(IDC_LC_PRODUCT_CURRENCY, CurrencyName(d.BodyField(13, 3)));
    SetDlgItemText(IDC_LC_CUSTOMER_NAME, CString(sessionInfo.customerName));
    SetDlgItemText(IDC_LC_START_DATE, m_start);
    SetDlgItemText(IDC_LC_END_DATE, m_maturity);
    // For a customer type other than "01" or "00", the three Set calls below show whatever
    // m_upper, m_lower and m_increment already held.
    if (sessionInfo.customerType == "01" || sessionInfo.customerType == "00") {
        const bool person = sessionInfo.customerType == "01";
        m_upper = wealth::UnitsText(d.BodyField(person ? 548 : 618, 15));
        m_lower = wealth::UnitsText(d.BodyField(person ? 563 : 633, 15));
        m_increment = wealth::UnitsText(d.BodyField(person ? 578 : 648, 6));
    }
    SetDlgItemText(IDC_LC_UPPER, m_upper);
    SetDlgItemText(IDC_LC_LOWER, m_lower);
    SetDlgItemText(IDC_LC_INCREMENT, m_increment);

    // The balances follow the currency of the grid row, not the product currency read from the
    // detail above.
    const CString currency = CurrencyName(FinanceMagPkt::RowField(r, 17, 3));
    SetDlgItemText(IDC_LC_ROW_CURRENCY, currency);
    LCQuerySettlementBalances(currency);
    const CString cash = LCFindSettlementBalance("钞"), remit = LCFindSettlementBalance("汇");
    // A side with no balance found stays empty rather than scaled, so the shown balance is blank
    // for it.
    m_cashBalance = cash.IsEmpty() ? CString() : wealth::ScaledText(cash);
    m_remitBalance = remit.IsEmpty() ? CString() : wealth::ScaledText(remit);
    SetDlgItemText(IDC_LC_BALANCE, m_cashBalance);

    // Index 0 is the cash side, matching the cash balance shown just above and the test in
    // OnCashRemitChange.
    m_comboCashRemit.SetCurSel(0);
    const bool rmb = currency == "人民币";
    m_comboCashRemit.ShowWindow(rmb ? SW_HIDE : SW_SHOW);
    m_editCashOnly.ShowWindow(rmb ? SW_SHOW : SW_HIDE);

    const CString dividend = d.BodyField(296, 1), maturity = d.BodyField(298, 1);
    // Mode codes are taken as one-based: a code of "2" selects combo index 1.
    m_comboDividend.SetCurSel(std::atoi(dividend) - 1);
    m_comboMaturity.SetCurSel(std::atoi(maturity) - 1);
    m_dividendText = DividendModeText(dividend);
    m_maturityText = MaturityModeText(maturity);
    SetDlgItemText(IDC_LC_DIVIDEND_TEXT, m_dividendText);
    SetDlgItemText(IDC_LC_MATURITY_TEXT, m_maturityText);
    // Set only after every field is filled, so OnBuy does not see a half-filled product as chosen.
    m_chosen = true;
}

void CLCXKDMRDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = wealth::GridRowOf(pNMHDR);
    // A click outside the rows clears the product; a click on a row chooses it only when
    // m_clicks.LookUpOnClick returns true for that row.
    if (row < 0)
        ClearProduct();
    else if (m_clicks.LookUpOnClick(row))
        ChooseRow(row);
}

void CLCXKDMRDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // A row becoming selected is recorded in m_clicks and chosen; losing selection drops the
    // choice only when the grid reports no selected row at all.
    if ((nm->uNewState & LVIS_SELECTED) != 0) {
        m_clicks.Selected(nm->iItem);
        ChooseRow(nm->iItem);
    } else if (m_grid.GetSelectedCount() == 0) {
        m_chosen = false;
        m_clicks.Reset();
    }
}

void CLCXKDMRDlg::OnCashRemitChange()
{
    // Index 0 shows the cash balance and any other index the remittance balance, both stored by
    // ChooseRow.
    SetDlgItemText(IDC_LC_BALANCE, m_comboCashRemit.GetCurSel() == 0 ? m_cashBalance : m_remitBalance);
}

void CLCXKDMRDlg::OnBuy()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    const CString side = GetCashRemitCode(m_comboCashRemit);
    wealth::PurchaseForm form;
    // A product counts as chosen only if ChooseRow finished and a grid row is still selected.
    form.chosen = m_chosen && m_grid.GetSelectedCount() > 0;
    form.amount = amount;
    form.cashRemitCode = side;
    form.cashBalance = m_cashBalance;
    form.remitBalance = m_remitBalance;
    form.lowerLimit = m_lower;
    form.upperLimit = m_upper;
    form.increment = m_increment;
    const wealth::CheckResult check = wealth::CheckPurchase(form);
    if (!check.Passed()) {
        ShowPrompt(check.message, 2, 1, 0);
        if (check.focusAmount)
            m_editAmount.SetFocus();
        return;
    }
    // "00" is sent unless the customer confirms the risk question; cancelling it returns before
    // the password window and sends nothing.
    CString force = "00";
    if (wealth::RiskAboveCustomer(m_risk, CString(sessionInfo.riskLevel))) {
        if (ShowPrompt("您的风险等级低于当前产品的风险等级，要强制购买吗？", 3, 0, 0) != IDOK)
            return;
        force = "01";
    }
    CGLJYMMYZHDlg password(this);
    if (password.DoModal() != IDOK)
        return;
    // The checks above saw the untrimmed text; the request and the receipt use the trimmed amount,
    // with the request carrying it in hundredths (1000.00 is 100000 hundredths).
    amount.Trim();
    FinanceMagPkt::tagReq1003 req(m_code.Str(), SessionValues::WealthAccount(), SessionValues::WealthSettleAccount(),
                                  wealth::Hundredths(amount).Str(), side.Str(), DividendModeCode(m_dividendText).Str(),
                                  MaturityModeCode(m_maturityText).Str(), force.Str());
    FinanceMagPkt::tagRsp1003 rsp;
    tagRspHead head;
    // A nonzero TranRequest result means no answer came back; only a response that CheckRspCode
    // accepts goes on to the receipt.
    if (CTranHandler::TranRequest(head, &lcTranHandler, "B003", req, rsp) != 0) {
        ShowCommError("B003");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // Only the first six characters of the response time are formatted.
    const CString date = FormatDateTime(rsp.Date(), false), time = FormatTime(CString(rsp.Time()).Left(6));
    // m_lines is rebuilt from empty for each purchase and kept afterwards, so ReceiptLines returns
    // the last receipt's lines.
    m_lines.clear();
    m_lines.emplace_back("交易名称:", "理财新开单买入");
    m_lines.emplace_back("交易流水号:", CString(rsp.SerialNo()));
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    m_lines.emplace_back("用户名称:", CString(sessionInfo.customerName));
    m_lines.emplace_back("合作行机构号:", CString(SessionValues::PartnerBankNo()));
    m_lines.emplace_back("产品代码:", m_code);
    m_lines.emplace_back("产品名称:", m_fullName);
    m_lines.emplace_back("交易账号:", MaskAccountNo(CString(SessionValues::WealthSettleAccount())));
    m_lines.emplace_back("交易金额:", amount);
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    m_lines.emplace_back("购买协议号:", CString(rsp.AgreementNo()));
    m_lines.emplace_back("成立日:", m_start);
    m_lines.emplace_back("到期日:", m_maturity);
    // The grid and the choice are left as they are, so the same product can be bought again
    // without choosing it anew.
    m_receipt.Show(this, m_lines, "理财新开单买入", "理财新开单买入成功");
}

void CLCXKDMRDlg::OnFirstPage() { m_page = 1; LoadPage(); }
void CLCXKDMRDlg::OnPrevPage() { --m_page; LoadPage(); }
void CLCXKDMRDlg::OnNextPage() { ++m_page; LoadPage(); }
// Jumps to the page count reported by the last reload.
void CLCXKDMRDlg::OnLastPage() { m_page = m_pages; LoadPage(); }

void CLCXKDMRDlg::OnAmountKillFocus()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    m_editAmount.SetWindowText(FormatAmount2(amount));
}

LRESULT CLCXKDMRDlg::OnAmountChanged(WPARAM, LPARAM)
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // Runs for message WM_USER + 1 and writes the amount in words to IDC_LC_WORDS each time.
    SetDlgItemText(IDC_LC_WORDS, AmountInWords(amount));
    return 0;
}

LRESULT CLCXKDMRDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    // Forgetting the closed receipt lets a later purchase open a new one; the handler answers 1.
    m_receipt.Forget();
    return 1;
}

