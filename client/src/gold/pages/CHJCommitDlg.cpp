/*
 * Runs a modeless order entry window: the user picks a contract and an exchange type, sees price
 * limits, funds, storage and position, types a price and quantity, and sends an order after a
 * confirmation prompt. Customer data lives in the shared g_rsp1020, which OnRefresh requeries. The
 * fee answer m_rsp2040 is fetched once in OnInitDialog and then read by every maximum-quantity
 * calculation. Changing the contract rebuilds the exchange-type list. Changing the exchange type
 * sets a default price, and the price change in turn recomputes the maximum quantity. Closing only
 * hides the window, and ShowEntry resets and shows it again.
 */
#include "CHJCommitDlg.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GoldCustomerFunds.h"
#include "GoldOrderEntry.h"
#include "GoldTradeMessages.h"
#include "GoldUiFunctions.h"
#include "HJSessionInfo.h"
#include "ProfileFile.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "Services.h"
#include "SettingsFiles.h"

#include "CBaseDlg.h"
#include "CDataExchange.h"

#include "GoldTradeResource.h"

#include <ctime>
#include <cstdlib>

static_assert(CHJCommitDlg::IDD == IDD_HJ_ORDER_ENTRY);

using namespace goldentry;

namespace {

// These 25 ids are bound, in this order, to m_labels by DoDataExchange, so the array length must
// match m_labels. They cover both caption and value labels, and OnInitDialog right-aligns all of
// them.
const int kLabelIds[25] = {IDC_HJT_CONTRACT_LABEL, IDC_HJT_EXCHTYPE_LABEL, IDC_HJT_PRICE_LABEL,
                           IDC_HJT_QUANTITY_LABEL, IDC_HJT_UPPER_LABEL,    IDC_HJT_UPPER,
                           IDC_HJT_LOWER_LABEL,    IDC_HJT_LOWER,          IDC_HJT_ACCT_LABEL,
                           IDC_HJT_ACCT,           IDC_HJT_NAME_LABEL,     IDC_HJT_NAME,
                           IDC_HJT_SURPLUS_LABEL,  IDC_HJT_SURPLUS,        IDC_HJT_AFTER_LABEL,
                           IDC_HJT_AFTER,          IDC_HJT_CANUSE_LABEL,   IDC_HJT_CANUSE,
                           IDC_HJT_STORAGE_LABEL,  IDC_HJT_STORAGE,        IDC_HJT_POSITION_LABEL,
                           IDC_HJT_POSITION,       IDC_HJT_MAX_LABEL,      IDC_HJT_MAX,
                           IDC_HJT_MAX_UNIT};

const char* const kConnectFailed = "连接服务器失败！";

// FormatMoney is called with false here. The default-price path calls it with true and strips
// commas from the result.
std::string Money(const std::string& text)
{
    return CStringToStd(FormatMoney(text.c_str(), false));
}

// Returns ShowPrompt's result so OnCommit can compare it with IDOK. okOnly maps to style 1, and
// false maps to 0, which OnCommit uses for its confirmation.
int Prompt(const std::string& text, int icon, bool okOnly)
{
    return ShowPrompt(text.c_str(), icon, okOnly ? 1 : 0, 0);
}

} // namespace

// kMsgReloadContracts lets other windows ask for the contract list to be reread from the
// configuration.
BEGIN_MESSAGE_MAP(CHJCommitDlg, CPopupBaseDlg)
    ON_CBN_SELCHANGE(IDC_HJT_CONTRACT, &CHJCommitDlg::OnSelchangeContract)
    ON_CBN_SELCHANGE(IDC_HJT_EXCHTYPE, &CHJCommitDlg::OnSelchangeExchType)
    ON_EN_CHANGE(IDC_HJT_PRICE, &CHJCommitDlg::OnEnChangePrice)
    ON_BN_CLICKED(IDC_HJT_COMMIT, &CHJCommitDlg::OnCommit)
    ON_BN_CLICKED(IDC_HJT_REFRESH, &CHJCommitDlg::OnRefresh)
    ON_MESSAGE(goldtrade::kMsgReloadContracts, &CHJCommitDlg::OnReloadContracts)
END_MESSAGE_MAP()

CHJCommitDlg::CHJCommitDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) {}

void CHJCommitDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HJT_CONTRACT, m_cbContract);
    DDX_Control(pDX, IDC_HJT_EXCHTYPE, m_cbExchType);
    DDX_Control(pDX, IDC_HJT_PRICE, m_edPrice);
    DDX_Control(pDX, IDC_HJT_QUANTITY, m_edQuantity);
    for (int i = 0; i < 25; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    DDX_Control(pDX, IDC_HJT_COMMIT, m_btnCommit);
    DDX_Control(pDX, IDC_HJT_REFRESH, m_btnRefresh);
    DDX_Control(pDX, IDOK, m_btnClose);
}

// Background and centring are set before the base OnInitDialog runs. The contract list is loaded
// and its first item selected before the exchange types, limits and funds are filled in.
BOOL CHJCommitDlg::OnInitDialog()
{
    SetBackground(CBaseDlg::SkinFile("报单提交.bmp"));
    SetCentring(true);
    CPopupBaseDlg::OnInitDialog();
    for (CGuiLabel& label : m_labels)
        label.SetFormat(DT_RIGHT);
    SkinButton(m_btnCommit, "Btn2.bmp", "Btn.bmp");
    SkinButton(m_btnClose, "Btn2.bmp", "Btn.bmp");
    SkinButton(m_btnRefresh, "BtnRefresh2.bmp", "BtnRefresh.bmp");
    m_btnRefresh.SetWindowText("         刷新(R)");

    LoadContracts();
    // The price accepts at most 12 integer and 2 decimal digits; the quantity accepts integers of
    // up to 12 digits.
    m_edPrice.SetFilter("float");
    m_edPrice.m_nIntDigits = 12;
    m_edPrice.m_nDecDigits = 2;
    m_edQuantity.SetFilter("int");
    m_edQuantity.m_nIntDigits = 12;
    // Funds are shown here only when an account number is already known; OnRefresh below queries
    // and shows them in any case.
    if (!g_rsp1020.c_acct_no.empty())
        ShowCustomerFunds();
    m_cbContract.SetCurSel(0);
    OnSelchangeContract();
    QueryFares();
    OnRefresh();
    return TRUE;
}

// Escape is swallowed on both key down and key up, so it can never close the window.
BOOL CHJCommitDlg::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// OnOK and OnCancel hide the window instead of ending the dialog, so the object and its state
// survive for the next ShowEntry.
void CHJCommitDlg::OnOK()
{
    ShowWindow(SW_HIDE);
}

void CHJCommitDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

// Each reopening starts from the first contract with an empty quantity and freshly queried funds.
void CHJCommitDlg::ShowEntry()
{
    m_cbContract.SetCurSel(0);
    OnSelchangeContract();
    SetText(IDC_HJT_QUANTITY, "");
    OnRefresh();
    ShowWindow(SW_SHOW);
}

std::string CHJCommitDlg::Text(int id) const
{
    CString t;
    GetDlgItemText(id, t);
    return CStringToStd(t);
}

void CHJCommitDlg::SetText(int id, const std::string& text)
{
    SetDlgItemText(id, text.c_str());
}

// Returns an empty string when nothing is selected, for example when the configuration listed no
// contracts.
std::string CHJCommitDlg::SelectedContract() const
{
    const int sel = m_cbContract.GetCurSel();
    if (sel < 0)
        return {};
    CString t;
    m_cbContract.GetLBText(sel, t);
    return CStringToStd(t);
}

// Maps the visible description back to its code by a linear scan of the exchange-code table. The
// first row with an equal description wins, and the result is empty when nothing is selected or
// nothing matches.
std::string CHJCommitDlg::SelectedKey() const
{
    const int sel = m_cbExchType.GetCurSel();
    if (sel < 0)
        return {};
    CString t;
    m_cbExchType.GetLBText(sel, t);
    const std::string desc = CStringToStd(t);
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(kCodeExchCode))
        if (row.code_desc == desc)
            return row.code_id;
    return {};
}

bool CHJCommitDlg::SelectedProduct(ProdInfo& out) const
{
    // out is reset first, so callers that ignore the return value still get a default ProdInfo
    // when no contract is selected or it is unknown.
    out = ProdInfo();
    const std::string code = SelectedContract();
    return !code.empty() && theHJTranHandler.FindProduct(code, out);
}

void CHJCommitDlg::LoadContracts()
{
    m_cbContract.ResetContent();
    // A missing key yields an empty string, which ShownContracts turns into the list of codes to
    // show.
    const std::string value =
        mfc::CProfileFile::Lookup("info", "HJ.user_quotation", mfc::CProfileFile::LocalPathOf(GetConfigIniPath())).value_or("");
    for (const std::string& code : ShownContracts(value))
        m_cbContract.AddString(code.c_str());
}

LRESULT CHJCommitDlg::OnReloadContracts(WPARAM, LPARAM)
{
    LoadContracts();
    m_cbContract.SetCurSel(0);
    OnSelchangeContract();
    return 0;
}

// Rebuilds everything that depends on the contract. With no contract, only storage and position
// are cleared, and the limits, price and maximum keep their old text.
void CHJCommitDlg::OnSelchangeContract()
{
    m_cbExchType.ResetContent();
    const std::string code = SelectedContract();
    if (code.empty()) {
        SetText(IDC_HJT_STORAGE, "");
        SetText(IDC_HJT_POSITION, "");
        return;
    }
    ProdInfo product;
    SelectedProduct(product);
    const std::vector<CodeItem> rows = theHJTranHandler.GetCodeTable(kCodeExchCode);
    int first = 0, last = 0;
    // ExchTypeRange picks the half-open row range [first, last) for the product's market. Each row
    // is inserted at index 0, so the list shows them in reverse order; for example, first 2 and
    // last 5 lists rows 4, 3, 2. No exchange type is selected afterwards.
    ExchTypeRange(product.market_id, static_cast<int>(rows.size()), first, last);
    for (int i = first; i < last; ++i)
        m_cbExchType.InsertString(0, rows[static_cast<std::size_t>(i)].code_desc.c_str());
    ShowStorageAndPosition();
    tagQuotation q;
    if (theHJTranHandler.GetQuotation(code, q)) {
        SetText(IDC_HJT_UPPER, Money(q.highLimit));
        SetText(IDC_HJT_LOWER, Money(q.lowLimit));
    } else {
        SetText(IDC_HJT_UPPER, "");
        SetText(IDC_HJT_LOWER, "");
    }
    SetText(IDC_HJT_PRICE, "");
    SetText(IDC_HJT_MAX, "");
    // The quotation board gets a pointer to the local CString. This works because SendMessage
    // returns only after the receiver has handled the message.
    CWnd* board = m_pBoard ? m_pBoard : GetParent();
    if (board && ::IsWindow(board->m_hWnd)) {
        const CString text(code.c_str());
        board->SendMessage(goldtrade::kMsgSelectQuotation, reinterpret_cast<WPARAM>(&text), 0);
    }
    RedrawValueLabels();
}

void CHJCommitDlg::OnSelchangeExchType()
{
    const std::string key = SelectedKey();
    // Priceless keys disable and clear the price, so OnCommit sees priceEnabled false and sends an
    // empty price.
    if (IsPricelessKey(key)) {
        SetText(IDC_HJT_PRICE, "");
        m_edPrice.EnableWindow(FALSE);
    } else {
        m_edPrice.EnableWindow(TRUE);
        tagQuotation q;
        if (theHJTranHandler.GetQuotation(SelectedContract(), q)) {
            const std::string field = DefaultPriceField(key);
            // DefaultPriceField chooses ask1, bid1 or any other value, which falls back to the
            // last price.
            const std::string& raw = field == "ask1" ? q.ask1 : field == "bid1" ? q.bid1 : q.last;
            std::string price = CStringToStd(FormatMoney(raw.c_str(), true));
            std::string plain;
            // Thousands separators are removed before the text goes into the price edit; for
            // example, "1,234.50" becomes "1234.50".
            for (char c : price)
                if (c != ',')
                    plain += c;
            SetText(IDC_HJT_PRICE, plain);
        } else {
            SetText(IDC_HJT_PRICE, "");
        }
    }
    RedrawValueLabels();
}

void CHJCommitDlg::OnEnChangePrice()
{
    // Every price change, including the default price set above, recomputes the maximum. An
    // emptied price leaves the maximum text as it was.
    if (!Text(IDC_HJT_PRICE).empty())
        CalcMaxQuantity();
}

// Operation flag 1 for the session user. The answer stays in m_rsp2040 for CalcMaxQuantity. A
// nonzero TranRequest result is reported as a connection failure, and any return code other than
// "00000000" is reported as a refusal.
void CHJCommitDlg::QueryFares()
{
    tagReq2040 req;
    req.oper_flag = 1;
    req.acct_no = hjSessionInfo.UserId();
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &theHJTranHandler, "2040", req, m_rsp2040) != 0)
        Prompt(kConnectFailed, CPromptDlg::kIconError, true);
    else if (GetRspReturnCode(head) != "00000000")
        Prompt(RefusalText(GetRspReturnCode(head), m_rsp2040.rsp_msg), CPromptDlg::kIconError, true);
}

void CHJCommitDlg::OnRefresh()
{
    goldfunds::QueryCustomerInfo(g_rsp1020, true);
    ShowCustomerFunds();
    ShowStorageAndPosition();
    // This loop assumes the ids from IDC_HJT_ACCT to IDC_HJT_POSITION are consecutive; ids without
    // a control are skipped.
    for (int id = IDC_HJT_ACCT; id <= IDC_HJT_POSITION; ++id)
        if (CWnd* w = GetDlgItem(id))
            w->Invalidate();
    UpdateWindow();
}

void CHJCommitDlg::ShowCustomerFunds()
{
    const tagRsp1020& r = g_rsp1020;
    SetText(IDC_HJT_ACCT, r.c_acct_no);
    SetText(IDC_HJT_NAME, r.c_cust_abbr);
    char buf[64];
    // The after value is surplus plus usable balance, each read with atof, so non-numeric text
    // counts as 0; for example, "100.5" and "20" give "120.50".
    std::snprintf(buf, sizeof buf, "%.2f", std::atof(r.r_surplus.c_str()) + std::atof(r.f_can_use_bal.c_str()));
    SetText(IDC_HJT_AFTER, Money(buf));
    SetText(IDC_HJT_SURPLUS, Money(r.r_surplus));
    SetText(IDC_HJT_CANUSE, Money(r.f_can_use_bal));
}

void CHJCommitDlg::ShowStorageAndPosition()
{
    ProdInfo product;
    SelectedProduct(product);
    SetText(IDC_HJT_STORAGE, StorageText(g_rsp1020, product));
    SetText(IDC_HJT_POSITION, PositionText(g_rsp1020, product));
}

void CHJCommitDlg::CalcMaxQuantity()
{
    MaxQuantityInput in;
    in.contract = SelectedContract();
    SelectedProduct(in.product);
    in.key = SelectedKey();
    // An empty or non-numeric price reaches the calculation as 0.
    in.price = std::atof(Text(IDC_HJT_PRICE).c_str());
    in.customer = &g_rsp1020;
    in.fares = &m_rsp2040;
    SetText(IDC_HJT_MAX, std::to_string(goldentry::CalcMaxQuantity(in)));
    if (CWnd* w = GetDlgItem(IDC_HJT_MAX))
        w->Invalidate();
}

void CHJCommitDlg::RedrawValueLabels()
{
    // These are the value labels that contract and exchange-type changes rewrite, so they are
    // repainted at once.
    for (int id : {IDC_HJT_MAX, IDC_HJT_UPPER, IDC_HJT_LOWER, IDC_HJT_STORAGE, IDC_HJT_POSITION})
        if (CWnd* w = GetDlgItem(id))
            w->Invalidate();
    UpdateWindow();
}

void CHJCommitDlg::OnCommit()
{
    OrderInput in;
    in.contract = SelectedContract();
    // With no exchange type selected, exchTypeText stays empty and CheckOrderInput decides what to
    // do with it.
    if (m_cbExchType.GetCurSel() >= 0) {
        CString t;
        m_cbExchType.GetLBText(m_cbExchType.GetCurSel(), t);
        in.exchTypeText = CStringToStd(t);
    }
    in.priceEnabled = m_edPrice.IsWindowEnabled() != FALSE;
    in.price = Text(IDC_HJT_PRICE);
    in.quantity = Text(IDC_HJT_QUANTITY);
    const InputCheck check = CheckOrderInput(in);
    // On a refused input, focus goes to the price or quantity edit when the check names that
    // field; otherwise it stays where it is.
    if (!check.Ok()) {
        Prompt(check.message, CPromptDlg::kIconError, true);
        if (check.field == EInputField::Price)
            m_edPrice.SetFocus();
        else if (check.field == EInputField::Quantity)
            m_edQuantity.SetFocus();
        return;
    }
    const std::string question = "合约代码：" + in.contract + "\n" + "交易方向：" + in.exchTypeText + "\n" +
                                 "委托价格：" + in.price + "\n" + "委托数量：" + in.quantity + "\n" +
                                 "确定提交报单？\n";
    // Anything other than OK on the confirmation prompt cancels the order without sending it.
    if (Prompt(question, CPromptDlg::kIconWarning, false) != IDOK)
        return;

    // The exchange-type code serves both as the transaction code of the request and as an input to
    // FillOrderRequest.
    const std::string key = SelectedKey();
    const std::string user = hjSessionInfo.UserId();
    const auto now = mfc::GetServices().Now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // ms is the millisecond within the current second; for example, a time of 10:15:07.482 gives
    // tm_sec 7 and ms 482 for the client serial number.
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    tagReq4001 req;
    FillOrderRequest(req, key, user, MakeClientSerialNo(user, local.tm_sec, ms), in.contract,
                     in.priceEnabled ? in.price : std::string(), in.quantity);
    tagRsp4001 rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &theHJTranHandler, key, req, rsp) != 0) {
        Prompt(kConnectFailed, CPromptDlg::kIconError, true);
        return;
    }
    // A sent request with any return code other than "00000000" shows the refusal text and keeps
    // all inputs, so the user can correct them and resend.
    if (GetRspReturnCode(head) != "00000000") {
        ShowAnswerMessage(RefusalText(GetRspReturnCode(head), rsp.rsp_msg).c_str(), true);
        return;
    }
    Prompt("报单已发送！请稍后点击刷新按钮查看信息...！", CPromptDlg::kIconError, true);
    // After a successful send, the quantity, price and maximum are cleared so the same order is
    // not sent again by accident.
    SetText(IDC_HJT_QUANTITY, "");
    SetText(IDC_HJT_PRICE, "");
    SetText(IDC_HJT_MAX, "");
    if (CWnd* w = GetDlgItem(IDC_HJT_MAX))
        w->Invalidate();
}
