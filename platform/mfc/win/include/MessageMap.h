// Message-map macros (see CCmdTarget.h for the tables they build).
//
// In the class:      DECLARE_MESSAGE_MAP()
// In the source:     BEGIN_MESSAGE_MAP(CMyDlg, CDialog) ... END_MESSAGE_MAP()
//
// Members are named with their class: ON_BN_CLICKED(IDC_OK, &CMyDlg::OnOk).
// The handler signatures are the usual ones:
//   ON_COMMAND / ON_BN_* / ON_EN_* / ON_CBN_* / ON_STN_* / ON_CONTROL   void ()
//   ON_COMMAND_RANGE / ON_CONTROL_RANGE                                  void (UINT id)
//   ON_MESSAGE                            LRESULT (WPARAM, LPARAM)  (void also accepted)
//   ON_NOTIFY / ON_NOTIFY_REFLECT         void (NMHDR*, LRESULT*)
//   ON_NOTIFY_RANGE                       void (UINT id, NMHDR*, LRESULT*)
//   ON_NOTIFY_EX / ON_NOTIFY_EX_RANGE     BOOL (UINT id, NMHDR*, LRESULT*)
//   ON_NOTIFY_REFLECT_EX                  BOOL (NMHDR*, LRESULT*)
//   ON_CONTROL_REFLECT                    void ();  ON_CONTROL_REFLECT_EX BOOL ()
//   ON_WM_CTLCOLOR_REFLECT                HBRUSH CtlColor(CDC*, UINT nCtlColor)
//   ON_WM_xxx                             the CWnd::OnXxx signature
// ON_WM_CTLCOLOR and ON_WM_ERASEBKGND need CDC (CDC.h) where the map is
// written.
#pragma once

#include <type_traits>

namespace mfc_detail {
// Adapts an ON_MESSAGE handler of either result type: the type of the call expression is checked
// at compile time, a void handler is called and answered with 0, and any other result is converted
// to LRESULT, so a handler returning TRUE gives 1.
template <class T, class F>
LRESULT CallMessageHandler(T* self, F fn, WPARAM w, LPARAM l)
{
    if constexpr (std::is_void_v<decltype((self->*fn)(w, l))>) {
        (self->*fn)(w, l);
        return 0;
    } else {
        return static_cast<LRESULT>((self->*fn)(w, l));
    }
}
} // namespace mfc_detail

// Declares the two lookups that BEGIN_MESSAGE_MAP defines; override makes the compiler reject the
// macro in a class whose base has no virtual GetMessageMap. It ends with protected:, so members
// written after it are protected until another access label.
#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const AFX_MSGMAP* GetThisMessageMap();              \
    const AFX_MSGMAP* GetMessageMap() const override;          \
                                                               \
protected:

// Opens GetThisMessageMap and its static entry array. The ThisClass and TheBaseClass aliases exist
// only inside it and are used by the thunks and by END_MESSAGE_MAP, so every entry must sit
// between BEGIN and END. GetMessageMap forwards here, so a call through a base pointer reaches the
// most derived class's map.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass [[maybe_unused]] = baseClass;                              \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Closes the array with an all-zero entry whose thunk is null, marking its end. It then builds the
// map once, as a function-local static linked to the base class's map through
// &TheBaseClass::GetThisMessageMap.
#define END_MESSAGE_MAP()                                                       \
    {0, 0, 0, 0, nullptr}                                                       \
    }                                                                           \
    ;                                                                           \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                         \
    }

// The thunk: self is the object as the class of the map.
#define AFX_MSG_THUNK(...)                                                                   \
    [](CCmdTarget* pTarget_, UINT msg_, WPARAM wParam_, LPARAM lParam_, LRESULT* pResult_) -> bool { \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(pTarget_);                \
        (void)msg_;                                                                          \
        (void)wParam_;                                                                       \
        (void)lParam_;                                                                       \
        (void)pResult_;                                                                      \
        __VA_ARGS__                                                                          \
    }

// GET_X_LPARAM and GET_Y_LPARAM keep the sign of each 16-bit half, so a point left of or above the
// window (low word 0xFFF6) arrives as -10, not 65526.
#define AFX_MSG_POINT_ CPoint(GET_X_LPARAM(lParam_), GET_Y_LPARAM(lParam_))
// Entries are filled as message, notification code, first id, last id and thunk. Window messages
// leave the code and both ids 0, and return true is appended after the statements, so those
// statements must not return by themselves.
#define AFX_WM_ENTRY_(msg, ...) {msg, 0, 0, 0, AFX_MSG_THUNK(__VA_ARGS__ return true;)},

// Commands and control notifications.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, (UINT)(WORD)(id), (UINT)(WORD)(id), AFX_MSG_THUNK((self->*(memberFxn))(); return true;)},
// A range entry stores first and last id; the handler learns which command came from
// LOWORD(wParam_), the id half of WM_COMMAND's wParam.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                  \
    {WM_COMMAND, 0, (UINT)(WORD)(id), (UINT)(WORD)(idLast),                      \
     AFX_MSG_THUNK((self->*(memberFxn))((UINT)LOWORD(wParam_)); return true;)},
// Ids and codes are cast to WORD because WM_COMMAND carries each in 16 bits; an id of 0x10005 is
// stored as 5. ON_COMMAND is the same entry with code 0.
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, (UINT)(WORD)(code), (UINT)(WORD)(id), (UINT)(WORD)(id), AFX_MSG_THUNK((self->*(memberFxn))(); return true;)},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                           \
    {WM_COMMAND, (UINT)(WORD)(code), (UINT)(WORD)(id), (UINT)(WORD)(idLast),    \
     AFX_MSG_THUNK((self->*(memberFxn))((UINT)LOWORD(wParam_)); return true;)},
// The BN_, EN_, CBN_ and STN_ forms only fix ON_CONTROL's code; their handler gets no arguments,
// so one that needs the sender's id uses ON_CONTROL_RANGE.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Any message: LRESULT (WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                        \
    {(UINT)(message), 0, 0, 0,                                                                \
     AFX_MSG_THUNK(*pResult_ = mfc_detail::CallMessageHandler(self, memberFxn, wParam_, lParam_); return true;)},

// WM_NOTIFY.
#define ON_NOTIFY(code, id, memberFxn)                                                   \
    {WM_NOTIFY, (UINT)(code), (UINT)(WORD)(id), (UINT)(WORD)(id),                        \
     AFX_MSG_THUNK((self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam_), pResult_); return true;)},
// The code is cast to UINT, not WORD, because notification codes such as LVN_ITEMCHANGED
// (0xFFFFFF9B) are full 32-bit values that a 16-bit cast would cut. The id passed to the handler
// comes from NMHDR::idFrom, not from wParam_.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                     \
    {WM_NOTIFY, (UINT)(code), (UINT)(WORD)(id), (UINT)(WORD)(idLast),                    \
     AFX_MSG_THUNK((self->*(memberFxn))((UINT)reinterpret_cast<NMHDR*>(lParam_)->idFrom, \
                                        reinterpret_cast<NMHDR*>(lParam_), pResult_);    \
                   return true;)},
// The _EX forms make the handler's BOOL the thunk's result, with nonzero becoming true; the plain
// forms return true after every call.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                         \
    {WM_NOTIFY, (UINT)(code), (UINT)(WORD)(id), (UINT)(WORD)(idLast),                           \
     AFX_MSG_THUNK(return (self->*(memberFxn))((UINT)reinterpret_cast<NMHDR*>(lParam_)->idFrom, \
                                               reinterpret_cast<NMHDR*>(lParam_), pResult_) != 0;)},
// ON_NOTIFY_EX is a range whose first and last id are the same.
#define ON_NOTIFY_EX(code, id, memberFxn) ON_NOTIFY_EX_RANGE(code, id, id, memberFxn)

// Reflected to the control that sent them.
#define ON_NOTIFY_REFLECT(code, memberFxn)             \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, \
     AFX_MSG_THUNK((self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam_), pResult_); return true;)},
// Reflected entries are keyed by WM_REFLECT_BASE plus the original message and store no id (0, 0),
// since they sit in the control's own map.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)          \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, \
     AFX_MSG_THUNK(return (self->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam_), pResult_) != 0;)},
#define ON_CONTROL_REFLECT(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, AFX_MSG_THUNK((self->*(memberFxn))(); return true;)},
// Only the code is matched; the handler's BOOL, tested against 0, is the thunk's result.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, AFX_MSG_THUNK(return (self->*(memberFxn))() != 0;)},
// nCtlColor is msg_ minus WM_CTLCOLORMSGBOX; with the Windows numbering, WM_CTLCOLOREDIT (0x0133)
// gives 1, CTLCOLOR_EDIT. A null brush is still stored in *pResult_, but the thunk then returns
// false.
#define ON_WM_CTLCOLOR_REFLECT()                                                              \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                                  \
     AFX_MSG_THUNK(HBRUSH b_ = self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)), \
                                              msg_ - WM_CTLCOLORMSGBOX);                       \
                   *pResult_ = reinterpret_cast<LRESULT>(b_);                                  \
                   return b_ != nullptr;)},

// Window messages.
#define ON_WM_CREATE() \
    AFX_WM_ENTRY_(WM_CREATE, *pResult_ = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
// Handlers without a result leave *pResult_ untouched; only the WM_CREATE, WM_ERASEBKGND,
// WM_CTLCOLOR, WM_MOUSEWHEEL and WM_SETCURSOR entries here write the handler's answer.
#define ON_WM_DESTROY() AFX_WM_ENTRY_(WM_DESTROY, self->OnDestroy();)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY_(WM_NCDESTROY, self->OnNcDestroy();)
#define ON_WM_CLOSE() AFX_WM_ENTRY_(WM_CLOSE, self->OnClose();)
#define ON_WM_PAINT() AFX_WM_ENTRY_(WM_PAINT, self->OnPaint();)
#define ON_WM_ERASEBKGND() \
    AFX_WM_ENTRY_(WM_ERASEBKGND, *pResult_ = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)));)
// Width is in the low word and height in the high word of lParam, read through short casts; wParam
// is the size type.
#define ON_WM_SIZE() \
    AFX_WM_ENTRY_(WM_SIZE, self->OnSize((UINT)wParam_, (int)(short)LOWORD(lParam_), (int)(short)HIWORD(lParam_));)
// x and y are sign-extended like AFX_MSG_POINT_, so positions of -10 arrive as -10.
#define ON_WM_MOVE() AFX_WM_ENTRY_(WM_MOVE, self->OnMove(GET_X_LPARAM(lParam_), GET_Y_LPARAM(lParam_));)
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY_(WM_SHOWWINDOW, self->OnShowWindow((BOOL)wParam_, (UINT)lParam_);)
// wParam_ is the timer's id.
#define ON_WM_TIMER() AFX_WM_ENTRY_(WM_TIMER, self->OnTimer((UINT_PTR)wParam_);)
// lParam_ is the control's handle, wrapped by CWnd::FromHandle; nCtlColor is derived from msg_ as
// in ON_WM_CTLCOLOR_REFLECT.
#define ON_WM_CTLCOLOR()                                                                        \
    AFX_WM_ENTRY_(WM_CTLCOLOR,                                                                  \
                  *pResult_ = reinterpret_cast<LRESULT>(self->OnCtlColor(                       \
                      CDC::FromHandle(reinterpret_cast<HDC>(wParam_)),                          \
                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)), msg_ - WM_CTLCOLORMSGBOX));)
// wParam_ is the sending control's id, and lParam_ points to its DRAWITEMSTRUCT.
#define ON_WM_DRAWITEM() \
    AFX_WM_ENTRY_(WM_DRAWITEM, self->OnDrawItem((int)wParam_, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_));)
#define ON_WM_MEASUREITEM() \
    AFX_WM_ENTRY_(WM_MEASUREITEM, self->OnMeasureItem((int)wParam_, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam_));)
// wParam_ carries the key and button flags of the mouse messages.
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY_(WM_MOUSEMOVE, self->OnMouseMove((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY_(WM_LBUTTONDOWN, self->OnLButtonDown((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY_(WM_LBUTTONUP, self->OnLButtonUp((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY_(WM_LBUTTONDBLCLK, self->OnLButtonDblClk((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY_(WM_RBUTTONDOWN, self->OnRButtonDown((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY_(WM_RBUTTONUP, self->OnRButtonUp((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_ENTRY_(WM_RBUTTONDBLCLK, self->OnRButtonDblClk((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_MBUTTONDOWN() AFX_WM_ENTRY_(WM_MBUTTONDOWN, self->OnMButtonDown((UINT)wParam_, AFX_MSG_POINT_);)
#define ON_WM_MBUTTONUP() AFX_WM_ENTRY_(WM_MBUTTONUP, self->OnMButtonUp((UINT)wParam_, AFX_MSG_POINT_);)
// The wheel delta is the high word read as short, so 0xFF88 becomes -120, one notch turned toward
// the user; the low word holds the key flags.
#define ON_WM_MOUSEWHEEL()                                                                             \
    AFX_WM_ENTRY_(WM_MOUSEWHEEL, *pResult_ = self->OnMouseWheel((UINT)LOWORD(wParam_), (short)HIWORD(wParam_), \
                                                                AFX_MSG_POINT_);)
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY_(WM_MOUSELEAVE, self->OnMouseLeave();)
#define ON_WM_MOUSEHOVER() AFX_WM_ENTRY_(WM_MOUSEHOVER, self->OnMouseHover((UINT)wParam_, AFX_MSG_POINT_);)
// The low word of lParam_ is the hit-test code and the high word is the mouse message that caused
// the request.
#define ON_WM_SETCURSOR()                                                                                   \
    AFX_WM_ENTRY_(WM_SETCURSOR, *pResult_ = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)), \
                                                              (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
// The low word of lParam_ is the repeat count and the high word the key flags; the key messages
// below split it the same way.
#define ON_WM_CHAR() \
    AFX_WM_ENTRY_(WM_CHAR, self->OnChar((UINT)wParam_, (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
#define ON_WM_KEYDOWN() \
    AFX_WM_ENTRY_(WM_KEYDOWN, self->OnKeyDown((UINT)wParam_, (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
#define ON_WM_KEYUP() \
    AFX_WM_ENTRY_(WM_KEYUP, self->OnKeyUp((UINT)wParam_, (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
#define ON_WM_SYSKEYDOWN() \
    AFX_WM_ENTRY_(WM_SYSKEYDOWN, self->OnSysKeyDown((UINT)wParam_, (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
#define ON_WM_SETFOCUS() \
    AFX_WM_ENTRY_(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)));)
#define ON_WM_KILLFOCUS() \
    AFX_WM_ENTRY_(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)));)
// The scroll code is in LOWORD(wParam_), and the thumb position in HIWORD, limited to 16 bits;
// lParam_ is the scroll bar's handle.
#define ON_WM_HSCROLL()                                                                          \
    AFX_WM_ENTRY_(WM_HSCROLL, self->OnHScroll((UINT)LOWORD(wParam_), (UINT)HIWORD(wParam_),      \
                                              static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam_))));)
#define ON_WM_VSCROLL()                                                                          \
    AFX_WM_ENTRY_(WM_VSCROLL, self->OnVScroll((UINT)LOWORD(wParam_), (UINT)HIWORD(wParam_),      \
                                              static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam_))));)
// wParam_ is the window that was clicked, and the point is in screen coordinates.
#define ON_WM_CONTEXTMENU() \
    AFX_WM_ENTRY_(WM_CONTEXTMENU, self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_)), AFX_MSG_POINT_);)
// lParam_ is passed whole as LPARAM, not split into a point.
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY_(WM_SYSCOMMAND, self->OnSysCommand((UINT)wParam_, lParam_);)
// The low word is the activation state, and a nonzero high word means the window is minimized;
// lParam_ is the other window involved.
#define ON_WM_ACTIVATE()                                                                             \
    AFX_WM_ENTRY_(WM_ACTIVATE, self->OnActivate((UINT)LOWORD(wParam_),                               \
                                                CWnd::FromHandle(reinterpret_cast<HWND>(lParam_)),   \
                                                (BOOL)HIWORD(wParam_));)
// A nonzero wParam_ means the window is being enabled.
#define ON_WM_ENABLE() AFX_WM_ENTRY_(WM_ENABLE, self->OnEnable((BOOL)wParam_);)
