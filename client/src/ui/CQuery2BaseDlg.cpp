/*
 * Builds a query page whose bands, labels and paging bar are created in code instead of coming
 * from the template. OnInitDialog makes the brush, bold font, pictures and controls, then calls
 * OnSize itself to place them. OnSize keeps them anchored to the client size, OnPaint draws the
 * two band pictures, and AttachGrid adds a grid that OnSize then also resizes. The window deletes
 * its own object after it is destroyed.
 */
#include "CQuery2BaseDlg.h"

#include "CBaseDlg.h"
#include "CGuiGridCtrl.h"
#include "CPaintDC.h"
#include "GridSkin.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CQuery2BaseDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {
// WM_SIZE can arrive before the child controls exist, so moves are skipped for windows not yet
// made.
void MoveIfWindow(CWnd& wnd, int x, int y, int w, int h)
{
    if (::IsWindow(wnd.GetSafeHwnd()))
        wnd.MoveWindow(x, y, w, h);
}
} // namespace

CQuery2BaseDlg::CQuery2BaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CQuery2BaseDlg::~CQuery2BaseDlg() = default;

BOOL CQuery2BaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Releasing first lets the brush and the font be made again if the window is created a second
    // time.
    m_bkBrush.DeleteObject();
    m_bkBrush.CreateSolidBrush(RGB(255, 255, 255));
    LOGFONT lf;
    // Zeroed so that, without a dialog font, every field not set below is zero.
    std::memset(&lf, 0, sizeof(lf));
    if (CFont* font = GetFont())
        font->GetLogFont(&lf);
    lf.lfHeight = 14;
    lf.lfWeight = FW_BOLD;
    std::strncpy(lf.lfFaceName, "宋体", sizeof(lf.lfFaceName) - 1);
    m_boldFont.DeleteObject();
    m_boldFont.CreateFontIndirect(&lf);

    m_picCriteriaBand.Load(CBaseDlg::SkinFile("query_bk2.bmp"));
    m_picPagingBand.Load(CBaseDlg::SkinFile("表格底部背景.bmp"));

    m_lblCriteria.Create("查询条件", WS_CHILD | WS_VISIBLE, CRect(20, 15, 120, 45), this, 1168);
    m_lblCriteria.SetFont(&m_boldFont);
    m_lblCriteria.SetTextColor(CBaseDlg::TitleColor());

    m_stResultBand.Create("        用户查询", WS_CHILD | WS_VISIBLE, CRect(10, 74, 20, 101), this, 1036);
    m_stResultBand.SetBandPicture(CBaseDlg::SkinFile("标题背景.bmp"));
    m_stResultBand.SetFont(&m_boldFont);
    m_stResultBand.SetTextColor(CBaseDlg::TitleColor());

    struct Control {
        CGuiBitmapButton* button;
        UINT id;
        const char* picture;
        const char* text;
        DWORD extraStyle;
    };
    const Control controls[] = {
        {&m_btnFirst, 1261, "firstpage.bmp", "", 0},     {&m_btnPrev, 1084, "prepage.bmp", "", 0},
        {&m_btnNext, 1082, "nextpage.bmp", "", 0},       {&m_btnLast, 1248, "lastpage.bmp", "", 0},
        {&m_sep1, 1356, "listbtnspliter.bmp", "", 0},    {&m_lblCurPage, 1358, "ListBtnBK.bmp", "共10页", 0},
        {&m_sep2, 1357, "listbtnspliter.bmp", "", 0},    {&m_lblPageCount, 1359, "ListBtnBK.bmp", "每页10行", 0x400},
    };
    for (const Control& c : controls) {
        // Each control starts at 16 x 16, takes its picture's size through SizeToContent, and is
        // then placed by OnSize.
        c.button->Create(c.text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | c.extraStyle, CRect(0, 0, 16, 16), this, c.id);
        c.button->LoadBitmaps(CBaseDlg::SkinFile(c.picture));
        c.button->SizeToContent();
    }
    for (CGuiBitmapButton* label : {&m_lblCurPage, &m_lblPageCount}) {
        // Both paging labels use the title colour whether selected or not.
        label->m_crNormalText = CBaseDlg::TitleColor();
        label->m_crSelectedText = CBaseDlg::TitleColor();
    }
    CRect client;
    GetClientRect(&client);
    // The first WM_SIZE came before these controls existed, so the layout is run once by hand.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void CQuery2BaseDlg::AttachGrid(CGuiGridCtrl& grid)
{
    m_pGrid = &grid;
    // Without a grid window only the skin is set here; the style and position are not applied.
    InitGridSkin(grid, 23, 25);
    if (::IsWindow(grid.GetSafeHwnd())) {
        grid.SetExtendedStyle(grid.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        CRect client;
        GetClientRect(&client);
        grid.MoveWindow(m_ptGrid.x, m_ptGrid.y, client.Width() - 20, 469);
    }
}

void CQuery2BaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_rcCriteriaBand.SetRect(10, 10, 1145, 54);
    MoveIfWindow(m_lblCriteria, 20, 15, 100, 30);
    if (m_pGrid != nullptr)
        MoveIfWindow(*m_pGrid, m_ptGrid.x, m_ptGrid.y, cx - 20, 464);
    MoveIfWindow(m_stResultBand, m_ptResultBand.x, m_ptResultBand.y, cx - 20, 27);
    MoveIfWindow(m_btnFirst, 11, cy - 25, 16, 16);
    MoveIfWindow(m_btnPrev, 27, cy - 25, 16, 16);
    MoveIfWindow(m_btnNext, 43, cy - 25, 16, 16);
    MoveIfWindow(m_btnLast, 59, cy - 25, 16, 16);
    MoveIfWindow(m_sep1, 75, cy - 27, 16, 16);
    MoveIfWindow(m_lblCurPage, 91, cy - 32, 80, 26);
    MoveIfWindow(m_sep2, 171, cy - 27, 16, 16);
    MoveIfWindow(m_lblPageCount, 187, cy - 32, 80, 26);
}

void CQuery2BaseDlg::OnPaint()
{
    CPaintDC dc(this);
    m_picCriteriaBand.DrawBand(&dc, &m_rcCriteriaBand);
    m_picPagingBand.DrawBand(&dc, &m_rcPagingBand);
}

HBRUSH CQuery2BaseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Every control and the dialog get the page's white brush, whatever the base call returns.
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_bkBrush;
}

BOOL CQuery2BaseDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Esc are swallowed on both key-down and key-up, so neither closes the page or
    // presses a default button.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CQuery2BaseDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object must come from new, and nothing may touch its members after this call.
    delete this;
}
