// GoogleTest checks of the dialogs the program's resources describe (for
// test programs only; needs gtest and the offscreen platform).
//
// ExpectTemplateControls(id) builds the dialog template `id` of
// CResourceScript::Global() as a plain CDialog (a WS_CHILD template under a
// plain top-level window), shows it, and checks every control of the
// template, in template order:
//   - the object is the layer's class for the template's window class
//     (Static CStatic, Button CButton, Edit CEdit, ComboBox CComboBox,
//     ListBox CListBox, SysListView32 CListCtrl, SysTreeView32 CTreeCtrl,
//     SysDateTimePick32 CDateTimeCtrl, RichEdit... CRichEditCtrl);
//   - its widget is the Qt widget that class makes for the control's style
//     (QLabel; QPushButton, QCheckBox, QRadioButton or QGroupBox; QLineEdit
//     or, with ES_MULTILINE, a read-only-as-styled QPlainTextEdit; QComboBox,
//     editable unless CBS_DROPDOWNLIST; QListWidget; QTableView;
//     QTreeWidget; QDateTimeEdit);
//   - its id, and its visible and enabled state, are those of the
//     template's WS_VISIBLE and WS_DISABLED.
// Then the dialog is destroyed.  ExpectAllTemplateControls runs it for every
// template of the script.
#pragma once

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CResourceScript.h"
#include "CRichEditCtrl.h"
#include "CStatic.h"
#include "CTreeCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace mfc {

namespace templatecheck {

inline std::string Lower(const char* s)
{
    std::string out = s ? s : "";
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the control of one template item must be; empty when it is right.
inline std::string Mismatch(CWnd* ctl, const DialogItemTemplate& item)
{
    const std::string cls = Lower(item.className);
    QWidget* w = ctl->GetQWidget();
    const DWORD style = item.style;
    auto is = [&](bool classOk, bool widgetOk, const char* want) -> std::string {
        if (!classOk)
            return std::string("object is not a ") + want;
        if (!widgetOk)
            return std::string("widget is not the one of a ") + want;
        return {};
    };
    if (cls == "static")
        return is(dynamic_cast<CStatic*>(ctl), qobject_cast<QLabel*>(w), "CStatic");
    if (cls == "button") {
        const DWORD type = style & BS_TYPEMASK;
        bool ok = false;
        switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: ok = qobject_cast<QCheckBox*>(w) != nullptr; break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: ok = qobject_cast<QRadioButton*>(w) != nullptr; break;
        case BS_GROUPBOX: ok = qobject_cast<QGroupBox*>(w) != nullptr; break;
        default: ok = qobject_cast<QPushButton*>(w) != nullptr; break;
        }
        return is(dynamic_cast<CButton*>(ctl), ok, "CButton");
    }
    if (cls == "edit" || cls.compare(0, 8, "richedit") == 0) {
        const bool rich = cls != "edit";
        const bool classOk = rich ? dynamic_cast<CRichEditCtrl*>(ctl) != nullptr
                                  : dynamic_cast<CEdit*>(ctl) && !dynamic_cast<CRichEditCtrl*>(ctl);
        const bool readOnly = style & ES_READONLY;
        bool ok = false;
        if (style & ES_MULTILINE) {
            auto* text = qobject_cast<QPlainTextEdit*>(w);
            ok = text && text->isReadOnly() == readOnly;
        } else {
            auto* line = qobject_cast<QLineEdit*>(w);
            ok = line && line->isReadOnly() == readOnly;
        }
        return is(classOk, ok, rich ? "CRichEditCtrl" : "CEdit");
    }
    if (cls == "combobox") {
        auto* combo = qobject_cast<QComboBox*>(w);
        const bool editable = (style & 0x3) != CBS_DROPDOWNLIST;
        return is(dynamic_cast<CComboBox*>(ctl), combo && combo->isEditable() == editable, "CComboBox");
    }
    if (cls == "listbox")
        return is(dynamic_cast<CListBox*>(ctl), qobject_cast<QListWidget*>(w), "CListBox");
    if (cls == "syslistview32")
        return is(dynamic_cast<CListCtrl*>(ctl), qobject_cast<QTableView*>(w), "CListCtrl");
    if (cls == "systreeview32")
        return is(dynamic_cast<CTreeCtrl*>(ctl), qobject_cast<QTreeWidget*>(w), "CTreeCtrl");
    if (cls == "sysdatetimepick32")
        return is(dynamic_cast<CDateTimeCtrl*>(ctl), qobject_cast<QDateTimeEdit*>(w), "CDateTimeCtrl");
    return "no check for the window class " + cls;
}

} // namespace templatecheck

inline void ExpectTemplateControls(UINT id)
{
    SCOPED_TRACE("dialog template " + std::to_string(id));
    const DialogTemplate* t = CResourceScript::Global().FindDialog(id);
    ASSERT_NE(t, nullptr);
    CWnd host;
    const bool child = t->style & WS_CHILD;
    if (child) {
        ASSERT_TRUE(host.CreateEx(0, "Host", "", WS_POPUP, CRect(0, 0, 1600, 1000), nullptr, 0));
    }
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(id, child ? &host : nullptr));
    if (child)
        host.ShowWindow(SW_SHOW);
    dlg.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();

    std::vector<CWnd*> controls;
    for (CWnd* c = dlg.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
        controls.push_back(c);
    ASSERT_EQ(controls.size(), t->items.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const DialogItemTemplate& item = t->items[i];
        CWnd* ctl = controls[i];
        SCOPED_TRACE("control " + std::to_string(item.id) + " (" + item.className.Str() + ")");
        EXPECT_EQ(static_cast<UINT>(ctl->GetDlgCtrlID()), item.id);
        EXPECT_EQ(templatecheck::Mismatch(ctl, item), "");
        EXPECT_EQ(ctl->IsWindowVisible() != FALSE, (item.style & WS_VISIBLE) != 0);
        EXPECT_EQ(ctl->IsWindowEnabled() != FALSE, (item.style & WS_DISABLED) == 0);
    }
    dlg.DestroyWindow();
    if (child)
        host.DestroyWindow();
}

inline void ExpectAllTemplateControls()
{
    for (UINT id : CResourceScript::Global().DialogIds())
        ExpectTemplateControls(id);
}

} // namespace mfc
