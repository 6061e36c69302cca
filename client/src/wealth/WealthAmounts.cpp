/*
 * Parses and formats wealth-management amounts: whole-unit integer reads, a decimal-place check,
 * step and limit tests, and display texts built on the MoneyFormat helpers.
 */
#include "WealthAmounts.h"

#include "MoneyFormat.h"

namespace wealth {

long long WholeUnits(const CString& text)
{
    const std::string& s = text.Str();
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    bool negative = false;
    // One leading sign is taken after leading blanks; any further sign stops the digit loop at
    // once, giving 0.
    if (s[i] == '-' || s[i] == '+')
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Digits stop being taken once the value passes fourteen nines, so it cannot overflow;
        // reading also stops at '.', so "1234.56" gives 1234.
        if (value > 99999999999999LL)
            break;
        value = value * 10 + (s[i] - '0');
    }
    return negative ? -value : value;
}

bool HasAtMostTwoDecimals(const CString& text)
{
    const int point = text.Find('.');
    if (point < 0)
        return true;
    int digits = 0;
    for (int i = point + 1; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++digits;
    return digits <= 2;
}

CString Hundredths(const CString& text) { return ToFixed2(text, true); }

bool IsMultipleOf(long long amount, const CString& step)
{
    const long long s = WholeUnits(step);
    // A step of zero, a negative step, or an unreadable step means no step rule applies.
    if (s <= 0)
        return true;
    return amount % s == 0;
}

// "0", empty or non-numeric text all count as unlimited.
bool IsUnlimited(const CString& limit) { return WholeUnits(limit) == 0; }

CString ScaledText(const CString& hundredths) { return FormatScaled(hundredths, 2, 0); }

CString UnitsText(const CString& units)
{
    if (units.IsEmpty())
        return CString();
    return ui::FormatFixed(ui::ParseLeadingDouble(units), 0, 2);
}

CString YieldText(const CString& field)
{
    if (field.IsEmpty())
        return CString();
    // The field is divided by 1,000,000 before formatting, so "12500000" becomes 12.5 and then
    // gets "%" appended.
    return ui::FormatFixed(ui::ParseLeadingDouble(field) / 1000000.0, 0, 2) + "%";
}

} // namespace wealth
