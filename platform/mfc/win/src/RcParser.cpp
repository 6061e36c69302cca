/*
 * Parses resource scripts into one token stream plus defines and warnings. Load goes line by line:
 * lines starting with '#' go to Directive, which keeps a stack of conditionals, records defines,
 * loads includes recursively and switches string decoding by code page; other active lines are
 * tokenized into m_toks. Numeric expressions are read from m_toks at m_pos by Expr, Unary and
 * Primary, and a defined name is evaluated by running Expr over its own tokens. #if lines use a
 * separate small grammar over the directive's tokens. StyleExpr splits a style expression into
 * bits to set and bits to clear.
 */
#include "RcParser.h"

#include "GbkText.h"
#include "RcSymbols.h"

#include <QString>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mfc {

using namespace rc;

bool RcParser::IsStatementWord(const std::string& w)
{
    // The match is exact and case-sensitive.
    static const char* words[] = {"BEGIN", "END", "LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON",
                                  "PUSHBOX", "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3",
                                  "AUTO3STATE", "GROUPBOX", "ICON", "EDITTEXT", "COMBOBOX", "LISTBOX", "SCROLLBAR",
                                  "CONTROL", "STYLE", "EXSTYLE", "CAPTION", "FONT", "MENU", "CLASS", "LANGUAGE",
                                  "CHARACTERISTICS", "VERSION", "STRINGTABLE"};
    for (const char* s : words) {
        if (w == s)
            return true;
    }
    return false;
}

// Tokens are appended to out; inComment carries an open block comment from one line to the next,
// so the caller must keep the same flag across lines.
void RcParser::Tokenize(const std::string& line, int lineNo, bool utf8, std::vector<Token>& out, bool& inComment)
{
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        if (inComment) {
            const size_t end = line.find("*/", i);
            if (end == std::string::npos)
                return;
            inComment = false;
            i = end + 2;
            continue;
        }
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && line[i + 1] == '/')
            return;
        if (c == '/' && i + 1 < n && line[i + 1] == '*') {
            inComment = true;
            i += 2;
            continue;
        }
        Token t;
        t.line = lineNo;
        if (c == '"') {
            std::string s;
            ++i;
            while (i < n) {
                char d = line[i];
                if (d == '"') {
                    // A doubled quote inside a string stands for one quote: "say ""hi""" yields
                    // say "hi".
                    if (i + 1 < n && line[i + 1] == '"') {
                        s += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // A backslash at the very end of the line is copied as an ordinary character.
                if (d == '\\' && i + 1 < n) {
                    const char e = line[i + 1];
                    i += 2;
                    switch (e) {
                    case 'n': s += '\n'; break;
                    case 't': s += '\t'; break;
                    case 'r': s += '\r'; break;
                    case 'a': s += '\a'; break;
                    case '\\': s += '\\'; break;
                    case '"': s += '"'; break;
                    case 'x':
                    case 'X': {
                        int v = 0, k = 0;
                        // At most two hex digits are taken: "\x41z" gives byte 0x41 and then 'z';
                        // "\x" with no digits gives byte 0.
                        while (k < 2 && i < n && std::isxdigit(static_cast<unsigned char>(line[i]))) {
                            v = v * 16 + (std::isdigit(static_cast<unsigned char>(line[i])) ? line[i] - '0'
                                                                                           : (std::tolower(line[i]) - 'a' + 10));
                            ++i;
                            ++k;
                        }
                        s += static_cast<char>(v);
                        break;
                    }
                    default:
                        // Up to three octal digits are read, e.g. \101 gives 65; an unknown escape
                        // such as \q keeps both the backslash and the letter.
                        if (e >= '0' && e <= '7') {
                            int v = e - '0', k = 1;
                            while (k < 3 && i < n && line[i] >= '0' && line[i] <= '7') {
                                v = v * 8 + (line[i] - '0');
                                ++i;
                                ++k;
                            }
                            s += static_cast<char>(v);
                        } else {
                            s += '\\';
                            s += e;
                        }
                    }
                    continue;
                }
                s += d;
                ++i;
            }
            t.kind = Tok::String;
            // Strings from a UTF-8 file are converted so every string token carries GBK bytes.
            t.text = utf8 ? Utf8ToGbk(s) : s;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            // Letters are included so that 0x1F or 10L form a single token; Primary strips the
            // suffixes later.
            while (j < n && (std::isalnum(static_cast<unsigned char>(line[j]))))
                ++j;
            t.kind = Tok::Number;
            t.text = line.substr(i, j - i);
            i = j;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_'))
                ++j;
            t.kind = Tok::Ident;
            t.text = line.substr(i, j - i);
            i = j;
        } else {
            t.kind = Tok::Punct;
            // Only &&, ||, == and != are two-character tokens; "<=" becomes two tokens.
            if (i + 1 < n && ((c == '&' && line[i + 1] == '&') || (c == '|' && line[i + 1] == '|') ||
                              (c == '=' && line[i + 1] == '=') || (c == '!' && line[i + 1] == '='))) {
                t.text = line.substr(i, 2);
                i += 2;
            } else {
                t.text = std::string(1, c);
                ++i;
            }
        }
        out.push_back(std::move(t));
    }
}

long RcParser::IfUnary(const std::vector<Token>& t, size_t& i)
{
    // In the #if grammar, || binds loosest, then &&, then == and !=, then the unary forms; beyond
    // kMaxNesting the value is 0.
    if (i >= t.size() || m_nesting >= kMaxNesting)
        return 0;
    const Nested nested(m_nesting);
    if (t[i].kind == Tok::Punct && t[i].text == "!") {
        ++i;
        return !IfUnary(t, i);
    }
    if (t[i].kind == Tok::Punct && t[i].text == "(") {
        ++i;
        const long v = IfOr(t, i);
        if (i < t.size() && t[i].text == ")")
            ++i;
        return v;
    }
    if (t[i].kind == Tok::Ident && t[i].text == "defined") {
        ++i;
        // Both "defined X" and "defined(X)" are accepted.
        bool paren = i < t.size() && t[i].text == "(";
        if (paren)
            ++i;
        const std::string name = i < t.size() ? t[i].text : std::string();
        ++i;
        if (paren && i < t.size() && t[i].text == ")")
            ++i;
        // Only names defined in the script count; built-in symbols are not "defined" here.
        return m_script.m_defines.count(name) ? 1 : 0;
    }
    const Token& tok = t[i++];
    // Base 0: a leading 0x means hex and a leading 0 means octal; parsing stops at a suffix
    // letter.
    if (tok.kind == Tok::Number)
        return std::strtol(tok.text.c_str(), nullptr, 0);
    if (tok.kind == Tok::Ident)
        return m_script.m_defines.count(tok.text) ? Value(tok.text) : 0;
    return 0;
}

long RcParser::IfCmp(const std::vector<Token>& t, size_t& i)
{
    long v = IfUnary(t, i);
    while (i < t.size() && (t[i].text == "==" || t[i].text == "!=")) {
        const bool eq = t[i++].text == "==";
        const long r = IfUnary(t, i);
        // Comparisons chain left to right: 1 == 2 == 0 is (1 == 2) == 0, which is 1.
        v = eq ? (v == r) : (v != r);
    }
    return v;
}

long RcParser::IfAnd(const std::vector<Token>& t, size_t& i)
{
    long v = IfCmp(t, i);
    while (i < t.size() && t[i].text == "&&") {
        ++i;
        const long r = IfCmp(t, i);
        // The right operand is always parsed, even when the left already decides the result, so i
        // moves past it.
        v = v && r;
    }
    return v;
}

long RcParser::IfOr(const std::vector<Token>& t, size_t& i)
{
    long v = IfAnd(t, i);
    while (i < t.size() && t[i].text == "||") {
        ++i;
        const long r = IfAnd(t, i);
        v = v || r;
    }
    return v;
}

long RcParser::EvalIf(const std::vector<Token>& toks)
{
    size_t i = 0;
    return IfOr(toks, i);
}

bool RcParser::Directive(const std::string& line, int lineNo, const std::string& baseDir, bool& utf8, int depth)
{
    // Spaces between '#' and the word are allowed, as in "#  ifdef X".
    size_t i = line.find('#') + 1;
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
    size_t j = i;
    while (j < line.size() && std::isalpha(static_cast<unsigned char>(line[j])))
        ++j;
    const std::string word = line.substr(i, j - i);
    const std::string rest = line.substr(j);
    const bool active = m_conds.empty() || m_conds.back().active;
    std::vector<Token> toks;
    bool comment = false;
    // The directive's tail is tokenized with a fresh comment flag, so a block comment opened there
    // does not carry into later lines.
    Tokenize(rest, lineNo, false, toks, comment);

    if (word == "ifdef" || word == "ifndef" || word == "if") {
        bool cond = false;
        if (word == "if")
            cond = EvalIf(toks) != 0;
        else {
            const bool defined = !toks.empty() && m_script.m_defines.count(toks[0].text);
            cond = word == "ifdef" ? defined : !defined;
        }
        // active also needs the enclosing level to be active; the second value records whether
        // some branch of this level has held, which turns later #elif and #else off.
        m_conds.push_back(Cond{active && cond, cond});
        return true;
    }
    if (word == "elif") {
        if (m_conds.empty())
            return Fail("#elif without #if", lineNo);
        Cond& c = m_conds.back();
        const bool outer = m_conds.size() < 2 || m_conds[m_conds.size() - 2].active;
        // Once a branch has been taken, the #elif expression is not even evaluated.
        const bool cond = !c.taken && EvalIf(toks) != 0;
        c.active = outer && cond;
        c.taken = c.taken || cond;
        return true;
    }
    if (word == "else") {
        if (m_conds.empty())
            return Fail("#else without #if", lineNo);
        Cond& c = m_conds.back();
        const bool outer = m_conds.size() < 2 || m_conds[m_conds.size() - 2].active;
        c.active = outer && !c.taken;
        c.taken = true;
        return true;
    }
    if (word == "endif") {
        if (m_conds.empty())
            return Fail("#endif without #if", lineNo);
        m_conds.pop_back();
        return true;
    }
    // Conditionals above are handled even in skipped regions so the nesting stays right;
    // everything else acts only in active regions.
    if (!active)
        return true;
    if (word == "define") {
        if (toks.empty() || toks[0].kind != Tok::Ident)
            return true;
        // The value is the rest of the line after the name, without a // comment: "#define IDC_OK
        // 1001 // ok" stores " 1001 ".
        const size_t at = rest.find(toks[0].text) + toks[0].text.size();
        std::string value = rest.substr(at);
        const size_t cut = value.find("//");
        if (cut != std::string::npos)
            value.resize(cut);
        m_script.m_defines[toks[0].text] = value;
        return true;
    }
    if (word == "undef") {
        if (!toks.empty())
            m_script.m_defines.erase(toks[0].text);
        return true;
    }
    if (word == "include") {
        std::string name;
        if (!toks.empty() && toks[0].kind == Tok::String)
            name = toks[0].text;
        else {
            // Angle-bracket names are read from the raw text, since the tokenizer would split
            // them.
            const size_t a = rest.find('<'), b = rest.find('>');
            if (a != std::string::npos && b != std::string::npos && b > a)
                name = rest.substr(a + 1, b - a - 1);
        }
        for (char& ch : name) {
            if (ch == '\\')
                ch = '/';
        }
        std::string raw;
        // Includes resolve against the including file's directory, are followed at most nine
        // levels deep, and are skipped if unreadable.
        if (name.empty() || depth > 8 || !ReadFile(baseDir + name, raw))
            return true;   // system headers (afxres.h, winres.h) are not needed
        bool incUtf8 = false;
        const std::string text = Normalize(raw, incUtf8);
        // The included file keeps its own encoding and directory, but its tokens and defines go
        // into the same stream and map.
        return Load(text, DirOf(baseDir + name), incUtf8, depth + 1);
    }
    if (word == "pragma") {
        if (rest.find("code_page") != std::string::npos) {
            // Code page 65001 makes the rest of this file's strings UTF-8; a 936 line keeps UTF-8
            // only if the setting already is UTF-8 and the line itself is valid UTF-8.
            if (rest.find("65001") != std::string::npos)
                utf8 = true;
            else if (rest.find("936") != std::string::npos)
                utf8 = IsValidUtf8(rest) && utf8;
        }
        return true;
    }
    return true;   // #error, #line and the like are ignored
}

bool RcParser::Load(const std::string& text, const std::string& baseDir, bool utf8, int depth)
{
    // Only the top-level call records the base directory; includes pass their own directory down
    // without changing it.
    if (depth == 0)
        m_baseDir = baseDir;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool comment = false;
    // The stack depth on entry; it is cut back to this after the file, so a #if left open in a
    // file does not reach the lines after the #include.
    const size_t conds = m_conds.size();
    while (std::getline(in, line)) {
        ++lineNo;
        // Lines ending in CRLF lose the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // A '#' line inside an open block comment is tokenized like any line, so the comment
        // swallows it.
        if (!comment && first != std::string::npos && line[first] == '#') {
            if (!Directive(line, lineNo, baseDir, utf8, depth))
                return false;
            continue;
        }
        if (!m_conds.empty() && !m_conds.back().active)
            continue;
        // All files write into the one m_toks stream.
        Tokenize(line, lineNo, utf8, m_toks, comment);
    }
    m_conds.resize(std::min(m_conds.size(), conds));
    return true;
}

long RcParser::Value(const std::string& name)
{
    // A name is not expanded inside its own definition (it counts 0 there),
    // and one expression expands at most kMaxExpansions names, so neither a
    // definition that names itself nor a chain of definitions that doubles at
    // every step can run away.
    if (m_expanding.empty())
        m_expansions = 0;
    // A name is looked up in the script's defines first, then in the built-in symbols; an unknown
    // name adds a warning and counts 0.
    auto it = m_script.m_defines.find(name);
    if (it != m_script.m_defines.end()) {
        if (m_expanding.count(name) != 0 || ++m_expansions > kMaxExpansions)
            return 0;
        std::vector<Token> toks;
        bool comment = false;
        // The definition text is tokenized again for each use.
        Tokenize(it->second, 0, false, toks, comment);
        if (toks.empty())
            return 0;
        // Evaluate the definition as an expression of its own.
        std::vector<Token> saved;
        // Expr reads from m_toks at m_pos, so both are swapped out and restored afterwards: with
        // "#define B 1" and "#define A B|4", A yields 5.
        saved.swap(m_toks);
        const size_t pos = m_pos;
        m_toks = toks;
        m_pos = 0;
        m_expanding.insert(name);
        const long v = Expr();
        m_expanding.erase(name);
        m_toks.swap(saved);
        m_pos = pos;
        return v;
    }
    long v = 0;
    if (mfc_win::FindBuiltinRcSymbol(name.c_str(), v))
        return v;
    m_script.m_warnings.push_back("unknown name " + name);
    return 0;
}

long RcParser::Primary()
{
    const Token& t = Peek();
    if (t.kind == Tok::Number) {
        ++m_pos;
        // The suffixes are stripped first: "10UL" becomes "10", read with base 0.
        std::string digits = t.text;
        while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' ||
                                   digits.back() == 'u'))
            digits.pop_back();
        return static_cast<long>(std::strtoll(digits.c_str(), nullptr, 0));
    }
    if (t.kind == Tok::Ident) {
        ++m_pos;
        return Value(t.text);
    }
    if (Accept("(")) {
        const long v = Expr();
        // A missing closing parenthesis is tolerated.
        Accept(")");
        return v;
    }
    // Any other token yields 0 and is not consumed.
    return 0;
}

long RcParser::Unary()
{
    // Nesting beyond any real script (operators or parentheses) counts 0
    // rather than exhausting the stack.
    if (m_nesting >= kMaxNesting)
        return 0;
    const Nested nested(m_nesting);
    if (Accept("-"))
        return static_cast<long>(0UL - static_cast<unsigned long>(Unary()));
    if (Accept("~"))
        return ~Unary();
    if (Accept("!"))
        return !Unary();
    // NOT in an ordinary expression is a bitwise complement.
    if (IsIdent("NOT")) {
        ++m_pos;
        return ~Unary();
    }
    return Primary();
}

long RcParser::Expr()
{
    // All binary operators have equal precedence and apply left to right: 1|2&2 is (1|2)&2, which
    // is 2; + and - wrap like unsigned values.
    long v = Unary();
    for (;;) {
        if (Accept("|"))
            v |= Unary();
        else if (Accept("&"))
            v &= Unary();
        else if (Accept("+"))
            v = static_cast<long>(static_cast<unsigned long>(v) + static_cast<unsigned long>(Unary()));
        else if (Accept("-"))
            v = static_cast<long>(static_cast<unsigned long>(v) - static_cast<unsigned long>(Unary()));
        else
            return v;
    }
}

void RcParser::StyleExpr(DWORD& add, DWORD& remove)
{
    // Terms split by | are ORed into add, and a NOT term (just one Primary) goes into remove:
    // "WS_CHILD | NOT WS_VISIBLE" sets WS_CHILD and clears WS_VISIBLE.
    for (;;) {
        if (IsIdent("NOT")) {
            ++m_pos;
            remove |= static_cast<DWORD>(Primary());
        } else {
            add |= static_cast<DWORD>(Unary());
            while (IsPunct("+") || IsPunct("&")) {
                // + and & act on everything gathered in add so far, so "A | B + C" yields (A|B)+C.
                if (Accept("+"))
                    add += static_cast<DWORD>(Unary());
                else if (Accept("&"))
                    add &= static_cast<DWORD>(Unary());
            }
        }
        if (!Accept("|"))
            return;
    }
}

bool RcParser::Int(int& v)
{
    // Without a token that can start an operand, nothing is consumed and v is left unchanged.
    if (!StartsOperand())
        return false;
    v = static_cast<int>(Expr());
    return true;
}

std::string RcParser::Text()
{
    const Token& t = Peek();
    // Strings, names and numbers are all taken as text; anything else yields an empty string and
    // is not consumed.
    if (t.kind == Tok::String || t.kind == Tok::Ident || t.kind == Tok::Number) {
        ++m_pos;
        return t.text;
    }
    return std::string();
}

} // namespace mfc
