// strutils: free functions over byte strings.
//
// Every function takes its strings by const reference and returns a new
// string (or vector of strings) by value.  None keeps state, so all of them
// may be called from any thread at any time.  Texts are bytes: GBK text passes
// through unchanged unless a function names the bytes it changes.
//
// Trimming counts only the blank (0x20) and the tab (0x09).  Number
// formatting works on 32-bit values: `intstr` and `uintstr` take the low 32
// bits of their argument, so results match on every platform.  Digits above 9
// are upper-case letters (10 is 'A'); the base must be 2..36 (other bases
// give the empty text).
//
// `hexDecode` reads pairs of characters, either case, high digit first; a
// lone last character gives one byte from that single digit (its low half).
// Characters that are not hex digits never make it read past its input.
//
// `explode` drops a final empty item ("a,b," gives a, b) and gives no item
// for the empty text; `explodeQuoted` honours double-quoted stretches and
// backslash escapes and always ends with the current item (so "x," gives x
// and an empty item).  An empty separator makes both return the whole text
// as one item (none for `explode` of the empty text).
#pragma once

#include "HobrinExport.h"

#include <string>
#include <vector>

namespace strutils {

HOBRIN_API std::string trimRight(const std::string& s);
HOBRIN_API std::string trimLeft(const std::string& s);
HOBRIN_API std::string trim(const std::string& s);

// The part after the count-th separator counted from the right.  Count 0 or
// no separator at all: the text unchanged.  Fewer than count separators: the
// text from the leftmost separator on, that separator included.
HOBRIN_API std::string SubRight(const std::string& s, char sep, unsigned count);
HOBRIN_API std::string SubRight(const std::string& s, const std::string& sep, unsigned count);

// Removes one pair of enclosing double quotes.
HOBRIN_API std::string stripQuotes(const std::string& s);
// Every occurrence of search replaced; a replacement is never searched again.
HOBRIN_API std::string replace(const std::string& s, const std::string& search,
                               const std::string& replacement);

// C-style escaping: control bytes as \a..\r or three octal digits, with
// escapeHigh bytes above 0x7E in octal, bytes listed in extra in octal,
// quotes and backslash with a backslash.  stripSlashes undoes it.
HOBRIN_API std::string addSlashes(const std::string& s, bool escapeHigh = false,
                                  const std::string& extra = std::string());
HOBRIN_API std::string stripSlashes(const std::string& s);
// Removes every CR and LF byte.
HOBRIN_API std::string stripNewLines(const std::string& s);

HOBRIN_API std::string upperstr(const std::string& s);
HOBRIN_API std::string lowerstr(const std::string& s);

// Digits of the (32-bit) value in base, left-filled with '0' up to width and
// never cut.  The value 0 with width 0 gives the empty text.  intstr puts a
// '-' in front of a negative value; the '-' counts toward the width.
HOBRIN_API std::string intstr(long value, int base = 10, int width = 0);
HOBRIN_API std::string uintstr(unsigned long value, int base = 10, int width = 0);

// Two upper-case hex digits per byte, high half first.
HOBRIN_API std::string hexEncode(const std::string& bytes);
HOBRIN_API std::string hexDecode(const std::string& hex);

// Note the separator comes first.
HOBRIN_API std::vector<std::string> explode(const std::string& sep, const std::string& s);
HOBRIN_API std::vector<std::string> explodeQuoted(const std::string& sep, const std::string& s);
HOBRIN_API std::string implode(const std::string& sep, const std::vector<std::string>& items);

// Standard alphabet, "=" padding, no line breaks.  Decoding stops at the
// first "=" or byte outside the alphabet (a line break included).
HOBRIN_API std::string base64Encode(const std::string& bytes);
HOBRIN_API std::string base64Decode(const std::string& text);

// Blank as '+'; " # % & + / : ; < = > ? @, bytes below 0x20 and from 0x7F
// as %XX (upper-case); everything else copied.
HOBRIN_API std::string urlEncode(const std::string& bytes);
HOBRIN_API std::string urlDecode(const std::string& text);

}  // namespace strutils
