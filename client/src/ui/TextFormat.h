// TextFormat - the small text helpers of the pages: fixed-width answer
// fields, dates and times of answers, masked account numbers and fields of
// separated lists.  Lengths and positions are bytes of GBK text; a helper
// that takes parts of a text never reads outside it, a short text gives the
// parts it has.
//
//   TrimmedString(buf, n)    the first n bytes of buf (up to a zero byte
//                            before them), blanks trimmed at both ends; a
//                            char array is never read past its size
//   IntToString(n)           "%d"
//   FormatDate8("20260105")  "2026-01-05"; a text of another length unchanged
//   FormatDateTime(s, t)     "yyyymmdd[hhmmss]" -> "yyyy-mm-dd[  hh:mm:ss]";
//                            empty stays empty; a short text gives only the
//                            parts it holds, joined by their separators
//   FormatTime("093000")     "09:30:00"; 8 characters unchanged; other
//                            lengths empty
//   MaskAccountNo(acc)       longer than 8: first 4, one "*" per byte beyond
//                            8, last 4; otherwise unchanged
//   SplitField(s, '|', n)    field n (from 0); past the last field the last
//                            field; empty stays empty.  The separator is
//                            never matched inside a double-byte character.
//   IsDay1To28(s)            the number of the last two characters (fewer
//                            when the text is shorter) lies in 1..28
//
// Threading: plain functions without state; any thread.
#pragma once

#include "CString.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

namespace ui {
CString TrimmedBytes(const char* buffer, std::size_t length);
}

// A fixed-width field given as an array: never read past the array.
template <std::size_t N>
CString TrimmedString(const char (&buffer)[N], int length)
{
    return ui::TrimmedBytes(buffer, length <= 0 ? 0 : std::min<std::size_t>(N, static_cast<std::size_t>(length)));
}

// A field given by pointer: the first length bytes, ending early at a zero byte.
template <class P>
    requires std::is_same_v<P, const char*> || std::is_same_v<P, char*>
CString TrimmedString(P buffer, int length)
{
    return ui::TrimmedBytes(buffer, length <= 0 ? 0 : static_cast<std::size_t>(length));
}

CString TrimmedString(const std::string& buffer, int length);
CString TrimmedString(const CString& buffer, int length);

CString IntToString(int value);
CString FormatDate8(const CString& text);
CString FormatDateTime(const CString& text, bool withTime);
CString FormatTime(const CString& text);
CString MaskAccountNo(const CString& account);
CString SplitField(const CString& text, char separator, int n);
bool IsDay1To28(const CString& text);
