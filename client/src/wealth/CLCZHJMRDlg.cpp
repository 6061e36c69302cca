/*
 * Lets the customer add money to an existing holding. Refresh asks LoadHoldings for a page of B009
 * rows, turns them into grid texts and resets the choice. ChooseRow reads the holding's own fields
 * from its row, fetches the product detail for the increment, and looks up the settlement balance
 * for the holding's currency and side. OnBuy checks the form, asks for the trading password, sends
 * B004, reloads the page, and builds the receipt from the values ChooseRow stored.
 */
#include "CLCZHJMRDlg.h"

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

BEGIN_MESSAGE_MAP(CLCZHJMRDlg, CTradeBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_LC_GRID, &CLCZHJMRDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LC_GRID, &CLCZHJMRDlg::OnGridItemChanged)
    ON_BN_CLICKED(IDC_LC_BUY, &CLCZHJMRDlg::OnBuy)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCZHJMRDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCZHJMRDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCZHJMRDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCZHJMRDlg::OnLastPage)
    ON_EN_KILLFOCUS(IDC_LC_AMOUNT, &CLCZHJMRDlg::OnAmountKillFocus)
    ON_MESSAGE(WM_USER + 1, &CLCZHJMRDlg::OnAmountChanged)
    ON_MESSAGE(WM_USER + 2, &CLCZHJMRDlg::OnReceiptClosed)
END_MESSAGE_MAP()

namespace {
// Five caption labels, bound by index to m_captions and right-aligned in OnInitDialog.
constexpr UINT kCaptionIds[5] = {IDC_LC_CAP1, IDC_LC_CAP2, IDC_LC_CAP3, IDC_LC_CAP4, IDC_LC_CAP_WORDS};
}

void CLCZHJMRDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    DDX_Control(pDX, IDC_LC_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_LC_BUY, m_btnBuy);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kCaptionIds[i], m_captions[i]);
}

void CLCZHJMRDlg::GetMovableControls(std::vector<int>& ids)
{
    for (int id : {1170, 1171, 1369, 1370, 1076, 1157, 1187, 1267, 1260})
        ids.push_back(id);
}

BOOL CLCZHJMRDlg::OnInitDialog()
{
    m_pList = &m_grid;
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("追加买入");
    InitGridSkin(m_grid, 21, 25);
    SkinButton(m_btnBuy);
    for (CGuiLabel& l : m_captions) {
        l.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        l.Invalidate();
    }
    m_editAmount.SetRmb(10);
    wealth::InsertCentredColumns(m_grid, {{"产品名称", 250}, {"产品代码", 80}, {"成立日", 80}, {"到期日", 80},
                                          {"已认购金额(元)", 120}, {"预期年化收益率(%)", 120}, {"收益附加说明", 250}});
    m_page = 1;
    m_pages = 0;
    // Refresh loads page 1 only after the columns exist.
    Refresh();
    return TRUE;
}

void CLCZHJMRDlg::LoadHoldings()
{
    // The request carries the current m_page; QueryListPage is handed m_page, m_pages and m_rows
    // to fill from the answer.
    FinanceMagPkt::tagReq1009 req(m_page, SessionValues::WealthAccount(), SessionValues::WealthSettleAccount(),
                                  FinanceMagPkt::tagReq1009::kAddKind);
    FinanceMagPkt::tagRsp1009 rsp;
    wealth::QueryListPage("B009", req, rsp, m_page, m_pages, m_rows);
}

void CLCZHJMRDlg::Refresh()
{
    LoadHoldings();
    std::vector<wealth::RowTexts> texts;
    for (const std::string& row : m_rows)
        texts.push_back(wealth::AddHoldingTexts(row));
    // Row positions refer to the new m_rows, so the choice and the click tracking are dropped on
    // each reload.
    m_chosen = false;
    m_clicks.Reset();
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCZHJMRDlg::ChooseRow(int row)
{
    // Cleared first, so an out-of-range row or a failed detail query leaves no holding chosen.
    m_chosen = false;
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_grid.SetHotItem(row);
    const std::string& r = m_rows[static_cast<std::size_t>(row)];
    // Code and name are stored, and the name is shown, before the detail query, so they change
    // even if that query fails while m_chosen stays false.
    m_code = FinanceMagPkt::RowField(r, 19, 10);
    m_name = FinanceMagPkt::RowField(r, 29, 200);
    // The dates come from the grid's 成立日 and 到期日 columns as displayed, and are what the receipt
    // prints.
    m_start = m_grid.GetItemText(row, 2);
    m_maturity = m_grid.GetItemText(row, 3);
    SetDlgItemText(IDC_LC_FULL_NAME, m_name);
    if (!lcTranHandler.QueryProductDetail(m_code.Str()))
        return;
    const auto& detail = lcTranHandler.ProductDetail();
    // Customer type "01" takes the individual increment; every other type, "00" included, takes
    // the corporate one.
    m_increment = wealth::UnitsText(sessionInfo.customerType == "01" ? detail.BodyField(578, 6)
                                                                     : detail.BodyField(648, 6));
    m_holdingAccount = FinanceMagPkt::RowField(r, 0, 14);
    m_orderNo = FinanceMagPkt::RowField(r, 14, 4);
    m_holdingField = FinanceMagPkt::RowField(r, 418, 20);
    const CString currency = CurrencyName(FinanceMagPkt::RowField(r, 244, 3));
    const CString side = CashRemitName(FinanceMagPkt::RowField(r, 247, 1));
    LCQuerySettlementBalances(currency);
    // The balance is the one matching the holding's side in the holding's currency; when none is
    // found m_balance stays empty.
    const CString balance = LCFindSettlementBalance(side);
    m_balance = balance.IsEmpty() ? CString() : wealth::ScaledText(balance);
    m_chosen = true;
    SetDlgItemText(IDC_LC_BALANCE, m_balance);
    SetDlgItemText(IDC_LC_INCREMENT, m_increment);
}

void CLCZHJMRDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = wealth::GridRowOf(pNMHDR);
    // Clicks outside the rows are ignored here, so an earlier choice survives them.
    if (row >= 0 && m_clicks.LookUpOnClick(row))
        ChooseRow(row);
}

void CLCZHJMRDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // A selected row is recorded in m_clicks and chosen; losing selection drops the choice only
    // when no row is left selected.
    if ((nm->uNewState & LVIS_SELECTED) != 0) {
        m_clicks.Selected(nm->iItem);
        ChooseRow(nm->iItem);
    } else if (m_grid.GetSelectedCount() == 0) {
        m_chosen = false;
        m_clicks.Reset();
    }
}

void CLCZHJMRDlg::OnBuy()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // Passes whether a holding is chosen (ChooseRow finished and a row is still selected), the
    // amount, the balance and the increment.
    const wealth::CheckResult check =
        wealth::CheckAdditional({m_chosen && m_grid.GetSelectedCount() > 0, amount, m_balance, m_increment});
    if (!check.Passed()) {
        ShowPrompt(check.message, 2, 1, 0);
        if (check.focusAmount)
            m_editAmount.SetFocus();
        return;
    }
    CGLJYMMYZHDlg password(this);
    if (password.DoModal() != IDOK)
        return;
    // The checks ran on the untrimmed text; the request and the receipt use the trimmed amount,
    // with the request carrying it in hundredths.
    amount.Trim();
    FinanceMagPkt::tagReq1004 req(m_holdingAccount.Str(), m_orderNo.Str(), wealth::Hundredths(amount).Str(),
                                  m_holdingField.Str(), m_code.Str());
    FinanceMagPkt::tagRsp1004 rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &lcTranHandler, "B004", req, rsp) != 0) {
        ShowCommError("B004");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // Refresh drops the choice and reloads the page but leaves m_code, m_name, m_start and
    // m_maturity, which the receipt below still reads; another purchase needs a new choice.
    Refresh();
    // Only the first six characters of the response time are formatted.
    const CString date = FormatDateTime(rsp.Date(), false), time = FormatTime(CString(rsp.Time()).Left(6));
    m_lines.clear();
    m_lines.emplace_back("交易名称:", "理财追加买入");
    m_lines.emplace_back("交易流水号:", CString(rsp.SerialNo()));
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    m_lines.emplace_back("用户名称:", CString(sessionInfo.customerName));
    m_lines.emplace_back("合作行机构号:", CString(SessionValues::PartnerBankNo()));
    m_lines.emplace_back("产品代码:", m_code);
    m_lines.emplace_back("产品名称:", m_name);
    m_lines.emplace_back("交易账号:", MaskAccountNo(CString(SessionValues::WealthSettleAccount())));
    m_lines.emplace_back("交易金额:", amount);
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    m_lines.emplace_back("购买协议号:", CString(rsp.AgreementNo()));
    m_lines.emplace_back("成立日:", m_start);
    m_lines.emplace_back("到期日:", m_maturity);
    // m_lines stays after the receipt is shown, so ReceiptLines returns the last receipt's lines.
    m_receipt.Show(this, m_lines, "理财追加买入", "理财追加买入成功");
}

void CLCZHJMRDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCZHJMRDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCZHJMRDlg::OnNextPage() { ++m_page; Refresh(); }
void CLCZHJMRDlg::OnLastPage() { m_page = m_pages; Refresh(); }

void CLCZHJMRDlg::OnAmountKillFocus()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    m_editAmount.SetWindowText(FormatAmount2(amount));
}

LRESULT CLCZHJMRDlg::OnAmountChanged(WPARAM, LPARAM)
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // Handles WM_USER + 1 and shows the amount in words in IDC_LC_WORDS.
    SetDlgItemText(IDC_LC_WORDS, AmountInWords(amount));
    return 0;
}

LRESULT CLCZHJMRDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    // Forgetting the closed receipt lets a later purchase open a new one.
    m_receipt.Forget();
    return 1;
}

