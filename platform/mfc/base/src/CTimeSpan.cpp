/*
 * Expands %D, %H, %M, %S and %% in a format using the span's GetDays, GetHours, GetMinutes and
 * GetSeconds, and copies all other bytes unchanged.
 */
#include "CTimeSpan.h"

#include <cstdio>

CString CTimeSpan::Format(const char* format) const
{
    CString out;
    if (format == nullptr)
        return out;
    for (const char* p = format; *p != '\0'; ++p) {
        // A lone '%' at the end is copied as is.
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'D':
            // Days are printed without padding, and the other fields take two digits, so 5 hours
            // becomes "05".
            out.AppendFormat("%lld", static_cast<long long>(GetDays()));
            break;
        case 'H':
            out.AppendFormat("%02d", static_cast<int>(GetHours()));
            break;
        case 'M':
            out.AppendFormat("%02d", static_cast<int>(GetMinutes()));
            break;
        case 'S':
            out.AppendFormat("%02d", static_cast<int>(GetSeconds()));
            break;
        case '%':
            out += '%';
            break;
        default:
            // An unknown specifier is kept as written, so "%X" stays "%X".
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}
