/*
 * Runs the deferred close-out trial. The user picks a contract and a side and types a price and a
 * quantity; OnTrial checks them, clears the five result texts, sends the trial through the handler
 * and fills the results from an answer. DoDataExchange ties the input and result texts to CString
 * members, so ShowResults pushes them out with UpdateData(FALSE) and OnTrial reads the inputs with
 * UpdateData(TRUE). The handler starts as the gold handler; SetHandler replaces it.
 */
#include "CHJYQPCSHSDlg.h"

#include "CHJTranHandler.h"
#include "GoldRiskForms.h"
#include "GoldRiskPageSupport.h"
#include "GoldRiskRequests.h"
#include "GoldUiFunctions.h"
#include "HJSessionInfo.h"

#include "CDataExchange.h"

#include "GoldRiskResource.h"

static_assert(CHJYQPCSHSDlg::IDD == GR_IDD_TRIAL);

namespace {

// Caption control ids in the order of m_captions; DoDataExchange binds entry i to caption i.
const UINT kCaptionIds[CHJYQPCSHSDlg::kLabelCount] = {
    GR_IDC_TRIAL_CONTRACT_LABEL, GR_IDC_TRIAL_SIDE_LABEL,    GR_IDC_TRIAL_PRICE_LABEL,
    GR_IDC_TRIAL_QUANTITY_LABEL, GR_IDC_TRIAL_FEE_LABEL,     GR_IDC_TRIAL_SURPLUS_LABEL,
    GR_IDC_TRIAL_CAN_USE_LABEL,  GR_IDC_TRIAL_LONG_LABEL,    GR_IDC_TRIAL_SHORT_LABEL,
};

} // namespace

BEGIN_MESSAGE_MAP(CHJYQPCSHSDlg, CModifyBaseDlg)
    ON_BN_CLICKED(GR_IDC_TRIAL_RUN, &CHJYQPCSHSDlg::OnTrial)
END_MESSAGE_MAP()

CHJYQPCSHSDlg::CHJYQPCSHSDlg() : CModifyBaseDlg(IDD, nullptr), m_handler(&theHJTranHandler) {}

CHJYQPCSHSDlg::~CHJYQPCSHSDlg() = default;

void CHJYQPCSHSDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GR_IDC_CONTRACT, m_cmbContract);
    DDX_Control(pDX, GR_IDC_TRIAL_SIDE, m_cmbSide);
    DDX_Control(pDX, GR_IDC_TRIAL_PRICE, m_editPrice);
    DDX_Control(pDX, GR_IDC_TRIAL_QUANTITY, m_editQuantity);
    DDX_Control(pDX, GR_IDC_TRIAL_FEE, m_lblFee);
    DDX_Control(pDX, GR_IDC_TRIAL_SURPLUS, m_lblSurplus);
    DDX_Control(pDX, GR_IDC_TRIAL_CAN_USE, m_lblCanUse);
    DDX_Control(pDX, GR_IDC_TRIAL_REMAIN_LONG, m_lblLong);
    DDX_Control(pDX, GR_IDC_TRIAL_REMAIN_SHORT, m_lblShort);
    DDX_Control(pDX, GR_IDC_TRIAL_RUN, m_btnTrial);
    for (int i = 0; i < kLabelCount; ++i)
        DDX_Control(pDX, static_cast<int>(kCaptionIds[i]), m_captions[i]);
    DDX_Text(pDX, GR_IDC_TRIAL_PRICE, m_strPrice);
    DDX_Text(pDX, GR_IDC_TRIAL_QUANTITY, m_strQuantity);
    DDX_Text(pDX, GR_IDC_TRIAL_FEE, m_strFee);
    DDX_Text(pDX, GR_IDC_TRIAL_SURPLUS, m_strSurplus);
    DDX_Text(pDX, GR_IDC_TRIAL_CAN_USE, m_strCanUse);
    DDX_Text(pDX, GR_IDC_TRIAL_REMAIN_LONG, m_strLong);
    DDX_Text(pDX, GR_IDC_TRIAL_REMAIN_SHORT, m_strShort);
}

BOOL CHJYQPCSHSDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    FillContractCombo(m_cmbContract, "02", false, false);
    // No contract or side starts selected, and index -1 reaches CheckTrial as not chosen.
    m_cmbContract.SetCurSel(-1);
    // RunTrial receives the side's index: 0 closes short, 1 closes long.
    m_cmbSide.InsertString(0, "延期平空仓");
    m_cmbSide.InsertString(1, "延期平多仓");
    m_cmbSide.SetCurSel(-1);
    m_editPrice.SetFilter("float");
    m_editPrice.m_nIntDigits = 7;
    m_editPrice.m_nDecDigits = 2;
    m_editQuantity.SetFilter("int");
    m_editQuantity.m_nIntDigits = 12;
    for (int i = 0; i < 8; ++i)
        goldrisk::RightAligned(m_captions[i]);
    SkinButton(m_btnTrial);
    ShowResults();
    return TRUE;
}

void CHJYQPCSHSDlg::ShowResults()
{
    UpdateData(FALSE);
    // Each result label is repainted after the texts are written back.
    for (CGuiLabel* l : {&m_lblFee, &m_lblSurplus, &m_lblCanUse, &m_lblLong, &m_lblShort})
        l->Invalidate();
}

void CHJYQPCSHSDlg::OnTrial()
{
    UpdateData(TRUE);
    goldrisk::TrialInput in;
    in.contractChosen = m_cmbContract.GetCurSel() >= 0;
    in.sideChosen = m_cmbSide.GetCurSel() >= 0;
    in.price = m_strPrice.GetString();
    in.quantity = m_strQuantity.GetString();
    // A refusal names the control id to focus, and the trial stops with the inputs left as typed.
    if (const goldrisk::Refusal r = goldrisk::CheckTrial(in)) {
        goldrisk::PromptError(r.text);
        if (CWnd* focus = GetDlgItem(static_cast<int>(r.focus)))
            focus->SetFocus();
        return;
    }
    // The results are emptied and shown before sending, so a failed request leaves empty fields
    // rather than the previous trial's figures.
    m_strFee = m_strSurplus = m_strCanUse = m_strLong = m_strShort = "";
    ShowResults();
    CString contract;
    GetComboText(m_cmbContract, contract, false);
    tagRsp4071 rsp;
    const goldrisk::Answer answer = goldrisk::RunTrial(m_handler, hjSessionInfo.UserId(), contract.GetString(),
                                                       m_cmbSide.GetCurSel(), in.price, in.quantity, rsp);
    // ShowFailure returns false for a failed answer, which has then been prompted, and the emptied
    // results stay.
    if (!goldrisk::ShowFailure(answer))
        return;
    const goldrisk::TrialResults results = goldrisk::ReadTrial(rsp);
    m_strFee = results.fee;
    m_strSurplus = results.surplus;
    m_strCanUse = results.canUse;
    m_strLong = results.remainLong;
    m_strShort = results.remainShort;
    ShowResults();
}
