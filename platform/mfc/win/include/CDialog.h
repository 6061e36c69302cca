// CDialog - a dialog from a template of the resource script
// (CResourceScript::Global()): modal with a nested event loop (DoModal),
// modeless (Create), or a child page (a template with WS_CHILD).
//
// Creation builds the window and its controls from the template: sizes from
// dialog units (fixed base units, see CResourceScript.h), the template's
// caption and font, and for each control a stock object of the layer's
// class for its window class (CStatic, CButton, CEdit, CComboBox, CListBox,
// CListCtrl, CTreeCtrl, CDateTimeCtrl, CRichEditCtrl; see
// RegisterControlClass), so that GetDlgItem gives an object of that class
// until a program object binds the id (DDX_Control).  A control of a class
// the layer does not know fails the creation (written to standard error);
// the script reader already refuses such templates.  Then WM_INITDIALOG runs
// OnInitDialog; when it returns TRUE the focus goes to the first control
// that takes it.  A top-level dialog is placed at the template's position
// relative to its owner's client area, or centred on its owner (the screen
// when it has none) with DS_CENTER.
//
// DoModal: owner = the parent given, else the application's main window.
//   After OnInitDialog the services decide first (InterceptModal, with the
//   template id, caption and control texts): an answer ends the dialog with
//   that code without running the loop; when the answer's script ended the
//   dialog itself (pressed a button), the dialog's own code wins.  Without
//   an answer the dialog is shown application-modal and a nested loop runs
//   until EndDialog; cross-thread sends, posted messages and timers keep
//   being delivered meanwhile.  The window is destroyed before DoModal
//   returns the code (-1 when the template is missing).
// Create: a modeless dialog, shown when the template has WS_VISIBLE.
//
// The dialog keyboard (PreTranslateMessage, for key-downs in the dialog):
//   Enter   clicks the focused push button, else the default push button
//           (DEFPUSHBUTTON / SetDefID), else sends IDOK; a multi-line edit
//           with ES_WANTRETURN keeps Enter for itself
//   Esc     sends IDCANCEL (nothing when the IDCANCEL button is disabled)
//   Tab     moves the focus to the next (Shift: previous) control
// IDOK and IDCANCEL run the virtual OnOK and OnCancel; OnOK exchanges the
// data (UpdateData) and ends with IDOK, OnCancel ends with IDCANCEL.  The
// close box and WM_CLOSE send IDCANCEL.  EndDialog on a modeless dialog
// hides it; a modeless dialog ends with DestroyWindow.
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    using CWnd::Create;   // the window-class form stays callable beside this one
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsDialogMessage(LPMSG lpMsg);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    DWORD GetDefID() const;
    void SetDefID(UINT nID);
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    void MapDialogRect(LPRECT lpRect) const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Registers the stock class made for a template control of that window
    // class (case-insensitive), for control kinds beyond the built-in ones;
    // register before the resource script is loaded.  A null factory
    // forgets the class.
    using ControlFactory = CWnd* (*)();
    static void RegisterControlClass(const char* className, ControlFactory factory);

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nDefID = 0;
    bool m_bModal = false;

    // Builds the window and controls of the template; false when it is missing.
    BOOL CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, bool modal);

    afx_msg void OnIdOk();
    afx_msg void OnIdCancel();
    afx_msg LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
