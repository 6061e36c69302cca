// DatePicker - the date pickers of the query pages and the dates they hold.
//   GetCtrlDate(picker)            the picker's date as "%Y%m%d"
//   SetCtrlDate("20260105", picker) the picker to that date at 00:00:00;
//                                  a text that is not 8 digits of a real
//                                  date leaves the picker unchanged (false)
//   SetCtrlDateMonthAgo(picker)    the picker to now (services clock) minus
//                                  the days of the previous month
//                                  (ui::MonthAgo in ClockDates.h)
// Threading: user-interface thread only.
#pragma once

#include "CString.h"

class CDateTimeCtrl;

CString GetCtrlDate(const CDateTimeCtrl& picker);
bool SetCtrlDate(const CString& date, CDateTimeCtrl& picker);
void SetCtrlDateMonthAgo(CDateTimeCtrl& picker);
