// CGuiBitmapButton - an owner-drawn two-state picture button with text.
//
// Drawing (into a memory bitmap of the client size, copied to the screen in
// one go): the selected picture when the button is pressed or m_bSelected is
// set and a selected picture exists, else the normal picture, at (0, 0);
// without any picture nothing is painted under the text.  The window text in
// m_crSelectedText while m_bSelected is set, else m_crNormalText, with the
// window's font, transparent, with m_nFormat (default 37: centred, vertically
// centred, one line).
//
// Groups: a leader button (apart from its group: its m_nKey is the key to
// select) with m_nGroupCount > 0 and m_pGroup pointing at the
// first of that many consecutive buttons (an array); UpdateGroup(leader)
// selects exactly the button whose m_nKey equals the leader's m_nKey and
// repaints them all.  The main window keeps its business buttons this way.
// Threading: user-interface thread only.
#pragma once

#include "CBitmap.h"
#include "CButton.h"

class CGuiBitmapButton : public CButton {
public:
    CGuiBitmapButton() = default;
    CGuiBitmapButton(const CGuiBitmapButton&) = delete;
    CGuiBitmapButton& operator=(const CGuiBitmapButton&) = delete;

    /// Deletes both pictures and loads the normal one and, when given, the
    /// selected one (GBK paths in the program's form); false when a load fails.
    BOOL LoadBitmaps(LPCTSTR lpszNormal, LPCTSTR lpszSelected = nullptr);
    /// Resizes the button to its normal picture (nothing without one).
    void SizeToContent();
    /// Selects the member of the leader's group whose key is the leader's key.
    static void UpdateGroup(CGuiBitmapButton* pLeader);
    BOOL HasNormalPicture() const { return !m_bmpNormal.IsNull(); }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    COLORREF m_crSelectedText = RGB(255, 255, 255);
    COLORREF m_crNormalText = RGB(0, 0, 0);
    bool m_bSelected = false;
    int m_nGroupCount = 0;
    int m_nKey = 0xFFFF;
    UINT m_nFormat = 37;
    CGuiBitmapButton* m_pGroup = nullptr;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpNormal;
    CBitmap m_bmpSelected;
};
