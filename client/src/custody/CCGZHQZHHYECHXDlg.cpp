/*
 * Runs the securities balance query page: OnQuery reads, checks and wipes the fund password, looks
 * up the selected firm, sends C006 and fills fourteen labels from the answer. The password passes
 * from a CString to a std::string to the request record, and each earlier copy is wiped once the
 * next exists. The edit is emptied before the request runs. The keyboard button toggles an
 * on-screen keyboard that is recorded in m_pKeyboard, and OnDestroy closes it.
 */
#include "CCGZHQZHHYECHXDlg.h"

#include "CKeyBoard.h"
#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "PasswordText.h"
#include "TextFormat.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

static_assert(CCGZHQZHHYECHXDlg::IDD == IDD_CG_SECURITIES_BALANCE);

// Order must match the texts array in OnQuery: date, customer, firm, bank account and fund
// account, then available, withdrawable and managed for each of three currencies, so Balance(0)
// lands in the first currency's available label and Balance(8) in the last managed one.
const UINT CCGZHQZHHYECHXDlg::kValueIds[kValueCount] = {
    IDC_CG_QUERY_DATE,       IDC_CG_CUSTOMER_NAME,    IDC_CG_FIRM_NAME,        IDC_CG_BANK_ACCOUNT,
    IDC_CG_FUND_ACCOUNT,     IDC_CG_RMB_AVAILABLE,    IDC_CG_RMB_WITHDRAWABLE, IDC_CG_RMB_MANAGED,
    IDC_CG_USD_AVAILABLE,    IDC_CG_USD_WITHDRAWABLE, IDC_CG_USD_MANAGED,      IDC_CG_HKD_AVAILABLE,
    IDC_CG_HKD_WITHDRAWABLE, IDC_CG_HKD_MANAGED,
};

BEGIN_MESSAGE_MAP(CCGZHQZHHYECHXDlg, CQuery3BaseDlg)
    ON_BN_CLICKED(IDC_CG_QUERY, &CCGZHQZHHYECHXDlg::OnQuery)
    ON_BN_CLICKED(IDC_CG_KEYBOARD, &CCGZHQZHHYECHXDlg::ToggleKeyBoard)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCGZHQZHHYECHXDlg::CCGZHQZHHYECHXDlg() : CQuery3BaseDlg(IDD, nullptr) {}

CCGZHQZHHYECHXDlg::~CCGZHQZHHYECHXDlg() = default;

void CCGZHQZHHYECHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQuery3BaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FIRM, m_cmbFirm);
    DDX_Control(pDX, IDC_CG_FUND_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_CG_QUERY, m_btnQuery);
    DDX_Control(pDX, IDC_CG_KEYBOARD, m_btnKeyboard);
    for (int i = 0; i < kValueCount; ++i)
        DDX_Control(pDX, static_cast<int>(kValueIds[i]), m_values[i]);
}

BOOL CCGZHQZHHYECHXDlg::OnInitDialog()
{
    CQuery3BaseDlg::OnInitDialog();
    SkinQueryButton(m_btnQuery);
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    // 16 matches the limit CheckQueryPassword enforces and the 16-byte password field that
    // BuildSecuritiesBalance writes.
    m_editPassword.SetLengthAndFilter(16, "max");
    for (CGuiLabel& v : m_values)
        v.SetWindowText("");
    std::vector<unsigned> captions = {IDC_CG_CAPTION_FIRM, IDC_CG_CAPTION_PASSWORD};
    for (int i = 0; i < kValueCount; ++i)
        captions.push_back(IDC_CG_VALUE_CAPTION_FIRST + static_cast<unsigned>(i));
    CustodyPages::RightAlignedCaptions(this, captions, m_captions);
    SkinButtonImages(m_btnKeyboard, "keyboard.bmp", "keyboard.bmp");
    return TRUE;
}

void CCGZHQZHHYECHXDlg::OnQuery()
{
    CString entry;
    m_editPassword.GetWindowText(entry);
    // The copy takes its explicit length, and the CString is wiped at once, so only this
    // std::string still holds the password.
    std::string password(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    WipeText(entry);
    if (const CustodyForms::Refusal r = CustodyForms::CheckQueryPassword(password)) {
        CustodyPages::PromptError(r.text);
        m_editPassword.SetFocus();
        return;
    }
    const CustodyAccount* account = CustodyPages::SelectedAccount(m_cmbFirm);
    // The password was already taken, so this early return wipes it; the text in the edit itself
    // stays.
    if (!account) {
        WipeText(password);
        CustodyPages::PromptError(CustodyForms::kNoFirm);
        return;
    }
    const CustodyAccount a = *account;
    DepositeMagPkt::tagRsp1006 rsp;
    CustodyPages::ERequest result;
    {
        DepositeMagPkt::tagReq1006 req;
        CustodyForms::BuildSecuritiesBalance(req, a, password, sessionInfo);
        WipeText(password);
        m_editPassword.SetWindowText("");
        result = CustodyPages::RunCustodyRequest("C006", req, rsp);
    }
    if (result != CustodyPages::ERequest::kDone)
        return;
    const std::string texts[kValueCount] = {
        rsp.QueryDate(),
        rsp.CustomerName(),
        a.FirmName,
        MaskAccountNo(rsp.BankAccount().c_str()).GetString(),
        MaskAccountNo(rsp.FundAccount().c_str()).GetString(),
        CustodyText::CustodyAmountText(rsp.Balance(0)),
        CustodyText::CustodyAmountText(rsp.Balance(1)),
        CustodyText::CustodyAmountText(rsp.Balance(2)),
        CustodyText::CustodyAmountText(rsp.Balance(3)),
        CustodyText::CustodyAmountText(rsp.Balance(4)),
        CustodyText::CustodyAmountText(rsp.Balance(5)),
        CustodyText::CustodyAmountText(rsp.Balance(6)),
        CustodyText::CustodyAmountText(rsp.Balance(7)),
        CustodyText::CustodyAmountText(rsp.Balance(8)),
    };
    for (int i = 0; i < kValueCount; ++i) {
        m_values[i].SetWindowText(texts[i].c_str());
        // Only the last label asks for its background to be erased; the rest only invalidate, and
        // UpdateWindow then paints the invalid region at once rather than later.
        m_values[i].Invalidate(i == kValueCount - 1);
    }
    UpdateWindow();
}

void CCGZHQZHHYECHXDlg::ToggleKeyBoard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CCGZHQZHHYECHXDlg::OnDestroy()
{
    // Close is called only when m_pKeyboard is set, and before the base class destroys the window.
    if (m_pKeyboard)
        CKeyBoard::Close();
    CQuery3BaseDlg::OnDestroy();
}
