// CComboBox - a QComboBox: CBS_DROPDOWNLIST a list to choose from,
// CBS_DROPDOWN and CBS_SIMPLE with an edit field.  CBS_SORT keeps the items
// sorted by their GBK bytes.
//
// Items are GBK texts with a DWORD_PTR of item data each.  Indexes are
// 0-based; CB_ERR (-1) for none.  SetCurSel(-1) clears the selection.
// Notifications to the parent: CBN_SELCHANGE when the user chooses an item
// (not for SetCurSel), CBN_EDITCHANGE when the user edits the field,
// CBN_DROPDOWN / CBN_CLOSEUP around the list, CBN_SETFOCUS / CBN_KILLFOCUS.
// The CB_ messages (CB_ADDSTRING, CB_GETCURSEL ...) work through
// SendMessage as well.  The widget takes the height of its closed field;
// the template's height (which includes the list) is not used.
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class QComboBox;

class CComboBox : public CWnd {
public:
    CComboBox() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;       // prefix, no case
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;    // whole text, no case
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL LimitText(int nMaxChars);
    int SetDroppedWidth(UINT nWidth);

    const char* GetWidgetKind() const override { return "ComboBox"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QComboBox* Combo() const;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void SetWidgetText(const CString& text) override;
    CString GetWidgetText() const override;

private:
    void Notify(UINT code);
};
