#include "CHJUpDlg.h"

#include "CDataExchange.h"
#include "CHJProdDetailsDlg.h"
#include "CHJProdStateDlg.h"
#include "CHJSetColumn2Dlg.h"
#include "CHJSetQuotationDlg.h"
#include "CHJTranHandler.h"
#include "CHJYQSHCHJSHHQDlg.h"
#include "CMenu.h"
#include "CPromptDlg.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "NotifyWndList.h"
#include "QuotationColumns.h"
#include "QuotationList.h"
#include "TextFormat.h"

#include <algorithm>


namespace {

constexpr int kNotifyIds[] = {29, 30, 31, 32, 33, 34, 35};

const char* const kDepthTitles[CHJUpDlg::kDepthRows] = {
    "卖 五", "卖 四", "卖 三", "卖 二", "卖 一", "", "买 一", "买 二", "买 三", "买 四", "买 五",
};

CString InstStateText(const std::string& state)
{
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(kCodeInstStat))
        if (row.code_id == state)
            return CString(row.code_desc.c_str());
    return CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CHJUpDlg, CBaseDlg)
    ON_MESSAGE(WM_HJ_QUOTATION, &CHJUpDlg::OnQuotation)
    ON_MESSAGE(WM_HJ_INST_STATE, &CHJUpDlg::OnInstState)
    ON_MESSAGE(CHJUpDlg::kMsgSelectQuotation, &CHJUpDlg::OnSelectQuotation)
    ON_NOTIFY(NM_CLICK, 1008, &CHJUpDlg::OnClickGrid)
    ON_NOTIFY(NM_RCLICK, 1008, &CHJUpDlg::OnRClickGrid)
    ON_COMMAND(32771, &CHJUpDlg::OnDeliveryQuotations)
    ON_COMMAND(32772, &CHJUpDlg::OnSetColumns)
    ON_COMMAND(32773, &CHJUpDlg::OnSetQuotationList)
    ON_COMMAND(32774, &CHJUpDlg::OnShowDetails)
    ON_COMMAND(32775, &CHJUpDlg::OnShowStates)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CHJUpDlg::CHJUpDlg() : CBaseDlg(IDD) {}

CHJUpDlg::~CHJUpDlg() = default;

void CHJUpDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, 1008, m_gridQuotation);
    DDX_Control(pDX, 1009, m_gridDepth);
}

BOOL CHJUpDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();   // white brush, bold font of height 14
    RegisterNotify(true);
    return TRUE;
}

void CHJUpDlg::RegisterNotify(bool on)
{
    if (on == m_bRegistered)
        return;
    m_bRegistered = on;
    for (int id : kNotifyIds) {
        CNotifyWndList* list = CTranHandler::GetNotifyWnds(&theHJTranHandler, id);
        if (on)
            RegisterNotifyWnd(list, GetSafeHwnd());
        else
            UnregisterNotifyWnd(list, GetSafeHwnd());
    }
}

void CHJUpDlg::PostNcDestroy()
{
    RegisterNotify(false);
    CBaseDlg::PostNcDestroy();   // deletes the board
}

void CHJUpDlg::LoadBoard()
{
    LoadColumns(CQuotationColumns::FilePath("Quotation"));
    LoadRows(true);
    InitGridSkin(m_gridQuotation, 21, 19);
    InitGridSkin(m_gridDepth, 21, 19);
    InitDepthGrid();
    CRect rc;
    GetClientRect(&rc);
    m_splitter.Create(rc, this, &m_gridQuotation, &m_gridDepth);
}

void CHJUpDlg::InitDepthGrid()
{
    m_gridDepth.InsertColumn(0, "品种", LVCFMT_CENTER, 70);
    m_gridDepth.InsertColumn(1, "价格", LVCFMT_CENTER, 70);
    m_gridDepth.InsertColumn(2, "数量", LVCFMT_CENTER, 50);
    for (int row = 0; row < kDepthRows; ++row)
        m_gridDepth.InsertItem(row, kDepthTitles[row]);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF black = RGB(0, 0, 0);
    m_gridDepth.SetTextColor(red);
    m_gridDepth.SetTextBkColor(black);
    m_gridDepth.SetBkColor(black);
    // The grid paints its own rows: every row black with red text.
    m_gridDepth.m_crOddRow = black;
    m_gridDepth.m_crEvenRow = black;
    m_gridDepth.m_rowTextColors.assign(kDepthRows, red);
    m_gridDepth.Invalidate();
}

void CHJUpDlg::LoadColumns(const CString& file)
{
    m_columns.clear();
    CQuotationColumns columns;
    columns.Load(file);
    for (const CQuotationColumns::Column& c : columns.Columns()) {
        m_gridQuotation.InsertColumn(static_cast<int>(m_columns.size()), c.name, c.format, c.width);
        m_columns.push_back(c.index);
    }
    m_nFirstQuotationColumn = CQuotationColumns::FirstQuotationColumn(m_columns, m_nFirstQuotationColumn);
}

void CHJUpDlg::LoadRows(bool firstLoad)
{
    const std::vector<QuotationItem> items = ReadUserQuotationList();
    if (firstLoad) {
        for (const QuotationItem& item : items) {
            if (theHJTranHandler.FindQuotation(item.code) < 0) {
                tagQuotation q;
                q.instID = item.code;
                theHJTranHandler.AddQuotation(q);
            }
            if (theHJTranHandler.FindInstState(item.code) < 0)
                theHJTranHandler.AddInstState(item.code, std::string());
        }
    }
    m_rowOfCode.clear();
    int row = m_gridQuotation.GetItemCount();
    for (const QuotationItem& item : items) {
        if (!item.shown)
            continue;
        m_rowOfCode.emplace(item.code, row);
        const CString code(item.code.c_str());
        m_gridQuotation.InsertItem(row, IntToString(row + 1));
        m_gridQuotation.SetItemText(row, 1, code);
        m_gridQuotation.SetItemText(row, 2, GetProdName(code));
        ++row;
    }
}

int CHJUpDlg::FindRow(const CString& code) const
{
    return FindRow(CStringToStd(code));
}

int CHJUpDlg::FindRow(const std::string& code) const
{
    const auto it = m_rowOfCode.find(code);
    if (it != m_rowOfCode.end() && it->second < m_gridQuotation.GetItemCount())
        return it->second;
    return -1;
}

LRESULT CHJUpDlg::OnQuotation(WPARAM wParam, LPARAM)
{
    ApplyQuotation(static_cast<int>(wParam));
    return 0;
}

void CHJUpDlg::ApplyQuotation(int index)
{
    tagQuotation q;
    if (!theHJTranHandler.GetQuotation(index, q))
        return;
    const int row = FindRow(q.instID);
    if (row < 0)
        return;
    const int count = static_cast<int>(m_columns.size());
    for (int pos = std::max(m_nFirstQuotationColumn, 0); pos < count; ++pos) {
        const int column = m_columns[static_cast<std::size_t>(pos)];
        if (column > 3)
            m_gridQuotation.SetItemText(row, pos, FormatQuotationColumn(column, q));
    }
    if (m_gridQuotation.GetSelectionMark() == row)
        ShowDepth();
}

LRESULT CHJUpDlg::OnInstState(WPARAM wParam, LPARAM)
{
    ApplyInstState(static_cast<int>(wParam));
    return 0;
}

void CHJUpDlg::ApplyInstState(int index)
{
    StringPair state;
    if (!theHJTranHandler.GetInstState(index, state))
        return;
    const int row = FindRow(state.first);
    if (row >= 0)
        m_gridQuotation.SetItemText(row, 3, InstStateText(state.second));
}

void CHJUpDlg::ShowDepth()
{
    const int mark = m_gridQuotation.GetSelectionMark();
    if (mark < 0 || mark >= m_gridQuotation.GetItemCount())
        return;
    tagQuotation q;
    if (!theHJTranHandler.GetQuotation(CStringToStd(m_gridQuotation.GetItemText(mark, 1)), q))
        return;
    const auto levels = DepthLevels(q);
    for (int row = 0; row < kDepthRows && row < m_gridDepth.GetItemCount(); ++row) {
        m_gridDepth.SetItemText(row, 1, levels[static_cast<std::size_t>(row)].first);
        m_gridDepth.SetItemText(row, 2, levels[static_cast<std::size_t>(row)].second);
    }
    LVCOLUMN col = {};
    col.mask = LVCF_TEXT;
    CString title(q.instID.c_str());
    col.pszText = const_cast<char*>(title.GetString());
    m_gridDepth.SetColumn(0, &col);
}

void CHJUpDlg::SelectRow(int row)
{
    const int mark = m_gridQuotation.GetSelectionMark();
    if (mark >= 0)
        m_gridQuotation.SetItemState(mark, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_gridQuotation.SetSelectionMark(row);
    m_gridQuotation.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_gridQuotation.EnsureVisible(row, FALSE);
    ShowDepth();
}

LRESULT CHJUpDlg::OnSelectQuotation(WPARAM wParam, LPARAM)
{
    const CString* code = reinterpret_cast<const CString*>(wParam);
    if (code == nullptr)
        return 0;
    const int row = FindRow(*code);
    if (row >= 0)
        SelectRow(row);
    return 0;
}

void CHJUpDlg::OnClickGrid(NMHDR*, LRESULT* pResult)
{
    ShowDepth();
    if (pResult)
        *pResult = 0;
}

void CHJUpDlg::OnRClickGrid(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, 32771, "显示交收行情");
    menu.AppendMenu(MF_STRING, 32772, "设置行情显示列");
    menu.AppendMenu(MF_STRING, 32773, "设置行情显示顺序");
    menu.AppendMenu(MF_STRING, 32774, "显示详细行情");
    menu.AppendMenu(MF_STRING, 32775, "显示交易状态");
    POINT pt = {};
    ::GetCursorPos(&pt);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, this);
}

BOOL CHJUpDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) &&
        m_gridQuotation.GetSafeHwnd() != nullptr && ::GetFocus() == m_gridQuotation.GetSafeHwnd()) {
        const int count = m_gridQuotation.GetItemCount();
        const int mark = m_gridQuotation.GetSelectionMark();
        const bool up = pMsg->wParam == VK_UP;
        if (count > 0 && !(up && mark == 0) && !(!up && mark == count - 1)) {
            int row = mark < 0 ? 0 : mark + (up ? -1 : 1);
            row = std::min(std::max(row, 0), count - 1);
            SelectRow(row);
            return TRUE;
        }
    }
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CHJUpDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    if (m_splitter.GetSafeHwnd() != nullptr)
        m_splitter.MoveWindow(10, 10, std::max(cx - 20, 0), std::max(cy - 20, 0));
}

void CHJUpDlg::RefreshAllStates()
{
    const int count = m_gridQuotation.GetItemCount();
    for (int row = 0; row < count; ++row) {
        const int index = theHJTranHandler.FindInstState(CStringToStd(m_gridQuotation.GetItemText(row, 1)));
        if (index >= 0)
            ApplyInstState(index);
    }
}

void CHJUpDlg::RefreshAllQuotations()
{
    const int count = m_gridQuotation.GetItemCount();
    for (int row = 0; row < count; ++row) {
        const int index = theHJTranHandler.FindQuotation(CStringToStd(m_gridQuotation.GetItemText(row, 1)));
        if (index >= 0)
            ApplyQuotation(index);
    }
}

void CHJUpDlg::OnDeliveryQuotations()
{
    CHJYQSHCHJSHHQDlg dlg(this);
    dlg.DoModal();
}

void CHJUpDlg::OnSetColumns()
{
    CHJSetColumn2Dlg dlg(this);
    dlg.m_strQueryId = "Quotation";
    if (dlg.DoModal() != IDOK)
        return;
    m_gridQuotation.DeleteAllItems();
    while (m_gridQuotation.GetColumnCount() > 0)
        m_gridQuotation.DeleteColumn(0);
    LoadColumns(CQuotationColumns::FilePath("Quotation"));
    LoadRows(false);
    RefreshAllStates();
    RefreshAllQuotations();
}

void CHJUpDlg::OnSetQuotationList()
{
    CHJSetQuotationDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    m_gridQuotation.DeleteAllItems();
    LoadRows(false);
    RefreshAllStates();
    RefreshAllQuotations();
    CWnd* entry = m_orderEntry ? m_orderEntry() : nullptr;
    if (entry != nullptr && ::IsWindow(entry->GetSafeHwnd()))
        entry->PostMessage(kMsgReloadContracts, 0, 0);
}

void CHJUpDlg::OnShowDetails()
{
    const int mark = m_gridQuotation.GetSelectionMark();
    if (mark < 0 || mark >= m_gridQuotation.GetItemCount()) {
        ShowPrompt("当前没有选中项", 2, 1, 0);
        return;
    }
    CHJProdDetailsDlg dlg(this);
    dlg.m_strCode = m_gridQuotation.GetItemText(mark, 1);
    dlg.DoModal();
}

void CHJUpDlg::OnShowStates()
{
    CHJProdStateDlg dlg(this);
    dlg.DoModal();
}
