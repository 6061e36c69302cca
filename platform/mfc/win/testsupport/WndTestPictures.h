// Test support for window tests outside the layer: typed keys and input-
// method text, and searches in pictures of windows (colours, ink bounds,
// rows), plus one-colour picture files for scratch skin folders.
//
//   Key(w, key, text, mods)  a key pressed and released on w's widget
//   Type(w, "ab1\b")         ASCII typed key by key ('\b' backspace)
//   Commit(w, u"中文")       text committed by an input method (UTF-16)
//   CtrlKey(w, 'V')          Ctrl with a letter (the control character as text)
//   SetClipboardText(gbk)    the clipboard's text
//   Ink / InkNot / InkRows   where a colour is (or is not) in a Picture
//   Bands(rows)              runs of consecutive rows
//   PressKey(w, VK_ESCAPE)   key down and up of a virtual key, no character
//   WriteBitmapFile(path, w, h, colour[, second]) a one-colour BMP, or a
//                            checkerboard of two colours
//
// Areas and results are CRects in picture pixels, right and bottom just
// outside; an empty area means the whole picture, an empty result means
// no pixel matched.
//
// Threading: the user-interface thread of the test.
#pragma once

#include "CWnd.h"
#include "GbkText.h"
#include "WndTestInput.h"
#include "WndTestPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace wndtest {

inline void Key(CWnd* wnd, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = wnd->GetQWidget();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    press.setTimestamp(NextTimestamp());
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    release.setTimestamp(NextTimestamp());
    QApplication::sendEvent(w, &release);
}

inline void Type(CWnd* wnd, const char* text)
{
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (c == '\b')
            Key(wnd, Qt::Key_Backspace, QString(QChar(8)));
        else if (c >= '0' && c <= '9')
            Key(wnd, Qt::Key_0 + (c - '0'), QString(QChar(c)));
        else if (c >= 'a' && c <= 'z')
            Key(wnd, Qt::Key_A + (c - 'a'), QString(QChar(c)));
        else
            Key(wnd, Qt::Key_unknown, QString(QChar(c)));
    }
}

inline void Commit(CWnd* wnd, const char16_t* text)
{
    QInputMethodEvent ev;
    ev.setCommitString(QString::fromUtf16(text));
    QApplication::sendEvent(wnd->GetQWidget(), &ev);
}

inline void CtrlKey(CWnd* wnd, char letter)
{
    const char upper = (letter >= 'a' && letter <= 'z') ? char(letter - 'a' + 'A') : letter;
    Key(wnd, Qt::Key_A + (upper - 'A'), QString(QChar(upper - 'A' + 1)), Qt::ControlModifier);
}

inline void PressKey(CWnd* wnd, UINT vk)
{
    int key = Qt::Key_unknown;
    switch (vk) {
    case VK_ESCAPE: key = Qt::Key_Escape; break;
    case VK_RETURN: key = Qt::Key_Return; break;
    case VK_BACK: key = Qt::Key_Backspace; break;
    case VK_TAB: key = Qt::Key_Tab; break;
    case VK_SHIFT: key = Qt::Key_Shift; break;
    case VK_SPACE: key = Qt::Key_Space; break;
    case VK_DELETE: key = Qt::Key_Delete; break;
    case VK_LEFT: key = Qt::Key_Left; break;
    case VK_RIGHT: key = Qt::Key_Right; break;
    case VK_UP: key = Qt::Key_Up; break;
    case VK_DOWN: key = Qt::Key_Down; break;
    default:
        if (vk >= VK_F1 && vk <= VK_F1 + 11)
            key = Qt::Key_F1 + int(vk - VK_F1);
        else if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
            key = int(vk);
        break;
    }
    Key(wnd, key, QString());
}

inline void SetClipboardText(const char* gbk)
{
    const std::u16string text = mfc::GbkToUtf16(gbk ? gbk : "");
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

namespace detail {
inline CRect Area(const Picture& pic, const CRect& area)
{
    const CRect whole = pic.Rect();
    if (area.IsRectEmpty())
        return whole;
    CRect r;
    r.IntersectRect(&area, &whole);
    return r;
}

template <class Match>
CRect Bounds(const Picture& pic, const CRect& area, Match match)
{
    const CRect a = Area(pic, area);
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x)
            if (match(pic.Pixel(x, y))) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return l == INT_MAX ? CRect() : CRect(l, t, r + 1, b + 1);
}
} // namespace detail

/// Bounding box of the pixels of colour c inside area (empty when none).
inline CRect Ink(const Picture& pic, COLORREF c, const CRect& area = CRect())
{
    return detail::Bounds(pic, area, [&](COLORREF p) { return p == c; });
}

/// Bounding box of the pixels of area that are not the background bg
/// (text is drawn smoothed, so its edges are blends).
inline CRect InkNot(const Picture& pic, COLORREF bg, const CRect& area = CRect())
{
    return detail::Bounds(pic, area, [&](COLORREF p) { return p != bg; });
}

/// Rows (y) of area holding at least one pixel of colour c.
inline std::vector<int> InkRows(const Picture& pic, COLORREF c, const CRect& area = CRect())
{
    const CRect a = detail::Area(pic, area);
    std::vector<int> rows;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x)
            if (pic.Pixel(x, y) == c) {
                rows.push_back(y);
                break;
            }
    return rows;
}

/// Number of separate bands of consecutive rows.
inline int Bands(const std::vector<int>& rows)
{
    int bands = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            ++bands;
    return bands;
}

/// A BMP file of one colour; with a second colour, a checkerboard whose
/// top-left pixel is color and whose neighbours are second.
inline bool WriteBitmapFile(const std::string& path, int w, int h, COLORREF color, COLORREF second = CLR_INVALID)
{
    const auto q = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(q(color));
    if (second != CLR_INVALID)
        for (int y = 0; y < h; ++y)
            for (int x = (y + 1) % 2; x < w; x += 2)
                image.setPixelColor(x, y, q(second));
    return image.save(QString::fromStdString(path), "BMP");
}

} // namespace wndtest
