/*
 * CString keeps GBK bytes in a std::string. Searching, case changes, trimming, replacing and
 * reversing walk the text one character at a time with GbkCharLength, so a trail byte of a
 * double-byte character is never matched as an ASCII byte. Index and count arguments are byte
 * offsets, clamped into range rather than rejected. LoadString reads through one process-wide
 * loader callback that SetStringLoader replaces under a mutex. The comparison operators build on
 * Compare, which is a byte-wise strcmp.
 */
#include "CString.h"

#include "GbkText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

using mfc::GbkCharLength;

namespace {

std::size_t Clamp(int value, std::size_t limit)
{
    // Negative values give 0 and larger ones give the limit: Clamp(-3, 5) is 0 and Clamp(9, 5) is
    // 5.
    if (value <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(value), limit);
}

bool IsBlank(unsigned char c)
{
    // The byte set matches isspace in the C locale, but it does not depend on the current locale.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char FoldAscii(char c)
{
    // Only 'A' to 'Z' change, so bytes of 0x80 and above, including double-byte halves, stay as
    // they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls fn(pos, length) for every character of text from `from` on; stops
// when fn returns false.
template <typename Fn>
void ForEachChar(std::string_view text, std::size_t from, Fn fn)
{
    std::size_t i = 0;
    // The walk starts at 0 rather than jumping to from, so characters stay aligned. For a pair
    // followed by 'a' with from = 1, i goes from 0 to 2, and iteration starts at the next boundary
    // after the middle of the pair.
    while (i < from && i < text.size())
        i += GbkCharLength(text, i);
    while (i < text.size()) {
        const std::size_t n = GbkCharLength(text, i);
        if (!fn(i, n))
            return;
        i += n;
    }
}

// First position >= start of sub at a character boundary, or npos.
std::size_t FindAt(std::string_view text, std::string_view sub, std::size_t start)
{
    if (sub.empty())
        return start <= text.size() ? start : std::string_view::npos;
    std::size_t found = std::string_view::npos;
    ForEachChar(text, start, [&](std::size_t i, std::size_t) {
        // If fewer than sub.size() bytes remain, compare sees a shorter string and reports a
        // mismatch, so the text is never read past its end.
        if (text.compare(i, sub.size(), sub) == 0) {
            found = i;
            return false;
        }
        return true;
    });
    return found;
}

// Single-byte characters of a trim set (a double-byte pair in the set is ignored).
bool InSet(const char* set, std::size_t len, char c)
{
    // The c != '\0' test is needed because strchr also finds the set's terminator. A null set
    // matches nothing, so nothing is trimmed.
    return set != nullptr && len == 1 && std::strchr(set, c) != nullptr && c != '\0';
}

std::mutex& LoaderMutex()
{
    // Function-local statics are created on first use, so the loader and its mutex exist before
    // any static CString can call LoadString.
    static std::mutex m;
    return m;
}
CString::StringLoader& Loader()
{
    static CString::StringLoader loader;
    return loader;
}

} // namespace

CString::CString(const char* text)
{
    if (text != nullptr)
        m_text = text;
}

CString::CString(const char* text, int length)
{
    // Exactly length bytes are copied, including any NUL bytes among them.
    if (text != nullptr && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    if (text == nullptr)
        m_text.clear();
    else
        m_text = text;
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator=(const std::string& text)
{
    m_text = text;
    return *this;
}

char CString::GetAt(int index) const
{
    // An index out of range reads as '\0', and SetAt ignores such an index.
    if (index < 0 || static_cast<std::size_t>(index) >= m_text.size())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_text.size())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text.push_back(ch);
    return *this;
}

CString& CString::operator+=(const std::string& text)
{
    m_text += text;
    return *this;
}

void CString::Append(const char* text, int length)
{
    if (text != nullptr && length > 0)
        m_text.append(text, static_cast<std::size_t>(length));
}

int CString::Compare(const char* text) const
{
    const int r = std::strcmp(m_text.c_str(), text != nullptr ? text : "");
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CString::CompareNoCase(const char* text) const
{
    const std::string_view a(m_text);
    const std::string_view b(text != nullptr ? text : "");
    std::size_t i = 0;
    std::size_t j = 0;
    // Single-byte characters are compared after ASCII folding, and any pair is compared as raw
    // bytes. For example, "ABC" against "abc" gives 0, and "ab" against "abc" gives -1 through the
    // length tests after the loop.
    while (i < a.size() && j < b.size()) {
        const std::size_t na = GbkCharLength(a, i);
        const std::size_t nb = GbkCharLength(b, j);
        if (na == 1 && nb == 1) {
            const auto ca = static_cast<unsigned char>(FoldAscii(a[i]));
            const auto cb = static_cast<unsigned char>(FoldAscii(b[j]));
            if (ca != cb)
                return ca < cb ? -1 : 1;
        } else {
            const int r = a.substr(i, na).compare(b.substr(j, nb));
            if (r != 0)
                return r < 0 ? -1 : 1;
        }
        i += na;
        j += nb;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

CString CString::Mid(int first) const
{
    const std::size_t f = Clamp(first, m_text.size());
    return CString(m_text.substr(f));
}

CString CString::Mid(int first, int count) const
{
    const std::size_t f = Clamp(first, m_text.size());
    // The count is clamped to what remains after first, so "hello".Mid(3, 10) is "lo". Counts are
    // in bytes, so the cut can split a pair.
    const std::size_t n = Clamp(count, m_text.size() - f);
    return CString(m_text.substr(f, n));
}

CString CString::Left(int count) const
{
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}

CString CString::Right(int count) const
{
    const std::size_t n = Clamp(count, m_text.size());
    // A count above the length returns the whole text, so "abc".Right(10) is "abc".
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::SpanIncluding(const char* charSet) const
{
    if (charSet == nullptr)
        return CString();
    // strspn works on bytes and stops at the first NUL in the text.
    return Left(static_cast<int>(std::strspn(m_text.c_str(), charSet)));
}

CString CString::SpanExcluding(const char* charSet) const
{
    if (charSet == nullptr)
        return *this;
    return Left(static_cast<int>(std::strcspn(m_text.c_str(), charSet)));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    if (start < 0 || static_cast<std::size_t>(start) >= m_text.size()) {
        start = -1;
        return CString();
    }
    const std::size_t dlen = delimiters != nullptr ? std::strlen(delimiters) : 0;
    std::size_t tokenStart = std::string::npos;
    std::size_t tokenEnd = m_text.size();
    // Delimiters are single-byte characters only. Leading delimiters are skipped, so an empty
    // token is never returned.
    ForEachChar(m_text, static_cast<std::size_t>(start), [&](std::size_t i, std::size_t n) {
        const bool delim = n == 1 && dlen > 0 && std::memchr(delimiters, m_text[i], dlen) != nullptr;
        if (tokenStart == std::string::npos) {
            if (!delim)
                tokenStart = i;
            return true;
        }
        if (delim) {
            tokenEnd = i;
            return false;
        }
        return true;
    });
    if (tokenStart == std::string::npos) {
        start = -1;
        return CString();
    }
    // start moves one past the delimiter that ended the token. For "a,,b" with "," the first call
    // returns "a" and sets start to 2. The second returns "b" and sets start to 5 (size + 1), so
    // the third call returns empty and sets start to -1.
    start = static_cast<int>(std::min(tokenEnd + 1, m_text.size() + 1));
    return CString(m_text.substr(tokenStart, tokenEnd - tokenStart));
}

int CString::Find(char ch, int start) const
{
    // '\0' cannot be searched for, because it would become an empty sub, and an empty sub matches
    // at start.
    if (ch == '\0')
        return -1;
    const char sub[2] = {ch, '\0'};
    return Find(sub, start);
}

int CString::Find(const char* sub, int start) const
{
    // start may equal the length, where only an empty sub can match.
    if (sub == nullptr || start < 0 || static_cast<std::size_t>(start) > m_text.size())
        return -1;
    const std::size_t pos = FindAt(m_text, sub, static_cast<std::size_t>(start));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    // The scan runs forward and keeps the last match, so a trail byte equal to ch is never
    // reported.
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1 && m_text[i] == ch)
            found = static_cast<int>(i);
        return true;
    });
    return found;
}

int CString::FindOneOf(const char* charSet) const
{
    if (charSet == nullptr || *charSet == '\0')
        return -1;
    int found = -1;
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1 && std::strchr(charSet, m_text[i]) != nullptr) {
            found = static_cast<int>(i);
            return false;
        }
        return true;
    });
    return found;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1 && m_text[i] == oldCh) {
            m_text[i] = newCh;
            ++count;
        }
        return true;
    });
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    const std::string_view from(oldText);
    const std::string_view to(newText != nullptr ? newText : "");
    std::string out;
    int count = 0;
    std::size_t i = 0;
    while (i < m_text.size()) {
        // A match is tried only at character starts, and a miss skips the whole character. Matches
        // do not overlap: "aaa" with "aa" replaced by "b" becomes "ba" with a count of 1. A null
        // newText deletes the matches.
        if (m_text.compare(i, from.size(), from) == 0) {
            out.append(to);
            i += from.size();
            ++count;
            continue;
        }
        const std::size_t n = GbkCharLength(m_text, i);
        out.append(m_text, i, n);
        i += n;
    }
    if (count > 0)
        m_text = std::move(out);
    return count;
}

int CString::Remove(char ch)
{
    std::string out;
    int count = 0;
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1 && m_text[i] == ch)
            ++count;
        else
            out.append(m_text, i, n);
        return true;
    });
    if (count > 0)
        m_text = std::move(out);
    return count;
}

int CString::Insert(int index, char ch)
{
    // The index is clamped, so -1 prepends and an index past the end appends. The return value is
    // the new length in bytes.
    m_text.insert(Clamp(index, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text != nullptr)
        m_text.insert(Clamp(index, m_text.size()), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const std::size_t f = Clamp(index, m_text.size());
    // The count is clamped to the tail, so "hello".Delete(3, 10) leaves "hel".
    m_text.erase(f, Clamp(count, m_text.size() - f));
    return GetLength();
}

CString& CString::MakeUpper()
{
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1 && m_text[i] >= 'a' && m_text[i] <= 'z')
            m_text[i] = static_cast<char>(m_text[i] - 'a' + 'A');
        return true;
    });
    return *this;
}

CString& CString::MakeLower()
{
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (n == 1)
            m_text[i] = FoldAscii(m_text[i]);
        return true;
    });
    return *this;
}

CString& CString::MakeReverse()
{
    std::string out(m_text.size(), '\0');
    std::size_t end = m_text.size();
    // Each character's bytes are copied in order to the mirrored position, so a pair keeps its
    // lead byte first. For 'a' followed by a pair, 'a' goes to byte 2 and the pair goes to bytes 0
    // and 1.
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        end -= n;
        out.replace(end, n, m_text, i, n);
        return true;
    });
    m_text = std::move(out);
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const char* charSet)
{
    return TrimRight(charSet).TrimLeft(charSet);
}

CString& CString::TrimLeft()
{
    std::size_t i = 0;
    // Only the ASCII blanks of IsBlank are removed, and a double-byte space stays.
    while (i < m_text.size() && IsBlank(static_cast<unsigned char>(m_text[i])))
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    const char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* charSet)
{
    std::size_t cut = 0;
    // Trimming stops at the first character that is not in the set, and a double-byte character is
    // never in the set.
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (!InSet(charSet, n, m_text[i]))
            return false;
        cut = i + n;
        return true;
    });
    m_text.erase(0, cut);
    return *this;
}

CString& CString::TrimRight()
{
    // Blanks are never the second byte of a double-byte character.
    std::size_t end = m_text.size();
    while (end > 0 && IsBlank(static_cast<unsigned char>(m_text[end - 1])))
        --end;
    m_text.resize(end);
    return *this;
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* charSet)
{
    // The trimmed tail starts after the last character that is not in the set.
    std::size_t keep = 0;
    // Scanning the whole text is needed because the last byte may be the trail of a pair. With the
    // set "@", a final pair whose trail byte is 0x40 stays.
    ForEachChar(m_text, 0, [&](std::size_t i, std::size_t n) {
        if (!InSet(charSet, n, m_text[i]))
            keep = i + n;
        return true;
    });
    m_text.resize(keep);
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // The old text is cleared before formatting, so Format replaces the contents and AppendFormat
    // adds to them.
    m_text.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    if (format == nullptr)
        return;
    // The first attempt uses a 256-byte stack buffer. vsnprintf returns the full length it needs
    // even when it truncates, and each pass needs its own va_copy because a va_list can be read
    // only once.
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        m_text.append(small, static_cast<std::size_t>(n));
        return;
    }
    const std::size_t old = m_text.size();
    // On the second pass the text is written straight into m_text, with one extra byte for
    // vsnprintf's terminator that is cut off afterwards. With n = 300 the size goes to old + 301
    // and then to old + 300.
    m_text.resize(old + static_cast<std::size_t>(n) + 1);
    va_copy(copy, args);
    std::vsnprintf(m_text.data() + old, static_cast<std::size_t>(n) + 1, format, copy);
    va_end(copy);
    m_text.resize(old + static_cast<std::size_t>(n));
}

char* CString::GetBuffer(int minLength)
{
    // The buffer only grows, padded with NUL bytes up to minLength, and it never shrinks. The
    // returned pointer holds until the next change to the string.
    if (minLength > 0 && static_cast<std::size_t>(minLength) > m_text.size())
        m_text.resize(static_cast<std::size_t>(minLength), '\0');
    return m_text.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_text.resize(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        // A negative length cuts at the first NUL, and a length larger than the current size is
        // clamped to it.
        m_text.resize(std::strlen(m_text.c_str()));
        return;
    }
    m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
}

BOOL CString::LoadString(UINT id)
{
    StringLoader loader;
    {
        std::lock_guard<std::mutex> lock(LoaderMutex());
        // The loader is copied under the lock and called outside it, so a slow loader does not
        // block SetStringLoader. On failure the text stays unchanged.
        loader = Loader();
    }
    std::string text;
    if (!loader || !loader(id, text))
        return FALSE;
    m_text = std::move(text);
    return TRUE;
}

void CString::SetStringLoader(StringLoader loader)
{
    std::lock_guard<std::mutex> lock(LoaderMutex());
    Loader() = std::move(loader);
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.Str() + b.Str());
}
CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

// CString == CString compares the whole std::string, including embedded NULs, while the forms
// taking const char* go through strcmp and stop at the first NUL.
bool operator==(const CString& a, const CString& b) { return a.Str() == b.Str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// When the const char* is on the left, the Compare result is read with the opposite sign.
bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }
