/*
 * A popup with a year label, previous and next year buttons and twelve month buttons. Each choice
 * is posted to the parent as kPickedMessage, with the year in wParam and the month in lParam. The
 * year starts at the current year and is kept only as the label text, which Year parses back. A
 * year button also posts, with month 0, so the parent learns the new year without a month.
 */
#include "CMonthCalendarDlg.h"

#include "AppPaths.h"

#include "CDataExchange.h"
#include "CTime.h"

#include "GoldRiskResource.h"

#include <cstdlib>

static_assert(CMonthCalendarDlg::IDD == GR_IDD_MONTH_CALENDAR);

BEGIN_MESSAGE_MAP(CMonthCalendarDlg, CPopupBaseDlg)
    ON_COMMAND_RANGE(GR_IDC_CAL_MONTH_FIRST, GR_IDC_CAL_MONTH_LAST, &CMonthCalendarDlg::OnMonthButton)
    ON_COMMAND_RANGE(GR_IDC_CAL_PREV_YEAR, GR_IDC_CAL_NEXT_YEAR, &CMonthCalendarDlg::OnYearButton)
END_MESSAGE_MAP()

CMonthCalendarDlg::CMonthCalendarDlg() : CPopupBaseDlg(IDD, nullptr) {}

CMonthCalendarDlg::~CMonthCalendarDlg() = default;

void CMonthCalendarDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, GR_IDC_CAL_YEAR, m_strYear);
    DDX_Control(pDX, GR_IDC_CAL_YEAR, m_lblYear);
    DDX_Control(pDX, GR_IDC_CAL_PREV_YEAR, m_btnPrevYear);
    DDX_Control(pDX, GR_IDC_CAL_NEXT_YEAR, m_btnNextYear);
    for (int i = 0; i < 12; ++i)
        DDX_Control(pDX, GR_IDC_CAL_MONTH_FIRST + i, m_btnMonths[i]);
}

BOOL CMonthCalendarDlg::OnInitDialog()
{
    // Background and centring are set before the base initialisation runs.
    SetBackground(SkinFolder() + "月历_背景.bmp");
    SetCentring(false);
    CPopupBaseDlg::OnInitDialog();
    m_strYear.Format("%d", CTime::GetCurrentTime().GetYear());
    m_lblYear.SetWindowText(m_strYear);
    SkinButton(m_btnPrevYear, "月历_向前.bmp", "月历_向前.bmp");
    SkinButton(m_btnNextYear, "月历_向后.bmp", "月历_向后.bmp");
    for (CButtonST& b : m_btnMonths)
        SkinButton(b, "月历_鼠标移上.bmp", "月历_普通.bmp");
    return TRUE;
}

int CMonthCalendarDlg::Year() const
{
    return std::atoi(m_strYear.GetString());
}

void CMonthCalendarDlg::OnYearButton(UINT id)
{
    // Any id in the range other than next-year steps back one year.
    const int year = Year() + (id == GR_IDC_CAL_NEXT_YEAR ? 1 : -1);
    m_strYear.Format("%d", year);
    m_lblYear.SetWindowText(m_strYear);
    if (CWnd* parent = GetParent())
        parent->PostMessage(kPickedMessage, static_cast<WPARAM>(year), 0);
}

void CMonthCalendarDlg::OnMonthButton(UINT id)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(kPickedMessage, static_cast<WPARAM>(Year()),
                            static_cast<LPARAM>(id - (GR_IDC_CAL_MONTH_FIRST - 1)));
}
