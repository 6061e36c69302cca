// CEdit - an edit field: a QLineEdit, or a QPlainTextEdit with ES_MULTILINE.
//
// Every typed character first reaches OnChar (WM_CHAR) as GBK: one byte, or
// a double-byte character as (lead << 8) | trail, also when it comes from an
// input method; Ctrl+C/X/V/Z come as 3, 0x18, 0x16, 0x1A and backspace as
// 8.  Only when OnChar passes it on (CEdit::OnChar / Default) does the field
// edit, so a class that refuses a character just returns.  A WM_CHAR that
// the program sends or posts (an on-screen keyboard) takes the same road and
// edits the field as the typed character would: printable characters,
// backspace (8), Return (13) and Ctrl+C/X/V/Z; a double-byte character comes
// as one WM_CHAR ((lead << 8) | trail) or as two, the lead byte first (a
// lead byte not followed by a trail byte is dropped).
//
// The default handling of a character applies ES_NUMBER (digits and
// control characters only) and the text limit:
// LimitText counts GBK bytes, like the field's text everywhere in this
// class; a character or paste that would pass it is refused (a paste is cut
// at a character boundary) and EN_MAXTEXT is sent.  Text set by the program
// is not limited.  Positions (GetSel, SetSel) are byte offsets too.
//
// Notifications to the parent: EN_CHANGE after every change of the text
// (typed or set), EN_SETFOCUS, EN_KILLFOCUS, EN_MAXTEXT.
// Styles: ES_PASSWORD (shown as '*'), ES_READONLY, ES_CENTER / ES_RIGHT,
// ES_MULTILINE with ES_WANTRETURN (in a dialog, Enter makes a new line only
// with it; see CDialog).  A multi-line field shows a vertical (horizontal)
// scroll bar only with WS_VSCROLL (WS_HSCROLL), always; it wraps its lines
// at its width unless ES_AUTOHSCROLL or WS_HSCROLL let it scroll sideways.
// Its text uses CR LF between lines in both directions.
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class QLineEdit;
class QPlainTextEdit;

class CEdit : public CWnd {
public:
    CEdit() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void LimitText(int nChars = 0);          // 0: no limit
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const { return static_cast<UINT>(m_nLimit); }
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const { return m_passwordChar; }
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    int GetLineCount() const;
    void SetMargins(UINT nLeft, UINT nRight);

    const char* GetWidgetKind() const override { return "Edit"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT GetCtlColorMessage() const override;

    QLineEdit* LineEdit() const;
    QPlainTextEdit* TextEdit() const;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;
    void SetWidgetText(const CString& text) override;
    CString GetWidgetText() const override;

private:
    int ToBytes(int qpos) const;
    int FromBytes(int bytes) const;
    int m_nLimit = 0;
    TCHAR m_passwordChar = 0;
    bool m_bSettingText = false;
    friend class EditLimit;
};
