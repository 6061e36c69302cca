// CListBox - a list of GBK strings over a QListWidget, with the list-box
// calls, styles and notifications of Windows.
//
// Items: each is a GBK text with a DWORD_PTR of item data (0 for a new
// item).  Indexes are 0-based; LB_ERR (-1) reports a bad index or no
// selection.  AddString appends, or with LBS_SORT inserts before the first
// item whose text compares greater (GBK bytes, as CComboBox does);
// InsertString(-1) appends and never sorts.  Deleting or inserting an item
// moves the items after it, each with its own data (and, in CCheckListBox,
// its check mark).
//
// Selection, as the style says:
//   default           one item or none; SetCurSel / GetCurSel
//   LBS_MULTIPLESEL   a click toggles one item; SetSel / GetSel /
//                     GetSelCount / GetSelItems (SetSel(-1) takes in all)
//   LBS_EXTENDEDSEL   Shift and Ctrl extend the selection; the same calls
//   LBS_NOSEL         nothing can be selected
// SetCurSel and GetCurSel are for single-selection lists (LB_ERR on the
// others, where GetCurSel gives the item with the focus); SetSel is for
// multiple-selection lists (LB_ERR on the others).  SetCurSel(-1) clears
// the selection and also returns LB_ERR, as on Windows.
//
// FindString finds the first item, after nStartAfter and going round to
// the start, whose text begins with the given text; FindStringExact the
// first whose whole text equals it; both ignore the case of Latin letters
// (-1 searches from the top).  SelectString selects what FindString found.
//
// Notifications to the parent (WM_COMMAND), only with LBS_NOTIFY (which
// the LISTBOX statement sets): LBN_SELCHANGE when the user changes the
// selection (never for the program's SetCurSel / SetSel), LBN_DBLCLK for a
// double click on an item; always: LBN_SETFOCUS, LBN_KILLFOCUS.
// The LB_ messages (LB_ADDSTRING, LB_GETCURSEL ...) work through SendMessage
// as well.
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class QListWidget;
class QListWidgetItem;

#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_NODATA 0x2000L
#define LBS_NOSEL 0x4000L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_FINDSTRINGEXACT 0x01A2

#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

class CListBox : public CWnd {
public:
    CListBox() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items.
    int GetCount() const;
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);                      // the count left, or LB_ERR
    void ResetContent();
    int GetText(int nIndex, LPTSTR lpszBuffer) const;   // bytes copied (without the 0), or LB_ERR
    void GetText(int nIndex, CString& rString) const;   // empty for a bad index
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;            // LB_ERR for a bad index
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);

    // Selection (see above).
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;                       // > 0 selected, 0 not, LB_ERR
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);

    // Searching.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    const char* GetWidgetKind() const override { return "ListBox"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QListWidget* List() const;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;
    bool IsMultiSelect() const { return (m_dwStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // A new item's widget item; CCheckListBox adds its check mark.
    virtual QListWidgetItem* MakeItem(const CString& text) const;
    // An item's check mark changed by the user (CCheckListBox).
    virtual void OnItemChanged(QListWidgetItem* item);
    // Set while the program changes items, so that no notification goes out.
    bool m_bProgramChange = false;

private:
    QListWidgetItem* Item(int nIndex) const;
    void Notify(UINT code);
    void OnUserSelection();
};
