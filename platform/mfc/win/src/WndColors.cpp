// CWnd::SetWidgetColors: the colours of a window's own widget (see CWnd.h).
#include "CWnd.h"

#include "GdiHandles.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QWidget>

void CWnd::SetWidgetColors(COLORREF crText, COLORREF crBack)
{
    QWidget* w = m_pWidget;
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor text = gdi::toQColor(crText);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(role, text);
    const QColor back = crBack == CLR_NONE ? QColor(Qt::transparent) : gdi::toQColor(crBack);
    pal.setColor(QPalette::Base, back);
    w->setPalette(pal);
    // A scroll area paints its base on the viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->setAutoFillBackground(crBack != CLR_NONE);
    w->update();
}
