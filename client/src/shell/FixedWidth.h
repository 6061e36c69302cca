// FixedWidth - reading and writing the fixed-width text fields of bank-side
// record bodies (GBK bytes, blank-filled, no terminators).
//
//   PutField(buffer, offset, width, text)
//       writes text at [offset, offset + width): cut to the width without
//       splitting a double-byte character, the rest of the field blanks.
//       Nothing is written outside the field or outside the buffer.
//   FieldText(buffer, offset, width)
//       the bytes of the field, blanks trimmed at both ends; the part of the
//       field that lies beyond the buffer reads as blanks.
//   CutText(text, maxBytes)
//       text cut to at most maxBytes bytes at a character boundary.
//
// Threading: plain functions, any thread.
#pragma once

#include <cstddef>
#include <string>

namespace FixedWidth {

void PutField(std::string& buffer, std::size_t offset, std::size_t width, const std::string& text);
std::string FieldText(const std::string& buffer, std::size_t offset, std::size_t width);
std::string CutText(const std::string& text, std::size_t maxBytes);

} // namespace FixedWidth
