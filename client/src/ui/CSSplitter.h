// CSSplitter - a child control that holds two pane windows side by side and
// lets the user move the vertical bar between them with the mouse.
//
// Create(rect, parent, left, right) makes the control (id 1010, child,
// visible, centred text, SS_NOTIFY so it sees the mouse) over the rectangle,
// reparents both panes into it (their owner stays the given parent, so
// their notifications still reach it), and lays the bar out at the saved
// position.  The panes are not owned.
//
// Saved position: the application's registry profile (mfc::CAppProfile),
//   section "splt\init_v1010" ("splt\init_v" + the control id),
//   integer key "VertSplitPos" = the left pane's right edge in client
//   pixels, default 180.  Opening: a position left of (screen width - 444)
//   - 100 is replaced by screen width - 444.  Written when the window is
//   destroyed and the left pane has a non-empty rectangle.
//
// Geometry (bar width b = 3, integer division): laying out at x puts the
// bar (grab area) at [x - b, x + b), the left pane at [0, x - b/2) and the
// right pane from the left pane's right edge + b to the client's right.  A
// resize keeps the left pane's width, clamped so the left pane keeps 90 and
// the right pane 110 pixels.  Drags are clamped the same way.
//
// Cursor: the horizontal-resize system cursor (IDC_SIZEWE) while the mouse
// moves over the bar or drags it.
//
// Dragging: button down on the bar captures the mouse, takes the focus and
// shows a tracker (a thin bar over the parent, in the inverse of the system
// colour of three-dimensional faces, COLOR_3DFACE); moves slide the tracker;
// button up applies the new position; Esc while dragging puts the tracker
// away, releases the mouse and gives the focus back to the window that had
// it, leaving the panes where they were.
//
// Threading: user-interface thread only.
#pragma once

#include "CStatic.h"

#include <memory>

class CSplitTracker;

class CSSplitter : public CStatic {
public:
    static constexpr UINT kControlId = 1010;
    static constexpr int kDefaultPos = 180;
    static constexpr int kMinLeft = 90;
    static constexpr int kMinRight = 110;

    CSSplitter();
    ~CSSplitter() override;
    CSSplitter(const CSSplitter&) = delete;
    CSSplitter& operator=(const CSSplitter&) = delete;

    BOOL Create(const RECT& rect, CWnd* pParent, CWnd* pLeft, CWnd* pRight);

    // The profile section of this splitter ("splt\init_v1010").
    static CString ProfileSection();

    const CRect& GetLeftRect() const { return m_rcLeft; }
    const CRect& GetRightRect() const { return m_rcRight; }
    const CRect& GetBarRect() const { return m_rcBar; }
    int GetLeftWidth() const { return m_nLeftWidth; }
    bool IsDragging() const { return m_bDragging; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void InitialSplit();
    void LayoutAt(int x);
    int ClampX(int x) const;
    void ShowTracker(bool show);
    void SetResizeCursor();
    void CancelDrag();

    CWnd* m_pLeft = nullptr;
    CWnd* m_pRight = nullptr;
    int m_nMinLeft = kMinLeft;
    int m_nMinRight = kMinRight;
    int m_nBarWidth = 3;
    UINT m_nCtrlId = kControlId;
    int m_nLeftWidth = 0;
    CRect m_rcLeft;
    CRect m_rcRight;
    CRect m_rcBar;
    CRect m_rcDrag;
    bool m_bSplitActive = false;
    bool m_bButtonDown = false;
    bool m_bDragging = false;
    CPoint m_ptLast;
    CPoint m_ptStart;
    HWND m_hWndPrevFocus = nullptr;
    std::unique_ptr<CSplitTracker> m_pTracker;   // a child of the parent while dragging
};
