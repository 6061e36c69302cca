/*
 * Runs the fund redemption page. Holdings come into the grid one page at a time. Choosing a row
 * copies its code, name and available shares, then asks for the product's redemption limits.
 * OnRedeem goes through selection, limits, the large-redemption choice, the share checks, the
 * minimum-holding rule and the trading password before it sends A004 and shows a receipt.
 * m_nChosenRow and m_bLimitsLoaded are the shared state: each refresh and each clear resets both.
 */
#include "CJJSHHDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "CReportDlg.h"
#include "FundChecks.h"
#include "FundMoney.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "MoneyFormat.h"
#include "RspCheck.h"

namespace {

// Shown when the product query answered but without this fund's row.
const char* const kNoProductPrompt = "未查询到该基金的产品信息，无法赎回！";

} // namespace

BEGIN_MESSAGE_MAP(CJJSHHDlg, CTradeBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJSHHDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJSHHDlg::OnNextPage)
    ON_BN_CLICKED(IDC_JJ_REDEEM, &CJJSHHDlg::OnRedeem)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJSHHDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJSHHDlg::OnGridItemChanged)
    ON_EN_KILLFOCUS(IDC_JJ_SHARES, &CJJSHHDlg::OnSharesKillFocus)
    ON_MESSAGE(WM_USER + 2, &CJJSHHDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJSHHDlg::CJJSHHDlg() : CTradeBaseDlg(IDD_JJ_SHH, nullptr) {}

void CJJSHHDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_SHARES, m_editShares);
    DDX_Control(pDX, IDC_JJ_REDEEM, m_btnRedeem);
    DDX_Text(pDX, IDC_JJ_FUND_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_JJ_FUND_NAME, m_strFundName);
    DDX_Text(pDX, IDC_JJ_AVAILABLE, m_strAvailable);
    DDX_Text(pDX, IDC_JJ_REDEEM_MIN, m_strRedeemMin);
    DDX_Text(pDX, IDC_JJ_REDEEM_MAX, m_strRedeemMax);
    DDX_Text(pDX, IDC_JJ_MIN_HOLDING, m_strMinHolding);
    DDX_Text(pDX, IDC_JJ_SHARES, m_strShares);
}

BOOL CJJSHHDlg::OnInitDialog()
{
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("基金赎回");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnRedeem);
    UsePrevNextOnly(*this);
    m_editShares.SetRmb(13);
    AddColumns(m_grid, {{"基金代码", 120, LVCFMT_CENTER},
                        {"基金名称", 200, LVCFMT_CENTER},
                        {"可用份额（份）", 160, LVCFMT_CENTER},
                        {"冻结份额（份）", 160, LVCFMT_CENTER},
                        {"最新净值", 120, LVCFMT_CENTER},
                        {"累计净值", 120, LVCFMT_CENTER},
                        {"市值（元）", 120, LVCFMT_CENTER},
                        {"基金状态", 130, LVCFMT_CENTER}});
    // The first load starts from the reset paging and queries forward.
    m_paging.Reset();
    Refresh(true);
    return TRUE;
}

void CJJSHHDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1170, 1171, 1369, 1370, 1371, 1372, 1373, 1268, 1403, 1076, 1187, 1226, 1404, 1405, 1247};
}

void CJJSHHDlg::Refresh(bool forward)
{
    // The new rows may differ, so the choice, the click tracking and the limits flag are all
    // dropped. The form texts keep their values; only ClearChoice empties them.
    theJJTranHandler.QueryHoldings(m_paging, forward);
    m_nChosenRow = -1;
    m_clicks.Reset();
    m_bLimitsLoaded = false;
    FillHoldingsGrid(m_grid, theJJTranHandler.Holdings(), false, 7);
    ShowIndexPaging(*this, m_paging);
}

void CJJSHHDlg::OnPrevPage()
{
    // The start moves back by one page size, and false tells QueryHoldings the direction.
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJSHHDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}

void CJJSHHDlg::ClearChoice()
{
    UpdateData(TRUE);
    m_nChosenRow = -1;
    m_bLimitsLoaded = false;
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strRedeemMin.Empty();
    m_strRedeemMax.Empty();
    m_strMinHolding.Empty();
    UpdateData(FALSE);
}

bool CJJSHHDlg::LoadLimits(bool* answered)
{
    // The limits are emptied first, so a failed or mismatched answer leaves them blank.
    m_strRedeemMin.Empty();
    m_strRedeemMax.Empty();
    m_strMinHolding.Empty();
    const auto product = theJJTranHandler.QueryProductDetail(m_strFundCode.Str(), 3, answered);
    // Limits count as loaded only when a product came back and its code equals the form's code.
    m_bLimitsLoaded = product != nullptr && product->FundCode() == m_strFundCode.Str();
    if (m_bLimitsLoaded) {
        m_strRedeemMin = Scaled(product->RedeemMin(), 2);
        m_strRedeemMax = Scaled(product->RedeemMax(), 2);
        m_strMinHolding = Scaled(product->MinHolding(), 2);
    }
    return m_bLimitsLoaded;
}

void CJJSHHDlg::ChooseRow(int row)
{
    UpdateData(TRUE);
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    // Code, name and available shares are taken from grid columns 0-2, so the available value is
    // the grid's display text.
    m_strFundCode = m_grid.GetItemText(row, 0);
    m_strFundName = m_grid.GetItemText(row, 1);
    m_strAvailable = m_grid.GetItemText(row, 2);
    LoadLimits();
    UpdateData(FALSE);
}

void CJJSHHDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A negative item means a click outside the rows.
    if (item->iItem < 0) {
        m_clicks.Reset();
        ClearChoice();
    } else if (m_clicks.LookUpOnClick(item->iItem) && (item->iItem != m_nChosenRow || !m_bLimitsLoaded)) {
        ChooseRow(item->iItem);
    }
    *pResult = 0;
}

void CJJSHHDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Reacts only when a row becomes selected, and not for the row already chosen. m_clicks
    // records the selection first.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow) {
        m_clicks.Selected(change->iItem);
        ChooseRow(change->iItem);
    }
    *pResult = 0;
}

void CJJSHHDlg::OnSharesKillFocus()
{
    UpdateData(TRUE);
    long long v = 0;
    if (FundMoney::ParseHundredths(m_strShares, v))
        m_strShares = FormatAmount2(m_strShares);
    UpdateData(FALSE);
}

LRESULT CJJSHHDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}

void CJJSHHDlg::OnRedeem()
{
    UpdateData(TRUE);
    // Both a grid selection and a chosen row are required.
    if (SelectedRow(m_grid) < 0 || m_nChosenRow < 0) {
        ShowPrompt("请选择一个要赎回的产品", CPromptDlg::kIconError, 1, 0);
        return;
    }
    // Limits that failed at choice time are asked for once more here.
    if (!m_bLimitsLoaded) {
        bool answered = false;
        const bool loaded = LoadLimits(&answered);
        UpdateData(FALSE);
        if (!loaded) {
            // A failed query has shown its message; an answer without the
            // fund's row has not.
            if (answered)
                ShowPrompt(kNoProductPrompt, CPromptDlg::kIconError, 1, 0);
            return;
        }
    }
    // OK stores flag "1" (顺延) and No stores "0". Any other answer ends the redemption without a
    // request.
    const int answer = ShowPrompt("请选择巨额赎回标志：\n\n【是】---顺延\n【否】---取消\n【取消】---取消本次赎回操作",
                                  CPromptDlg::kIconError, 0, 1);
    if (answer == IDOK)
        m_strLargeFlag = "1";
    else if (answer == IDNO)
        m_strLargeFlag = "0";
    else
        return;
    if (const auto refusal = FundChecks::CheckRedemption(m_strShares, m_strAvailable)) {
        ShowPrompt(refusal->message, CPromptDlg::kIconError, 1, 0);
        // Focus moves to the control the refusal names.
        if (CWnd* focus = GetDlgItem(refusal->focusId))
            focus->SetFocus();
        return;
    }
    if (FundChecks::RemainderBelowMinimum(m_strAvailable, m_strShares, m_strMinHolding)) {
        if (MessageBox("本次赎回后剩余的份额将小于最低持有份额，如果继续将自动全额赎回，\n选择【确定】继续，【取消】终止本次赎回！",
                       "提示", MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return;
        // After the user confirms, the whole available amount is redeemed and shown in the field.
        m_strShares = m_strAvailable;
        UpdateData(FALSE);
    }
    if (!AskTradingPassword(this))
        return;
    CString shares = m_strShares;
    // The trimmed text is both the request amount (as hundredths through ToFixed2) and the
    // receipt's share text. Only the first character of the large flag is sent.
    shares.Trim(' ');
    FundsPkt::tagReq1004 req(FundsPkt::CustomerBlock::FromSession(), m_strFundCode.Str(),
                             ToFixed2(shares, true).Str(), m_strLargeFlag.Left(1).Str());
    FundsPkt::tagRsp1004 rsp;
    tagRspHead head{};
    // A nonzero transport result shows the communication error for A004. A response code the check
    // rejects also stops here.
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A004", req, rsp) != 0) {
        ShowCommError("A004");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The code and name are kept before the refresh, so the receipt names the fund that was
    // redeemed.
    const CString code = m_strFundCode;
    const CString name = m_strFundName;
    m_paging.Reset();
    Refresh(true);

    std::vector<ReportLine> lines = ReceiptHead("基金赎回", rsp);
    lines.emplace_back("基金代码:", code);
    lines.emplace_back("基金名称:", name);
    lines.emplace_back("赎回份额:", FormatAmount2(shares));
    m_receipt.Show(this, lines, "基金赎回");
}

