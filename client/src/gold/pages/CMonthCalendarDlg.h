// CMonthCalendarDlg - the month picker of the monthly statement page
// (template 168, a child of the page): the year label 1118 between the
// previous-year (1116) and next-year (1117) buttons, and twelve month
// buttons 1119-1130 ("1月" to "12月").  Background "月历_背景.bmp" of the
// skin folder at the template's place (not centred); the year buttons show
// "月历_向前.bmp" / "月历_向后.bmp", the month buttons "月历_普通.bmp" and,
// under the mouse, "月历_鼠标移上.bmp".
//
// The year label starts at the current local year.  A year button moves it
// by one and posts WM_USER+1 to the parent with the year and month 0; a
// month button posts WM_USER+1 with the label's year and the month 1-12.
//
// Threading: user-interface thread only.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CStatic.h"

class CMonthCalendarDlg : public CPopupBaseDlg {
public:
    enum { IDD = 168 };
    static constexpr UINT kPickedMessage = WM_USER + 1;

    CMonthCalendarDlg();
    ~CMonthCalendarDlg() override;

    BOOL OnInitDialog() override;
    int Year() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnMonthButton(UINT id);
    afx_msg void OnYearButton(UINT id);
    DECLARE_MESSAGE_MAP()

    CString m_strYear;
    CStatic m_lblYear;
    CButtonST m_btnPrevYear, m_btnNextYear;
    CButtonST m_btnMonths[12];
};
