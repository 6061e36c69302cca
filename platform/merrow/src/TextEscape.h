// Escaping of keys and texts inside the container text forms (MerrowFormat.h).
#pragma once

#include <string>

namespace merrow {

void AppendEscaped(std::string& out, const std::string& raw);
// Reads an escaped run from text[pos] up to (not including) the first
// structural byte; false on a bad %XX escape or a raw byte that must be escaped.
bool ReadEscaped(const std::string& text, std::size_t& pos, std::string& out);
// Blanks and tabs at both ends removed.
std::string TrimBlanks(const std::string& s);

} // namespace merrow
