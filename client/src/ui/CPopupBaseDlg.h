// CPopupBaseDlg - the base of the program's pop-up windows (the prompt box,
// the login, unlock, communication-settings and trading-password windows,
// the gold order entry and the gold notice pop-ups).
//
// A pop-up is a dialog from its template whose client area takes the size of
// a background picture and which is centred on its owner (the screen's work
// area without a visible owner) when it opens:
//   SetBackground(path)   full path (program form, GBK) of the picture; a
//                         derived pop-up calls it at the start of its own
//                         OnInitDialog, before calling this class's
//   SetCentring(false)    keeps the template's position instead of centring
// OnInitDialog loads the picture, sizes the window so that its client area
// is exactly the picture (pixels at 96 dpi) and centres it.  Without a
// background nothing is sized or centred.  A picture that cannot be read is
// reported by CPicture in a system message box captioned "CPicture Error";
// the window then keeps its template size (and is still centred).  The
// picture is painted at (0, 0) at its own size.
//
// Esc never closes a pop-up: its key-down and key-up are swallowed.  The
// close box sends IDCANCEL as usual.
//
// Modal and modeless use:
//   DoModal()             runs it modally (owner: the parent given to the
//                         constructor, else the main window); the object
//                         belongs to the caller
//   CreateModeless(owner) makes it modeless from the same template; IDOK and
//                         IDCANCEL then destroy the window (a modeless window
//                         must not just hide), and with SetSelfDelete(true)
//                         the object deletes itself after its window is gone
//
// SetToolWindow(true), before the window is made: a tool window (the
// notices, their detail windows and the bulletin list): no taskbar entry and
// no minimise or maximise box where a window manager draws the frame.
//
// SkinButton(button, hover, normal) gives a CButtonST the two pictures of
// the skin folder (SkinFolder()) with pure red as transparent colour, the
// caption over the picture and the button sized to the picture; a picture
// that cannot be read leaves the button as it is, without a message.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"
#include "CPicture.h"

class CButtonST;

class CPopupBaseDlg : public CDialog {
public:
    explicit CPopupBaseDlg(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CPopupBaseDlg() override;
    CPopupBaseDlg(const CPopupBaseDlg&) = delete;
    CPopupBaseDlg& operator=(const CPopupBaseDlg&) = delete;

    void SetBackground(const CString& fileName);
    const CString& GetBackground() const { return m_strBackground; }
    void SetCentring(bool centre) { m_bCentre = centre; }
    bool GetCentring() const { return m_bCentre; }
    int GetPictureWidth() const { return m_nPicWidth; }
    int GetPictureHeight() const { return m_nPicHeight; }

    void SetToolWindow(bool tool) { m_bToolWindow = tool; }
    BOOL CreateModeless(CWnd* pOwner = nullptr);
    void SetSelfDelete(bool selfDelete) { m_bSelfDelete = selfDelete; }

    void SkinButton(CButtonST& button, const CString& hoverFile, const CString& normalFile);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strBackground;
    CPicture m_picture;
    int m_nPicWidth = 0;
    int m_nPicHeight = 0;
    bool m_bCentre = true;
    bool m_bSelfDelete = false;
    bool m_bToolWindow = false;
};
