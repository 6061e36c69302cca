// CButton - push button, check box, radio button or group box, by its style:
//   BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_PUSHBOX   QPushButton
//   BS_OWNERDRAW                                  QPushButton painted by the
//        owner: WM_DRAWITEM (ODT_BUTTON, ODS_SELECTED while pressed,
//        ODS_FOCUS, ODS_DISABLED, ODS_DEFAULT) to the parent, reflected to
//        the virtual DrawItem; the style may be set after creation
//        (ModifyStyle / SetButtonStyle), as owner-drawn button classes do
//        in PreSubclassWindow
//   BS_CHECKBOX, BS_3STATE                        QCheckBox the program checks
//   BS_AUTOCHECKBOX, BS_AUTO3STATE                QCheckBox that checks itself
//   BS_RADIOBUTTON                                QRadioButton the program checks
//   BS_AUTORADIOBUTTON                            QRadioButton that checks itself
//        and clears the other radio buttons of its group (the siblings
//        between WS_GROUP marks)
//   BS_GROUPBOX                                   QGroupBox frame
// A click sends BN_CLICKED (WM_COMMAND) to the parent; BM_CLICK clicks.
// BM_GETCHECK / BM_SETCHECK / BM_GETSTATE / BM_SETSTYLE work as messages
// too.  "&" marks no mnemonic; it is shown as is.
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    CButton() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const { return m_hIcon; }

    const char* GetWidgetKind() const override { return "Button"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT GetCtlColorMessage() const override;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;
    void SetWidgetText(const CString& text) override;
    CString GetWidgetText() const override;

private:
    void Clicked();
    void PaintOwnerDraw();
    HBITMAP m_hBitmap = nullptr;
    HICON m_hIcon = nullptr;
    bool m_bHighlight = false;
};
