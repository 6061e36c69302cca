/*
 * Text helpers for answer fields: trimming fixed-width byte fields, turning digit strings into
 * dates and times, masking account numbers and splitting on a separator without breaking a GBK
 * double-byte character. Every TrimmedString overload narrows its input to a byte count and ends
 * in ui::TrimmedBytes.
 */
#include "TextFormat.h"

#include "GbkText.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui {

CString TrimmedBytes(const char* buffer, std::size_t length)
{
    if (buffer == nullptr || length == 0)
        return CString();
    // Only the first length bytes are searched, so a field without a zero byte is read to its full
    // length; "AB\0CD" with length 5 gives "AB".
    const void* zero = std::memchr(buffer, '\0', length);
    if (zero != nullptr)
        length = static_cast<std::size_t>(static_cast<const char*>(zero) - buffer);
    CString text(std::string(buffer, length));
    text.Trim();
    return text;
}

} // namespace ui

CString TrimmedString(const std::string& buffer, int length)
{
    // Negative lengths become 0 and lengths past the string are cut to its size.
    const std::size_t n = length <= 0 ? 0 : std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(length));
    return ui::TrimmedBytes(buffer.data(), n);
}

CString TrimmedString(const CString& buffer, int length)
{
    return TrimmedString(buffer.Str(), length);
}

CString IntToString(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString FormatDate8(const CString& text)
{
    // The digits are not checked: "abcdefgh" gives "abcd-ef-gh".
    if (text.GetLength() != 8)
        return text;
    return text.Left(4) + "-" + text.Mid(4, 2) + "-" + text.Mid(6, 2);
}

CString FormatDateTime(const CString& text, bool withTime)
{
    if (text.IsEmpty())
        return text;
    struct Piece {
        int first;
        int count;
        const char* separatorBefore;
    };
    static const Piece kDate[] = {{0, 4, ""}, {4, 2, "-"}, {6, 2, "-"}};
    static const Piece kTime[] = {{8, 2, "  "}, {10, 2, ":"}, {12, 2, ":"}};
    CString result;
    // Mid returns empty past the end, and the first empty piece stops the output: "2026010" gives
    // "2026-01-0", and "20260105093" with time gives "2026-01-05  09:3".
    auto add = [&](const Piece& piece) {
        const CString part = text.Mid(piece.first, piece.count);
        if (part.IsEmpty())
            return false;
        result += piece.separatorBefore;
        result += part;
        return true;
    };
    for (const Piece& piece : kDate)
        if (!add(piece))
            return result;
    if (withTime)
        for (const Piece& piece : kTime)
            if (!add(piece))
                return result;
    return result;
}

CString FormatTime(const CString& text)
{
    if (text.GetLength() == 6)
        return text.Left(2) + ":" + text.Mid(2, 2) + ":" + text.Mid(4, 2);
    // An 8-character text is taken as already formatted.
    if (text.GetLength() == 8)
        return text;
    return CString();
}

CString MaskAccountNo(const CString& account)
{
    const int length = account.GetLength();
    if (length <= 8)
        return account;
    // "6222020012345678" (16 bytes) gives "6222" + eight "*" + "5678".
    return account.Left(4) + CString('*', length - 8) + account.Right(4);
}

CString SplitField(const CString& text, char separator, int n)
{
    if (text.IsEmpty())
        return CString();
    const std::string_view view = text.View();
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < view.size()) {
        // Only a one-byte character is compared with the separator, so the trail byte of a
        // double-byte character never splits a field.
        const std::size_t len = mfc::GbkCharLength(view, pos);
        if (len == 1 && view[pos] == separator) {
            fields.push_back(view.substr(start, pos - start));
            start = pos + 1;
        }
        pos += len;
    }
    // The text after the last separator is a field too, so "a|b|" has three fields, the last one
    // empty.
    fields.push_back(view.substr(start));
    // fields holds at least one entry, so size() - 1 never wraps; negative n gives field 0.
    const std::size_t index = n <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), fields.size() - 1);
    return CString(fields[index]);
}

bool IsDay1To28(const CString& text)
{
    // "2026010" gives "10", which passes; "0x" gives 0, which fails.
    const int day = std::atoi(text.Right(2));
    return day >= 1 && day <= 28;
}
