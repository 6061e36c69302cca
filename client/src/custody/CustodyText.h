// CustodyText - the texts that the custody pages and the custody sign-up
// show and send, without windows.
//
//   GetCurrencyName(code)   "HKD" 港币, "USD" 美元, anything else (empty and
//                           "RMB" included) 人民币
//   GetCustomerTypeName()   the session's customer type: "00" (legal person
//                           or institution) 法人, otherwise 个人
//   CustodyAmountText(f)    an amount field in hundredths (blanks trimmed,
//                           optional leading "-") as yuan with two decimals
//                           and the integer digits grouped by three with
//                           commas: "75" 0.75, "123456789" 1,234,567.89;
//                           blanks give "0.00"; a field that is not a whole
//                           number is shown as it is, trimmed
//   AmountToHundredths(t)   an amount text as typed (digits, at most one
//                           point, at most two decimals) as the text of its
//                           hundredths: the decimals completed to two and
//                           the point taken out ("100" 10000, "1.5" 150,
//                           "0.01" 001); done on the digits, never through
//                           floating point.  Empty for any other text.
//   IsZeroAmount(t)         true when such a text has no non-zero digit
//
// Threading: plain functions, any thread.
#pragma once

#include <string>

namespace CustodyText {

std::string GetCurrencyName(const std::string& code);
std::string GetCustomerTypeName();
std::string CustodyAmountText(const std::string& field);
std::string AmountToHundredths(const std::string& text);
bool IsZeroAmount(const std::string& text);

} // namespace CustodyText

namespace CustodyText {
// An amount text shown with exactly two decimals ("5" 5.00, "1.5" 1.50),
// done on the digits; a text that is not an amount stays as it is.
std::string FormatAmountText(const std::string& text);
}
