// CString.h - the framework string class: a value string of GBK bytes.
//
// Lengths, positions and counts are bytes (a Chinese character counts 2).
// Searching, replacing, trimming and case changes work on whole characters:
// a double-byte GBK character (lead byte 0x81-0xFE followed by one more byte)
// is never matched, split or case-changed in its second byte, so looking for
// '\\' never finds the trail byte of a character such as 0x81 0x5C.
//
// Positions and counts given to Mid, Left, Right, Insert and Delete are
// clamped to the text (a negative position counts as 0, a count past the end
// stops at the end), so no member ever reads outside the text.
//
// The text is always zero-terminated; GetBuffer hands out a writable buffer
// of at least the asked size plus the terminator, and ReleaseBuffer takes the
// new length (-1: up to the first zero byte).  A CString cannot be passed
// through "..." (the compiler refuses it): pass (LPCTSTR)s or s.GetString().
//
// LoadString takes texts from the string table of the program's resources
// through a loader that the layer installs (SetStringLoader).  Without one,
// LoadString fails and leaves the string unchanged.
//
// Threading: a CString is a plain value; distinct objects may be used on
// distinct threads.  The string loader is installed once at start-up.
#pragma once

#include "MfcTypes.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* text);                     // nullptr gives the empty string
    CString(const char* text, int length);         // length bytes (clamped at 0)
    CString(const unsigned char* text);
    CString(char ch, int repeat = 1);
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) noexcept : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator=(const std::string& text);

    // Access.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;                   // 0 for a position outside the text
    void SetAt(int index, char ch);                // ignored outside the text
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    std::string_view View() const { return m_text; }

    // Joining.
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    CString& operator+=(const std::string& text);
    void Append(const char* text) { *this += text; }
    void Append(const CString& text) { *this += text; }
    void Append(const char* text, int length);     // length bytes (clamped at 0)
    void SetString(const char* text) { *this = text; }
    void SetString(const char* text, int length) { *this = CString(text, length); }
    void AppendChar(char ch) { m_text.push_back(ch); }

    // Comparison: Compare is byte-wise like strcmp; CompareNoCase folds ASCII
    // letters outside double-byte characters.  Results are <0, 0 or >0.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    int Collate(const char* text) const { return Compare(text); }
    int CollateNoCase(const char* text) const { return CompareNoCase(text); }

    // Parts (clamped).
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    // The next token after position start (advanced past it), skipping leading
    // delimiters; at the end start becomes -1 and the result is empty.
    CString Tokenize(const char* delimiters, int& start) const;

    // Searching: byte position of the first match at or after start, or -1.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // Changes; the counting ones return how many places changed.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);                // returns the new length
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);          // returns the new length
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();                        // keeps double-byte characters whole

    // Trimming: without an argument blanks, tabs, CR, LF, VT and FF; with a
    // character or a set of characters, those single-byte characters.
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* charSet);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* charSet);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* charSet);

    // printf-style formatting into this string.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list args);

    // Raw buffer.  The pointer stays valid until the next change of the string.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length) { m_text.reserve(length > 0 ? static_cast<size_t>(length) : 0); }

    // String table.
    BOOL LoadString(UINT id);
    using StringLoader = std::function<bool(UINT id, std::string& text)>;
    static void SetStringLoader(StringLoader loader);

private:
    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.Str()); }
};
