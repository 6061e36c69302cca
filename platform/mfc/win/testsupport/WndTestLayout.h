// Test support for checks of a page's layout, in the layer's terms:
//
//   TextRoom(w)        where the toolkit draws a control's text, in its
//                      client coordinates: an edit inside its frame and its
//                      own text margins (the line the text scrolls in), a
//                      static drawn by the toolkit inside its frame, a push
//                      button's caption inside its frame, a check box's or
//                      radio button's beside its indicator, a combo box's
//                      chosen text in its field beside the drop-down arrow
//                      (each where the widget's style puts its label and
//                      clips it), any other control its client rectangle
//                      (owner-drawn controls draw into the whole of it).
//                      Measure the text with the control's font through a
//                      CDC (GetTextExtent, DrawText with DT_CALCRECT).
//   RecordPaint(w)     what w's own paint handler draws at its present size
//                      (its CPaintDC), recorded instead of shown: the band
//                      pictures of a page are its Picture operations
//   AtSize(w, size, f) w laid out at another size while f runs (also a page
//                      in a scrolling pane, which otherwise keeps its child
//                      at its own size), then as it was
//
// Threading: the user-interface thread of the test.
#pragma once

#include "CPaintDC.h"
#include "CRect.h"
#include "CWnd.h"
#include "DrawRecorder.h"

#include <QImage>
#include <QScrollArea>

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace wndtest {

inline CRect TextRoom(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w)
        return CRect();
    QRect room = w->rect();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.rect = edit->rect();
        frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        if (edit->isReadOnly())
            frame.state |= QStyle::State_ReadOnly;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
        room = room.marginsRemoved(edit->textMargins());
        constexpr int kEditMargin = 2;   // the line edit's own space beside its text
        room.adjust(kEditMargin, 0, -kEditMargin, 0);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        room = label->contentsRect();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        // The style's label is drawn 1 pixel inside each side of the field.
        room = combo->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                   .adjusted(1, 0, -1, 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w);
               button != nullptr && (wnd->GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(w) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton*>(w) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        room = button->style()->subElementRect(contents, &option, button);
    }
    return CRect(room.left(), room.top(), room.right() + 1, room.bottom() + 1);
}

inline CDrawRecorder RecordPaint(CWnd* wnd)
{
    CDrawRecorder recorder;
    QWidget* target = CPaintDC::PaintTarget(wnd);
    if (!target || target->size().isEmpty())
        return recorder;
    RecordPaints(wnd, &recorder);
    QImage scratch(target->size(), QImage::Format_ARGB32_Premultiplied);
    target->render(&scratch, QPoint(), QRegion(), QWidget::RenderFlags());   // the window alone, no children
    RecordPaints(wnd, nullptr);
    return recorder;
}

inline void AtSize(CWnd* wnd, CSize size, const std::function<void()>& look)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w)
        return;
    QScrollArea* pane = nullptr;
    for (QWidget* p = w->parentWidget(); p != nullptr && pane == nullptr; p = p->parentWidget())
        pane = qobject_cast<QScrollArea*>(p);
    const bool resizable = pane != nullptr && pane->widget() == w && pane->widgetResizable();
    if (resizable)
        pane->setWidgetResizable(false);
    const QSize before = w->size();
    const QSize minimum = w->minimumSize();
    w->setMinimumSize(0, 0);
    w->resize(size.cx, size.cy);
    look();
    w->resize(before);
    w->setMinimumSize(minimum);
    if (resizable)
        pane->setWidgetResizable(true);
}

} // namespace wndtest
