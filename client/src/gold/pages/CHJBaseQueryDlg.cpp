/*
 * Implements what the paged gold query pages share. OnInitDialog builds the fixed controls and
 * loads the columns for GetQueryId. A derived OnInitDialog then calls LayoutConditions, which
 * keeps the created labels, combos and pickers in m_labels, m_combos and m_pickers, where Combo
 * and Picker look them up. OnQuery combines the derived BuildConditions with the page, the page
 * size and the column file's view fields, sends them through goldquery::Send, and fills the grid
 * and the page combo. The page combo's selection is the state that page choices and every paging
 * button start from.
 */
#include "CHJBaseQueryDlg.h"

#include "CDataExchange.h"
#include "CTime.h"

#include "AppPaths.h"
#include "CHJSetColumnDlg.h"
#include "CPromptDlg.h"
#include "DatePicker.h"
#include "ExcelExport.h"
#include "GoldPagedQuery.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "HJSessionInfo.h"

#include <cstdio>

namespace {

constexpr int kLabelWidth = 120;
constexpr int kControlWidth = 180;
constexpr int kControlHeight = 20;
constexpr int kComboDropHeight = 140;

void Prompt(const char* text)
{
    ShowPrompt(text, CPromptDlg::kIconError, 1, 0);
}

// Turns a page number into its combo text, e.g. 3 into "第3页".
CString PageText(int page)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "第%d页", page);
    return buf;
}

} // namespace

BEGIN_MESSAGE_MAP(CHJBaseQueryDlg, CQueryBaseDlg)
    ON_WM_SIZE()
    ON_BN_CLICKED(CHJBaseQueryDlg::IDC_QUERY, &CHJBaseQueryDlg::OnQuery)
    ON_CBN_SELCHANGE(CHJBaseQueryDlg::IDC_PAGE, &CHJBaseQueryDlg::OnPageChosen)
    ON_CBN_SELCHANGE(CHJBaseQueryDlg::IDC_PAGE_SIZE, &CHJBaseQueryDlg::OnPageSizeChosen)
    ON_CBN_SELCHANGE(CHJBaseQueryDlg::IDC_COND_CONTRACT, &CHJBaseQueryDlg::OnContractChanged)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CHJBaseQueryDlg::OnFirstPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CHJBaseQueryDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CHJBaseQueryDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CHJBaseQueryDlg::OnLastPage)
    ON_BN_CLICKED(CHJBaseQueryDlg::IDC_EXPORT, &CHJBaseQueryDlg::OnExport)
    ON_BN_CLICKED(CHJBaseQueryDlg::IDC_SETTINGS, &CHJBaseQueryDlg::OnSetColumns)
END_MESSAGE_MAP()

CHJBaseQueryDlg::CHJBaseQueryDlg() : CQueryBaseDlg(IDD, nullptr)
{
    m_nCriteriaRows = 3;
}

CHJBaseQueryDlg::~CHJBaseQueryDlg() = default;

// The base adds no condition and leaves queryId as it was.
void CHJBaseQueryDlg::BuildConditions(std::vector<StringPair>&, std::string&) {}

CString CHJBaseQueryDlg::GetQueryId()
{
    return CString();
}

CString CHJBaseQueryDlg::GetQueryTitle()
{
    return CString();
}

const char* CHJBaseQueryDlg::ConditionLabel(UINT id)
{
    switch (id) {
    case IDC_COND_CONTRACT: return "合约代码";
    case IDC_COND_EXCH: return "交易类型";
    case IDC_COND_OFFSET: return "开平标志";
    case IDC_COND_LONG_SHORT: return "持仓方向";
    case IDC_COND_ACCESS: return "存取方向";
    case IDC_COND_VARIETY: return "交割品种代码";
    case IDC_COND_START: return "开始日期";
    case IDC_COND_END: return "结束日期";
    // Ids without a label of their own get the empty text.
    default: return "";
    }
}

void CHJBaseQueryDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_QUERY, m_btnQuery);
    DDX_Control(pDX, IDC_PAGE, m_cmbPage);
    DDX_Control(pDX, IDC_PAGE_SIZE, m_cmbPageSize);
}

BOOL CHJBaseQueryDlg::OnInitDialog()
{
    CQueryBaseDlg::OnInitDialog();
    m_pList = &m_grid;
    SkinQueryButton(m_btnQuery);
    InitGridSkin(m_grid, 21, 25);
    ShowPagingControls(true, true, true, true, true, false, true);
    CreateBitmapButton(IDC_EXPORT, m_btnExport, "export.bmp", "    导出Excel");
    CreateBitmapButton(IDC_SETTINGS, m_btnSettings, "setting.bmp", "    设置");
    // The export and settings buttons take the query button's font only when it has one.
    if (CFont* font = m_btnQuery.GetFont()) {
        m_btnExport.SetFont(font);
        m_btnSettings.SetFont(font);
    }
    // GetQueryId is virtual; by the time OnInitDialog runs the object is fully built, so the
    // derived page's id is the one used.
    LoadColumns();
    // Page 1 is selected, so a first query asks for page 1.
    FillPageCombo(1, 1);
    m_cmbPageSize.ResetContent();
    int at = 0;
    // Texts go in at increasing indexes, so PageSizeAt can map the selected index back to a size.
    for (const CString& text : goldquery::PageSizeTexts())
        m_cmbPageSize.InsertString(at++, text);
    m_cmbPageSize.SetCurSel(0);
    EnableFirstPageButton(true);
    EnablePrevPageButton(true);
    EnableNextPageButton(true);
    EnableLastPageButton(true);
    return TRUE;
}

void CHJBaseQueryDlg::LoadColumns()
{
    m_columns.Load(GetQueryId());
    int k = 0;
    for (const CGoldQueryColumns::Column& c : m_columns.Columns())
        m_grid.InsertColumn(k++, c.name, c.format, c.width);
}

void CHJBaseQueryDlg::ResetColumns()
{
    m_grid.DeleteAllItems();
    // Deletes from the last column down, so each index stays valid while columns go.
    for (int n = m_grid.GetColumnCount(); n > 0; --n)
        m_grid.DeleteColumn(n - 1);
}

CComboBox* CHJBaseQueryDlg::Combo(UINT id)
{
    auto it = m_combos.find(id);
    // Null for an id that LayoutConditions did not create.
    return it == m_combos.end() ? nullptr : it->second.get();
}

CDateTimeCtrl* CHJBaseQueryDlg::Picker(UINT id)
{
    auto it = m_pickers.find(id);
    return it == m_pickers.end() ? nullptr : it->second.get();
}

void CHJBaseQueryDlg::LayoutConditions(const std::vector<Condition>& conditions)
{
    // More than two conditions switch to two columns; one or two stay in a single row.
    const bool twoColumns = conditions.size() > 2;
    // A label takes the height of its control's row, its text centred on
    // the control's: 13 pixels would cut the dialog font's line.
    CRect label = twoColumns ? CRect(0, 46, kLabelWidth, 46 + kControlHeight)
                             : CRect(45, 21, 45 + kLabelWidth, 21 + kControlHeight);
    CRect control = twoColumns ? CRect(140, 46, 140 + kControlWidth, 46 + kControlHeight)
                               : CRect(180, 21, 180 + kControlWidth, 21 + kControlHeight);
    // A third row of conditions (y 106) would reach into the list's title
    // band at y 110: five or six criteria rows put the list lower.
    if (conditions.size() > 4) {
        SetCriteriaRows(5);
        CRect client;
        GetClientRect(&client);
        // Reruns the layout with the current client size, so the list moves down now rather than
        // at the next resize.
        OnSize(SIZE_RESTORED, client.Width(), client.Height());
    }
    CFont* font = m_btnQuery.GetFont();
    // Read once for all pickers; only an 8-character value replaces today's date.
    const std::string lastDate = hjSessionInfo.LastExchDate();
    CRect last = control;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        auto lbl = std::make_unique<CGuiLabel>();
        // Each label's id is its condition id plus 20.
        lbl->Create(ConditionLabel(c.id), WS_CHILD | WS_VISIBLE, label, this, c.id + 20);
        lbl->SetFormat(0x26);
        m_labels.push_back(std::move(lbl));
        if (c.kind == kCombo) {
            auto combo = std::make_unique<CComboBox>();
            CRect r = control;
            // The 140-pixel height is the dropped list's height.
            r.bottom = r.top + kComboDropHeight;
            combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, r, this, c.id);
            if (font)
                combo->SetFont(font);
            m_combos[c.id] = std::move(combo);
        } else {
            auto picker = std::make_unique<CDateTimeCtrl>();
            picker->Create(WS_CHILD | WS_VISIBLE, control, this, c.id);
            if (font)
                picker->SetFont(font);
            picker->SetTime(CTime::GetCurrentTime());
            if (lastDate.size() == 8)
                SetCtrlDate(lastDate.c_str(), *picker);
            m_pickers[c.id] = std::move(picker);
        }
        // last keeps the control just placed, because control moves on to the next free slot
        // below.
        last = control;
        // In two columns, conditions alternate right by 335 and then back and down by 30; controls
        // land at x 140, 475, 140, 475 with y 46, 46, 76, 76.
        if (!twoColumns) {
            label.OffsetRect(260, 0);
            control.OffsetRect(260, 0);
        } else if (i % 2 == 0) {
            label.OffsetRect(335, 0);
            control.OffsetRect(335, 0);
        } else {
            label.OffsetRect(-335, 30);
            control.OffsetRect(-335, 30);
        }
    }
    if (conditions.empty() || !::IsWindow(m_btnQuery.GetSafeHwnd()))
        return;
    CRect button;
    m_btnQuery.GetWindowRect(&button);
    const int w = button.Width();
    const int h = button.Height();
    // With four conditions, control has moved to (140, 106), so the button goes to (350, 74); with
    // one condition, last is 180–360 at y 21, so the button goes to (410, 19).
    const CPoint at = twoColumns ? CPoint(control.right + 30, control.top - 32) : CPoint(last.right + 50, last.top - 2);
    m_btnQuery.MoveWindow(at.x, at.y, w, h);
}

void CHJBaseQueryDlg::OnContractChanged()
{
    CComboBox* contract = Combo(IDC_COND_CONTRACT);
    CComboBox* exch = Combo(IDC_COND_EXCH);
    if (!contract || !exch)
        return;
    const int sel = contract->GetCurSel();
    CString code;
    // Selection 0 (the empty item) and no selection both leave code empty.
    if (sel > 0)
        contract->GetLBText(sel, code);
    CStringArray types;
    GetExchTypesOfProduct(code, types);
    exch->ResetContent();
    for (int i = 0; i < types.GetSize(); ++i)
        exch->InsertString(i, types[i]);
}

void CHJBaseQueryDlg::OnQuery()
{
    if (m_bDateRange) {
        CDateTimeCtrl* start = Picker(IDC_COND_START);
        CDateTimeCtrl* end = Picker(IDC_COND_END);
        // The range is checked only when both pickers exist.
        if (start && end && GetCtrlDate(*start).Compare(GetCtrlDate(*end)) > 0) {
            Prompt("查询的开始日期不能大于结束日期");
            return;
        }
    }
    goldquery::Request request;
    BuildConditions(request.conditions, request.queryId);
    // With no page selected (-1), page 1 is asked for.
    request.page = std::max(m_cmbPage.GetCurSel(), 0) + 1;
    request.pageSize = goldquery::PageSizeAt(m_cmbPageSize.GetCurSel());
    request.viewFields = m_columns.ViewFields();
    // Emptied before sending, so a failed send leaves no stale rows.
    m_grid.DeleteAllItems();

    // The prompts below run modal loops in which the page may go: after
    // each, only the handle is looked at.
    const HWND self = m_hWnd;
    const goldquery::Answer answer = goldquery::Send(request, m_columns.FieldNames());
    if (!answer.sent) {
        Prompt("连接服务器失败！");
        if (::IsWindow(self))
            FillPageCombo(1, 1);
        return;
    }
    // Rows are added before the empty-result prompt; after that prompt only the page combo is
    // touched, and only when the window still exists.
    FillGrid(answer.rows);
    if (answer.rows.empty())
        Prompt("当前查询结果为空！");
    if (::IsWindow(self))
        FillPageCombo(answer.pageCount, answer.currPage);
}

void CHJBaseQueryDlg::FillGrid(const std::vector<std::vector<CString>>& rows)
{
    // A row's first cell creates the item at the end; the other cells are set only if that insert
    // succeeded, and an empty row adds nothing.
    for (const std::vector<CString>& cells : rows) {
        int item = -1;
        for (std::size_t n = 0; n < cells.size(); ++n) {
            if (n == 0)
                item = m_grid.InsertItem(m_grid.GetItemCount(), cells[0]);
            else if (item >= 0)
                m_grid.SetItemText(item, static_cast<int>(n), cells[n]);
        }
    }
}

void CHJBaseQueryDlg::FillPageCombo(int pageCount, int currPage)
{
    m_cmbPage.ResetContent();
    for (int p = 1; p <= pageCount; ++p)
        m_cmbPage.InsertString(p - 1, PageText(p));
    // Selects the answer's current page; for 5 pages with current page 2, items "第1页" to "第5页" and
    // index 1.
    m_cmbPage.SetCurSel(currPage - 1);
}

void CHJBaseQueryDlg::OnPageChosen()
{
    OnQuery();
}

void CHJBaseQueryDlg::OnPageSizeChosen()
{
    // Only resets to page 1; the new size takes effect with the next query.
    FillPageCombo(1, 1);
}

void CHJBaseQueryDlg::Page(int move)
{
    // Does nothing while the grid is empty.
    if (m_grid.GetItemCount() == 0)
        return;
    // The step starts from the selected page (1-based) and the number of pages in the combo.
    const goldquery::PageStep step = goldquery::StepPage(static_cast<goldquery::EPageMove>(move),
                                                         m_cmbPage.GetCurSel() + 1, m_cmbPage.GetCount());
    if (step.refusal) {
        Prompt(step.refusal);
        return;
    }
    m_cmbPage.SetCurSel(step.page - 1);
    OnQuery();
}

void CHJBaseQueryDlg::OnFirstPage()
{
    Page(static_cast<int>(goldquery::EPageMove::First));
}

void CHJBaseQueryDlg::OnPrevPage()
{
    Page(static_cast<int>(goldquery::EPageMove::Prev));
}

void CHJBaseQueryDlg::OnNextPage()
{
    Page(static_cast<int>(goldquery::EPageMove::Next));
}

void CHJBaseQueryDlg::OnLastPage()
{
    Page(static_cast<int>(goldquery::EPageMove::Last));
}

void CHJBaseQueryDlg::OnSetColumns()
{
    CHJSetColumnDlg dlg(this);
    dlg.m_strQueryId = GetQueryId();
    const HWND self = m_hWnd;
    if (dlg.DoModal() != IDOK || !::IsWindow(self))
        return;
    // The columns are rebuilt only after OK, and only while the page still exists.
    ResetColumns();
    LoadColumns();
}

void CHJBaseQueryDlg::OnExport()
{
    const CString title = GetQueryTitle();
    // Nothing is sent; the export uses the rows already in the grid.
    ExportListToExcel(&m_grid, TemplateFolder() + "报表.xls", title, title, m_columns.Aligns(), "sheet1");
}

void CHJBaseQueryDlg::OnSize(UINT nType, int cx, int cy)
{
    CQueryBaseDlg::OnSize(nType, cx, cy);
    // The paging bar sits 34 pixels above the bottom; at cx 800 the export button is at x 630 and
    // the settings button at 718.
    const int y = cy - 34;
    if (::IsWindow(m_cmbPage.GetSafeHwnd()))
        m_cmbPage.MoveWindow(91, y, 80, 20);
    if (::IsWindow(m_cmbPageSize.GetSafeHwnd()))
        m_cmbPageSize.MoveWindow(187, y, 120, 20);
    if (::IsWindow(m_btnExport.GetSafeHwnd()))
        m_btnExport.MoveWindow(cx - 170, y, 83, 21);
    if (::IsWindow(m_btnSettings.GetSafeHwnd()))
        m_btnSettings.MoveWindow(cx - 82, y, 57, 21);
}
