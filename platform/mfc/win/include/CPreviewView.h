// CPreviewView - the print preview pane: a tool bar (打印, 上一页, 下一页,
// 放大, 缩小, 关闭) over the pages of the print view, drawn by the print
// view's own page loop on the preview's device (600 dots per inch).
//
// The tool bar sends WM_COMMAND to the pane: AFX_ID_PREVIEW_PRINT (58116)
// runs OnPreviewPrint (standard: the print command ID_FILE_PRINT to the
// print view), AFX_ID_PREVIEW_CLOSE (58112) runs OnPreviewClose (standard:
// the print view's OnEndPrintPreview).  Derived panes override these.
// PageCount and CurrentPage read what the preview shows.  The pane deletes
// itself when its window ends.  User-interface thread only.
#pragma once

#include <memory>

#include "CView.h"

class QPrinter;
class QPrintPreviewWidget;

class CPreviewView : public CView {
public:
    CPreviewView();
    ~CPreviewView() override;

    // The print view while it still has a window (null after).
    CView* GetPrintView() const;
    int PageCount() const;
    int CurrentPage() const;

    virtual void OnPreviewClose();
    virtual void OnPreviewPrint();

    // Set up by CView::DoPrintPreview.
    void Attach(CView* printView, CFrameWnd* frame);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    HWND m_hPrintView = nullptr;
    HWND m_hFrame = nullptr;
    CFrameWnd* GetFrame() const;

private:
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_preview = nullptr;
};
