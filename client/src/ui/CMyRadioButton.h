// CMyRadioButton - a round owner-drawn radio button: an ellipse filling the
// button and, when m_bChecked is set (by the page), a second ellipse inset
// by 2 pixels on every side.  The page gives the button the owner-draw style
// (template or creation) and repaints it after changing m_bChecked.
// Threading: user-interface thread only.
#pragma once

#include "CButton.h"

class CMyRadioButton : public CButton {
public:
    CMyRadioButton() = default;
    CMyRadioButton(const CMyRadioButton&) = delete;
    CMyRadioButton& operator=(const CMyRadioButton&) = delete;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    bool m_bChecked = false;
};
