// CWnd: colour requests (WM_CTLCOLOR...) of windows and controls.
//
// A control asks its parent for its colours when its default painting
// runs (a control that paints itself in its own WM_PAINT is not asked); a
// dialog asks itself before it paints (WM_CTLCOLORDLG).  The answer is
// applied by the kind of widget, so the same answer works for every class:
//   text fields (edits, read-only edits, date pickers, spin fields, list
//   boxes, combo boxes)  the brush colour becomes the field's background
//                 (Qt's Base role); a hollow brush leaves the field see-through
//                 with SetBkMode(TRANSPARENT), or gives it SetBkColor's colour
//                 in OPAQUE mode; the DC's text colour becomes the text colour
//   push buttons  the brush fills the button's rectangle under its face; the
//                 face and text keep the style's colours
//   everything else (statics, check boxes, radio buttons, group boxes,
//                 dialogs)  the brush fills the rectangle (a hollow brush,
//                 GetStockObject(NULL_BRUSH), fills nothing: the parent's
//                 picture shows through) and the text colour is the text's
// A null brush answer (the default handling) leaves the widget's own colours.
#include "CBrush.h"
#include "CDC.h"
#include "CPaintDC.h"
#include "CWnd.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cstring>
#include <strings.h>

namespace {

enum class ColourKind { Field, PushButton, Plain };

ColourKind KindOf(const QWidget* w, UINT message)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w))
        return ColourKind::Field;
    if (message == WM_CTLCOLORBTN && qobject_cast<const QPushButton*>(w))
        return ColourKind::PushButton;
    return ColourKind::Plain;
}

bool SetRole(QPalette& pal, QPalette::ColorRole role, const QColor& color)
{
    if (pal.color(role) == color)
        return false;
    pal.setColor(role, color);
    return true;
}

} // namespace

UINT CWnd::GetCtlColorMessage() const
{
    const char* cls = m_className.GetString();
    if (!cls)
        return 0;
    if (std::strcmp(cls, "#32770") == 0)
        return WM_CTLCOLORDLG;
    if (strcasecmp(cls, "ComboBox") == 0)
        return (m_dwStyle & 0x3) == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT;
    if (strcasecmp(cls, "ListBox") == 0)
        return WM_CTLCOLORLISTBOX;
    if (strcasecmp(cls, "SysDateTimePick32") == 0 || strcasecmp(cls, "msctls_updown32") == 0)
        return WM_CTLCOLOREDIT;
    if (strcasecmp(cls, "ScrollBar") == 0)
        return WM_CTLCOLORSCROLLBAR;
    return 0;
}

void CWnd::PaintCtlColor(UINT message)
{
    CWnd* target = message == WM_CTLCOLORDLG ? this : GetParent();
    QWidget* w = m_pWidget;
    if (!target || !w)
        return;
    const ColourKind kind = KindOf(w, message);
    // The DC of the request draws on the widget being painted; outside a
    // paint (or when the paint is a scroll area's viewport) on a scratch
    // picture, so the handler always has a DC to set colours on.
    QWidget* surface = w->testAttribute(Qt::WA_WState_InPaintEvent) ? w : nullptr;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    COLORREF text = 0;
    COLORREF bk = RGB(255, 255, 255);
    int mode = OPAQUE;
    HBRUSH handle = nullptr;
    {
        QPainter painter;
        if (!(surface && painter.begin(surface)))
            painter.begin(&scratch);
        HDC__ dc{&painter};
        if (CFont* font = GetFont())
            painter.setFont(font->qfont());
        const HWND self = m_hWnd;
        handle = reinterpret_cast<HBRUSH>(
            target->SendMessage(message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(self)));
        if (!handle || FromHandle(self) != this)
            return;
        if (CDC* pDC = CDC::FromHandle(&dc)) {
            text = pDC->GetTextColor();
            bk = pDC->GetBkColor();
            mode = pDC->GetBkMode();
        }
        const QBrush brush = CBrush::QBrushOf(handle);
        if (kind != ColourKind::Field && brush.style() != Qt::NoBrush && painter.device() == surface)
            painter.fillRect(w->rect(), brush);
    }
    // Colours go into the palette only when they change: a palette change
    // repaints.
    QPalette pal = w->palette();
    const QColor textColor(GetRValue(text), GetGValue(text), GetBValue(text));
    bool changed = false;
    if (kind != ColourKind::PushButton) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            changed |= SetRole(pal, role, textColor);
    }
    if (kind == ColourKind::Field) {
        const QBrush brush = CBrush::QBrushOf(handle);
        QColor base;
        if (brush.style() == Qt::SolidPattern)
            base = brush.color();
        else if (brush.style() == Qt::NoBrush)
            base = mode == TRANSPARENT ? QColor(Qt::transparent) : QColor(GetRValue(bk), GetGValue(bk), GetBValue(bk));
        if (base.isValid()) {
            changed |= SetRole(pal, QPalette::Base, base);
            if (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable()) {
                // A drop-down list shows its choice on a button face.
                changed |= SetRole(pal, QPalette::Button, base);
                changed |= SetRole(pal, QPalette::Window, base);
            }
        }
    }
    if (changed)
        w->setPalette(pal);
}
