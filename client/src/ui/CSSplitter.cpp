/*
 * Splits its own client area into a left pane, a bar and a right pane, and makes both panes its
 * children. A press on the bar starts a drag during which a tracker bar in the parent follows the
 * mouse; the panes move only on release, and Esc cancels the drag. The left pane's right edge is
 * written to the application profile on destroy and read back on creation, and resizing keeps the
 * left width.
 */
#include "CSSplitter.h"

#include "AppProfile.h"
#include "CDC.h"
#include "CPaintDC.h"

#include <algorithm>

namespace {
// ProfileSection appends the fixed control id, so every splitter shares one section.
const char kSectionPrefix[] = "splt\\init_v";
const char kPosKey[] = "VertSplitPos";
} // namespace

// The bar that follows the mouse while dragging: a child of the splitter's
// parent, painted in the inverse of the 3D-face colour (what an inverting
// brush of that colour gives over a white page), deaf to the mouse.
class CSplitTracker : public CStatic {
public:
    BOOL Create(CWnd* parent) { return CStatic::Create("", WS_CHILD, CRect(0, 0, 0, 0), parent, 0xFFFF); }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        const COLORREF face = ::GetSysColor(COLOR_3DFACE);
        // A 3D face of (240, 240, 240) gives (15, 15, 15).
        dc.FillSolidRect(&rc, RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face)));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplitTracker, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSSplitter, CStatic)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSSplitter::CSSplitter() = default;

CSSplitter::~CSSplitter() = default;

CString CSSplitter::ProfileSection()
{
    CString section;
    section.Format("%s%d", kSectionPrefix, static_cast<int>(kControlId));
    return section;
}

BOOL CSSplitter::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= SS_NOTIFY;
    return CStatic::PreCreateWindow(cs);
}

BOOL CSSplitter::Create(const RECT& rect, CWnd* pParent, CWnd* pLeft, CWnd* pRight)
{
    if (!CStatic::Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, rect, pParent, m_nCtrlId))
        return FALSE;
    for (CWnd* pane : {pLeft, pRight}) {
        if (pane && ::IsWindow(pane->GetSafeHwnd())) {
            // From here on the panes are placed in the splitter's client coordinates, and the
            // outer parent remains their owner.
            pane->SetParent(this);
            pane->SetOwner(pParent);
        }
    }
    m_nMinLeft = kMinLeft;
    m_nMinRight = kMinRight;
    m_pLeft = pLeft;
    m_pRight = pRight;
    InitialSplit();
    // The panes are shown only after InitialSplit has placed them.
    for (CWnd* pane : {pLeft, pRight})
        if (pane && ::IsWindow(pane->GetSafeHwnd()))
            pane->ShowWindow(SW_SHOWNORMAL);
    return 1;
}

void CSSplitter::InitialSplit()
{
    m_bSplitActive = true;
    int pos = static_cast<int>(mfc::CAppProfile::GetProfileInt(ProfileSection(), kPosKey, kDefaultPos));
    const int limit = ::GetSystemMetrics(SM_CXSCREEN) - 444;
    if (pos + 100 < limit)
        pos = limit;
    CRect client;
    GetClientRect(&client);
    m_rcLeft.SetRect(client.left, client.top, pos, client.bottom);
    // Passing pos plus half the bar width makes the left pane end at pos again.
    LayoutAt(pos + m_nBarWidth / 2);
    m_nLeftWidth = m_rcLeft.Width();
}

void CSSplitter::LayoutAt(int x)
{
    CRect client;
    GetClientRect(&client);
    const int b = m_nBarWidth;
    // With a bar width of 6 and x = 200, the bar runs from 194 to 206, the left pane ends at 197
    // and the right pane starts at 203.
    m_rcBar.SetRect(x - b, client.top, x + b, client.bottom);
    m_rcLeft.SetRect(client.left, client.top, x - b / 2, client.bottom);
    if (m_pLeft && ::IsWindow(m_pLeft->GetSafeHwnd()))
        m_pLeft->MoveWindow(&m_rcLeft, TRUE);
    m_rcRight.SetRect(m_rcLeft.right + b, client.top, client.right, client.bottom);
    if (m_pRight && ::IsWindow(m_pRight->GetSafeHwnd()))
        m_pRight->MoveWindow(&m_rcRight, TRUE);
}

int CSSplitter::ClampX(int x) const
{
    CRect client;
    GetClientRect(&client);
    // A client narrower than both minimums keeps the left one.
    return std::max(client.left + m_nMinLeft, std::min(x, client.right - m_nMinRight));
}

void CSSplitter::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    if (!m_bSplitActive)
        return;
    // Rebuilding from the kept left width lets only the right pane change size; ClampX then keeps
    // both minimums.
    const int x = m_nLeftWidth + m_nBarWidth / 2;
    LayoutAt(x);
    LayoutAt(ClampX(x));
}

void CSSplitter::SetResizeCursor()
{
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
}

void CSSplitter::ShowTracker(bool show)
{
    CWnd* parent = GetParent();
    const bool exists = m_pTracker && ::IsWindow(m_pTracker->GetSafeHwnd());
    if (!show || !parent) {
        if (exists)
            m_pTracker->ShowWindow(SW_HIDE);
        return;
    }
    // The tracker is made on first use as a child of the splitter's parent; after that it is only
    // hidden and shown.
    if (!exists) {
        m_pTracker = std::make_unique<CSplitTracker>();
        if (!m_pTracker->Create(parent))
            return;
    }
    // The drag rectangle is in screen coordinates; the tracker lives in the
    // parent's client coordinates.
    CRect drag = m_rcDrag;
    parent->ScreenToClient(&drag);
    m_pTracker->SetWindowPos(nullptr, m_rcBar.left + drag.left + m_nBarWidth, drag.top, m_nBarWidth, drag.Height(),
                             SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pTracker->BringWindowToTop();
}

void CSSplitter::OnMouseMove(UINT nFlags, CPoint point)
{
    // Elsewhere the window's own cursor comes back with WM_SETCURSOR.
    if (m_rcBar.PtInRect(point) || m_bDragging)
        SetResizeCursor();
    if (m_bDragging) {
        const int x = ClampX(point.x);
        // The drag rectangle moves by the clamped step, so the tracker stops at the limits while
        // the mouse keeps going.
        m_rcDrag.OffsetRect(x - m_ptLast.x, 0);
        ShowTracker(true);
        m_ptLast = CPoint(x, 0);
    }
    CStatic::OnMouseMove(nFlags, point);
}

void CSSplitter::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_rcBar.PtInRect(point)) {
        GetWindowRect(&m_rcDrag);
        m_bDragging = true;
        m_ptLast = m_ptStart = CPoint(point.x, 0);
        ShowTracker(true);
        // Capture keeps mouse messages coming outside the bar. The focus is taken so Esc reaches
        // PreTranslateMessage, and the old focus is kept for CancelDrag.
        SetCapture();
        CWnd* prev = CWnd::GetFocus();
        m_hWndPrevFocus = prev ? prev->GetSafeHwnd() : nullptr;
        SetFocus();
        SetResizeCursor();
        m_bButtonDown = true;
    }
    CStatic::OnLButtonDown(nFlags, point);
}

void CSSplitter::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bButtonDown && m_bDragging) {
        const int x = ClampX(point.x);
        ShowTracker(false);
        m_bButtonDown = false;
        // The panes move only here, and the new left width is kept for later resizes.
        LayoutAt(x);
        m_nLeftWidth = m_rcLeft.Width();
        m_bDragging = false;
        ::ReleaseCapture();
    }
    CStatic::OnLButtonUp(nFlags, point);
}

void CSSplitter::CancelDrag()
{
    ShowTracker(false);
    ::ReleaseCapture();
    // Cancelling leaves the layout as it was and returns the focus if that window still exists.
    if (m_hWndPrevFocus && ::IsWindow(m_hWndPrevFocus))
        ::SetFocus(m_hWndPrevFocus);
    m_hWndPrevFocus = nullptr;
    m_bDragging = false;
    m_bButtonDown = false;
}

BOOL CSSplitter::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_bDragging) {
        CancelDrag();
        return TRUE;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

void CSSplitter::OnDestroy()
{
    CStatic::OnDestroy();
    // The left pane's right edge is what InitialSplit reads back as its position.
    if (!m_rcLeft.IsRectEmpty())
        mfc::CAppProfile::WriteProfileInt(ProfileSection(), kPosKey, m_rcLeft.right);
    ShowTracker(false);
}
