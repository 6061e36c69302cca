/*
 * Drives the settlement-account balance page. OnInitDialog fills the business combo from
 * m_businesses and sets up a three-column grid. OnBusinessChanged and OnFirmChanged keep
 * m_strAccount and its masked label in step with the chosen business or custody firm, and Query
 * sends D002 for that account. Combo index i stands for m_businesses[i], and for custody the firm
 * combo's index stands for CustodyAccounts::At(i), so both combos must be filled in those orders.
 * Query needs a selected business, then a usable firm field, then the password window, and only
 * then sends the request.
 */
#include "CGLJSZHHYECHXDlg.h"

#include "CDataExchange.h"
#include "CGLJYMMYZHDlg.h"
#include "CListBaseDlg.h"
#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "GridSkin.h"
#include "ManageHandler.h"
#include "ManageRecords.h"
#include "ManageResource.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "TextFormat.h"

static_assert(CGLJSZHHYECHXDlg::IDD == IDD_GL_BALANCE);

BEGIN_MESSAGE_MAP(CGLJSZHHYECHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(IDC_GL_QUERY, &CGLJSZHHYECHXDlg::OnQuery)
    ON_CBN_SELCHANGE(IDC_GL_BUSINESS, &CGLJSZHHYECHXDlg::OnBusinessChanged)
    ON_CBN_SELCHANGE(IDC_GL_FIRM, &CGLJSZHHYECHXDlg::OnFirmChanged)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CGLJSZHHYECHXDlg::OnPaging)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CGLJSZHHYECHXDlg::OnPaging)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CGLJSZHHYECHXDlg::OnPaging)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CGLJSZHHYECHXDlg::OnPaging)
END_MESSAGE_MAP()

CGLJSZHHYECHXDlg::CGLJSZHHYECHXDlg() = default;

CGLJSZHHYECHXDlg::~CGLJSZHHYECHXDlg() = default;

void CGLJSZHHYECHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GL_BUSINESS, m_cbBusiness);
    DDX_Control(pDX, IDC_GL_FIRM, m_cbFirm);
    DDX_Control(pDX, IDC_GL_QUERY, m_btnQuery);
    DDX_Control(pDX, IDC_GL_ACCOUNT, m_lblAccount);
    DDX_Control(pDX, IDC_GL_BALANCE_GRID, m_grid);
}

BOOL CGLJSZHHYECHXDlg::OnInitDialog()
{
    // This is set before the base initialisation runs, so m_pList already points at the grid when
    // CQueryBaseDlg::OnInitDialog is entered.
    m_pList = &m_grid;
    SetPagingBarShown(false);
    CQueryBaseDlg::OnInitDialog();
    m_businesses = ManageForms::BalanceBusinesses(sessionInfo);
    for (const ManageForms::BalanceBusiness& b : m_businesses)
        m_cbBusiness.AddString(b.name);
    // Nothing is selected at the start, so SelectedBusiness returns nullptr and a query is refused
    // with a prompt until the customer picks a business.
    m_cbBusiness.SetCurSel(-1);
    m_cbFirm.ShowWindow(SW_HIDE);
    if (CWnd* caption = GetDlgItem(IDC_GL_FIRM_LABEL))
        caption->ShowWindow(SW_HIDE);
    m_strAccount.Empty();
    // The label shows the mask of an empty account until a business is chosen.
    ShowAccount(CString());
    m_grid.InsertColumn(0, "可用余额", LVCFMT_RIGHT, 200);
    m_grid.InsertColumn(1, "币种", LVCFMT_LEFT, 200);
    // The three widths add up to 1132 pixels across the grid.
    m_grid.InsertColumn(2, "钞汇标志", LVCFMT_LEFT, 732);
    SkinQueryButton(m_btnQuery);
    InitGridSkin(m_grid, 21, 25);
    // All balance rows arrive in one reply, so every paging control stays hidden.
    ShowPagingControls(false, false, false, false, false, false, false);
    return TRUE;
}

const ManageForms::BalanceBusiness* CGLJSZHHYECHXDlg::SelectedBusiness()
{
    const int sel = m_cbBusiness.GetCurSel();
    // This covers -1 (no selection) and any index past the vector; for example, with 3 businesses
    // a selection of 3 returns nullptr.
    if (sel < 0 || static_cast<std::size_t>(sel) >= m_businesses.size())
        return nullptr;
    // The pointer is into m_businesses and stays valid while that vector is not reassigned, which
    // only OnInitDialog does.
    return &m_businesses[static_cast<std::size_t>(sel)];
}

const CustodyAccount* CGLJSZHHYECHXDlg::SelectedFirm()
{
    // This relies on the firm combo listing firms in CustodyAccounts order, which is how
    // OnBusinessChanged fills it.
    return CustodyAccounts::At(m_cbFirm.GetCurSel());
}

void CGLJSZHHYECHXDlg::ShowAccount(const CString& account)
{
    // Only the masked copy is displayed; m_strAccount keeps the full number that D002 sends.
    m_strAccountShown = MaskAccountNo(account);
    m_lblAccount.SetWindowText(m_strAccountShown);
    m_lblAccount.RedrawWindow();
}

void CGLJSZHHYECHXDlg::OnBusinessChanged()
{
    const ManageForms::BalanceBusiness* business = SelectedBusiness();
    if (business == nullptr)
        return;
    CWnd* caption = GetDlgItem(IDC_GL_FIRM_LABEL);
    // Any business other than custody has its own account, so the firm choice is hidden.
    if (business->name != "三方存管") {
        m_cbFirm.ShowWindow(SW_HIDE);
        if (caption)
            caption->ShowWindow(SW_HIDE);
        m_strAccount = business->account;
    } else {
        m_cbFirm.ShowWindow(SW_SHOW);
        if (caption)
            caption->ShowWindow(SW_SHOW);
        // The combo is refilled on each custody selection so that it matches the current custody
        // list, and the first firm is preselected. With an empty list the account becomes empty.
        m_cbFirm.ResetContent();
        for (int i = 0; i < CustodyAccounts::Count(); ++i)
            m_cbFirm.AddString(CustodyAccounts::At(i)->FirmName.c_str());
        m_cbFirm.SetCurSel(0);
        const CustodyAccount* first = CustodyAccounts::At(0);
        m_strAccount = first ? first->BankAccount.c_str() : "";
    }
    ShowAccount(m_strAccount);
}

void CGLJSZHHYECHXDlg::OnFirmChanged()
{
    // If no firm resolves, m_strAccount keeps its previous value and is shown again.
    if (const CustodyAccount* firm = SelectedFirm())
        m_strAccount = firm->BankAccount.c_str();
    ShowAccount(m_strAccount);
}

bool CGLJSZHHYECHXDlg::CheckBusiness()
{
    if (SelectedBusiness() != nullptr)
        return true;
    ShowPrompt("业务类别选择不能为空", CPromptDlg::kIconError, 1, 0);
    m_cbBusiness.SetFocus();
    return false;
}

void CGLJSZHHYECHXDlg::Query()
{
    if (!CheckBusiness())
        return;
    // CheckBusiness has just confirmed a selection, so the pointer is non-null here; a copy is
    // used for the rest of the query.
    const ManageForms::BalanceBusiness business = *SelectedBusiness();
    // The custody firm's fields are checked before the trading password is
    // asked for: a query that cannot be sent must not cost the customer a
    // password entry.
    std::string firmField;
    // The business's own currency is used unless custody replaces it with the firm's linked
    // currency.
    CString currency = business.currency;
    if (business.name == "三方存管") {
        const CustodyAccount* firm = SelectedFirm();
        if (firm == nullptr)
            return;
        CString refusal;
        if (!ManageForms::CustodyFirmField(*firm, firmField, refusal)) {
            // Emptying the grid keeps earlier balances from standing next to the refusal message.
            m_grid.DeleteAllItems();
            ShowPrompt(refusal, CPromptDlg::kIconError, 1, 0);
            return;
        }
        currency = firm->LinkCurrency.c_str();
    }
    {
        // The block ends the password window before the request is built.
        CGLJYMMYZHDlg check(this, ManageHandler());
        if (check.DoModal() != IDOK)
            return;
    }
    // The grid is emptied only after the password is accepted, so a cancelled password leaves the
    // earlier rows in place.
    m_grid.DeleteAllItems();

    ManagePkt::tagReq1002 req(std::string(m_strAccount.GetString()), firmField, std::string(currency.GetString()));
    ManagePkt::tagRsp1002 rsp;
    tagRspHead rspHead;
    // A nonzero result means no usable reply; nothing is shown in the grid.
    if (CTranHandler::TranRequest(rspHead, ManageHandler(), "D002", req, rsp) != 0) {
        ShowCommError("D002");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true))
        return;
    // Rows appear in the order BalanceRows returns them: the balance in column 0, the currency in
    // column 1 and the cash/remittance flag in column 2.
    int row = 0;
    for (const ManageForms::BalanceRow& r : ManageForms::BalanceRows(rsp)) {
        m_grid.InsertItem(row, r.balance);
        m_grid.SetItemText(row, 1, r.currency);
        m_grid.SetItemText(row, 2, r.cashRemit);
        ++row;
    }
}

void CGLJSZHHYECHXDlg::OnQuery()
{
    Query();
}

void CGLJSZHHYECHXDlg::OnPaging()
{
}
