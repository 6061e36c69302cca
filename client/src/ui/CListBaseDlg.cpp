/*
 * Lays out and paints a results page: a title band, a list control that the derived page supplies
 * through m_pList, and an optional paging bar of bitmap buttons under it. OnInitDialog creates the
 * title label, the band pictures and the paging controls. OnSize and OnPaint then place and draw
 * them from the same list-top and list-height figures. ShowPageState keeps the bar's texts and
 * button states in step with a page number.
 */
#include "CListBaseDlg.h"

#include "CListCtrl.h"
#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CListBaseDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// True only while the control has a live window, so the layout and enable calls below do nothing
// before creation or after destruction.
bool HasWindow(const CWnd& wnd)
{
    return ::IsWindow(wnd.GetSafeHwnd()) != FALSE;
}
} // namespace

CListBaseDlg::CListBaseDlg(UINT nIDTemplate, CWnd* pParent) : CBaseDlg(nIDTemplate, pParent) {}

CListBaseDlg::~CListBaseDlg() = default;

CRect CListBaseDlg::GetPagingBarRect()
{
    CRect client;
    GetClientRect(&client);
    // The bar is 27 pixels tall and ends 10 above the client bottom. For a 400-high client it
    // spans y 363 to 390, starting exactly where the list ends (10 + 31 + 400 - 78 = 363).
    return CRect(10, client.Height() - 37, client.Width() - 10, client.Height() - 10);
}

int CListBaseDlg::GetListTop()
{
    return 10;
}

int CListBaseDlg::GetListHeight(int clientHeight)
{
    // 78 covers the top 10, the 31-pixel title band, the 27-pixel bar and a 10-pixel margin.
    // Without the bar, 51 lets the list reach 10 above the bottom, over where the bar would be.
    return m_bShowPagingBar ? clientHeight - 78 : clientHeight - 51;
}

BOOL CListBaseDlg::OnInitDialog()
{
    // The base runs first so this dialog has its window before the child controls are created on
    // it.
    CBaseDlg::OnInitDialog();
    CreateTitleLabel(0xFFFF, m_lblTitle, "查询结果");
    m_picTitleBand.Load(SkinFile("标题背景.bmp"));
    m_picPagingBand.Load(SkinFile("表格底部背景.bmp"));
    CreateBitmapButton(IDC_FIRSTPAGE, m_btnFirst, "firstpage.bmp", "");
    CreateBitmapButton(IDC_PREVPAGE, m_btnPrev, "prepage.bmp", "");
    CreateBitmapButton(IDC_NEXTPAGE, m_btnNext, "nextpage.bmp", "");
    CreateBitmapButton(IDC_LASTPAGE, m_btnLast, "lastpage.bmp", "");
    // InitPagingBar is virtual and runs after the four page buttons exist.
    InitPagingBar();
    return TRUE;
}

void CListBaseDlg::InitPagingBar()
{
    CreateBitmapButton(IDC_PAGE_SEP1, m_sep1, "listbtnspliter.bmp", "");
    CreateBitmapButton(IDC_CURPAGE, m_lblCurPage, "ListBtnBK.bmp", "第1页");
    CreateBitmapButton(IDC_PAGE_SEP2, m_sep2, "listbtnspliter.bmp", "");
    CreateBitmapButton(IDC_PAGECOUNT, m_lblPageCount, "ListBtnBK.bmp", "每页10行");
    // The two text labels are bitmap buttons; giving normal and selected text the same title
    // colour keeps their text colour fixed when selected.
    for (CGuiBitmapButton* label : {&m_lblCurPage, &m_lblPageCount}) {
        label->m_crNormalText = TitleColor();
        label->m_crSelectedText = TitleColor();
    }
}

void CListBaseDlg::LayoutList(int cx, int cy)
{
    // Sizing messages can arrive before the derived page has set m_pList or created the list;
    // nothing is placed until then.
    if (m_pList == nullptr || !HasWindow(*m_pList))
        return;
    const int t = GetListTop();
    const int h = GetListHeight(cy);
    if (HasWindow(m_lblTitle))
        m_lblTitle.MoveWindow(20, t + 2, 200, 30);
    m_pList->MoveWindow(10, t + 31, cx - 20, h);
    // b is the list's bottom edge, and the paging controls are placed from it.
    const int b = t + 31 + h;
    if (!m_bShowPagingBar)
        return;
    struct Place {
        CWnd* wnd;
        int x, y, w, h;
    };
    // The four page buttons and the first separator sit side by side in 16-pixel steps from x 11.
    // The 26-high labels start at b and the 16-high icons at b + 5, which centres the icons on
    // them ((26 - 16) / 2 = 5).
    const Place places[] = {
        {&m_btnFirst, 11, b + 5, 16, 16},   {&m_btnPrev, 27, b + 5, 16, 16},
        {&m_btnNext, 43, b + 5, 16, 16},    {&m_btnLast, 59, b + 5, 16, 16},
        {&m_sep1, 75, b + 5, 16, 16},       {&m_lblCurPage, 91, b, 80, 26},
        {&m_sep2, 171, b + 5, 16, 16},      {&m_lblPageCount, 187, b, 80, 26},
    };
    for (const Place& p : places)
        if (HasWindow(*p.wnd))
            p.wnd->MoveWindow(p.x, p.y, p.w, p.h);
}

void CListBaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    LayoutList(cx, cy);
}

void CListBaseDlg::PaintListBands(CDC& dc, int cx)
{
    if (m_bShowPagingBar) {   // hidden, the list takes its place
        const CRect paging = GetPagingBarRect();
        m_picPagingBand.DrawBand(&dc, &paging);
    }
    const int t = GetListTop();
    // The band uses the same 31 pixels that LayoutList leaves above the list, so the title band
    // ends where the list starts.
    const CRect title(10, t, cx - 10, t + 31);
    m_picTitleBand.DrawBand(&dc, &title);
}

void CListBaseDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Only the bands are painted here; the child controls draw themselves.
    PaintListBands(dc, client.Width());
}

void CListBaseDlg::EnablePageButton(CGuiBitmapButton& button, const char* pictureStem, bool enable)
{
    if (!HasWindow(button))
        return;
    button.EnableWindow(enable ? TRUE : FALSE);
    CString file = pictureStem;
    // A stem of "firstpage" gives firstpage.bmp when enabled and firstpage2.bmp when disabled.
    file += enable ? ".bmp" : "2.bmp";
    button.LoadBitmaps(SkinFile(file));
    button.SizeToContent();
    // Repaints at once so the swapped picture shows without waiting for the next paint.
    button.RedrawWindow();
}

void CListBaseDlg::EnableFirstPageButton(bool enable)
{
    EnablePageButton(m_btnFirst, "firstpage", enable);
}

void CListBaseDlg::EnablePrevPageButton(bool enable)
{
    EnablePageButton(m_btnPrev, "prepage", enable);
}

void CListBaseDlg::EnableNextPageButton(bool enable)
{
    EnablePageButton(m_btnNext, "nextpage", enable);
}

void CListBaseDlg::EnableLastPageButton(bool enable)
{
    EnablePageButton(m_btnLast, "lastpage", enable);
}

CString CListBaseDlg::CurPageText(int page)
{
    // Zero gives the no-records text. Any other value, negative included, is formatted in a 3-wide
    // field, so 7 becomes "第  7 页".
    CString text = "无记录";
    if (page != 0)
        text.Format("第%3d 页", page);
    return text;
}

CString CListBaseDlg::PageCountText(int pages)
{
    CString text = "无记录";
    if (pages != 0)
        text.Format("共%3d 页", pages);
    return text;
}

void CListBaseDlg::SetCurPageText(int page)
{
    // GetDlgItem guards the call until InitPagingBar has created control 1358.
    if (GetDlgItem(IDC_CURPAGE) != nullptr)
        SetDlgItemText(IDC_CURPAGE, CurPageText(page));
}

void CListBaseDlg::SetPageCountText(int pages)
{
    if (GetDlgItem(IDC_PAGECOUNT) != nullptr)
        SetDlgItemText(IDC_PAGECOUNT, PageCountText(pages));
}

void CListBaseDlg::ShowPageState(int page, int pages)
{
    // Clamps first. No pages forces 0 of 0, and a page outside 1..pages is pulled to the nearest
    // end; for example, page 9 of 5 shows page 5.
    if (pages <= 0) {
        page = 0;
        pages = 0;
    } else if (page < 1) {
        page = 1;
    } else if (page > pages) {
        page = pages;
    }
    SetCurPageText(page);
    SetPageCountText(pages);
    // For page 5 of 5, first and previous are enabled while next and last are disabled. For 0 of 0
    // or 1 of 1, all four are disabled.
    EnableFirstPageButton(page > 1);
    EnablePrevPageButton(page > 1);
    EnableNextPageButton(page < pages);
    EnableLastPageButton(page < pages);
}
