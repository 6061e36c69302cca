/*
 * Shows the customer's funds, storage and positions in three list grids built from the shared
 * answer g_rsp1020. OnInitDialog builds the columns and title labels, fills the grids when that
 * answer already holds an account, and lays the page out. Refresh asks for a new answer and fills
 * the grids again. OnSize places the titles, grids and button from the client size, and OnPaint
 * draws the title-bar pictures at the same heights, so the two must change together.
 */
#include "CHJKHXXDlg.h"

#include "GoldCustomerFunds.h"
#include "GoldRecords.h"
#include "GridSkin.h"

#include "CPaintDC.h"
#include "CDataExchange.h"

#include "GoldTradeResource.h"

static_assert(CHJKHXXDlg::IDD == IDD_HJ_FUNDS);

using namespace goldfunds;

namespace {

// The column count comes from the heading array's length, so adding a heading adds a column; every
// column starts left-aligned and 80 pixels wide.
template <std::size_t N>
void AddColumns(CGuiGridCtrl& grid, const char* const (&titles)[N])
{
    InitGridSkin(grid, 23, 15);
    for (std::size_t c = 0; c < N; ++c)
        grid.InsertColumn(static_cast<int>(c), titles[c], LVCFMT_LEFT, 80);
}

// An empty row still inserts one line with a blank first cell; the later cells go into the index
// InsertItem returned, not into at.
void AddRow(CGuiGridCtrl& grid, int at, const Row& row)
{
    const int i = grid.InsertItem(at, row.empty() ? "" : row[0].c_str());
    for (std::size_t c = 1; c < row.size(); ++c)
        grid.SetItemText(i, static_cast<int>(c), row[c].c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CHJKHXXDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_HJT_FUNDS_REFRESH, &CHJKHXXDlg::OnRefresh)
END_MESSAGE_MAP()

CHJKHXXDlg::CHJKHXXDlg() = default;

void CHJKHXXDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HJT_FUNDS_GRID, m_gridFunds);
    DDX_Control(pDX, IDC_HJT_STORAGE_GRID, m_gridStorage);
    DDX_Control(pDX, IDC_HJT_POSITION_GRID, m_gridPositions);
    DDX_Control(pDX, IDC_HJT_FUNDS_REFRESH, m_btnRefresh);
}

BOOL CHJKHXXDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    SkinRefreshButton(m_btnRefresh);
    AddColumns(m_gridFunds, kFundsHeadings);
    AddColumns(m_gridStorage, kStorageHeadings);
    AddColumns(m_gridPositions, kPositionHeadings);
    CreateTitleLabel(IDC_HJT_FUNDS_TITLE, m_titles[0], "  资金情况（单位：元）");
    CreateTitleLabel(IDC_HJT_STORAGE_TITLE, m_titles[1], "  库存情况（单位：克）");
    CreateTitleLabel(IDC_HJT_POSITION_TITLE, m_titles[2], "  仓位情况（单位：手）");
    for (CPicture& pic : m_titlePics)
        pic.LoadQuiet(SkinFile("标题背景.bmp"));
    // An empty account number means no answer has been stored yet, so the grids stay empty until a
    // refresh.
    if (!g_rsp1020.c_acct_no.empty())
        Fill(g_rsp1020);
    CRect rc;
    GetClientRect(&rc);
    // A WM_SIZE that came while the window was being created found no grid window and returned
    // early, so the layout is run here once by hand.
    OnSize(0, rc.Width(), rc.Height());
    return TRUE;
}

void CHJKHXXDlg::ClearGrids()
{
    m_gridFunds.DeleteAllItems();
    m_gridStorage.DeleteAllItems();
    m_gridPositions.DeleteAllItems();
}

void CHJKHXXDlg::Fill(const tagRsp1020& rsp)
{
    ClearGrids();
    AddRow(m_gridFunds, 0, FundsRow(rsp));
    int at = 0;
    for (const Row& row : StorageRows(rsp))
        AddRow(m_gridStorage, at++, row);
    at = 0;
    for (const Row& row : PositionRows(rsp))
        AddRow(m_gridPositions, at++, row);
}

void CHJKHXXDlg::Refresh()
{
    // The grids are emptied before the request, so a failed query leaves them empty rather than
    // showing old figures.
    ClearGrids();
    if (QueryCustomerInfo(g_rsp1020, true) == kSent)
        Fill(g_rsp1020);
}

void CHJKHXXDlg::OnRefresh()
{
    Refresh();
}

void CHJKHXXDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    if (!::IsWindow(m_gridFunds.m_hWnd))
        return;
    // Example: a client height of 535 gives h = 200, so the storage grid spans 125 to 325 and the
    // positions grid starts at 354.
    const int h = (cy - 135) / 2;
    m_titles[0].MoveWindow(20, 9, 200, 30);
    m_titles[1].MoveWindow(20, 100, 200, 30);
    m_titles[2].MoveWindow(20, h + 129, 200, 30);
    m_gridFunds.MoveWindow(10, 36, cx - 20, 60);
    m_gridStorage.MoveWindow(10, 125, cx - 20, h);
    m_gridPositions.MoveWindow(10, h + 154, cx - 20, h - 17);
    // The refresh button stands on the funds title bar (10 to 36), centred
    // in it: at y 13 its 24 pixels would reach into the grid below.
    CRect b;
    m_btnRefresh.GetWindowRect(&b);
    // With a 24-pixel button this gives y = 11, so the button spans 11 to 35 inside the bar.
    m_btnRefresh.MoveWindow(cx - 25 - b.Width(), 10 + (26 - b.Height()) / 2, b.Width(), b.Height());
    Invalidate();
}

void CHJKHXXDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const int h = (rc.Height() - 135) / 2;
    // Each pair is a bar's top and bottom, matching the offsets OnSize uses.
    const int tops[3][2] = {{10, 36}, {101, 125}, {h + 130, h + 154}};
    for (int i = 0; i < 3; ++i) {
        const CRect bar(10, tops[i][0], rc.Width() - 10, tops[i][1]);
        m_titlePics[i].DrawBand(&dc, &bar);
    }
}
