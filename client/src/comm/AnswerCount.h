// AnswerCount - the counts that fixed-width bank-side answers carry as text
// (rows, records, pages) and the number of records an answer really holds.
// Every answer reader that reads a count reads it here, so all of them read
// a count the same way.
//
// ReadAnswerCount(text)
//   leading blanks skipped, then the decimal digits up to the first other
//   character ("12ab" and "12 3" give 12); no digits (empty, blanks, a sign,
//   letters) give 0.  A value too large for an int gives INT_MAX.
// CountAnswerRecords(countText, bodySize, start, recordSize, where)
//   declared: ReadAnswerCount(countText); held: the smaller of that and the
//   whole records of recordSize bytes that a body of bodySize bytes holds
//   from offset start (none when the body ends before start).  A count the
//   body cannot hold is logged as an error under `where`.
//
// Threading: plain functions, any thread.
#pragma once

#include <cstddef>
#include <string_view>

struct AnswerRecords {
    int declared = 0;
    std::size_t held = 0;
};

int ReadAnswerCount(std::string_view text);
AnswerRecords CountAnswerRecords(std::string_view countText, std::size_t bodySize, std::size_t start,
                                 std::size_t recordSize, const char* where);
