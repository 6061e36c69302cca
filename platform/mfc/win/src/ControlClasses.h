// The window classes that a dialog template may name, each with the stock
// object the template loader makes for such a control:
//     Static             CStatic            LTEXT RTEXT CTEXT ICON, CONTROL
//     Button             CButton            PUSHBUTTON ... GROUPBOX
//     Edit               CEdit              EDITTEXT
//     ComboBox           CComboBox          COMBOBOX
//     ListBox            CListBox           LISTBOX
//     SysListView32      CListCtrl
//     SysTreeView32      CTreeCtrl
//     SysDateTimePick32  CDateTimeCtrl
//     RichEdit20A, RichEdit20W, RichEdit50W, RichEdit   CRichEditCtrl
// Names compare without case.  A program adds its own classes with
// CDialog::RegisterControlClass before it loads its resource script: the
// script reader refuses a template control of any other class.
//
// Threading: register at start-up on one thread; look up from any thread.
#pragma once

class CWnd;

namespace mfc_win {

using ControlFactory = CWnd* (*)();

// The factory for a window class, or nullptr when the layer does not know it.
ControlFactory FindControlClass(const char* className);
void RegisterControlClass(const char* className, ControlFactory factory);

} // namespace mfc_win
