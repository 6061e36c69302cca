// RcParser - the resource-script reader behind CResourceScript: tokens,
// preprocessing and expressions (RcParser.cpp), statements (CResourceScript.cpp).
#pragma once

#include "CResourceScript.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mfc {

namespace rc {

// Kinds of token the tokenizer yields; End marks the close of the stream and is what a default
// Token holds.
enum class Tok { Ident, Number, String, Punct, End };

struct Token {
    Tok kind = Tok::End;
    std::string text;   // strings: decoded GBK
    int line = 0;
};

// Checks lead and continuation bytes only: each lead byte calls for 0 to 3 continuation bytes, and
// each of those must have the form 10xxxxxx.
inline bool IsValidUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes lead byte c needs, and 99 marks a byte that cannot
        // start a sequence (a stray continuation byte, or 0xF8 and above). For example, 0xE4 has
        // 1110 as its top four bits, so n = 2.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 99;
        // A multi-byte sequence that would run past the end fails here; the extra 1 when n == 0
        // keeps a plain ASCII byte from ever tripping the test.
        if (n == 99 || i + n >= s.size() + (n == 0 ? 1 : 0))
            return false;
        for (size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n + 1;
    }
    return true;
}

// Folder part of path with its trailing slash, so a file name can be appended directly:
// "res/app.rc" gives "res/", and "app.rc" gives "". Only '/' counts as a separator.
inline std::string DirOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Only regular files are read: a device or a pipe named by an #include
// would never end.
inline bool ReadFile(const std::string& path, std::string& out)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Text of a file as the reader's working form; utf8 tells how texts are
// to be turned into GBK.
inline std::string Normalize(const std::string& raw, bool& utf8)
{
    // UTF-16 little-endian byte-order mark: the rest is converted to UTF-8 through QString, and an
    // odd trailing byte is lost to the halving.
    if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF && static_cast<unsigned char>(raw[1]) == 0xFE) {
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.data() + 2), (raw.size() - 2) / 2);
        utf8 = true;
        return text.toStdString();
    }
    // UTF-8 byte-order mark: only the mark is stripped.
    if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        utf8 = true;
        return raw.substr(3);
    }
    // Without a mark the bytes are kept as they are, and utf8 says whether they read as valid
    // UTF-8.
    utf8 = IsValidUtf8(raw);
    return raw;
}

} // namespace

using rc::Tok;
using rc::Token;

// ---- the parser ------------------------------------------------------------

class RcParser {
public:
    // m_error may be null, and then failures show only in return values.
    RcParser(CResourceScript& script, std::string* error) : m_script(script), m_error(error) {}

    bool Load(const std::string& text, const std::string& baseDir, bool utf8, int depth);
    bool ParseTokens();
    long EvaluateName(const std::string& name) { return Value(name); }

private:
    // Stores "line N: message" when an error string was given and returns false, so callers can
    // write return Fail(...).
    bool Fail(const std::string& message, int line)
    {
        if (m_error)
            *m_error = "line " + std::to_string(line) + ": " + message;
        return false;
    }

    // Preprocessing.
    void Tokenize(const std::string& line, int lineNo, bool utf8, std::vector<Token>& out, bool& inComment);
    bool Directive(const std::string& line, int lineNo, const std::string& baseDir, bool& utf8, int depth);
    long EvalIf(const std::vector<Token>& toks);
    long IfOr(const std::vector<Token>& t, size_t& i);
    long IfAnd(const std::vector<Token>& t, size_t& i);
    long IfCmp(const std::vector<Token>& t, size_t& i);
    long IfUnary(const std::vector<Token>& t, size_t& i);

    // Expressions over m_toks.
    const Token& Peek(size_t k = 0) const
    {
        // One shared End token stands for every position past the last token, so lookahead needs
        // no bounds checks.
        static const Token end;
        return m_pos + k < m_toks.size() ? m_toks[m_pos + k] : end;
    }
    bool IsPunct(const char* p, size_t k = 0) const { return Peek(k).kind == Tok::Punct && Peek(k).text == p; }
    bool IsIdent(const char* name, size_t k = 0) const { return Peek(k).kind == Tok::Ident && Peek(k).text == name; }
    bool Accept(const char* punct)
    {
        if (!IsPunct(punct))
            return false;
        ++m_pos;
        return true;
    }
    // Statement keywords are excluded so that an expression stops before the next statement
    // instead of taking its keyword as a name.
    bool StartsOperand() const
    {
        const Token& t = Peek();
        return t.kind == Tok::Number || (t.kind == Tok::Ident && !IsStatementWord(t.text)) || IsPunct("(") ||
               IsPunct("-") || IsPunct("~") || IsIdent("NOT");
    }
    static bool IsStatementWord(const std::string& w);
    long Value(const std::string& name);
    long Expr();                   // | & + - ~ ()
    long Unary();
    long Primary();
    void StyleExpr(DWORD& add, DWORD& remove);
    bool Int(int& v);
    std::string Text();            // a string, or a name/number as text

    bool Dialog(const Token& name);
    bool Control(DialogTemplate& dlg);
    bool StringTable();
    void FileResource(const Token& name, bool icon);
    void SkipResource();
    void SkipBlock();

    static constexpr int kMaxNesting = 256;
    static constexpr int kMaxExpansions = 4096;
    struct Nested {
        // Raises the referenced counter for the object's lifetime and lowers it on every way out
        // of the scope, so the count stays balanced on early returns.
        explicit Nested(int& depth) : m_depth(depth) { ++m_depth; }
        ~Nested() { --m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        int& m_depth;
    };

    CResourceScript& m_script;
    std::string* m_error;
    int m_nesting = 0;
    int m_expansions = 0;
    std::set<std::string> m_expanding;   // names whose definitions are being evaluated
    std::string m_baseDir;   // folder of the script being read (for resource files)
    std::vector<Token> m_toks;
    size_t m_pos = 0;
    struct Cond {
        bool active;
        bool taken;
    };
    std::vector<Cond> m_conds;
};


} // namespace mfc
