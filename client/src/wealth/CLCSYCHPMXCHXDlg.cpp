/*
 * Shows the full terms of one product looked up by its code. OnInitDialog attaches and styles the
 * grid, hides the paging bar and adds sixteen centred columns. OnQuery then sends the typed code
 * with the session's customer type as B012 and, on an accepted answer, replaces the grid contents
 * with one row built from it.
 */
#include "CLCSYCHPMXCHXDlg.h"

#include "CDataExchange.h"

#include "CBaseDlg.h"
#include "CPromptDlg.h"
#include "FinanceMagPkt.h"
#include "LCTranHandler.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "WealthPageKit.h"

BEGIN_MESSAGE_MAP(CLCSYCHPMXCHXDlg, CQuery2BaseDlg)
    ON_BN_CLICKED(IDC_LC_QUERY, &CLCSYCHPMXCHXDlg::OnQuery)
END_MESSAGE_MAP()

void CLCSYCHPMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQuery2BaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    DDX_Control(pDX, IDC_LC_PRODUCT_CODE, m_editCode);
    DDX_Control(pDX, IDC_LC_CAP1, m_label);
    DDX_Control(pDX, IDC_LC_QUERY, m_btnQuery);
}

BOOL CLCSYCHPMXCHXDlg::OnInitDialog()
{
    CQuery2BaseDlg::OnInitDialog();
    AttachGrid(m_grid);
    m_label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_label.Invalidate();
    // Each call loads a fresh bitmap from the skin folder; both button states get the same
    // picture, with pure red as the colour CButtonST treats as transparent.
    const auto picture = [](const char* file) {
        return static_cast<HBITMAP>(::LoadImage(nullptr, CBaseDlg::SkinFile(file), IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    };
    m_btnQuery.SetBitmaps(picture("BtnQuery.bmp"), RGB(255, 0, 0), picture("BtnQuery.bmp"), RGB(255, 0, 0));
    m_btnQuery.SetColor(BTNST_COLOR_FG_IN, RGB(255, 255, 255));
    m_btnQuery.SetColor(BTNST_COLOR_FG_OUT, RGB(255, 255, 255));
    m_btnQuery.SetAlign(ST_ALIGN_OVERLAP);
    m_btnQuery.SizeToContent();
    // Only buttons whose windows exist are hidden, so a template without one of these controls is
    // passed over.
    for (CGuiBitmapButton* b : {&m_btnFirst, &m_btnPrev, &m_btnNext, &m_btnLast, &m_sep1, &m_lblCurPage, &m_sep2,
                                &m_lblPageCount})
        if (::IsWindow(b->GetSafeHwnd()))
            b->ShowWindow(SW_HIDE);
    m_editCode.SetFilter("num", 10);
    wealth::InsertCentredColumns(m_grid, {{"产品号", 80}, {"中文全称", 80}, {"中文简称", 120}, {"分红模式", 120},
                                          {"到期本金处理模式", 120}, {"成立日", 120}, {"到期日", 120},
                                          {"产品币种", 120}, {"个人单笔上限", 120}, {"个人单笔下限", 120},
                                          {"个人递增金额", 120}, {"法人单笔上限", 120}, {"法人单笔下限", 120},
                                          {"法人递增金额", 120}, {"预计年化收益率", 120}, {"收益附加说明", 120}});
    return TRUE;
}

void CLCSYCHPMXCHXDlg::OnQuery()
{
    CString code;
    m_editCode.GetWindowText(code);
    code.Trim();
    // The code is trimmed first, so text of only spaces also counts as empty and is refused before
    // anything is sent.
    if (code.IsEmpty()) {
        ShowPrompt("请填入一个产品编号", 2, 1, 0);
        m_editCode.SetFocus();
        return;
    }
    FinanceMagPkt::tagReq1012 req(code.Str(), sessionInfo.customerType);
    FinanceMagPkt::tagRsp1012 rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &lcTranHandler, "B012", req, rsp) != 0) {
        ShowCommError("B012");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // FillGrid gets a list of exactly one row, so each successful query replaces whatever the grid
    // held.
    wealth::FillGrid(m_grid, {wealth::ProductDetailTexts(rsp)});
}
