// Helpers of the window tests of the owner-drawn controls, the filtered
// edit and the keyboard: the fixture templates, pumping events, typed keys,
// and pixel searches in grabbed images.
#pragma once

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>
#include <string>

#include "CDC.h"
#include "CResourceScript.h"
#include "CWnd.h"

namespace ctltest {

inline void LoadFixture()
{
    static const bool loaded = [] {
#ifdef QUORIN_UI_TESTS_DIR
        const std::filesystem::path dir(QUORIN_UI_TESTS_DIR);
#else
        const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path();
#endif
        const std::string path = (dir / "controls_fixture.rc").string();
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(path, &error);
        if (!ok)
            fprintf(stderr, "controls_fixture.rc: %s\n", error.c_str());
        return ok;
    }();
    (void)loaded;
}

inline void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// A key typed into a window: press (with its text) and release.
inline void Key(CWnd* wnd, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = wnd->GetQWidget();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

/// Types GBK-free text (ASCII) character by character; "\b" is backspace.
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

/// Text committed by an input method (UTF-16: narrow literals are GBK here).
inline void Commit(CWnd* wnd, const char16_t* text)
{
    QInputMethodEvent ev;
    ev.setCommitString(QString::fromUtf16(text));
    QApplication::sendEvent(wnd->GetQWidget(), &ev);
}

inline QColor Q(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

/// Bounding box of the pixels of colour c inside area (empty when none).
inline QRect Ink(const QImage& img, const QColor& c, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == c) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

/// Bounding box of the pixels of area that are not the background bg
/// (text is drawn smoothed, so its edges are blends).
inline QRect InkNot(const QImage& img, const QColor& bg, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != bg) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

/// Rows (y) of area holding at least one pixel of colour c.
inline std::vector<int> InkRows(const QImage& img, const QColor& c, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == c) {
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

/// A memory DC on a bitmap filled with bg.
struct Canvas {
    CDC dc;
    CBitmap bmp;
    Canvas(int w, int h, COLORREF bg = RGB(255, 255, 255))
    {
        dc.CreateCompatibleDC(nullptr);
        bmp.CreateCompatibleBitmap(&dc, w, h);
        dc.SelectObject(&bmp);
        dc.FillSolidRect(0, 0, w, h, bg);
    }
    const QImage& image() const { return bmp.image(); }
};

} // namespace ctltest
