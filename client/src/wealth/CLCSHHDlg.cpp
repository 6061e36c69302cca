/*
 * Redeems wealth-management holdings. Refresh lists the redeemable holdings with B009 page by page
 * and clears any current choice. A click, or a change of grid selection, calls ChooseRow.
 * ChooseRow reads the row's fields, loads the product detail and shows the name, balance and unit.
 * OnRedeem checks RedeemGuard and CheckRedeem, asks for the trading password and sends B005. On
 * success it reloads page 1, records the redemption in the guard and shows a receipt. The
 * chosen-row members are shared by ChooseRow, OnRedeem and the receipt.
 */
#include "CLCSHHDlg.h"

#include "CDataExchange.h"

#include "CGLJYMMYZHDlg.h"
#include "CPromptDlg.h"
#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "LCTranHandler.h"
#include "MoneyFormat.h"
#include "RedeemGuard.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"
#include "WealthAmounts.h"
#include "WealthChecks.h"

BEGIN_MESSAGE_MAP(CLCSHHDlg, CTradeBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_LC_GRID, &CLCSHHDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LC_GRID, &CLCSHHDlg::OnGridItemChanged)
    ON_BN_CLICKED(IDC_LC_REDEEM, &CLCSHHDlg::OnRedeem)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCSHHDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCSHHDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCSHHDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCSHHDlg::OnLastPage)
    ON_EN_KILLFOCUS(IDC_LC_AMOUNT, &CLCSHHDlg::OnAmountKillFocus)
    ON_MESSAGE(WM_USER + 1, &CLCSHHDlg::OnAmountChanged)
    ON_MESSAGE(WM_USER + 2, &CLCSHHDlg::OnReceiptClosed)
END_MESSAGE_MAP()

namespace {
// The order matches m_captions, so entry i is bound to m_captions[i].
constexpr UINT kCaptionIds[5] = {IDC_LC_CAP1, IDC_LC_CAP2, IDC_LC_CAP3, IDC_LC_CAP4, IDC_LC_CAP5};
}

void CLCSHHDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    DDX_Control(pDX, IDC_LC_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_LC_REDEEM, m_btnRedeem);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kCaptionIds[i], m_captions[i]);
}

void CLCSHHDlg::GetMovableControls(std::vector<int>& ids)
{
    for (int id : {1170, 1171, 1369, 1370, 1076, 1157, 1187, 1267, 1247})
        ids.push_back(id);
}

BOOL CLCSHHDlg::OnInitDialog()
{
    m_pList = &m_grid;
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("理财赎回");
    InitGridSkin(m_grid, 21, 25);
    SkinButton(m_btnRedeem);
    for (CGuiLabel& l : m_captions) {
        l.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        l.Invalidate();
    }
    // The amount edit is set up before the first Refresh fills the grid.
    m_editAmount.SetRmb(10);
    wealth::InsertCentredColumns(m_grid, {{"产品名称", 300}, {"产品代码", 80}, {"成立日", 80}, {"到期日", 80},
                                          {"认购金额", 150}, {"理财账号", 120}, {"单号", 80}});
    m_page = 1;
    m_pages = 0;
    Refresh();
    return TRUE;
}

void CLCSHHDlg::QueryHoldings()
{
    FinanceMagPkt::tagReq1009 req(m_page, SessionValues::WealthAccount(), SessionValues::WealthSettleAccount(),
                                  FinanceMagPkt::tagReq1009::kRedeemKind);
    FinanceMagPkt::tagRsp1009 rsp;
    wealth::QueryListPage("B009", req, rsp, m_page, m_pages, m_rows);
}

void CLCSHHDlg::Refresh()
{
    QueryHoldings();
    std::vector<wealth::RowTexts> texts;
    for (const std::string& row : m_rows)
        texts.push_back(wealth::RedeemHoldingTexts(row));
    // The grid rows are replaced here, so an old choice would point at a different record;
    // m_chosen and the click tracker are reset.
    m_chosen = false;
    m_clicks.Reset();
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCSHHDlg::ChooseRow(int row)
{
    m_chosen = false;
    // An out-of-range row leaves m_chosen false, so OnRedeem will refuse to redeem without a
    // chosen row.
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_grid.SetHotItem(row);
    const std::string& r = m_rows[static_cast<std::size_t>(row)];
    // The product code is the 10 characters starting at offset 19 of the raw row.
    const CString code = FinanceMagPkt::RowField(r, 19, 10);
    m_code = code;
    // Column 3 of the grid is the 到期日 text that the receipt shows.
    m_maturity = m_grid.GetItemText(row, 3);
    // If the detail query fails, m_code and m_maturity already hold the new row but m_chosen stays
    // false.
    if (!lcTranHandler.QueryProductDetail(code.Str()))
        return;
    const auto& detail = lcTranHandler.ProductDetail();
    // Customer type "01" reads the unit from offset 578 and any other type from offset 648, 6
    // characters each; an empty field leaves m_unit empty.
    const CString unit = sessionInfo.customerType == "01" ? detail.BodyField(578, 6) : detail.BodyField(648, 6);
    m_unit = unit.IsEmpty() ? CString() : CString(std::to_string(wealth::WholeUnits(unit)));
    m_holdingAccount = FinanceMagPkt::RowField(r, 0, 14);
    m_orderNo = FinanceMagPkt::RowField(r, 14, 4);
    m_balance = wealth::ScaledText(FinanceMagPkt::RowField(r, 229, 15));
    m_name = FinanceMagPkt::RowField(r, 29, 200);
    // m_chosen is set only once every field of the row has been filled.
    m_chosen = true;
    SetDlgItemText(IDC_LC_FULL_NAME, m_name);
    SetDlgItemText(IDC_LC_BALANCE, m_balance);
    SetDlgItemText(IDC_LC_INCREMENT, m_unit);
}

void CLCSHHDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = wealth::GridRowOf(pNMHDR);
    // A negative row means the click missed every row; m_clicks decides whether the click should
    // choose the row again.
    if (row >= 0 && m_clicks.LookUpOnClick(row))
        ChooseRow(row);
}

void CLCSHHDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Gaining selection chooses the row. Losing it clears the choice only when no row is selected,
    // so moving from one row to another keeps the new choice.
    if ((nm->uNewState & LVIS_SELECTED) != 0) {
        m_clicks.Selected(nm->iItem);
        ChooseRow(nm->iItem);
    } else if (m_grid.GetSelectedCount() == 0) {
        m_chosen = false;
        m_clicks.Reset();
    }
}

void CLCSHHDlg::OnRedeem()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // The same tick value is used for the guard check and for Record, so both refer to one moment.
    const std::uint32_t start = static_cast<std::uint32_t>(GetTickCount());
    if (wealth::RedeemGuard::Instance().Blocks(start, m_code.Str())) {
        ShowPrompt(wealth::RedeemGuard::kMessage, 2, 1, 0);
        return;
    }
    const wealth::CheckResult check =
        wealth::CheckRedeem({m_chosen && m_grid.GetSelectedCount() > 0, amount, m_balance, m_unit});
    if (!check.Passed()) {
        ShowPrompt(check.message, 2, 1, 0);
        if (check.focusAmount)
            m_editAmount.SetFocus();
        return;
    }
    CGLJYMMYZHDlg password(this);
    // Closing the password dialog any way other than OK sends nothing.
    if (password.DoModal() != IDOK)
        return;
    // Trimming happens after the check and before converting the amount for the request.
    amount.Trim();
    FinanceMagPkt::tagReq1005 req(m_code.Str(), m_holdingAccount.Str(), m_name.Str(),
                                  wealth::Hundredths(m_balance).Str(), wealth::Hundredths(amount).Str(),
                                  m_orderNo.Str());
    FinanceMagPkt::tagRsp1005 rsp;
    tagRspHead head;
    // A nonzero result means B005 was not sent through; nothing is recorded in the guard.
    if (CTranHandler::TranRequest(head, &lcTranHandler, "B005", req, rsp) != 0) {
        ShowCommError("B005");
        return;
    }
    // A refused redemption keeps the list and the choice as they were.
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // Refresh clears m_chosen but not m_code, m_name or m_maturity, so the receipt below still
    // shows the product that was redeemed.
    m_page = 1;
    m_pages = 1;
    Refresh();
    // Only a successful redemption is recorded, so refused or unsent attempts do not block a later
    // one.
    wealth::RedeemGuard::Instance().Record(start, m_code.Str());
    // Only the first six characters of the reply's time are formatted.
    const CString date = FormatDateTime(rsp.Date(), false), time = FormatTime(CString(rsp.Time()).Left(6));
    m_lines.clear();
    m_lines.emplace_back("交易名称:", "理财赎回");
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
    m_lines.emplace_back("到期日:", m_maturity);
    // m_lines stays a member while the receipt is open; OnReceiptClosed tells m_receipt to forget
    // it.
    m_receipt.Show(this, m_lines, "理财赎回", "理财赎回成功");
}

void CLCSHHDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCSHHDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCSHHDlg::OnNextPage() { ++m_page; Refresh(); }
void CLCSHHDlg::OnLastPage() { m_page = m_pages; Refresh(); }

void CLCSHHDlg::OnAmountKillFocus()
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // On leaving the edit, the amount is rewritten in FormatAmount2's form.
    m_editAmount.SetWindowText(FormatAmount2(amount));
}

LRESULT CLCSHHDlg::OnAmountChanged(WPARAM, LPARAM)
{
    CString amount;
    m_editAmount.GetWindowText(amount);
    // Each change notice refreshes the amount in words from the current edit text.
    SetDlgItemText(IDC_LC_WORDS, AmountInWords(amount));
    return 0;
}

LRESULT CLCSHHDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    // Called on WM_USER + 2 when the receipt closes; it returns 1.
    m_receipt.Forget();
    return 1;
}

