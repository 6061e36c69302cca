// CWnd - a window: the object side of one Qt widget, with a checked handle,
// a message map and the window calls of the program.
//
// Window and widget
//   Every window is a QWidget made by the window's class (CreateQWidget) as a
//   CWndHost<Q...> (WndHost.h).  The host turns Qt events into window
//   messages and hands them to its owner's WindowProc before Qt sees them:
//     paint        WM_ERASEBKGND (only when a map entry asks for it), WM_PAINT
//     resize/move  WM_SIZE (SIZE_RESTORED, client size) / WM_MOVE, after Qt
//     show/hide    WM_SHOWWINDOW
//     keys         WM_KEYDOWN / WM_KEYUP, then WM_CHAR with the typed text as
//                  GBK: one byte, or a double-byte character as one WM_CHAR
//                  whose wParam is (lead << 8) | trail; text committed by an
//                  input method arrives the same way, character by character
//     mouse        WM_MOUSEMOVE, WM_[LRM]BUTTON{DOWN,UP,DBLCLK}, WM_MOUSEWHEEL
//                  (client coordinates, MK_ flags), WM_MOUSELEAVE; a wheel
//                  that a child window leaves to the default handling (and
//                  Qt does not use) goes on to its parent as WM_MOUSEWHEEL
//     focus        WM_SETFOCUS / WM_KILLFOCUS
//     close        WM_CLOSE (the Qt close is always refused; WM_CLOSE's
//                  default destroys the window, a dialog's ends it with IDCANCEL)
//   A message that the map does not handle goes to DefWindowProc, which lets
//   Qt do what it would have done with the event (editing, focus, clicking,
//   painting).  A handler that calls the base class's handler (for example
//   CEdit::OnChar from an OnChar override) runs Qt's default at that point,
//   so the text has changed when the call returns.
//
// Key and mouse input first goes through the PreTranslateMessage walk: the
//   window under the input, then each parent up to its top-level window,
//   then the application (CWinApp::PreTranslateMessage).  True from any of
//   them eats the input.  Posted messages and timers take the same walk.
//
// Handles
//   m_hWnd is a number issued once per window and never reused.  Every call
//   that takes an HWND looks it up: after the window is destroyed the handle
//   is invalid for good (::IsWindow false, FromHandle nullptr) and messages to
//   it fail at once.
//
// Messages and threads
//   SendMessage on the user-interface thread calls WindowProc directly.  From
//   another thread it queues the call to the user-interface thread and blocks
//   until it has run, which also happens while a modal dialog's loop runs;
//   when the window is destroyed before the call ran, or is already gone,
//   the send returns 0 at once.  PostMessage queues from any thread; the
//   message is dropped when the window is gone by the time it is delivered.
//   Everything else is user-interface thread only.
//
// Timers
//   SetTimer starts a periodic timer through the services interface
//   (mfc::GetServices().StartTimer), so a test moves them with its clock;
//   each tick delivers WM_TIMER(id) on the user-interface thread.  Setting an
//   id again restarts it; destroying the window stops its timers.
//
// Destroy order (DestroyWindow)
//   WM_DESTROY to the window, then to its children (parents first); then
//   WM_NCDESTROY to the children (deepest first) and to the window; each
//   window's handle becomes invalid in its WM_NCDESTROY, its timers stop,
//   its pending sends fail, and PostNcDestroy runs last (a page may delete
//   itself there).  The widget is hidden at once and deleted by Qt later,
//   so a window may destroy itself from one of its own handlers.
//
// Subclassing
//   Controls made from a dialog template start with an object of the stock
//   class (CStatic, CButton, CEdit ...).  SubclassDlgItem / DDX_Control hands
//   the window to the program's object (the stock object is deleted); when
//   the new class needs another kind of widget (GetWidgetKind), or the stock
//   object's widget is tied to that object (IsWidgetBoundToObject: a list's
//   model, a tree's slots), a new widget takes the old one's place,
//   geometry, text, state and handle.
//
// For control classes (drawing side): override CreateQWidget to make the
//   widget as a CWndHost<QSomeWidget>, GetWidgetKind to name it, and reach it
//   with GetQWidget().  Owner-drawn items come in as DrawItem/MeasureItem
//   (reflected from the parent's WM_DRAWITEM / WM_MEASUREITEM), colours as
//   the parent's OnCtlColor and the control's ON_WM_CTLCOLOR_REFLECT entry.
#pragma once

#include "CCmdTarget.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "CString.h"
#include "WinTypes.h"
#include "WinHotKey.h"
#include "WinIcon.h"
#include "WinScroll.h"

#include <map>
#include <memory>

class CDC;
class CFont;
class CMenu;
class CScrollBar;
class CDataExchange;
class QWidget;
class QEvent;
class WndHostBase;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // Handles.
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    static CWnd* FromHandle(HWND hWnd);            // nullptr for an invalid handle
    static CWnd* FromHandlePermanent(HWND hWnd) { return FromHandle(hWnd); }

    // Creation and destruction.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                  int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Default();   // default handling of the message being handled now

    // Virtual slots.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Geometry.  Window rectangles are in screen coordinates, client
    // rectangles start at (0, 0); a child's MoveWindow takes its parent's
    // client coordinates.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    BOOL IsIconic() const;
    // Maximised, by the window manager or, where there is none, by the
    // layer itself (see ShowWindow).
    BOOL IsZoomed() const;

    // State.  SW_SHOWMAXIMIZED gives a top-level window its screen's work
    // area where no window manager does, and SW_RESTORE then puts it back
    // where it was (src/WndZoom.h).
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);    // drawing side
    CFont* GetFont() const;                             // drawing side
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL SetRedraw(BOOL bRedraw = TRUE);
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    void BringWindowToTop();
    BOOL SetForegroundWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Relations and dialog items.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    BOOL IsChild(const CWnd* pWnd) const;

    // Timers (see above).
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Device contexts (drawing side).
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);

    // Modal loop of this window (used by CDialog::DoModal).
    int RunModalLoop(DWORD dwFlags = 0);
    void EndModalLoop(int nResult);
    BOOL ContinueModal() const { return m_bInModalLoop; }

    // Qt side.
    QWidget* GetQWidget() const { return m_pWidget; }
    static CWnd* FromQWidget(const QWidget* widget);   // the owner of the nearest hosted widget
    // The kind of widget this class needs ("Edit", "Button"...); "" takes any.
    virtual const char* GetWidgetKind() const { return ""; }
    // The class name given at creation or in the dialog template.
    const CString& GetWndClassName() const { return m_className; }

    // Template controls: whether this object's widget holds links to this
    // very object (its model, slots bound to it), so that another object
    // binding the window must make a widget of its own.
    virtual bool IsWidgetBoundToObject() const { return false; }

    // Message handlers reached through message maps; each does the default.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseLeave();
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnable(BOOL bEnable);

    // Widget colours (a layer call, no message): the text colour and the
    // background of this window's widget; crBack CLR_NONE leaves the
    // background transparent so the parent shows through.
    void SetWidgetColors(COLORREF crText, COLORREF crBack);

    // ---- Window scroll bars, icons, system menu, z-order, hot keys
    // (WndScroll.cpp, WndIcon.cpp, WndPlacement.cpp, HotKey.cpp; see
    // WinScroll.h, WinIcon.h, WinHotKey.h for the values).
    // Scroll bars: SB_HORZ / SB_VERT are the window's own bars, Qt scroll
    //   bars along its bottom and right edges; the client rectangle (and
    //   WM_SIZE) leaves their room out.  A bar shows once its range allows a
    //   position other than the minimum and hides when it does not (with
    //   SIF_DISABLENOSCROLL it stays, disabled).  Positions are kept inside
    //   nMin .. nMax - max(nPage - 1, 0).  The bars never move by themselves:
    //   arrows, page areas, the thumb and the bar's menu send WM_VSCROLL /
    //   WM_HSCROLL (SB_LINEUP ... SB_ENDSCROLL, the thumb position in the
    //   high word, lParam 0) and the handler sets the position; the wheel
    //   over a bar reaches the window as WM_MOUSEWHEEL.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollLimit(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    // Moves the client area's drawing by (x, y) and repaints what is
    // uncovered; without lpRect the child windows move too.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
    // Icons (WM_SETICON / WM_GETICON): the big and the small icon make the
    // Qt window icon; the previous icon is returned.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // The window's system menu (restore, move, size, minimise, maximise,
    // close as the styles allow, each enabled as the window's state allows:
    // restore only for a maximised or minimised window, maximise, move and
    // size only for a normal one; the program may append to it).  Alt+Space
    // or WM_SYSCOMMAND SC_KEYMENU shows it as a pop-up menu; the chosen
    // entry comes back as WM_SYSCOMMAND(id).  bRevert drops the program's
    // entries and returns nullptr.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    // Stand-ins for SetWindowPos's pWndInsertAfter (HWND_TOP ...).
    static const CWnd& wndTop;
    static const CWnd& wndBottom;
    static const CWnd& wndTopMost;
    static const CWnd& wndNoTopMost;
    afx_msg void OnHotKey(UINT nHotKeyId, UINT nKey1, UINT nKey2);

    // Layer internals (hosts, registry, loader); not for the program.
    bool HandleQtEvent(WndHostBase* host, QEvent* event);
    void AttachWidget(QWidget* widget, UINT nID, DWORD style, DWORD exStyle, const char* className);
    void HostDestroyed();
    void SetAutoDelete(bool autoDelete) { m_bAutoDelete = autoDelete; }

protected:
    // Makes this class's widget; parent is nullptr for a top-level window.
    virtual QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs);
    // Called after the widget exists and the handle is issued, before
    // WM_CREATE; controls apply their styles here.
    virtual void OnWidgetAttached() {}
    // A style change to apply to the widget (ModifyStyle, BM_SETSTYLE...).
    virtual void OnStyleChanged(DWORD oldStyle, DWORD newStyle);
    // The WM_CTLCOLOR... message with which this window asks its parent (a
    // dialog: itself, WM_CTLCOLORDLG, before it paints) for its colours; 0
    // for none.  The base answers by class name (combo boxes, list boxes,
    // date pickers).  A control asks when its default painting runs, so one
    // that paints itself in its own WM_PAINT is not asked.  The answer is
    // applied by the kind of widget: a text field (edit, combo box, list
    // box, date picker) takes the brush colour as its background (a hollow
    // brush: see-through with SetBkMode(TRANSPARENT), else SetBkColor's
    // colour); a push button gets the brush under its face; anything else
    // is filled with the brush (a hollow brush fills nothing); the text
    // colour becomes the text's, except on push buttons (WndColor.cpp).
    virtual UINT GetCtlColorMessage() const;
    // Text get/set on the widget; controls map them to their Qt texts.
    virtual void SetWidgetText(const CString& text);
    virtual CString GetWidgetText() const;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // WM_COMMAND (id, code) to the parent, as controls notify.
    void NotifyParent(UINT code) const;
    // WM_NOTIFY to the parent with a header filled from this control.
    LRESULT NotifyParent(NMHDR* header, UINT code) const;
    // Qt focus policy from WS_TABSTOP: tab stop, else focus by click only.
    void ApplyTabStop();

    // Whether the map of this object handles (message, code, id) itself.
    bool ReflectToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    QWidget* m_pWidget = nullptr;
    CString m_className;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    UINT m_nID = 0;
    CString m_strWindowText;
    HWND m_hWndOwner = nullptr;
    bool m_bAutoDelete = false;        // stock control objects made by the template loader
    bool m_bInModalLoop = false;
    bool m_bModalEndRequested = false;
    int m_nModalResult = -1;
    bool m_bRedraw = true;
    bool m_bDestroying = false;
    bool m_bSwallowContextMenu = false;

private:
    friend class WndRegistry;
    friend class CDialog;
    void DestroyTree(bool deleteWidget);
    void SendDestroyMessages();
    void FinishDestroy(bool deleteWidget);
    void ReplaceWidget();
    bool DispatchEvent(WndHostBase* host, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam);
    void PaintCtlColor(UINT message);
    LRESULT IconMessage(UINT message, WPARAM wParam, LPARAM lParam);   // WndIcon.cpp
    void SysCommandDefault(WPARAM wParam, LPARAM lParam);               // WndIcon.cpp
    void SetTopMost(bool topMost, UINT swpFlags);                       // WndPlacement.cpp
    void InitScrollBars();                                              // WndScroll.cpp

    std::map<UINT_PTR, std::uint64_t> m_timers;
    void* m_pModalLoop = nullptr;       // QEventLoop of RunModalLoop
};

class CScrollBar : public CWnd {};

// Windows-shaped free functions over handles; any thread for IsWindow,
// SendMessage and PostMessage, the user-interface thread for the others.
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Whether posted messages wait for a later batch (a batch delivers what was
// queued when it began, for at most 10 ms); tests pump until none do.
bool PostedMessagesWaiting();
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL DestroyWindow(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
BOOL UpdateWindow(HWND hWnd);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
LONG GetWindowLong(HWND hWnd, int nIndex);
BOOL GetCursorPos(LPPOINT lpPoint);
int GetSystemMetrics(int nIndex);
void PostQuitMessage(int nExitCode);
DWORD GetTickCount();
BOOL PtInRect(const RECT* lprc, POINT pt);
BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17

// The message-map macros.
#include "MessageMap.h"
// Cursors, capture and the wait cursor; system colours, metrics and calls.
#include "WinCursor.h"
#include "WinSystem.h"
