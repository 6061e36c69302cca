/*
 * Provides a date and time picker control backed by a Qt QDateTimeEdit subclass whose Left and
 * Right keys move between fields. CreateQWidget picks the display format from the DTS_ style bits,
 * and OnWidgetAttached routes the widget's dateTimeChanged signal to UserChanged, which notifies
 * the parent with DTN_DATETIMECHANGE. The programmatic setters raise m_bSetting around their
 * widget calls, so their own changes produce no notification. CTime values are converted through
 * seconds since the epoch.
 */
#include "CDateTimeCtrl.h"

#include "WndHost.h"
#include "WndInternal.h"

#include <algorithm>

#include <QDateTimeEdit>
#include <QKeyEvent>

using namespace mfc_win;

namespace {

// Only whole seconds survive the conversion in either direction.
QDateTime ToQ(const CTime& t) { return QDateTime::fromSecsSinceEpoch(t.GetTime()); }

CTime FromQDateTime(const QDateTime& d) { return CTime(static_cast<__time64_t>(d.toSecsSinceEpoch())); }

// Qt numbers weekdays from Monday = 1 to Sunday = 7, while SYSTEMTIME numbers them from Sunday =
// 0, so % 7 turns Sunday's 7 into 0 and leaves Monday through Saturday as they are. The
// initialiser follows SYSTEMTIME's field order: year, month, weekday, day, then the time fields.
SYSTEMTIME ToSystemTime(const QDateTime& d)
{
    const QDate date = d.date();
    const QTime time = d.time();
    return SYSTEMTIME{static_cast<WORD>(date.year()), static_cast<WORD>(date.month()),
                      static_cast<WORD>(date.dayOfWeek() % 7), static_cast<WORD>(date.day()),
                      static_cast<WORD>(time.hour()), static_cast<WORD>(time.minute()),
                      static_cast<WORD>(time.second()), static_cast<WORD>(time.msec())};
}

// The picker's field: Left and Right move to the previous and next field
// (year, month, day) and select it, so that typed digits replace it, and stay
// at the first and the last; Qt's own Left and Right move the text cursor by
// a character.  Digits, Up and Down are Qt's.
class DateTimeEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool left = event->key() == Qt::Key_Left;
        const bool right = event->key() == Qt::Key_Right;
        // Only an unmodified arrow key is handled here; the keypad modifier is allowed so keypad
        // arrows behave the same, and any other modifier falls through to Qt.
        if ((left || right) && !(event->modifiers() & ~Qt::KeypadModifier) && sectionCount() > 0) {
            const int next = std::clamp(currentSectionIndex() + (right ? 1 : -1), 0, sectionCount() - 1);
            setSelectedSection(sectionAt(next));
            event->accept();
            return;
        }
        QDateTimeEdit::keyPressEvent(event);
    }
};

QString QtFormat(const char* format)
{
    // The picker's letters are Qt's, except "tt" (AM/PM).
    QString f = mfc_win::ToQ(format);
    f.replace("tt", "AP");
    return f;
}

} // namespace

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // WS_CHILD is added whatever the caller passed.
    return CreateEx(0, "SysDateTimePick32", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QDateTimeEdit* CDateTimeCtrl::Edit() const { return qobject_cast<QDateTimeEdit*>(m_pWidget); }

QWidget* CDateTimeCtrl::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    auto* edit = new CWndHost<DateTimeEdit>(parent);
    // The whole DTS_TIMEFORMAT mask is compared, because it shares a bit with DTS_UPDOWN and a
    // plain bit test would also match an up-down date picker. A time-only control shows HH:mm:ss
    // without a calendar. A date control gets the calendar popup unless DTS_UPDOWN asks for spin
    // buttons. Either way, the control starts at the current time.
    const bool timeOnly = (cs.style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
    edit->setDisplayFormat(timeOnly ? "HH:mm:ss" : "yyyy-MM-dd");
    edit->setCalendarPopup(!timeOnly && !(cs.style & DTS_UPDOWN));
    edit->setDateTime(QDateTime::fromSecsSinceEpoch(CTime::GetCurrentTime().GetTime()));
    return edit;
}

void CDateTimeCtrl::OnWidgetAttached()
{
    ApplyTabStop();
    QDateTimeEdit* edit = Edit();
    if (!edit)
        return;
    // The owner is looked up through the widget's host on each change, and nothing is sent when
    // there is no host or the owner is not a CDateTimeCtrl.
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, edit, [edit](const QDateTime&) {
        WndHostBase* host = WndHostBase::Of(edit);
        if (auto* self = host ? dynamic_cast<CDateTimeCtrl*>(host->Owner()) : nullptr)
            self->UserChanged();
    });
}

void CDateTimeCtrl::UserChanged()
{
    // Changes made by SetTime and SetRange arrive here while m_bSetting is raised and are dropped;
    // every change that does get reported carries GDT_VALID.
    if (m_bSetting || !Edit())
        return;
    NMDATETIMECHANGE change{};
    change.dwFlags = GDT_VALID;
    change.st = ToSystemTime(Edit()->dateTime());
    NotifyParent(&change.nmhdr, DTN_DATETIMECHANGE);
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    QDateTimeEdit* edit = Edit();
    if (!edit)
        return static_cast<DWORD>(GDT_ERROR);
    timeDest = FromQDateTime(edit->dateTime());
    return GDT_VALID;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    QDateTimeEdit* edit = Edit();
    if (!edit || !pTimeDest)
        return static_cast<DWORD>(GDT_ERROR);
    *pTimeDest = ToSystemTime(edit->dateTime());
    return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const CTime& timeNew) { return SetTime(&timeNew); }

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    QDateTimeEdit* edit = Edit();
    if (!edit || !pTimeNew)
        return FALSE;
    // dateTimeChanged can fire during setDateTime, so the flag must be up before the call, or the
    // parent would be told about its own change.
    m_bSetting = true;
    edit->setDateTime(ToQ(*pTimeNew));
    m_bSetting = false;
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME p)
{
    if (!p)
        return FALSE;
    // Milliseconds and the weekday field of the SYSTEMTIME are ignored.
    return SetTime(CTime(p->wYear, p->wMonth, p->wDay, p->wHour, p->wMinute, p->wSecond));
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange)
{
    QDateTimeEdit* edit = Edit();
    if (!edit)
        return FALSE;
    m_bSetting = true;
    // Both bounds are cleared first, so a null pointer leaves that side unbounded instead of
    // keeping an earlier limit. Any value change caused by the new range is not reported to the
    // parent.
    edit->clearMinimumDateTime();
    edit->clearMaximumDateTime();
    if (pMinRange)
        edit->setMinimumDateTime(ToQ(*pMinRange));
    if (pMaxRange)
        edit->setMaximumDateTime(ToQ(*pMaxRange));
    m_bSetting = false;
    return TRUE;
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat)
{
    QDateTimeEdit* edit = Edit();
    if (!edit)
        return FALSE;
    // A null format goes back to the date format, even on a time-only control.
    edit->setDisplayFormat(pstrFormat ? QtFormat(pstrFormat) : QString("yyyy-MM-dd"));
    return TRUE;
}

CString CDateTimeCtrl::GetWidgetText() const
{
    QDateTimeEdit* edit = Edit();
    return edit ? FromQ(edit->text()) : CString();
}
