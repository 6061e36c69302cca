// CStatic - a static text or picture over a QLabel.
//
// Styles: SS_LEFT / SS_CENTER / SS_RIGHT align the text, which wraps at
// word boundaries (not with SS_LEFTNOWORDWRAP / SS_SIMPLE); SS_CENTERIMAGE
// centres vertically; SS_BITMAP shows the bitmap of SetBitmap at its own
// size (SS_CENTERIMAGE: centred); SS_OWNERDRAW sends WM_DRAWITEM
// (ODT_STATIC) to the parent, which reflects it to DrawItem.
// Mouse input passes through to the parent unless SS_NOTIFY is set; with it,
// a left click sends STN_CLICKED and a double click STN_DBLCLK.
// "&" in the text is shown as is (no mnemonics).
//
// Threading: user-interface thread only.
#pragma once

#include "CWnd.h"

class CStatic : public CWnd {
public:
    CStatic() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const { return m_hIcon; }

    const char* GetWidgetKind() const override { return "Static"; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT GetCtlColorMessage() const override;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;
    void SetWidgetText(const CString& text) override;
    CString GetWidgetText() const override;

private:
    void ApplyStyle();
    HBITMAP m_hBitmap = nullptr;
    HICON m_hIcon = nullptr;
};
