/*
 * Moves dates between the date pickers and "%Y%m%d" texts, parsing through ui::ParseDate8 and
 * going one month back through ui::MonthAgo.
 */
#include "DatePicker.h"

#include "ClockDates.h"

#include "CDateTimeCtrl.h"

CString GetCtrlDate(const CDateTimeCtrl& picker)
{
    CTime time;
    picker.GetTime(time);
    return time.Format("%Y%m%d");
}

bool SetCtrlDate(const CString& date, CDateTimeCtrl& picker)
{
    const std::optional<CTime> time = ui::ParseDate8(date);
    // Invalid text returns before SetTime, so the picker keeps its date.
    if (!time)
        return false;
    picker.SetTime(*time);
    return true;
}

void SetCtrlDateMonthAgo(CDateTimeCtrl& picker)
{
    picker.SetTime(ui::MonthAgo(CTime::GetCurrentTime()));
}
