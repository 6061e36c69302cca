// CGuiLabelMul - a transparent label that wraps its GBK text over several
// lines without ever splitting a double-byte character.
//
// Painting: text W pixels wide, line height H, client width C.  When the
// text fits (W <= C) or the client is less than two lines high, it is drawn
// once with m_nFormat.  Otherwise it is wrapped: with a = W / length (average
// width per byte), a line holds at most m = C / a bytes, but never fewer
// than 2, so every character fits a line and wrapping always ends.  A
// character is two bytes when its byte and the next are both 0xA1 or higher;
// "\n" in the text ends a line.
//   m_nLineSpace > 0: each line is drawn on its own in the rectangle
//     (left, top + k * (H + m_nLineSpace), right, that top + H) with
//     m_nFormat, so each line is aligned by itself.
//   m_nLineSpace == 0: the wrapped text is drawn once in the client
//     rectangle, as lines (the single-line bits of m_nFormat are dropped).
// Colours and format as CGuiLabel (default 0x24, black).
// Threading: user-interface thread only.
#pragma once

#include <vector>

#include "CStatic.h"

class CGuiLabelMul : public CStatic {
public:
    CGuiLabelMul() = default;
    CGuiLabelMul(const CGuiLabelMul&) = delete;
    CGuiLabelMul& operator=(const CGuiLabelMul&) = delete;

    void SetTextColor(COLORREF cr) { m_crText = cr; }
    void SetFormat(UINT nFormat) { m_nFormat = nFormat; }
    void SetLineSpace(int nSpace) { m_nLineSpace = nSpace; }

    /// The lines of text when at most maxBytes bytes fit a line (clamped to
    /// at least 2): explicit "\n" ends a line, a double-byte character is
    /// never split, the character that does not fit begins the next line.
    static std::vector<CString> WrapLines(const CString& text, int maxBytes);

    COLORREF m_crText = RGB(0, 0, 0);
    UINT m_nFormat = 0x24;
    int m_nLineSpace = 0;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
