// CReportView - a report on screen inside the report window: a child dialog
// (template 241) that is also the report (CReportBase, screen layout, scale
// 1.0, one page).  The report is drawn once, when the window is made, into
// an off-screen bitmap as large as the whole report (the content size:
// height = ComputeHeight + 100; width = the width of 81 characters of the
// 12-point "FixedSys" + 100, or the client width when that is larger);
// painting copies the visible part of that bitmap at the window's own
// scroll positions.
//
// Scrolling (pixels; the ranges are 0 .. content - client, set on WM_SIZE):
//   line up/down 5 (clamped), page up/down 10 (clamped), thumb to its
//   position, top/bottom to the ends; end-scroll leaves the position alone.
//   The wheel moves 5 down for a negative delta and 5 up for a positive one.
// A report smaller than the client area has nothing to scroll.
//
// ExportToExcel hands the statement to the spreadsheet export
// (StatementExport.h) as a CStatementSheet (ToStatementSheet).
//
// Life: created by the report window; the window ends with the report
// window and PostNcDestroy deletes the object.  User-interface thread only.
#pragma once

#include "CBitmap.h"
#include "CDC.h"
#include "CDialog.h"
#include "CReportBase.h"
#include "StatementExport.h"

struct tagRsp6007;

class CReportView : public CDialog, public CReportBase {
public:
    enum { IDD = 241 };

    CReportView();
    ~CReportView() override;

    // Runs the statement loaders on the answer, sets the title and makes the
    // window as a child of parent.
    BOOL Load(const tagRsp6007& answer, CWnd* parent, const CString& title);
    // Makes the window as a child of parent with the content set already.
    BOOL CreateView(CWnd* parent);

    BOOL ExportToExcel();
    CStatementSheet ToStatementSheet() const;

    int ContentWidth() const { return m_contentWidth; }
    int ContentHeight() const { return m_contentHeight; }
    // The off-screen bitmap's DC (null before the window is made).
    CDC* MemoryDC() { return m_hasBitmap ? &m_memDC : nullptr; }

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    void PrepareBitmap();
    bool Scroll(int bar, UINT code, UINT pos);

    int m_contentWidth = 0;
    int m_contentHeight = 0;
    CDC m_memDC;
    CBitmap m_bitmap;
    bool m_hasBitmap = false;
};
