// CListBaseDlg - a page with a result title band, a list and a paging bar
// under it.  The derived page sets m_pList to its list control; until then
// (or while the list has no window) the layout does nothing.
//
// Layout (client width w, height h; t = GetListTop(), lh = GetListHeight(h)):
//   title label "查询结果"      (20, t + 2) 200 x 30, bold, title colour
//   list                      (10, t + 31) (w - 20) x lh;  b = t + 31 + lh
//   paging bar (when shown):  first/prev/next/last 16 x 16 at x 11, 27, 43,
//                             59, y b + 5; separator (75, b + 5) 16 x 16;
//                             current-page label (91, b) 80 x 26; separator
//                             (171, b + 5); page-count label (187, b) 80 x 26
//   painted: "表格底部背景.bmp" into GetPagingBarRect() while the paging bar
//   is shown (hidden, the list grows over its place, and a band no control
//   stands on is left out), "标题背景.bmp" into (10, t, w - 10, t + 31).
//   A band picture that cannot be opened is reported once by the picture
//   class and the band stays unpainted.
//
// Paging bar controls (CGuiBitmapButton, made in code, skin pictures):
//   1261 first "firstpage.bmp"  1084 previous "prepage.bmp"
//   1082 next "nextpage.bmp"    1248 last "lastpage.bmp"
//   1356, 1357 separators "listbtnspliter.bmp"
//   1358 current page "ListBtnBK.bmp" "第1页"; 1359 "ListBtnBK.bmp" "每页10行"
// The four page buttons send their ids as commands to the page.  Disabled
// page buttons show the pictures with "2" before ".bmp".  Pages show 10
// rows a page.
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CGuiBitmapButton.h"
#include "CGuiLabel.h"
#include "CPicture.h"

class CListCtrl;

class CListBaseDlg : public CBaseDlg {
public:
    enum : UINT {
        IDC_FIRSTPAGE = 1261,
        IDC_PREVPAGE = 1084,
        IDC_NEXTPAGE = 1082,
        IDC_LASTPAGE = 1248,
        IDC_PAGE_SEP1 = 1356,
        IDC_PAGE_SEP2 = 1357,
        IDC_CURPAGE = 1358,
        IDC_PAGECOUNT = 1359,
    };
    static constexpr int kRowsPerPage = 10;

    explicit CListBaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CListBaseDlg() override;

    virtual CRect GetPagingBarRect();
    virtual int GetListTop();
    virtual int GetListHeight(int clientHeight);
    virtual void InitPagingBar();

    void EnableFirstPageButton(bool enable);
    void EnablePrevPageButton(bool enable);
    void EnableNextPageButton(bool enable);
    void EnableLastPageButton(bool enable);
    // "第%3d 页" into 1358, "无记录" for 0.
    void SetCurPageText(int page);
    // "共%3d 页" into 1359, "无记录" for 0.
    void SetPageCountText(int pages);
    // The whole bar for page `page` of `pages` (1-based; 0 pages: no
    // records): the two texts, first/previous enabled past page 1,
    // next/last enabled before the last page.
    void ShowPageState(int page, int pages);

    bool IsPagingBarShown() const { return m_bShowPagingBar; }
    void SetPagingBarShown(bool shown) { m_bShowPagingBar = shown; }
    CListCtrl* GetListCtrl() const { return m_pList; }

    BOOL OnInitDialog() override;

    // Text of a paging label (tests and pages): 1358/1359.
    static CString CurPageText(int page);
    static CString PageCountText(int pages);

protected:
    void LayoutList(int cx, int cy);
    void PaintListBands(CDC& dc, int cx);
    void EnablePageButton(CGuiBitmapButton& button, const char* pictureStem, bool enable);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CGuiLabel m_lblTitle;
    CPicture m_picTitleBand;
    CPicture m_picPagingBand;
    CListCtrl* m_pList = nullptr;
    bool m_bShowPagingBar = true;
    CGuiBitmapButton m_btnFirst;
    CGuiBitmapButton m_btnPrev;
    CGuiBitmapButton m_btnNext;
    CGuiBitmapButton m_btnLast;
    CGuiBitmapButton m_sep1;
    CGuiBitmapButton m_lblCurPage;
    CGuiBitmapButton m_sep2;
    CGuiBitmapButton m_lblPageCount;
};
