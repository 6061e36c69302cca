/*
 * Runs the forced-liquidation order query and shows the answer rows in the grid. The constructor
 * binds the page to the global gold handler, which SetHandler can replace. OnInitDialog builds the
 * columns from kColumns, fills the contract combo and sets both pickers to the session's exchange
 * date. OnQuery checks the range, clears the grid, sends the request through m_handler and turns
 * each list row of the answer into a grid row.
 */
#include "CHJQPDCHXDlg.h"

#include "CHJTranHandler.h"
#include "GoldRiskForms.h"
#include "GoldRiskPageSupport.h"
#include "GoldRiskRequests.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "HJSessionInfo.h"

#include "CDataExchange.h"

#include "GoldRiskResource.h"

// Ties the template id to the resource constant, so the build fails if the two differ.
static_assert(CHJQPDCHXDlg::IDD == GR_IDD_FORCED_ORDERS);

namespace {

struct Column {
    const char* title;
    bool right;
};

// Its length is fixed by kColumnCount, the same count that OnInitDialog and OnQuery loop to; each
// entry gives a title and whether the column is right-aligned.
const Column kColumns[CHJQPDCHXDlg::kColumnCount] = {
    {"合约代码", false},     {"强平类型", false},     {"委托价格", true},         {"委托数量", true},
    {"强平单号", false},     {"强平状态", false},     {"成交均价", true},         {"成交数量", true},
    {"委托时间", false},     {"撤销时间", false},     {"强平批次号", false},      {"当时可用资金(风控)", true},
    {"当时浮动盈亏", true}, {"当时风险度", false},   {"当时总保证金", true},     {"当时合约价格", true},
};

} // namespace

BEGIN_MESSAGE_MAP(CHJQPDCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(GR_IDC_QUERY, &CHJQPDCHXDlg::OnQuery)
END_MESSAGE_MAP()

CHJQPDCHXDlg::CHJQPDCHXDlg() : CQueryBaseDlg(IDD, nullptr), m_handler(&theHJTranHandler)
{
    // Three criteria rows and no paging bar: OnQuery puts every answer row into the one grid.
    SetCriteriaRows(3);
    SetPagingBarShown(false);
}

CHJQPDCHXDlg::~CHJQPDCHXDlg() = default;

void CHJQPDCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GR_IDC_CONTRACT, m_cmbContract);
    DDX_Control(pDX, GR_IDC_START_DATE, m_dateStart);
    DDX_Control(pDX, GR_IDC_END_DATE, m_dateEnd);
    DDX_Control(pDX, GR_IDC_GRID, m_grid);
    DDX_Control(pDX, GR_IDC_QUERY, m_btnQuery);
    DDX_Control(pDX, GR_IDC_FORCED_CONTRACT_LABEL, m_lblContract);
    DDX_Control(pDX, GR_IDC_FORCED_START_LABEL, m_lblStart);
    DDX_Control(pDX, GR_IDC_FORCED_END_LABEL, m_lblEnd);
}

BOOL CHJQPDCHXDlg::OnInitDialog()
{
    // The base class is given the grid through m_pList before its own initialisation runs.
    m_pList = &m_grid;
    CQueryBaseDlg::OnInitDialog();
    for (int i = 0; i < kColumnCount; ++i)
        m_grid.InsertColumn(i, kColumns[i].title, kColumns[i].right ? LVCFMT_RIGHT : LVCFMT_LEFT, 80);
    FillContractCombo(m_cmbContract, "02", true, false);
    SkinQueryButton(m_btnQuery);
    InitGridSkin(m_grid, 21, 25);
    // The paging controls are also hidden one by one; an id the template lacks is passed over.
    for (UINT id : {IDC_FIRSTPAGE, IDC_PREVPAGE, IDC_NEXTPAGE, IDC_LASTPAGE, IDC_PAGE_SEP1, IDC_PAGE_SEP2, IDC_CURPAGE,
                    IDC_PAGECOUNT})
        if (CWnd* w = GetDlgItem(static_cast<int>(id)))
            w->ShowWindow(SW_HIDE);
    const std::string exchDate = hjSessionInfo.ExchDate();
    goldrisk::SetPickerDate(m_dateStart, exchDate);
    goldrisk::SetPickerDate(m_dateEnd, exchDate);
    return TRUE;
}

void CHJQPDCHXDlg::OnQuery()
{
    const std::string begin = GetDateText(m_dateStart).GetString();
    const std::string end = GetDateText(m_dateEnd).GetString();
    // The dates are compared as text, which orders like the dates for equal-length year-first
    // texts such as yyyymmdd. A refused range keeps the grid's current rows.
    if (begin > end) {
        goldrisk::PromptError("开始时间不能大于结束时间");
        return;
    }
    // The grid is cleared before sending, so a failed query leaves it empty.
    m_grid.DeleteAllItems();
    CString contract;
    GetComboText(m_cmbContract, contract, false);
    tagRsp3069 rsp;
    const goldrisk::Answer answer =
        goldrisk::QueryForcedOrders(m_handler, hjSessionInfo.UserId(), contract.GetString(), begin, end, rsp);
    if (!goldrisk::ShowFailure(answer))
        return;
    // Only nested list entries of alm_result are rows; any other entry is skipped. Cell 0 creates
    // the item at the end of the grid, and cells 1 to 15 fill its other columns.
    for (int r = 0; r < rsp.alm_result.size(); ++r) {
        if (!rsp.alm_result.IsList(r))
            continue;
        const std::vector<CString> cells = goldrisk::ForcedRowCells(rsp.alm_result.GetValue(r));
        const int item = m_grid.InsertItem(m_grid.GetItemCount(), cells[0]);
        for (int c = 1; c < kColumnCount; ++c)
            m_grid.SetItemText(item, c, cells[static_cast<std::size_t>(c)]);
    }
}
