// Private records behind the GDI handles, shared by the drawing classes.
// Every handle the layer hands out points at the most derived record, and
// every live record is registered, so DeleteObject and the From... look-ups
// refuse pointers that are not live handles.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

#include "WinGdi.h"

class CDC;

struct GdiRecord {
    GdiRecord();
    virtual ~GdiRecord();
    GdiRecord(const GdiRecord&) = delete;
    GdiRecord& operator=(const GdiRecord&) = delete;
    /// The handle value (the most derived record as a void pointer).
    virtual void* handle() = 0;
    bool stock = false;  ///< stock objects live for the process

    /// The live record of a handle value, or null.
    static GdiRecord* find(const void* handle);
};

struct HBITMAP__ : GdiRecord {
    void* handle() override { return this; }
    QImage image;
    CDC* selectedInto = nullptr;  ///< the DC drawing on this bitmap, if any
    ~HBITMAP__() override;
};

struct HFONT__ : GdiRecord {
    void* handle() override { return this; }
    LOGFONT lf{};
    QFont font;
};

struct HBRUSH__ : GdiRecord {
    void* handle() override { return this; }
    enum Kind { Solid, Hollow, Pattern } kind = Solid;
    COLORREF color = 0xFFFFFF;
    QImage pattern;
};

struct HPEN__ : GdiRecord {
    void* handle() override { return this; }
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

namespace gdi {
inline QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QRect toQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
inline RECT fromQRect(const QRect& r) { return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
/// GBK bytes (count < 0: up to the terminator) to Qt text.
QString fromGbk(const char* text, int count = -1);
/// Qt text to GBK bytes.
QByteArray toGbk(const QString& text);
/// A path in the program's form (GBK, backslashes) to a Linux file name.
QString localPath(const char* path);
/// Called when a bitmap selected into a DC goes away.
void releaseSelectedBitmap(CDC* dc, HBITMAP__* bitmap);
template <class T>
T* recordOf(const void* handle)
{
    return dynamic_cast<T*>(GdiRecord::find(handle));
}
}  // namespace gdi
