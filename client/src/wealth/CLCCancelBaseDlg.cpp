/*
 * Lists the wealth account's pending purchase or redemption orders and cancels the one the user
 * picks. One class serves both, with m_kind choosing codes, keys, row layouts and texts. Refresh
 * queries a page, clears any choice and rebuilds the grid. Grid clicks and selection changes call
 * ChooseRow or ClearChoice, which keep the chosen serial, kind and display texts in step with the
 * five value labels. OnCancelOrder needs a choice, an IDOK from the password window and a passing
 * response check before it reloads page 1 and builds the receipt lines.
 */
#include "CLCCancelBaseDlg.h"

#include "CDataExchange.h"

#include "CGLJYMMYZHDlg.h"
#include "CPromptDlg.h"
#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "LCTranHandler.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"

namespace {
// The two tables pair by index: caption i labels value i.
constexpr UINT kCaptionIds[5] = {IDC_LC_CAP1, IDC_LC_CAP3, IDC_LC_CAP5, IDC_LC_CAP7, IDC_LC_CAP9};
constexpr UINT kValueIds[5] = {IDC_LC_ORDER_NAME, IDC_LC_ORDER_CODE, IDC_LC_ORDER_START, IDC_LC_ORDER_END,
                               IDC_LC_ORDER_AMOUNT};
} // namespace

BEGIN_MESSAGE_MAP(CLCCancelBaseDlg, CTradeBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_LC_GRID, &CLCCancelBaseDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LC_GRID, &CLCCancelBaseDlg::OnGridItemChanged)
    ON_BN_CLICKED(IDC_LC_CANCEL_BUY, &CLCCancelBaseDlg::OnCancelOrder)
    ON_BN_CLICKED(IDC_LC_CANCEL_REDEEM, &CLCCancelBaseDlg::OnCancelOrder)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCCancelBaseDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCCancelBaseDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCCancelBaseDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCCancelBaseDlg::OnLastPage)
    ON_MESSAGE(WM_USER + 2, &CLCCancelBaseDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CLCCancelBaseDlg::CLCCancelBaseDlg(const Kind& kind) : CTradeBaseDlg(kind.templateId), m_kind(kind) {}

void CLCCancelBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    // The cancel button is bound through the id in Kind, because the two templates use different
    // ids.
    DDX_Control(pDX, m_kind.cancelButton, m_btnCancel);
    for (int i = 0; i < 5; ++i) {
        DDX_Control(pDX, kCaptionIds[i], m_captions[i]);
        DDX_Control(pDX, kValueIds[i], m_values[i]);
    }
}

void CLCCancelBaseDlg::GetMovableControls(std::vector<int>& ids)
{
    ids.push_back(static_cast<int>(m_kind.cancelButton));
}

BOOL CLCCancelBaseDlg::OnInitDialog()
{
    m_pList = &m_grid;
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText(m_kind.panelTitle);
    InitGridSkin(m_grid, 21, 25);
    SkinButton(m_btnCancel);
    for (CGuiLabel& l : m_captions) {
        l.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        l.Invalidate();
    }
    wealth::InsertCentredColumns(m_grid, {{"产品名称", 300}, {"产品代码", 100}, {"成立日", 100}, {"到期日", 100},
                                          {m_kind.amountColumn, 150}});
    m_page = 1;
    m_pages = 0;
    Refresh();
    return TRUE;
}

void CLCCancelBaseDlg::QueryOrders()
{
    FinanceMagPkt::tagReqOrders req(m_kind.purchase ? "906014" : "906015", m_page, SessionValues::WealthAccount(),
                                    SessionValues::WealthSettleAccount());
    // The row layout of the reply is chosen by kind, to match the request code above.
    FinanceMagPkt::tagPagedRsp rsp(m_kind.purchase ? FinanceMagPkt::tagRsp1014::kRow : FinanceMagPkt::tagRsp1015::kRow);
    wealth::QueryListPage(m_kind.listKey, req, rsp, m_page, m_pages, m_rows);
}

void CLCCancelBaseDlg::Refresh()
{
    QueryOrders();
    std::vector<wealth::RowTexts> texts;
    for (const std::string& row : m_rows)
        texts.push_back(m_kind.purchase ? wealth::PurchaseOrderTexts(row) : wealth::RedeemOrderTexts(row));
    // The choice is cleared before the grid is refilled, so a serial taken from the old rows
    // cannot outlive the reload.
    ClearChoice();
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCCancelBaseDlg::ClearChoice()
{
    m_chosen = false;
    m_serial.clear();
    m_orderKind.clear();
    for (CGuiLabel& v : m_values) {
        v.SetWindowText("");
        v.Invalidate();
    }
}

void CLCCancelBaseDlg::ChooseRow(int row)
{
    // The index is checked against both m_rows and the grid, because the serial comes from m_rows
    // while the names and labels come from grid texts.
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || row >= m_grid.GetItemCount()) {
        ClearChoice();
        return;
    }
    m_grid.SetHotItem(row);
    const std::string& r = m_rows[static_cast<std::size_t>(row)];
    // Characters 0 to 13 of the raw row are the serial number and characters 14 and 15 are the
    // order kind; both go into the cancel request.
    m_serial = FinanceMagPkt::RowField(r, 0, 14);
    m_orderKind = FinanceMagPkt::RowField(r, 14, 2);
    m_name = m_grid.GetItemText(row, 0);
    m_code = m_grid.GetItemText(row, 1);
    m_amount = m_grid.GetItemText(row, 4);
    m_chosen = true;
    for (int i = 0; i < 5; ++i) {
        static constexpr int kColumn[5] = {0, 1, 2, 3, 4};
        // The five labels show grid columns 0 to 4 in order: name, code, the two dates and the
        // amount.
        m_values[i].SetWindowText(m_grid.GetItemText(row, kColumn[i]));
        m_values[i].Invalidate();
    }
}

void CLCCancelBaseDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = wealth::GridRowOf(pNMHDR);
    if (row < 0)
        ClearChoice();
    else
        ChooseRow(row);
}

void CLCCancelBaseDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // A row losing its selection clears the choice only when no row is left selected, so a
    // deselection notice while another row stays selected keeps the choice.
    if ((nm->uNewState & LVIS_SELECTED) != 0)
        ChooseRow(nm->iItem);
    else if (m_grid.GetSelectedCount() == 0)
        ClearChoice();
}

void CLCCancelBaseDlg::OnCancelOrder()
{
    // The request needs both a grid selection and a recorded choice; if either is missing, the
    // no-selection prompt is shown and nothing is sent.
    if (m_grid.GetSelectedCount() == 0 || !m_chosen) {
        ShowPrompt(m_kind.noSelection, 2, 1, 0);
        return;
    }
    CGLJYMMYZHDlg password(this);
    // Any result other than IDOK from the password window stops before anything is sent.
    if (password.DoModal() != IDOK)
        return;
    FinanceMagPkt::tagReqCancel req(m_kind.cancelTradeCode, m_serial, m_orderKind, SessionValues::WealthAccount());
    FinanceMagPkt::tagFmRsp rsp(m_kind.purchase ? FinanceMagPkt::tagRsp1006::kSize : FinanceMagPkt::tagRsp1007::kSize);
    tagRspHead head;
    // A nonzero result means the exchange did not complete, and it is reported under the cancel
    // key.
    if (CTranHandler::TranRequest(head, &lcTranHandler, m_kind.cancelKey, req, rsp) != 0) {
        ShowCommError(m_kind.cancelKey);
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The chosen order's texts are copied before the reload, so the receipt is built from the
    // order that was cancelled.
    const CString name = m_name, code = m_code, amount = m_amount;
    m_page = 1;
    m_pages = 1;
    Refresh();
    // Only the first six characters of the reply's time are passed to FormatTime.
    const CString date = FormatDateTime(rsp.Date(), false), time = FormatTime(CString(rsp.Time()).Left(6));
    m_lines.clear();
    m_lines.emplace_back("交易名称:", m_kind.receiptTitle);
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    m_lines.emplace_back("用户名称:", CString(sessionInfo.customerName));
    m_lines.emplace_back("合作行机构号:", CString(SessionValues::PartnerBankNo()));
    m_lines.emplace_back("产品代码:", code);
    m_lines.emplace_back("产品名称:", name);
    m_lines.emplace_back(m_kind.amountLabel, amount);
    m_lines.emplace_back("交易日期:", date);
    m_lines.emplace_back("交易时间:", time);
    // The receipt gets the lines, the title, and the title followed by 成功 as its heading.
    m_receipt.Show(this, m_lines, m_kind.receiptTitle, CString(m_kind.receiptTitle) + "成功");
}

void CLCCancelBaseDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCCancelBaseDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCCancelBaseDlg::OnNextPage() { ++m_page; Refresh(); }
void CLCCancelBaseDlg::OnLastPage() { m_page = m_pages; Refresh(); }

// Mapped to WM_USER + 2. It calls Forget on m_receipt, whose window Receipt() reports through
// Current(), and returns 1.
LRESULT CLCCancelBaseDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}

