/*
 * Shows the customer's risk-assessment result. OnInitDialog styles the three labels, runs
 * QueryResult only while m_strRating is empty, then copies the three stored strings into the
 * labels with ShowTexts. QueryResult fills those strings from D008, OnReassess hands control to
 * the parent page, and OnSize widens the explanation label with the page.
 */
#include "CGLKHFXPGDlg.h"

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

static_assert(CGLKHFXPGDlg::IDD == IDD_GL_RISK_RESULT);

BEGIN_MESSAGE_MAP(CGLKHFXPGDlg, CModifyBaseDlg)
    ON_BN_CLICKED(IDC_GL_SUBMIT, &CGLKHFXPGDlg::OnReassess)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CGLKHFXPGDlg::CGLKHFXPGDlg() = default;

CGLKHFXPGDlg::~CGLKHFXPGDlg() = default;

void CGLKHFXPGDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GL_RATING, m_lblRating);
    DDX_Control(pDX, IDC_GL_DATES, m_lblDates);
    DDX_Control(pDX, IDC_GL_EXPLANATION, m_lblExplanation);
    DDX_Control(pDX, IDC_GL_SUBMIT, m_btnReassess);
}

BOOL CGLKHFXPGDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    m_lblRating.SetFormat(0);
    m_lblDates.SetFormat(0);
    m_lblExplanation.SetFormat(0);
    m_lblExplanation.SetLineSpace(10);
    m_lblRating.Invalidate();
    m_lblDates.Invalidate();
    m_lblExplanation.Invalidate();
    SkinButton(m_btnReassess);
    // An empty rating means the server has not been asked yet; once any path sets it, a later
    // OnInitDialog skips the query.
    if (m_strRating.IsEmpty())
        QueryResult();
    ShowTexts();
    return TRUE;
}

bool CGLKHFXPGDlg::QueryResult()
{
    ManagePkt::tagReq1008 req(sessionInfo.customerNo, sessionInfo.certType, sessionInfo.certNo);
    ManagePkt::tagRsp1008 rsp;
    tagRspHead rspHead;
    if (CTranHandler::TranRequest(rspHead, ManageHandler(), "D008", req, rsp) != 0) {
        ShowCommError("D008");
        return false;
    }
    // This is tested before CheckRspCode so that no error prompt appears; only the rating is set,
    // and the dates and explanation keep their values.
    if (rsp.ReturnCode() == "YY0025") {
        m_strRating = "你尚没有做过风险评估！请点击下面的按钮进行评估。";
        return true;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true))
        return true;
    // Today's date with an empty separator is what ResultTexts compares against to decide whether
    // the assessment has expired.
    const ManageForms::RiskResult result = ManageForms::ResultTexts(rsp, TodayWithSeparator(""));
    if (result.expired)
        ShowPrompt("您的风险评估有效期已到，请重新评估！", CPromptDlg::kIconWarning, 1, 0);
    m_strRating = result.rating;
    m_strDates = result.dates;
    m_strExplanation = result.explanation;
    return true;
}

void CGLKHFXPGDlg::ShowTexts()
{
    m_lblRating.SetWindowText(m_strRating);
    m_lblDates.SetWindowText(m_strDates);
    m_lblExplanation.SetWindowText(m_strExplanation);
}

void CGLKHFXPGDlg::OnReassess()
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(CGLMainDlg::WM_GL_SELECT_ITEM, 22, 0);
}

void CGLKHFXPGDlg::OnSize(UINT nType, int cx, int cy)
{
    CModifyBaseDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the label, and then there is no window
    // to move.
    if (!::IsWindow(m_lblExplanation.GetSafeHwnd()))
        return;
    CRect rc;
    m_lblExplanation.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Left, top and height are kept and the width follows the page; for example, cx 900 gives 820.
    m_lblExplanation.MoveWindow(rc.left, rc.top, cx - 80, rc.Height());
}
