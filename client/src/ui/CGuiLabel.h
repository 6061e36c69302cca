// CGuiLabel - a transparent one-line label over a static (or read-only
// edit) of a template: its window text in m_crText with the window's font,
// drawn with m_nFormat in the client rectangle; nothing else is painted, so
// the parent's picture shows through.
//
// m_nFormat is a text-drawing format (left 0, centre 1, right 2, vertical
// centre 4, single line 0x20); the default 0x24 is a left-aligned,
// vertically centred single line.  Assign the fields and repaint.
// Threading: user-interface thread only.
#pragma once

#include "CStatic.h"

class CGuiLabel : public CStatic {
public:
    CGuiLabel() = default;
    CGuiLabel(const CGuiLabel&) = delete;
    CGuiLabel& operator=(const CGuiLabel&) = delete;

    void SetTextColor(COLORREF cr) { m_crText = cr; }
    void SetFormat(UINT nFormat) { m_nFormat = nFormat; }

    COLORREF m_crText = RGB(0, 0, 0);
    UINT m_nFormat = 0x24;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
