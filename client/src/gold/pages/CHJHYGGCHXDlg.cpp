/*
 * Runs the member bulletin query page. Its query button checks the date range, sends the bulletin
 * number, title and dates, and lists the answer rows, keeping them in m_rows so that list row i is
 * m_rows[i]. The detail button, or a double click on a row, opens the chosen row in a modal detail
 * window.
 */
#include "CHJHYGGCHXDlg.h"

#include "CHJHYGGCHXXXDlg.h"
#include "CPromptDlg.h"
#include "CHJTranHandler.h"
#include "ClockDates.h"
#include "DatePicker.h"
#include "GridSkin.h"

#include "CDataExchange.h"
#include "CommCtrl.h"

#include "GoldMemberResource.h"

// These asserts pin the class's id constants to the resource ids at compile time.
static_assert(CHJHYGGCHXDlg::IDD == GM_IDD_BULLETIN_QUERY);
static_assert(CHJHYGGCHXDlg::IDC_QUERY == GM_IDC_BULLETIN_QUERY);
static_assert(CHJHYGGCHXDlg::IDC_DETAIL == GM_IDC_BULLETIN_DETAIL);
static_assert(CHJHYGGCHXDlg::IDC_LIST == GM_IDC_BULLETIN_LIST);

BEGIN_MESSAGE_MAP(CHJHYGGCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(GM_IDC_BULLETIN_QUERY, &CHJHYGGCHXDlg::OnQuery)
    ON_BN_CLICKED(GM_IDC_BULLETIN_DETAIL, &CHJHYGGCHXDlg::OnViewDetail)
    ON_NOTIFY(NM_DBLCLK, GM_IDC_BULLETIN_LIST, &CHJHYGGCHXDlg::OnListDblClk)
END_MESSAGE_MAP()

namespace {
// These are the caption labels of the four condition rows, bound in order to m_labels.
const int kLabelIds[4] = {GM_IDC_BULLETIN_ID_LABEL, GM_IDC_BULLETIN_TITLE_LABEL, GM_IDC_BULLETIN_START_LABEL,
                          GM_IDC_BULLETIN_END_LABEL};
}

CHJHYGGCHXDlg::CHJHYGGCHXDlg() : CQueryBaseDlg(IDD, nullptr)
{
    SetCriteriaRows(4);
}

void CHJHYGGCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    DDX_Control(pDX, GM_IDC_BULLETIN_ID, m_editId);
    DDX_Control(pDX, GM_IDC_BULLETIN_TITLE, m_editTitle);
    DDX_Control(pDX, GM_IDC_BULLETIN_START, m_pickStart);
    DDX_Control(pDX, GM_IDC_BULLETIN_END, m_pickEnd);
    DDX_Control(pDX, GM_IDC_BULLETIN_QUERY, m_btnQuery);
    DDX_Control(pDX, GM_IDC_BULLETIN_DETAIL, m_btnDetail);
    DDX_Control(pDX, GM_IDC_BULLETIN_LIST, m_list);
}

BOOL CHJHYGGCHXDlg::OnInitDialog()
{
    CQueryBaseDlg::OnInitDialog();
    // The base class handles the list through m_pList, so it must point at this list.
    m_pList = &m_list;
    InitGridSkin(m_list, 21, 25);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, "标题", LVCFMT_LEFT, 120);
    m_list.InsertColumn(2, "内容", LVCFMT_LEFT, 240);
    m_list.InsertColumn(3, "发布时间", LVCFMT_LEFT, 120);
    ShowPagingControls(false, false, false, false, false, false, false);
    SkinButton(m_btnQuery);
    SkinButton(m_btnDetail);
    // Both pickers start at today, so the first query covers a one-day range.
    const CString today = TodayString();
    SetCtrlDate(today, m_pickStart);
    SetCtrlDate(today, m_pickEnd);

    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void CHJHYGGCHXDlg::OnQuery()
{
    hjbulletin::Conditions c;
    c.startDate = GetCtrlDate(m_pickStart).Str();
    c.endDate = GetCtrlDate(m_pickEnd).Str();
    // The range is checked before anything is cleared, so a refused range keeps the rows already
    // shown.
    const std::string refusal = hjbulletin::CheckDateRange(c.startDate, c.endDate);
    if (!refusal.empty()) {
        ShowPrompt(refusal.c_str(), CPromptDlg::kIconError, 1, 0);
        return;
    }
    m_list.DeleteAllItems();
    m_rows.clear();
    CString text;
    m_editId.GetWindowText(text);
    c.bulletinId = text.Str();
    m_editTitle.GetWindowText(text);
    c.title = text.Str();

    hjbulletin::QueryAnswer answer = hjbulletin::Query(&theHJTranHandler, c);
    // Any failed outcome leaves both the list and m_rows empty, because both were cleared above.
    if (answer.outcome != hjnotice::EOutcome::kOk) {
        ShowPrompt(hjbulletin::Prompt(answer).c_str(), CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!::IsWindow(m_list.GetSafeHwnd()))
        return;
    // The rows are moved into m_rows before the list is filled, which keeps list indices and row
    // indices equal for the detail view.
    m_rows = std::move(answer.rows);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto cells = hjbulletin::ListCells(m_rows[i]);
        const int row = m_list.InsertItem(static_cast<int>(i), cells[0]);
        for (int j = 1; j < hjbulletin::kListColumns; ++j)
            m_list.SetItemText(row, j, cells[static_cast<std::size_t>(j)]);
    }
}

void CHJHYGGCHXDlg::OnViewDetail()
{
    const int selected = m_list.GetSelectionMark();
    // The selection mark is range-checked against m_rows, since it can point past the stored rows,
    // or be -1 when nothing is selected.
    if (selected < 0 || selected >= static_cast<int>(m_rows.size())) {
        ShowPrompt("请先选中项", CPromptDlg::kIconError, 1, 0);
        return;
    }
    const hjbulletin::Row& row = m_rows[static_cast<std::size_t>(selected)];
    // A row shorter than the requested index yields an empty field rather than reading out of
    // range.
    auto field = [&row](std::size_t j) { return j < row.size() ? CString(row[j].c_str()) : CString(); };
    CHJHYGGCHXXXDlg detail(this);
    // Fields 1, 3 and 2 of the raw row go in as title, time and content, untouched, so the detail
    // window sees the text exactly as received.
    detail.SetBulletin(field(1), field(3), field(2));
    detail.DoModal();
}

void CHJHYGGCHXDlg::OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    // Only a double click on a row opens it; one on the empty part of the
    // list does nothing.
    const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    if (item == nullptr || item->iItem < 0 || item->iItem >= static_cast<int>(m_rows.size()))
        return;
    // Setting the selection mark first makes OnViewDetail open the clicked row, whatever was
    // selected before.
    m_list.SetSelectionMark(item->iItem);
    OnViewDetail();
}
