// CDateTimeCtrl - a date (or time, DTS_TIMEFORMAT) picker over QDateTimeEdit:
// a calendar pops up from the field unless DTS_UPDOWN.  The default format
// is "yyyy-MM-dd" ("HH:mm:ss" for times); SetFormat takes the picker's
// format letters (yyyy MM M dd d HH H hh h mm ss tt), with text in single
// quotes kept.
//
// The keyboard: digits fill the selected field (year, month, day; a field
// that is full moves on to the next), Up and Down step it, Left and Right
// move to the previous and next field.  Month and day names (a custom
// format's MMM, the calendar) follow the program's locale.
//
// GetTime / SetTime work in whole seconds of local time (CTime).  A change
// by the user sends DTN_DATETIMECHANGE (WM_NOTIFY, NMDATETIMECHANGE) to the
// parent; SetTime does not.  SetRange limits the dates the user can pick.
//
// Threading: user-interface thread only.
#pragma once

#include "CTime.h"
#include "CWnd.h"

class QDateTimeEdit;

struct SYSTEMTIME_ {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
#ifndef QUORIN_HAVE_SYSTEMTIME
#define QUORIN_HAVE_SYSTEMTIME
typedef SYSTEMTIME_ SYSTEMTIME;
typedef SYSTEMTIME* LPSYSTEMTIME;
#endif

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;   // GDT_VALID
    SYSTEMTIME st;
};
typedef NMDATETIMECHANGE* LPNMDATETIMECHANGE;

class CDateTimeCtrl : public CWnd {
public:
    CDateTimeCtrl() = default;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    DWORD GetTime(CTime& timeDest) const;
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    BOOL SetTime(const CTime& timeNew);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(LPSYSTEMTIME pTimeNew);
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    BOOL SetFormat(LPCTSTR pstrFormat);

    const char* GetWidgetKind() const override { return "SysDateTimePick32"; }
    QDateTimeEdit* Edit() const;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    CString GetWidgetText() const override;

private:
    void UserChanged();
    bool m_bSetting = false;
};
