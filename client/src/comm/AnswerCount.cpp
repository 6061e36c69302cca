/*
 * Reads the decimal counts that fixed-width answers carry as text. It also caps a declared record
 * count at the number of whole records the body really holds, and logs any count that is too
 * large.
 */
#include "AnswerCount.h"

#include "Logger.h"

#include <climits>

int ReadAnswerCount(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The check runs after each digit, so value never goes past INT_MAX*10+9 and the long long
        // cannot overflow. For example, "99999999999" stops at INT_MAX.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

AnswerRecords CountAnswerRecords(std::string_view countText, std::size_t bodySize, std::size_t start,
                                 std::size_t recordSize, const char* where)
{
    AnswerRecords records;
    records.declared = ReadAnswerCount(countText);
    // For example, body 250, start 50 and record size 40 give (250-50)/40 = 5 whole records. A
    // declared 7 is then logged and held becomes 5.
    const std::size_t whole = recordSize > 0 && bodySize > start ? (bodySize - start) / recordSize : 0;
    records.held = static_cast<std::size_t>(records.declared);
    if (records.held > whole) {
        CSingleton<CLogger>::Instance()->Log(where, __LINE__, E_ERROR, 0,
                                             "count %d clamped to the %zu records the answer holds",
                                             records.declared, whole);
        records.held = whole;
    }
    return records;
}
