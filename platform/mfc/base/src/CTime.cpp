/*
 * CTime holds whole seconds since the Unix epoch. Calendar fields go in through mktime as local
 * time, and every getter and Format converts back with localtime_r, so results follow the
 * process's time zone, while FormatGmt uses gmtime_r. GetCurrentTime reads the clock through the
 * services object.
 */
#include "CTime.h"

#include "Services.h"

#include <string>

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int nDST)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative nDST lets mktime decide whether summer time applies. mktime also normalizes
    // fields that are out of range, so month 13 becomes January of the next year.
    t.tm_isdst = nDST < 0 ? -1 : (nDST > 0 ? 1 : 0);
    const time_t v = mktime(&t);
    // mktime's failure value -1 is stored as 0, and so is a real time of one second before the
    // epoch.
    m_time = v == static_cast<time_t>(-1) ? 0 : static_cast<__time64_t>(v);
}

CTime::CTime(std::chrono::system_clock::time_point time)
    : m_time(std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count())
{
    // Whole seconds, rounded towards the past also before 1970.
    if (std::chrono::system_clock::time_point(std::chrono::seconds(m_time)) > time)
        --m_time;
}

CTime CTime::GetCurrentTime()
{
    return CTime(mfc::GetServices().Now());
}

std::chrono::system_clock::time_point CTime::ToTimePoint() const
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(m_time));
}

struct tm* CTime::GetLocalTm(struct tm* out) const
{
    if (out == nullptr)
        return nullptr;
    const time_t v = static_cast<time_t>(m_time);
    return localtime_r(&v, out);
}

struct tm* CTime::GetGmtTm(struct tm* out) const
{
    if (out == nullptr)
        return nullptr;
    const time_t v = static_cast<time_t>(m_time);
    return gmtime_r(&v, out);
}

namespace {

struct tm Local(__time64_t time)
{
    struct tm t {};
    const time_t v = static_cast<time_t>(time);
    localtime_r(&v, &t);
    return t;
}

CString FormatTm(const char* format, const struct tm& t)
{
    if (format == nullptr || *format == '\0')
        return CString();
    // strftime gives 0 both for an empty result and for a buffer too small;
    // a marker byte at the end tells the two apart.
    std::string fmt(format);
    // The marker is counted in n, so n - 1 drops it. A format that expands to nothing still
    // returns 1 and gives an empty CString rather than a retry.
    fmt += '\x01';
    std::string buf(fmt.size() * 4 + 64, '\0');
    // The buffer grows fourfold on each failure, over at most eight attempts, and after that the
    // result is empty.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::size_t n = strftime(buf.data(), buf.size(), fmt.c_str(), &t);
        if (n > 0) {
            buf.resize(n - 1);
            return CString(std::move(buf));
        }
        buf.resize(buf.size() * 4);
    }
    return CString();
}

} // namespace

// Each getter converts separately. The month is 1 to 12, and the day of week is 1 to 7 with 1 for
// Sunday.
int CTime::GetYear() const { return Local(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return Local(m_time).tm_mon + 1; }
int CTime::GetDay() const { return Local(m_time).tm_mday; }
int CTime::GetHour() const { return Local(m_time).tm_hour; }
int CTime::GetMinute() const { return Local(m_time).tm_min; }
int CTime::GetSecond() const { return Local(m_time).tm_sec; }
int CTime::GetDayOfWeek() const { return Local(m_time).tm_wday + 1; }

CString CTime::Format(const char* format) const
{
    return FormatTm(format, Local(m_time));
}

CString CTime::FormatGmt(const char* format) const
{
    struct tm t {};
    // If GetGmtTm fails, t stays zeroed and that value is formatted.
    GetGmtTm(&t);
    return FormatTm(format, t);
}
