/*
 * Implements the sliding notice pop-up. A file-wide list of the pop-ups on screen, oldest first,
 * is the shared state: ShowSlide takes a band through it, and moves and slide ticks re-plan all
 * pop-ups through it when a window's size changes after showing. Three timers carry each pop-up
 * through states 0 to 1 to 2 to 3 to -1, or to 4, moving it without activation, while OnShowWindow
 * pauses and Resume restarts the timer of the current state. OnView runs a modal detail by kind
 * with the timers stopped and defers any close or deletion until it returns. PostNcDestroy removes
 * the pop-up from the list and reports to the owner page.
 */
#include "CHJMessageDlg.h"

#include "CHJBulletinDlg.h"
#include "CHJHYGGCHXXXDlg.h"
#include "CHJMainDlg.h"
#include "CHJRiskNotifyDlg.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "HJNoticeRequests.h"
#include "HJPageMessages.h"
#include "AppPaths.h"

#include "CDataExchange.h"
#include "WinSystem.h"

#include "GoldResource.h"

#include <algorithm>

// These tie the header's ids to the resource ids, so a renumbered resource stops the build instead
// of letting DDX bind the wrong controls.
static_assert(CHJMessageDlg::IDD == IDD_HJ_MESSAGE);
static_assert(CHJMessageDlg::IDC_TEXT == IDC_HJMSG_TEXT && CHJMessageDlg::IDC_VIEW == IDC_HJMSG_VIEW);

namespace {

// The pop-ups on screen, oldest first (user-interface thread only): from
// ShowSlide until their window is gone.
std::vector<CHJMessageDlg*>& ShownPopups()
{
    static std::vector<CHJMessageDlg*> shown;
    return shown;
}

// Erase-remove drops every entry for the pointer and does nothing when it is absent, so the
// repeated calls from TakeBand, PostNcDestroy and the destructor are harmless.
void Forget(CHJMessageDlg* popup)
{
    auto& shown = ShownPopups();
    shown.erase(std::remove(shown.begin(), shown.end(), popup), shown.end());
}

} // namespace

BEGIN_MESSAGE_MAP(CHJMessageDlg, CPopupBaseDlg)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_WM_MOVE()
    ON_WM_SHOWWINDOW()
    ON_BN_CLICKED(CHJMessageDlg::IDC_VIEW, &CHJMessageDlg::OnView)
END_MESSAGE_MAP()

CHJMessageDlg::CHJMessageDlg() : CPopupBaseDlg(IDD), m_pHandler(&theHJTranHandler)
{
    // With self-delete on, the base PostNcDestroy deletes the object, so pop-ups must be made with
    // new.
    SetSelfDelete(true);
    SetCentring(false);
    SetToolWindow(true);
}

CHJMessageDlg::~CHJMessageDlg()
{
    // Removing here as well keeps a deleted object out of the list whichever path deletes it,
    // including the delete at the end of OnView.
    Forget(this);
}

const std::vector<CHJMessageDlg*>& CHJMessageDlg::Shown()
{
    return ShownPopups();
}

void CHJMessageDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_lblText);
    DDX_Control(pDX, IDC_VIEW, m_btnView);
    DDX_Text(pDX, IDC_TEXT, m_strText);
}

BOOL CHJMessageDlg::OnInitDialog()
{
    SetBackground(SkinFolder() + "右下角弹出对话框背景.bmp");
    CPopupBaseDlg::OnInitDialog();
    SkinButton(m_btnView, "Btn2.bmp", "Btn.bmp");
    m_lblText.SetTextColor(RGB(0, 0, 0));
    m_lblText.SetFormat(0);
    m_lblText.RedrawWindow();
    return TRUE;
}

void CHJMessageDlg::SetMessage(const CString& kind, const CString& key, const CString& text)
{
    // Only "Bourse" gets the exchange title; every other kind, "Member" and "RJDAffirm" included,
    // gets "系统公告".
    SetWindowText(kind == "Bourse" ? "交易所公告" : "系统公告");
    m_strText = text;
    m_strKind = kind;
    m_strKey = key;
    // Before the dialog is initialised the label has no window; the text then reaches it through
    // DDX_Text in DoDataExchange.
    if (::IsWindow(m_lblText.GetSafeHwnd())) {
        m_lblText.SetWindowText(m_strText);
        m_lblText.RedrawWindow();
    }
}

void CHJMessageDlg::SetRiskMessage(const CString& kind, const tagTRiskNotity& record)
{
    SetWindowText("风险通知");
    m_strKind = kind;
    m_risk = record;
    m_strText = record.notify_title.c_str();
    if (::IsWindow(m_lblText.GetSafeHwnd())) {
        m_lblText.SetWindowText(m_strText);
        m_lblText.RedrawWindow();
    }
}

void CHJMessageDlg::SetOwner(CHJMainDlg* owner, int id)
{
    m_pOwner = owner;
    // The handle is kept apart so later calls can test with ::IsWindow that the page still exists
    // before using m_pOwner.
    m_hOwner = owner ? owner->GetSafeHwnd() : nullptr;
    m_nId = id;
}

void CHJMessageDlg::ShowSlide()
{
    // Nothing happens once a slide tick has moved the state past 0, or when the window was never
    // created.
    if (m_nState != 0 || !::IsWindow(m_hWnd))
        return;
    CRect rect;
    GetWindowRect(&rect);
    m_nWidth = rect.Width();
    m_nHeight = rect.Height();
    m_bKeepShown = true;

    RECT work{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // The band is taken before this pop-up joins the list, so its own entry is not counted, and
    // m_nHeight must be set first because TakeBand fits that height.
    m_nOffset = TakeBand(work.bottom - work.top);
    m_plan = PopupSlide::Plan(work, screen, m_nWidth, m_nHeight, m_nOffset);
    m_pos = m_plan.hidden;
    ShownPopups().push_back(this);
    SetWindowPos(nullptr, m_pos.x, m_pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bStarted = true;
    ShowWindow(SW_SHOWNOACTIVATE);
    // When the window is still not visible, for instance because an ancestor is hidden, no timer
    // starts and m_bPaused lets OnShowWindow start the course.
    if (IsWindowVisible())
        SetTimer(kTimerIn, static_cast<UINT>(m_plan.periodIn), nullptr);
    else
        m_bPaused = true;   // kept back (the screen is locked): it slides in once shown
}

void CHJMessageDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPopupBaseDlg::OnShowWindow(bShow, nStatus);
    // Show changes before ShowSlide and during closing are ignored.
    if (!m_bStarted || m_nState == -1)
        return;
    if (!bShow) {
        // Hidden by the program (the screen lock): its course waits, so it
        // is not gone before it could be read.  A window manager's own
        // unmapping (framing the window) leaves it shown and changes nothing.
        if (!IsWindowVisible() && !m_bPaused && !m_bInView && m_nState != 4) {
            StopTimers();
            m_bPaused = true;
        }
    } else if (m_bPaused) {
        // During "查看" the timers stay stopped here, because RunView restarts them itself when it
        // ends.
        m_bPaused = false;
        if (!m_bInView)
            Resume();
    }
}

// Each pass collects the (offset, height) of every shown pop-up and asks FreeOffset for a band; a
// negative answer means no room, so the oldest pop-up not in "查看" is closed and the pass repeats.
// With none left to close, a negative offset becomes 0.
int CHJMessageDlg::TakeBand(int extent)
{
    for (;;) {
        std::vector<std::pair<int, int>> taken;
        CHJMessageDlg* oldest = nullptr;
        for (CHJMessageDlg* other : ShownPopups()) {
            CRect r;
            other->GetWindowRect(&r);
            taken.emplace_back(other->m_nOffset, r.Height());
            if (oldest == nullptr && !other->m_bInView)
                oldest = other;
        }
        const int offset = PopupSlide::FreeOffset(taken, m_nHeight, extent);
        if (offset >= 0 || oldest == nullptr)
            return std::max(offset, 0);
        // No room left: the oldest goes, closed as at the end of its course,
        // and its band is free again.
        oldest->StopTimers();
        oldest->m_nState = -1;
        // SendMessage closes synchronously, so the next pass builds its list without this pop-up;
        // a posted close would leave it listed, and the loop would pick it again.
        oldest->SendMessage(WM_CLOSE);
        Forget(oldest);   // also when its close waits for "查看"
    }
}

void CHJMessageDlg::OnMove(int x, int y)
{
    CPopupBaseDlg::OnMove(x, y);
    RestackWhenFramed();
}

void CHJMessageDlg::RestackWhenFramed()
{
    // A window manager frames a window some time after it shows, which
    // makes its window rectangle larger than the one its band was planned
    // for.
    if (m_nState == 0 || std::find(ShownPopups().begin(), ShownPopups().end(), this) == ShownPopups().end())
        return;
    CRect rect;
    GetWindowRect(&rect);
    if (rect.Width() != m_nWidth || rect.Height() != m_nHeight)
        Restack();
}

// Oldest first, each pop-up keeps its band if it still fits among the older ones, otherwise takes
// the lowest free band, or keeps its old one if none is free. Pop-ups in motion pick up the new
// plan on their next tick.
void CHJMessageDlg::Restack()
{
    RECT work{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const SIZE screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    std::vector<std::pair<int, int>> taken;
    for (CHJMessageDlg* popup : ShownPopups()) {
        CRect rect;
        popup->GetWindowRect(&rect);
        const int extent = work.bottom - work.top;
        int offset = popup->m_nOffset;
        if (!PopupSlide::Fits(taken, offset, rect.Height(), extent)) {
            // Grown into an older pop-up's band or past the work area: the
            // lowest band that is free.
            const int free = PopupSlide::FreeOffset(taken, rect.Height(), extent);
            if (free >= 0)
                offset = free;
        }
        if (offset != popup->m_nOffset || rect.Width() != popup->m_nWidth || rect.Height() != popup->m_nHeight) {
            popup->m_nWidth = rect.Width();
            popup->m_nHeight = rect.Height();
            popup->m_nOffset = offset;
            popup->m_plan = PopupSlide::Plan(work, screen, popup->m_nWidth, popup->m_nHeight, offset);
            if (popup->m_nState == 2 || popup->m_nState == 4) {   // at rest: straight to the new place
                popup->m_pos = PopupSlide::Shown(popup->m_plan);
                popup->MoveToPosition();
            }
        }
        // The possibly new offset is recorded so that newer pop-ups are tested against it.
        taken.emplace_back(popup->m_nOffset, rect.Height());
    }
}

void CHJMessageDlg::MoveToPosition()
{
    // The size stays as the window has it: a window manager adds its frame
    // once the window is shown.
    SetWindowPos(nullptr, m_pos.x, m_pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHJMessageDlg::StopTimers()
{
    for (UINT_PTR id : {kTimerIn, kTimerStay, kTimerOut})
        KillTimer(id);
}

void CHJMessageDlg::StartSlideOut()
{
    // The in and stay timers stop first, so only the out timer drives the pop-up.
    StopTimers();
    SetTimer(kTimerOut, static_cast<UINT>(m_plan.periodOut), nullptr);
}

void CHJMessageDlg::Resume()
{
    // State 0 is included because a pause can come before the first tick; states 4 and -1 have no
    // timer to restart.
    switch (m_nState) {
    case 0:
    case 1: SetTimer(kTimerIn, static_cast<UINT>(m_plan.periodIn), nullptr); break;
    case 2: SetTimer(kTimerStay, kStayMs, nullptr); break;
    case 3: SetTimer(kTimerOut, static_cast<UINT>(m_plan.periodOut), nullptr); break;
    default: break;
    }
}

void CHJMessageDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerIn || nIDEvent == kTimerOut)
        RestackWhenFramed();
    switch (nIDEvent) {
    case kTimerIn:
        m_nState = 1;
        if (PopupSlide::StepIn(m_plan, m_pos)) {
            KillTimer(kTimerIn);
            // Here the pop-up stays at rest until it is closed, with no stay timer.
            if (m_plan.direction == 4 && m_bKeepShown) {
                m_nState = 4;
            } else {
                SetTimer(kTimerStay, kStayMs, nullptr);
                m_nState = 2;
            }
        }
        MoveToPosition();
        break;
    // The stay timer fires once; the state remains 2 until the first out tick sets 3.
    case kTimerStay:
        KillTimer(kTimerStay);
        SetTimer(kTimerOut, static_cast<UINT>(m_plan.periodOut), nullptr);
        break;
    case kTimerOut:
        m_nState = 3;
        if (PopupSlide::StepOut(m_plan, m_pos)) {
            KillTimer(kTimerOut);
            m_nState = -1;
            // The close is posted rather than run here, so the window still exists for
            // MoveToPosition and the base OnTimer that follow.
            PostMessage(WM_CLOSE);
        }
        MoveToPosition();
        break;
    default:
        break;
    }
    CPopupBaseDlg::OnTimer(nIDEvent);
}

void CHJMessageDlg::OnClose()
{
    // A close during "查看" is only recorded, and OnView carries it out afterwards.
    if (m_bInView) {
        m_bCloseAfterView = true;
        return;
    }
    StopTimers();
    DestroyWindow();
}

void CHJMessageDlg::OnCancel()
{
    // Escape takes the same path as the close box, so a modeless pop-up is destroyed and not ended
    // as a modal dialog.
    OnClose();
}

void CHJMessageDlg::OnView()
{
    // Guards against a second click while the modal detail runs.
    if (m_bInView)
        return;
    m_bInView = true;
    StopTimers();
    RunView();
    m_bInView = false;
    // PostNcDestroy turned self-delete off and set this flag, leaving the deletion to this point.
    if (m_bDeleteAfterView) {   // the window went while the detail ran
        delete this;
        return;
    }
    if (m_bCloseAfterView && ::IsWindow(m_hWnd))
        OnClose();
}

void CHJMessageDlg::RunView()
{
    // The handle is kept in a local so each later check looks at this window, whose object stays
    // alive even if the window is destroyed during a modal step.
    const HWND self = m_hWnd;
    if (m_strKind == "RJDAffirm") {
        if (m_pOwner != nullptr && ::IsWindow(m_hOwner))
            ::PostMessage(m_hOwner, WM_HJ_GOTO_DAILY_STATEMENT, 0, 0);
    } else if (m_strKind == "Bourse") {
        const hjnotice::BulletinAnswer a = hjnotice::QueryBourseBulletin(m_pHandler, m_strKey.GetString());
        // With no answer, the pop-up resumes its current state instead of sliding out, and the
        // return skips StartSlideOut.
        if (a.outcome == hjnotice::EOutcome::kNotSent) {
            ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
            if (::IsWindow(self))
                Resume();
            return;
        }
        if (a.outcome == hjnotice::EOutcome::kRefused) {
            ShowPrompt(a.message.c_str(), CPromptDlg::kIconError, 1, 0);
        } else if (a.outcome == hjnotice::EOutcome::kOk) {
            CHJBulletinDlg dlg;
            dlg.SetBulletin(a.title.c_str(), a.content.c_str());
            dlg.DoModal();
        }
    } else if (m_strKind == "Risk") {
        CHJRiskNotifyDlg dlg;
        dlg.m_record = m_risk;
        dlg.DoModal();
    } else if (m_strKind == "Member") {
        // Outcomes other than refused or ok show nothing, and the pop-up then slides out.
        const hjnotice::BulletinAnswer a = hjnotice::QueryMemberBulletin(m_pHandler, m_strKey.GetString());
        if (a.outcome == hjnotice::EOutcome::kRefused) {
            ShowPrompt(a.message.c_str(), CPromptDlg::kIconError, 1, 0);
        } else if (a.outcome == hjnotice::EOutcome::kOk) {
            CHJHYGGCHXXXDlg dlg;
            dlg.SetBulletin(a.title.c_str(), a.date.c_str(), a.content.c_str());
            dlg.DoModal();
        }
    }
    // Every kind, "RJDAffirm" included, ends by sliding out when the window still exists.
    if (::IsWindow(self))
        StartSlideOut();
}

void CHJMessageDlg::PostNcDestroy()
{
    // It leaves the list first, so band and restack calculations never measure a destroyed window.
    Forget(this);
    // The owner is called only while its window exists, and it then drops the pop-up from its map.
    if (m_pOwner != nullptr && ::IsWindow(m_hOwner))
        m_pOwner->OnPopupEnded(m_nId, this);
    if (m_bInView) {
        // "查看" is still running on this object: it deletes it on return.
        SetSelfDelete(false);
        m_bDeleteAfterView = true;
    }
    CPopupBaseDlg::PostNcDestroy();   // deletes this object unless held
}
