/*
 * Runs the modeless report window. A page creates it, points it at itself with SetOwnerPage and
 * calls ShowStatement or ShowDetailList; each call replaces the embedded CReportView, which is
 * filled before its window is made, and then places the window. The daily statement path asks
 * transaction 2201 twice: once on show, to decide whether the confirm button appears, and once
 * when that button is pressed. Title, list lines, heading and the statement answer stay in members
 * so the print preview can rebuild the same report in a CPrintView. Each way of closing ends in
 * OnCancel, which tells the owner and destroys the window; PostNcDestroy then deletes the object.
 */
#include "CReportDlg.h"

#include "AppPaths.h"
#include "CDataExchange.h"
#include "CHJTranHandler.h"
#include "CPrintFrame.h"
#include "CPrintView.h"
#include "CPromptDlg.h"
#include "CReportView.h"
#include "HJSessionInfo.h"
#include "RefusalLog.h"
#include "ReportLoaders.h"
#include "ReqHead.h"
#include "CWinApp.h"
#include "resource.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CReportDlg, CDialog)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_REPORT_CONFIRM, &CReportDlg::OnConfirm)
    ON_BN_CLICKED(IDC_REPORT_EXPORT, &CReportDlg::OnExport)
    ON_BN_CLICKED(IDC_REPORT_PREVIEW, &CReportDlg::OnPreview)
END_MESSAGE_MAP()

CReportDlg::CReportDlg() : CDialog(IDD, nullptr) {}

CReportDlg::~CReportDlg() = default;

void CReportDlg::SetOwnerPage(CWnd* owner)
{
    // Only the handle is kept, so OnCancel can check with IsWindow that the page still exists
    // instead of holding a CWnd pointer that may dangle.
    m_hOwner = owner ? owner->GetSafeHwnd() : nullptr;
}

void CReportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_EXPORT, m_btnExport);
    DDX_Control(pDX, IDC_REPORT_PREVIEW, m_btnPreview);
    DDX_Control(pDX, IDC_REPORT_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

void CReportDlg::SkinButton(CButtonST& button, const char* normal, const char* hover)
{
    const CString folder = SkinFolder();
    // Both images are read from files in the skin folder; a file that cannot be read yields a null
    // handle, not an error.
    HBITMAP in = static_cast<HBITMAP>(
        LoadImage(nullptr, folder + hover, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    HBITMAP out = static_cast<HBITMAP>(
        LoadImage(nullptr, folder + normal, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    // When neither file loads, the button keeps its plain look and size.
    if (in == nullptr && out == nullptr)
        return;
    // If the hover image loaded, it goes first and the normal one second; otherwise the normal
    // image is used alone. Pure red is the transparent colour for both.
    button.SetBitmaps(in != nullptr ? in : out, RGB(255, 0, 0), in != nullptr ? out : nullptr, RGB(255, 0, 0));
    button.SetAlign(ST_ALIGN_OVERLAP);
    button.SizeToContent();
}

BOOL CReportDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, so the buttons are subclassed by DDX_Control before they
    // are skinned.
    CDialog::OnInitDialog();
    SkinButton(m_btnExport, "export.bmp", "export.bmp");
    m_btnExport.SetWindowText("      输出Excel");
    SkinButton(m_btnPreview, "Btn2.bmp", "Btn.bmp");
    SkinButton(m_btnConfirm, "Btn2.bmp", "Btn.bmp");
    SkinButton(m_btnClose, "Btn2.bmp", "Btn.bmp");
    return TRUE;
}

void CReportDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (CWnd* placeholder = GetDlgItem(IDC_REPORT_PLACEHOLDER))
        placeholder->MoveWindow(0, 0, cx, 0);
    // The view gets everything above a 32-pixel strip that holds the buttons.
    if (m_pView && ::IsWindow(m_pView->GetSafeHwnd()))
        m_pView->MoveWindow(0, 0, cx, cy - 32);
    // WM_SIZE can arrive before DDX_Control has attached the buttons; until then there is nothing
    // to place.
    if (!m_btnClose.GetSafeHwnd())
        return;
    auto size = [](CWnd& w) {
        CRect r;
        w.GetWindowRect(r);
        return CSize(r.Width(), r.Height());
    };
    const CSize close = size(m_btnClose), confirm = size(m_btnConfirm), exportSize = size(m_btnExport),
                preview = size(m_btnPreview);
    // Example: cx 780 and a close button 80 wide give closeX 675; the confirm button then starts
    // at 675 - 80 - 10 = 585, spaced by the close button's width.
    const int closeX = cx - close.cx - 25;
    const int y = cy - close.cy - 5;
    m_btnClose.MoveWindow(closeX, y, close.cx, close.cy);
    m_btnConfirm.MoveWindow(closeX - close.cx - 10, y, confirm.cx, confirm.cy);
    m_btnExport.MoveWindow(25, y, exportSize.cx, exportSize.cy);
    m_btnPreview.MoveWindow(25 + exportSize.cx + 10, y, preview.cx, preview.cy);
}

CString CReportDlg::BuildTitle(bool list, bool daily, const CString& heading, const std::string& date)
{
    if (list)
        return heading;
    CString title = daily ? "客户日结单" : "客户月结单";
    if (daily) {
        // An eight-character date is split 4/2/2 into year, month and day with the unit characters
        // between them; any other length, empty included, is appended unchanged.
        if (date.size() == 8)
            title += CString(date.substr(0, 4) + "年" + date.substr(4, 2) + "月" + date.substr(6, 2) + "日");
        else
            title += CString(date);
    } else {
        // A month text of six or more characters keeps its first four as the year and the rest as
        // the month; shorter texts are appended unchanged.
        if (date.size() > 5)
            title += CString(date.substr(0, 4) + "年" + date.substr(4) + "月");
        else
            title += CString(date);
    }
    return title;
}

CString CReportDlg::BuildTitle() const
{
    return BuildTitle(m_list, m_daily, m_heading, m_date);
}

bool CReportDlg::ConfirmAllowed(const std::string& sysStat, const std::string& exchDate, const std::string& date,
                                const std::string& affirmDate)
{
    // These are plain string comparisons, so they order dates only when both share the same digit
    // layout. When sysStat is "7", an exchange date equal to the statement date counts; otherwise
    // it must be strictly later.
    const bool dateReached = sysStat == "7" ? exchDate >= date : exchDate > date;
    // An empty affirm date sorts below any non-empty date, so it allows confirmation.
    return dateReached && affirmDate < date;
}

int CReportDlg::Request2201(int operFlag, tagRsp2201& rsp, tagRspHead& head)
{
    tagReq2201 req;
    req.oper_flag = operFlag;
    req.acct_no = hjSessionInfo.UserId();
    req.affirm_date = m_date;
    // If SetTranHandler was never called, the request goes through theHJTranHandler.
    CTranHandler* handler = m_handler ? m_handler : &theHJTranHandler;
    // A nonzero result means the request itself failed; the server's verdict is in head and rsp.
    return CTranHandler::TranRequest(head, handler, "2201", req, rsp);
}

void CReportDlg::ShowAt()
{
    SetWindowPos(nullptr, 300, 150, 780, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
}

void CReportDlg::ShowStatement(bool daily, const tagRsp6007& answer, const std::string& date)
{
    m_daily = daily;
    m_list = false;
    SetWindowText(daily ? "日结单查询" : "月结单查询");
    m_date = date;
    m_answer = answer;

    // DestroyWindow ends in the old view's PostNcDestroy, which deletes it, so the pointer is
    // simply overwritten.
    if (m_pView && ::IsWindow(m_pView->GetSafeHwnd()))
        m_pView->DestroyWindow();
    m_pView = new CReportView;
    m_pView->m_kind = daily ? CReportView::kDaily : CReportView::kMonthly;
    // The answer is loaded before the view's window exists because the view renders only once, in
    // OnInitDialog. If creation fails, the object is deleted directly, since no PostNcDestroy will
    // run.
    if (m_pView->Load(m_answer, this, BuildTitle()))
        m_pView->ShowWindow(SW_SHOW);
    else {
        delete m_pView;
        m_pView = nullptr;
    }

    // The button is hidden first and shown only after a successful 2201 check, so a monthly
    // statement or a failed query never offers confirmation.
    m_btnConfirm.ShowWindow(SW_HIDE);
    if (daily) {
        tagRsp2201 rsp;
        tagRspHead head;
        if (Request2201(1, rsp, head) != 0)
            ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
        else if (ConfirmAllowed(hjSessionInfo.SysStat(), hjSessionInfo.ExchDate(), m_date, rsp.affirm_date))
            m_btnConfirm.ShowWindow(SW_SHOW);
    }
    ShowAt();
}

void CReportDlg::ShowDetailList(const std::vector<ReportLine>& lines, const CString& title, const CString& heading)
{
    SetWindowText(title);
    m_list = true;
    if (m_pView && ::IsWindow(m_pView->GetSafeHwnd()))
        m_pView->DestroyWindow();
    m_pView = new CReportView;
    m_pView->m_title = heading;
    m_pView->m_kind = CReportView::kLineList;
    // The lines are set before CreateView for the same reason: rendering happens while the window
    // is created.
    m_pView->m_listLines = lines;
    if (!m_pView->CreateView(this)) {
        delete m_pView;
        m_pView = nullptr;
    }
    m_heading = heading;
    m_lines = lines;
    if (m_pView)
        m_pView->ShowWindow(SW_SHOW);
    ShowAt();
    m_btnConfirm.ShowWindow(SW_HIDE);
    m_btnExport.ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
}

void CReportDlg::OnConfirm()
{
    tagRsp2201 rsp;
    tagRspHead head;
    if (Request2201(2, rsp, head) != 0) {
        ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    // Any return code other than eight zeros is a refusal; RefusalText builds the message from the
    // code and rsp_msg.
    if (std::strncmp(head.returnCode, "00000000", 8) != 0) {
        ShowPrompt(CString(RefusalText(GetRspReturnCode(head), rsp.rsp_msg)), CPromptDlg::kIconError, 1, 0);
        return;
    }
    m_btnConfirm.ShowWindow(SW_HIDE);
    ShowPrompt("日结单确认成功", CPromptDlg::kIconSuccess, 1, 0);
    // OnCancel destroys and deletes this object, so nothing may touch members after it.
    OnCancel();
}

void CReportDlg::OnPreview()
{
    auto* frame = new CPrintFrame(AfxGetMainWnd());
    CPrintView* view = frame->GetView();
    if (!view) {
        if (::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        else
            delete frame;
        return;
    }
    // The kind first: the fund block's labels follow it.
    view->m_kind = m_pView ? m_pView->m_kind : (m_list ? CReportBase::kLineList : CReportBase::kDaily);
    view->m_title = BuildTitle();
    // A statement is reloaded from the stored answer into the print view; a list takes the stored
    // lines instead.
    if (!m_list)
        LoadStatement(*view, m_answer);
    if (view->m_kind == CReportBase::kLineList)
        view->m_listLines = m_lines;
    frame->ShowPreview();
    // The close is posted, not handled now, so the window shuts through OnCancel only after this
    // handler returns.
    PostMessage(WM_CLOSE);
}

void CReportDlg::OnExport()
{
    if (m_pView && ::IsWindow(m_pView->GetSafeHwnd()))
        m_pView->ExportToExcel();
}

// It is left empty so Enter cannot end the modeless dialog through the base EndDialog path.
void CReportDlg::OnOK() {}

void CReportDlg::OnCancel()
{
    // The message is sent, not posted, so the owner forgets its pointer before the window and the
    // object go away.
    if (m_hOwner && ::IsWindow(m_hOwner))
        ::SendMessage(m_hOwner, kClosedMessage, 0, 0);
    DestroyWindow();
}

void CReportDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object must be heap-allocated; it frees itself once its window is gone.
    delete this;
}
