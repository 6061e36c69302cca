#include "CCGYHZHHYECHXDlg.h"

#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "TextFormat.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

// Ties the header's template number to the resource identifier, so a change on either side stops
// the build.
static_assert(CCGYHZHHYECHXDlg::IDD == IDD_CG_BANK_BALANCE);

const UINT CCGYHZHHYECHXDlg::kValueIds[kValueCount] = {IDC_CG_BANK_ACCOUNT, IDC_CG_CUSTOMER_NAME, IDC_CG_FIRM_NAME,
                                                       IDC_CG_FUND_ACCOUNT, IDC_CG_BANK_BALANCE};

BEGIN_MESSAGE_MAP(CCGYHZHHYECHXDlg, CQuery3BaseDlg)
    ON_BN_CLICKED(IDC_CG_QUERY, &CCGYHZHHYECHXDlg::OnQuery)
END_MESSAGE_MAP()

CCGYHZHHYECHXDlg::CCGYHZHHYECHXDlg() : CQuery3BaseDlg(IDD, nullptr) {}

void CCGYHZHHYECHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQuery3BaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FIRM, m_cmbFirm);
    DDX_Control(pDX, IDC_CG_QUERY, m_btnQuery);
    for (int i = 0; i < kValueCount; ++i)
        DDX_Control(pDX, static_cast<int>(kValueIds[i]), m_values[i]);
}

BOOL CCGYHZHHYECHXDlg::OnInitDialog()
{
    CQuery3BaseDlg::OnInitDialog();
    SkinQueryButton(m_btnQuery);
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    for (CGuiLabel& v : m_values)
        v.SetWindowText("");
    // Value captions are consecutive identifiers from IDC_CG_VALUE_CAPTION_FIRST, one for each
    // value label, so a new value label needs the next caption identifier in that run.
    std::vector<unsigned> captions = {IDC_CG_CAPTION_FIRM};
    for (int i = 0; i < kValueCount; ++i)
        captions.push_back(IDC_CG_VALUE_CAPTION_FIRST + static_cast<unsigned>(i));
    CustodyPages::RightAlignedCaptions(this, captions, m_captions);
    return TRUE;
}

void CCGYHZHHYECHXDlg::OnQuery()
{
    if (!CustodyPages::SelectedAccount(m_cmbFirm)) {
        CustodyPages::PromptError("当前没有选中券商或者没有可以选择的券商！");
        return;
    }
    // The password window comes only after a firm is found; any end other than acceptance returns
    // here and sends nothing.
    if (!CustodyPages::TradingPasswordAccepted(this))
        return;
    // the list may have changed while the window was open
    const CustodyAccount* account = CustodyPages::SelectedAccount(m_cmbFirm);
    if (!account)
        return;
    // Copied before the request so that neither the request nor the firm name shown afterwards
    // depends on a list entry held across RunCustodyRequest.
    const CustodyAccount a = *account;
    DepositeMagPkt::tagReq1007 req;
    DepositeMagPkt::tagRsp1007 rsp;
    CustodyForms::BuildBankBalance(req, a);
    // Any result other than kDone returns before a label is written.
    if (CustodyPages::RunCustodyRequest("C007", req, rsp) != CustodyPages::ERequest::kDone)
        return;
    const std::string texts[kValueCount] = {
        MaskAccountNo(rsp.BankAccount().c_str()).GetString(),
        rsp.CustomerName(),
        a.FirmName,
        MaskAccountNo(rsp.FundAccount().c_str()).GetString(),
        CustodyText::CustodyAmountText(rsp.Balance()),
    };
    for (int i = 0; i < kValueCount; ++i) {
        m_values[i].SetWindowText(texts[i].c_str());
        m_values[i].Invalidate();
    }
}
