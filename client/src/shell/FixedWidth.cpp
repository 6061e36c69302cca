/*
 * Reads and writes blank-padded fields inside a byte buffer. Text is cut through GbkCutLength so a
 * double-byte character is never split, and reads trim spaces only.
 */
#include "FixedWidth.h"

#include "GbkText.h"


namespace FixedWidth {

namespace {

std::string TrimBlanks(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

} // namespace

std::string CutText(const std::string& text, std::size_t maxBytes)
{
    return text.substr(0, mfc::GbkCutLength(text, maxBytes));
}

void PutField(std::string& buffer, std::size_t offset, std::size_t width, const std::string& text)
{
    // A field that starts at or past the end writes nothing; one that runs past it is shortened,
    // e.g. size 10, offset 8, width 5 gives width 2.
    if (offset >= buffer.size())
        return;
    if (width > buffer.size() - offset)
        width = buffer.size() - offset;
    const std::string cut = CutText(text, width);
    // Padding the cut text to exactly width bytes keeps the buffer's size unchanged.
    buffer.replace(offset, width, cut + std::string(width - cut.size(), ' '));
}

std::string FieldText(const std::string& buffer, std::size_t offset, std::size_t width)
{
    if (offset >= buffer.size())
        return std::string();
    return TrimBlanks(buffer.substr(offset, width));
}

} // namespace FixedWidth
