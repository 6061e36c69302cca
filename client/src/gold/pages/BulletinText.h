// BulletinText - the decoder of bulletin contents.  The front end sends a
// bulletin's text URL-encoded in UTF-8; the pages show it in the program's
// code page (GBK).
//
// DecodeBulletinText reads the bytes from left to right:
//   "%0A"              carriage return and line feed ("\r\n"); only the
//                      capital A, "%0a" is an ordinary escape (one line feed)
//   "%" + two hex      the byte they give; "%00" gives nothing (a NUL would
//                      end the text early wherever it is shown)
//   "%" otherwise      kept as it is ("%", "%4", "%zz", a "%" among the last
//                      two bytes): nothing is read past the end
//   "+"                a blank
//   any other byte     unchanged
// The result is then converted from UTF-8 to GBK (Utf8ToGbk; sequences that
// are not UTF-8 convert as that function documents).
//
// DecodeBulletinBytes is the first step alone (the UTF-8 bytes).
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

#include <string>
#include <string_view>

std::string DecodeBulletinBytes(std::string_view text);
CString DecodeBulletinText(const CString& text);
