/*
 * Draws a transparent label whose text wraps by bytes. OnPaint measures the whole text, estimates
 * how many bytes fit a line from the average width per byte, and passes that count to WrapLines.
 * WrapLines splits at explicit newlines and before any character that would overflow, keeping
 * double-byte characters whole. The lines are then drawn one by one with spacing, or joined and
 * drawn as a single multi-line block.
 */
#include "CGuiLabelMul.h"

#include <algorithm>

#include "CDC.h"
#include "CPaintDC.h"
#include "GbkText.h"

BEGIN_MESSAGE_MAP(CGuiLabelMul, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::vector<CString> CGuiLabelMul::WrapLines(const CString& text, int maxBytes)
{
    // Clamped to 2 so that a double-byte character always fits an empty line and the loop always
    // advances.
    const std::size_t m = std::size_t(std::max(2, maxBytes));
    const std::string_view s = text.View();
    std::vector<CString> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        // The newline itself is consumed and belongs to no line.
        if (s[i] == '\n') {
            lines.emplace_back(s.substr(start, i - start));
            start = ++i;
            continue;
        }
        // Example with m = 4 and text "ab", a double-byte character, then "c": the wide character
        // ends at 4, which fits; "c" makes end - start 5, so the first four bytes form a line and
        // "c" starts the next.
        const std::size_t end = i + (mfc::IsWideCharAt(s, i) ? 2 : 1);
        if (end - start > m) {
            // The character at i begins the next line (i > start: at least
            // two bytes fit a line, so any character fits a fresh one).
            lines.emplace_back(s.substr(start, i - start));
            start = i;
        }
        i = end;
    }
    // The last line is pushed even when it is empty, so text ending in a newline yields a trailing
    // empty line, and empty text yields one empty line.
    lines.emplace_back(s.substr(start, s.size() - start));
    return lines;
}

void CGuiLabelMul::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CString text;
    GetWindowText(text);
    CFont* pOldFont = dc.SelectObject(GetFont());
    dc.SetTextColor(m_crText);
    dc.SetBkMode(TRANSPARENT);

    const CSize extent = dc.GetTextExtent(text, text.GetLength());
    const int lineHeight = std::max(1, int(extent.cy));
    // Empty text is caught here, before the division by its length below.
    if (text.IsEmpty() || extent.cx <= rc.Width() || rc.Height() < 2 * lineHeight) {
        dc.DrawText(text, text.GetLength(), &rc, m_nFormat);
        dc.SelectObject(pOldFont);
        return;
    }

    const double perByte = double(extent.cx) / text.GetLength();
    // Example: 300 pixels over 60 bytes gives 5 per byte, so a 120-pixel client holds 24 bytes a
    // line.
    const int maxBytes = perByte > 0 ? int(rc.Width() / perByte) : text.GetLength();
    const std::vector<CString> lines = WrapLines(text, maxBytes);

    if (m_nLineSpace > 0) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int top = rc.top + int(k) * (lineHeight + m_nLineSpace);
            CRect line(rc.left, top, rc.right, top + lineHeight);
            dc.DrawText(lines[k], lines[k].GetLength(), &line, m_nFormat);
        }
    } else {
        CString joined;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k)
                joined += '\n';
            joined += lines[k];
        }
        // Without these bits DrawText honours the newlines and draws the lines from the top down.
        dc.DrawText(joined, joined.GetLength(), &rc, m_nFormat & ~UINT(DT_SINGLELINE | DT_VCENTER | DT_BOTTOM));
    }
    dc.SelectObject(pOldFont);
}
