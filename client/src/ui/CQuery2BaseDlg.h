// CQuery2BaseDlg - a self-contained query page on template 193 (static
// "*产品编号：" 1170, edit 1268, button "查询" 1071, list 1334) whose bands
// and paging bar are made in code.  It derives from the plain dialog, not
// from CBaseDlg, but behaves as a page: Esc and Enter are eaten, and the
// object deletes itself when its window is destroyed (allocate with new).
//
// Made in OnInitDialog: the criteria label 1168 "查询条件" (bold, title
// colour), the result band 1036 (a CGuiStatic with "标题背景.bmp" drawn as
// a band over the whole static, not tiled, since the band is as wide as the
// page; and the text "        用户查询"), and the paging controls of CListBaseDlg with the
// same ids and pictures; the current-page label starts as "共10页", the
// page-count label (button style 0x400) as "每页10行".
//
// Layout (client w x H): criteria band (10, 10, 1145, 54) "query_bk2.bmp";
// criteria label (20, 15) 100 x 30; grid at (10, 101), (w - 20) x 464;
// result band (10, 74) (w - 20) x 27; page buttons at x 11, 27, 43, 59,
// y H - 25, 16 x 16; separators (75, H - 27) and (171, H - 27) 16 x 16;
// labels (91, H - 32) and (187, H - 32) 80 x 26; paging band picture
// "表格底部背景.bmp" painted into (10, 565, 1145, 592).
//
// AttachGrid(grid): keeps the grid, adds grid lines and full-row
// selection, header picture "表头背景.bmp", header height 23, row height 25,
// and places it at (10, 101), (client width - 20) x 469.
//
// Threading: user-interface thread only.
#pragma once

#include "CBrush.h"
#include "CDialog.h"
#include "CFont.h"
#include "CGuiBitmapButton.h"
#include "CGuiLabel.h"
#include "CGuiStatic.h"
#include "CPicture.h"

class CGuiGridCtrl;

class CQuery2BaseDlg : public CDialog {
public:
    static constexpr UINT kTemplate = 193;

    explicit CQuery2BaseDlg(UINT nIDTemplate = kTemplate, CWnd* pParent = nullptr);
    ~CQuery2BaseDlg() override;
    CQuery2BaseDlg(const CQuery2BaseDlg&) = delete;
    CQuery2BaseDlg& operator=(const CQuery2BaseDlg&) = delete;

    // A number the derived page gives for itself; the base never asks.
    virtual int GetQueryKind() { return 0; }

    void AttachGrid(CGuiGridCtrl& grid);
    CGuiGridCtrl* GetGrid() const { return m_pGrid; }
    const CRect& GetCriteriaBandRect() const { return m_rcCriteriaBand; }
    const CRect& GetPagingBandRect() const { return m_rcPagingBand; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CBrush m_bkBrush;
    CFont m_boldFont;
    CGuiLabel m_lblCriteria;
    CGuiStatic m_stResultBand;
    CPicture m_picCriteriaBand;
    CPicture m_picPagingBand;
    CRect m_rcCriteriaBand{10, 10, 1145, 54};
    CRect m_rcPagingBand{10, 565, 1145, 592};
    CGuiBitmapButton m_btnFirst;
    CGuiBitmapButton m_btnPrev;
    CGuiBitmapButton m_btnNext;
    CGuiBitmapButton m_btnLast;
    CGuiBitmapButton m_sep1;
    CGuiBitmapButton m_lblCurPage;
    CGuiBitmapButton m_sep2;
    CGuiBitmapButton m_lblPageCount;
    CGuiGridCtrl* m_pGrid = nullptr;
    CPoint m_ptGrid{10, 101};
    CPoint m_ptResultBand{10, 74};
};
