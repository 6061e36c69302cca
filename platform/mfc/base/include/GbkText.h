// GbkText.h - the GBK code page of the program's texts and its conversions.
//
// Texts in memory are GBK bytes.  They are converted only at the edges: to
// UTF-16 where text reaches the widgets, to UTF-8 for file names and
// anything else that leaves the process, and back.  Conversions go through
// the C library's iconv with one converter per thread, so every function
// here may be called from any thread.
//
// Bad input never stops a conversion: a byte sequence that is not GBK
// becomes U+FFFD (one per bad byte), and a character that GBK cannot hold
// becomes '?'.  Plain ASCII text is copied without calling iconv.
//
// Character tests:
//   IsDBCSLeadByte     the first byte of a double-byte character (0x81-0xFE)
//   GbkCharLength      2 for a lead byte followed by a valid second byte
//                      (0x40-0x7E or 0x80-0xFE), else 1; never past the end
//   IsWideCharAt       the two-byte test of the owner-drawn labels: the byte
//                      and the next one both 0xA1 or higher
#pragma once

#include "MfcTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

BOOL IsDBCSLeadByte(BYTE ch);

namespace mfc {

inline bool IsGbkLeadByte(unsigned char ch) { return ch >= 0x81 && ch <= 0xFE; }
inline bool IsGbkTrailByte(unsigned char ch) { return ch >= 0x40 && ch <= 0xFE && ch != 0x7F; }

// Length in bytes (1 or 2) of the character at text[pos]; 0 at or past the end.
std::size_t GbkCharLength(std::string_view text, std::size_t pos);

// True when text[pos] begins a character (not the second byte of a double-byte one).
bool IsCharBoundary(std::string_view text, std::size_t pos);

// The labels' test: bytes pos and pos+1 are both 0xA1 or higher.
bool IsWideCharAt(std::string_view text, std::size_t pos);

// Largest length <= maxBytes that does not cut a double-byte character.
std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes);

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view utf16);

} // namespace mfc
