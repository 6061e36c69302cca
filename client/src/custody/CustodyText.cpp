/*
 * Custody amount and label texts, all worked on digit strings rather than numbers. Server fields
 * in hundredths become grouped yuan text, and typed amounts become hundredths text.
 * FormatAmountText reuses AmountToHundredths to show typed amounts with two decimals.
 */
#include "CustodyText.h"

#include "FixedWidth.h"
#include "SessionInfo.h"

namespace CustodyText {

namespace {

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string GetCurrencyName(const std::string& code)
{
    if (code == "HKD")
        return "港币";
    if (code == "USD")
        return "美元";
    return "人民币";
}

std::string GetCustomerTypeName()
{
    if (sessionInfo.customerType == "00")
        return "法人";
    return "个人";
}

std::string CustodyAmountText(const std::string& field)
{
    std::string t = FixedWidth::FieldText(field, 0, std::string::npos);
    if (t.empty())
        return "0.00";
    bool negative = false;
    std::string digits = t;
    if (digits[0] == '-' || digits[0] == '+') {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (!AllDigits(digits))
        return t;
    // Leading zeros are dropped and the digits padded to at least three, so "75" becomes "075",
    // giving whole "0" and cents "75", shown as 0.75.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const std::string cents = digits.substr(digits.size() - 2);
    const std::string whole = digits.substr(0, digits.size() - 2);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: whole
        // "1234567" gets commas before positions 1 and 4, giving 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    // A signed zero such as "-0" ends as whole "0" and cents "00", so it prints 0.00 with no
    // minus.
    const bool zero = whole == "0" && cents == "00";
    return (negative && !zero ? "-" : "") + grouped + "." + cents;
}

std::string AmountToHundredths(const std::string& text)
{
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Only empty text or a lone point has both parts empty here; ".5" gives 50 and "5." gives 500.
    if (whole.empty() && decimals.empty())
        return std::string();
    if ((!whole.empty() && !AllDigits(whole)) || (!decimals.empty() && !AllDigits(decimals)) || decimals.size() > 2)
        return std::string();
    decimals.append(2 - decimals.size(), '0');
    return whole + decimals;
}

bool IsZeroAmount(const std::string& text)
{
    // Any text without a digit 1 to 9 counts as zero, the empty text included.
    for (char c : text)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

} // namespace CustodyText

namespace CustodyText {

std::string FormatAmountText(const std::string& text)
{
    const std::string h = AmountToHundredths(text);
    if (h.empty())
        return text;
    std::string whole = h.substr(0, h.size() - 2);
    // A text like ".5" has hundredths "50" and no whole digits, so it shows 0.50; leading zeros of
    // the whole part stay.
    if (whole.empty())
        whole = "0";
    return whole + "." + h.substr(h.size() - 2);
}

} // namespace CustodyText
