/*
 * Runs the risk questionnaire page: opening binds and skins the controls, fills the three header
 * labels from the session and today's date, and sets the vertical scroll range. Submit gathers one
 * letter per question group through ManageForms::CollectAnswers, asks for confirmation, sends D006
 * with the customer's identity, stores the returned risk level and posts a message to the parent.
 * OnVScroll and OnMouseWheel only work out a target position. MoveTo then moves the scroll bar and
 * the content together, so the window's own scroll position is the single shared scrolling state.
 */
#include "CGLFXPGDlg.h"

#include "CPaintDC.h"

#include "CDC.h"
#include "CDataExchange.h"
#include "CGLMainDlg.h"
#include "ClockDates.h"
#include "CPromptDlg.h"
#include "ManageForms.h"
#include "ManageHandler.h"
#include "ManageRecords.h"
#include "ManageResource.h"
#include "RspCheck.h"
#include "SessionInfo.h"

// Ties the enum to the resource id, so a renumbered template fails to compile instead of creating
// the wrong dialog.
static_assert(CGLFXPGDlg::IDD == IDD_GL_RISK_QUESTIONNAIRE);

BEGIN_MESSAGE_MAP(CGLFXPGDlg, CModifyBaseDlg)
    ON_BN_CLICKED(IDC_GL_SUBMIT, &CGLFXPGDlg::OnSubmit)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGLFXPGDlg::CGLFXPGDlg() = default;

CGLFXPGDlg::~CGLFXPGDlg() = default;

void CGLFXPGDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GL_BAND, m_band);
    DDX_Control(pDX, IDC_GL_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_GL_HIDDEN3, m_lblHidden);
}

BOOL CGLFXPGDlg::OnInitDialog()
{
    // Must come first: the controls used below are attached through DoDataExchange during base
    // initialization.
    CModifyBaseDlg::OnInitDialog();
    SkinButton(m_btnSubmit);
    m_band.RemoveBkPicture();
    m_band.SetBandPicture(SkinFile("TradeBK.bmp"));
    m_band.SetWindowText("");
    // GetDlgItem is checked because a template without one of these statics would otherwise
    // dereference null.
    for (int id : {IDC_GL_HIDDEN1, IDC_GL_HIDDEN2, IDC_GL_HIDDEN3})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_GL_CUSTOMER_NAME, CString("客户姓名：") + sessionInfo.customerName.c_str());
    SetDlgItemText(IDC_GL_CUSTOMER_CERT, CString("客户证件号：") + sessionInfo.certNo.c_str());
    SetDlgItemText(IDC_GL_ASSESS_DATE, CString("评估日期：") + TodayWithSeparator("-"));
    SetScrollRange(SB_VERT, 0, kScrollRangeMax);
    return TRUE;
}

bool CGLFXPGDlg::AppendAnswer(CString& answers, int firstId, int lastId)
{
    // GetCheckedRadioButton returns 0 when no button in the range is checked, so the range test
    // catches it. Example: buttons 1100 to 1103 with 1102 checked give index 2 for AnswerLetter.
    const int checked = GetCheckedRadioButton(firstId, lastId);
    if (checked < firstId || checked > lastId)
        return false;
    answers += ManageForms::AnswerLetter(checked - firstId);
    answers += ",";
    return true;
}

bool CGLFXPGDlg::CollectAnswers(CString& answers)
{
    // The lambda lets ManageForms walk every question group through this window's radio buttons
    // without holding the window.
    const bool complete = ManageForms::CollectAnswers(
        [this](int first, int last) { return GetCheckedRadioButton(first, last); }, answers);
    if (!complete)
        ShowPrompt("请回答完所有的问题", CPromptDlg::kIconError, 1, 0);
    return complete;
}

void CGLFXPGDlg::Submit()
{
    CString answers;
    if (!CollectAnswers(answers))
        return;
    // Anything but OK leaves the page and its choices untouched.
    if (ShowPrompt("确定提交？", CPromptDlg::kIconWarning, 0, 0) != IDOK)
        return;
    ManagePkt::tagReq1006 req(sessionInfo.customerNo, sessionInfo.certType, sessionInfo.certNo,
                              sessionInfo.customerName, std::string(answers.GetString()));
    ManagePkt::tagRsp1006 rsp;
    tagRspHead rspHead;
    // A nonzero result means the request did not complete; no response fields are read in that
    // case.
    if (CTranHandler::TranRequest(rspHead, ManageHandler(), "D006", req, rsp) != 0) {
        ShowCommError("D006");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true))
        return;
    // Set before the post, so whatever handles the message already sees the new level.
    sessionInfo.riskLevel = rsp.RiskLevel();
    // Posted: the management page destroys this page when it opens the
    // result page, which must not happen inside this handler.
    if (CWnd* parent = GetParent())
        parent->PostMessage(CGLMainDlg::WM_GL_RISK_ASSESSED, 0, 0);
}

void CGLFXPGDlg::OnSubmit()
{
    Submit();
}

void CGLFXPGDlg::MoveTo(int oldPos, int newPos)
{
    SetScrollPos(SB_VERT, newPos);
    // Reads the position back because SetScrollPos keeps it inside 0 to 55; for example, a target
    // of 60 from 50 is held at 55, and the content moves by the held change only.
    const int held = GetScrollPos(SB_VERT);
    CRect rc;
    GetClientRect(&rc);
    const int dy = ManageForms::ScrollDelta(rc.Height(), oldPos, held);
    if (dy != 0)
        ScrollWindow(0, dy);
}

void CGLFXPGDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int oldPos = GetScrollPos(SB_VERT);
    const int newPos = ManageForms::NextScrollPos(static_cast<int>(nSBCode), oldPos, static_cast<int>(nPos));
    // Top, bottom and thumb-release always go through MoveTo, even when the computed position
    // equals the old one.
    if (newPos != oldPos || nSBCode == SB_TOP || nSBCode == SB_BOTTOM || nSBCode == SB_THUMBPOSITION)
        MoveTo(oldPos, newPos);
    CModifyBaseDlg::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CGLFXPGDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (zDelta != 0) {
        const int oldPos = GetScrollPos(SB_VERT);
        MoveTo(oldPos, ManageForms::WheelScrollPos(zDelta, oldPos));
    }
    return CModifyBaseDlg::OnMouseWheel(nFlags, zDelta, pt);
}

void CGLFXPGDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    SetFocus();
    CModifyBaseDlg::OnMouseMove(nFlags, point);
}

HBRUSH CGLFXPGDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetBkMode(TRANSPARENT);
        // Static labels draw with a transparent background on a hollow brush, so they show over
        // what lies behind them instead of a filled box.
        return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
    }
    CModifyBaseDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_bkBrush;
}

// The band is the picture static 1411; the page paints nothing of its own
// (not the base's band, which would frame the whole questionnaire).
void CGLFXPGDlg::OnPaint()
{
    // Constructing and destroying the paint DC validates the update region; without it WM_PAINT
    // would keep arriving.
    CPaintDC dc(this);
}

void CGLFXPGDlg::OnSize(UINT nType, int cx, int cy)
{
    CModifyBaseDlg::OnSize(nType, cx, cy);
    // WM_SIZE can come before the band is attached, hence the window check. Example: a width of
    // 800 gives a band 780 wide at x 10, 100 high.
    if (::IsWindow(m_band.GetSafeHwnd()))
        m_band.MoveWindow(10, 10, cx - 20, 100);
}
