/*
 * Reads a resource script into a CResourceScript: dialog templates with their controls, the string
 * table, and the files of bitmaps and icons, keyed by 16-bit resource id. LoadFile and LoadText
 * normalise the text and have RcParser tokenise it. ParseTokens then walks the top-level
 * statements, hands DIALOG/DIALOGEX, BITMAP/ICON and STRINGTABLE to their readers and skips every
 * other resource. Results accumulate in the script's maps, and Global keeps one script for the
 * process and makes CString load strings from its table. Dialog units convert to pixels at a fixed
 * ratio.
 */
#include "CResourceScript.h"

#include "ControlClasses.h"
#include "GbkText.h"
#include "RcParser.h"
#include "RcSymbols.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace mfc {

using namespace rc;

// Nesting is counted, so "BEGIN { } END" returns after the END that matches the first opener;
// called before any opener, the first END or } returns at once.
void RcParser::SkipBlock()
{
    int depth = 0;
    while (Peek().kind != Tok::End) {
        const Token& t = Peek();
        ++m_pos;
        if ((t.kind == Tok::Ident && t.text == "BEGIN") || (t.kind == Tok::Punct && t.text == "{"))
            ++depth;
        else if ((t.kind == Tok::Ident && t.text == "END") || (t.kind == Tok::Punct && t.text == "}")) {
            if (--depth <= 0)
                return;
        }
    }
}

void RcParser::SkipResource()
{
    // Moves past a resource's header: a string, such as a file name, ends the resource after that
    // token, and a block is skipped whole.
    while (Peek().kind != Tok::End) {
        const Token& t = Peek();
        if (t.kind == Tok::String) {
            ++m_pos;
            return;
        }
        if ((t.kind == Tok::Ident && t.text == "BEGIN") || (t.kind == Tok::Punct && t.text == "{")) {
            SkipBlock();
            return;
        }
        ++m_pos;
    }
}

void RcParser::FileResource(const Token& name, bool icon)
{
    // Memory flags such as DISCARDABLE are accepted and ignored.
    ++m_pos;   // BITMAP / ICON
    static const char* const kMemoryFlags[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"};
    while (Peek().kind == Tok::Ident &&
           std::find(std::begin(kMemoryFlags), std::end(kMemoryFlags), Peek().text) != std::end(kMemoryFlags))
        ++m_pos;
    // A BITMAP or ICON with no file name string is skipped.
    if (Peek().kind != Tok::String) {
        SkipResource();
        return;
    }
    // The file name is relative to the script, in the script's own form
    // (GBK, backslashes); it is kept as a local path (UTF-8, slashes).
    std::string file = GbkToUtf8(Peek().text);
    ++m_pos;
    std::replace(file.begin(), file.end(), '\\', '/');
    // Relative names get m_baseDir in front, which LoadText ends with '/'.
    if (file.empty() || file.front() != '/')
        file = m_baseDir + file;
    // A symbolic name that resolves to nothing gives a warning, and the file is not stored.
    if (name.kind != Tok::Number && !m_script.Symbol(name.text)) {
        m_script.m_warnings.push_back("resource file " + file + " has no numeric id");
        return;
    }
    // strtol with base 0 accepts decimal, 0x hex and leading-0 octal, and only the low 16 bits are
    // kept, so 0x12345 becomes 0x2345; a later file with the same id replaces the earlier one.
    const UINT id = static_cast<UINT>(name.kind == Tok::Number ? std::strtol(name.text.c_str(), nullptr, 0)
                                                               : Value(name.text)) & 0xFFFF;
    (icon ? m_script.m_icons : m_script.m_bitmaps)[id] = file;
}

bool RcParser::StringTable()
{
    // Options before the block, such as LANGUAGE, are skipped.
    while (Peek().kind != Tok::End && !IsIdent("BEGIN") && !IsPunct("{"))
        ++m_pos;
    ++m_pos;
    while (Peek().kind != Tok::End && !IsIdent("END") && !IsPunct("}")) {
        const int line = Peek().line;
        int id = 0;
        // Each entry is an id, an optional comma and a string; a repeated id keeps the last text,
        // cut to 16 bits like the others.
        if (!Int(id))
            return Fail("string table: id expected", line);
        Accept(",");
        if (Peek().kind != Tok::String)
            return Fail("string table: text expected", line);
        m_script.m_strings[static_cast<UINT>(id) & 0xFFFF] = Peek().text;
        ++m_pos;
    }
    ++m_pos;
    return true;
}

bool RcParser::Control(DialogTemplate& dlg)
{
    // The statement word is copied because m_pos moves on.
    const Token word = Peek();
    ++m_pos;
    const std::string& w = word.text;
    DialogItemTemplate item;
    // Each statement fixes the class and adds its usual style bits to WS_CHILD | WS_VISIBLE;
    // statements marked hasText false take no text argument.
    DWORD defaults = WS_CHILD | WS_VISIBLE;
    bool hasText = true;
    bool generic = false;
    if (w == "LTEXT") { item.className = "Static"; defaults |= SS_LEFT | WS_GROUP; }
    else if (w == "RTEXT") { item.className = "Static"; defaults |= SS_RIGHT | WS_GROUP; }
    else if (w == "CTEXT") { item.className = "Static"; defaults |= SS_CENTER | WS_GROUP; }
    else if (w == "ICON") { item.className = "Static"; defaults |= SS_ICON; }
    else if (w == "PUSHBUTTON") { item.className = "Button"; defaults |= BS_PUSHBUTTON | WS_TABSTOP; }
    else if (w == "DEFPUSHBUTTON") { item.className = "Button"; defaults |= BS_DEFPUSHBUTTON | WS_TABSTOP; }
    else if (w == "PUSHBOX") { item.className = "Button"; defaults |= BS_PUSHBOX | WS_TABSTOP; }
    else if (w == "CHECKBOX") { item.className = "Button"; defaults |= BS_CHECKBOX | WS_TABSTOP; }
    else if (w == "AUTOCHECKBOX") { item.className = "Button"; defaults |= BS_AUTOCHECKBOX | WS_TABSTOP; }
    else if (w == "RADIOBUTTON") { item.className = "Button"; defaults |= BS_RADIOBUTTON; }
    else if (w == "AUTORADIOBUTTON") { item.className = "Button"; defaults |= BS_AUTORADIOBUTTON; }
    else if (w == "STATE3") { item.className = "Button"; defaults |= BS_3STATE | WS_TABSTOP; }
    else if (w == "AUTO3STATE") { item.className = "Button"; defaults |= BS_AUTO3STATE | WS_TABSTOP; }
    else if (w == "GROUPBOX") { item.className = "Button"; defaults |= BS_GROUPBOX; }
    else if (w == "EDITTEXT") { item.className = "Edit"; defaults |= ES_LEFT | WS_BORDER | WS_TABSTOP; hasText = false; }
    else if (w == "COMBOBOX") { item.className = "ComboBox"; defaults |= CBS_SIMPLE | WS_TABSTOP; hasText = false; }
    else if (w == "LISTBOX") { item.className = "ListBox"; defaults |= 0x1L | WS_BORDER | WS_VSCROLL; hasText = false; }
    else if (w == "SCROLLBAR") { item.className = "ScrollBar"; hasText = false; }
    else if (w == "CONTROL") { generic = true; }
    else
        return Fail("unknown control statement " + w, word.line);

    DWORD add = 0, remove = 0;
    int id = 0;
    // Argument order: CONTROL is text, id, class, style, x, y, cx, cy[, exstyle]; the others are
    // [text,] id, x, y, cx, cy[, style[, exstyle]].
    if (hasText || generic) {
        item.text = Text();
        Accept(",");
    }
    if (!Int(id))
        return Fail(w + ": id expected", word.line);
    item.id = static_cast<UINT>(id) & 0xFFFF;
    Accept(",");
    if (generic) {
        std::string cls = Text();
        // A class name longer than seven characters that starts with WC_LIST, such as WC_LISTVIEW,
        // is mapped to SysListView32.
        if (cls.size() > 7 && cls.compare(0, 7, "WC_LIST") == 0)
            cls = "SysListView32";
        item.className = cls.c_str();
        Accept(",");
        StyleExpr(add, remove);
        Accept(",");
    }
    if (!Int(item.x) || !Accept(",") || !Int(item.y) || !Accept(",") || !Int(item.cx) || !Accept(",") ||
        !Int(item.cy))
        return Fail(w + ": position expected", word.line);
    if (!generic && Accept(","))
        StyleExpr(add, remove);
    if (Accept(",")) {
        DWORD exAdd = 0, exRemove = 0;
        StyleExpr(exAdd, exRemove);
        item.exStyle = exAdd & ~exRemove;
    }
    // An unknown window class fails the whole parse.
    if (!mfc_win::FindControlClass(item.className))
        return Fail("control " + std::to_string(item.id) + ": unknown window class \"" + item.className.Str() + "\"",
                    word.line);
    // The statement's defaults are merged with the added bits, and the removed bits are cleared
    // last.
    item.style = (defaults | add) & ~remove;
    // A type given in the style replaces the statement's own type.
    DWORD typeMask = 0;
    if (item.className.CompareNoCase("Button") == 0)
        typeMask = BS_TYPEMASK;
    else if (item.className.CompareNoCase("Static") == 0)
        typeMask = SS_TYPEMASK;
    else if (item.className.CompareNoCase("ComboBox") == 0)
        typeMask = 0x3;
    // A CHECKBOX whose style adds BS_AUTORADIOBUTTON (9) ends with type 9, not 2|9 = 11. Because
    // the test uses add & typeMask, a type whose value is 0 leaves the statement's own type.
    if (typeMask && (add & typeMask))
        item.style = (item.style & ~typeMask) | (add & typeMask & ~remove);
    dlg.items.push_back(std::move(item));
    return true;
}

bool RcParser::Dialog(const Token& name)
{
    DialogTemplate dlg;
    const int line = Peek().line;
    ++m_pos;   // DIALOG / DIALOGEX
    // Position and size are required; a DIALOGEX help id after them is read and dropped.
    if (!Int(dlg.x) || !Accept(",") || !Int(dlg.y) || !Accept(",") || !Int(dlg.cx) || !Accept(",") || !Int(dlg.cy))
        return Fail("dialog: position expected", line);
    if (Accept(",")) {
        int help = 0;
        Int(help);
    }
    bool hasStyle = false;
    bool hasCaption = false;
    DWORD style = 0;
    // Option statements run until BEGIN, each one consuming its own arguments; an unknown option
    // fails the parse.
    while (Peek().kind != Tok::End && !IsIdent("BEGIN") && !IsPunct("{")) {
        const Token opt = Peek();
        ++m_pos;
        if (opt.text == "STYLE") {
            DWORD add = 0, remove = 0;
            StyleExpr(add, remove);
            style = add & ~remove;
            hasStyle = true;
        } else if (opt.text == "EXSTYLE") {
            DWORD add = 0, remove = 0;
            StyleExpr(add, remove);
            dlg.exStyle = add & ~remove;
        } else if (opt.text == "CAPTION") {
            dlg.caption = Text().c_str();
            hasCaption = true;
        } else if (opt.text == "FONT") {
            // FONT is points, face[, weight[, italic[, charset]]]; the charset is read and
            // dropped.
            Int(dlg.fontPoints);
            Accept(",");
            dlg.fontFace = Text().c_str();
            if (Accept(",")) {
                Int(dlg.fontWeight);
                if (Accept(",")) {
                    int italic = 0;
                    Int(italic);
                    dlg.fontItalic = italic != 0;
                    if (Accept(",")) {
                        int charset = 0;
                        Int(charset);
                    }
                }
            }
        } else if (opt.text == "MENU" || opt.text == "CLASS") {
            // MENU and CLASS names are read and ignored.
            Text();
        } else if (opt.text == "LANGUAGE") {
            int a = 0, b = 0;
            Int(a);
            Accept(",");
            Int(b);
        } else if (opt.text == "CHARACTERISTICS" || opt.text == "VERSION") {
            int v = 0;
            Int(v);
        } else {
            return Fail("dialog: unknown option " + opt.text, opt.line);
        }
    }
    if (Peek().kind == Tok::End)
        return Fail("dialog: BEGIN expected", line);
    ++m_pos;
    // Without STYLE the dialog gets WS_POPUP | WS_BORDER | WS_SYSMENU; CAPTION adds WS_CAPTION
    // even to an explicit STYLE, and a nonzero font size adds DS_SETFONT.
    dlg.style = hasStyle ? style : (WS_POPUP | WS_BORDER | WS_SYSMENU);
    if (hasCaption)
        dlg.style |= WS_CAPTION;
    if (dlg.fontPoints)
        dlg.style |= DS_SETFONT;
    while (Peek().kind != Tok::End && !IsIdent("END") && !IsPunct("}")) {
        // Every control statement must begin with an identifier.
        if (Peek().kind != Tok::Ident)
            return Fail("dialog: control statement expected", Peek().line);
        if (!Control(dlg))
            return false;
    }
    if (Peek().kind == Tok::End)
        return Fail("dialog: END expected", line);
    ++m_pos;

    dlg.name = name.text.c_str();
    long id = 0;
    bool numeric = false;
    // A numeric name or a #define'd name gives a real id, and the name index records it so
    // FindDialog by name works either way; only script defines count here, not built-in symbols.
    if (name.kind == Tok::Number) {
        id = std::strtol(name.text.c_str(), nullptr, 0);
        numeric = true;
    } else if (m_script.m_defines.count(name.text)) {
        id = Value(name.text);
        numeric = true;
    }
    if (numeric) {
        dlg.id = static_cast<UINT>(id);
        m_script.m_dialogNames[name.text] = dlg.id;
        m_script.m_dialogs[dlg.id] = std::move(dlg);
    } else {
        // A named template: kept under a number of its own above the id range.
        const UINT key = 0x10000u + static_cast<UINT>(m_script.m_dialogNames.size());
        dlg.id = key;
        m_script.m_dialogNames[name.text] = key;
        m_script.m_dialogs[key] = std::move(dlg);
    }
    return true;
}

bool RcParser::ParseTokens()
{
    while (Peek().kind != Tok::End) {
        const Token t = Peek();
        if (t.kind == Tok::Ident && t.text == "STRINGTABLE") {
            ++m_pos;
            if (!StringTable())
                return false;
            continue;
        }
        // A top-level LANGUAGE takes two numbers, which are ignored.
        if (t.kind == Tok::Ident && t.text == "LANGUAGE") {
            m_pos += 1;
            int a = 0, b = 0;
            Int(a);
            Accept(",");
            Int(b);
            continue;
        }
        // Stray tokens are skipped one at a time.
        if (t.kind != Tok::Ident && t.kind != Tok::Number) {
            ++m_pos;
            continue;
        }
        // A resource statement is its name followed by its type keyword, and the name token t is
        // passed to the reader.
        ++m_pos;
        if (IsIdent("DIALOGEX") || IsIdent("DIALOG")) {
            if (!Dialog(t))
                return false;
            continue;
        }
        if (IsIdent("BITMAP") || IsIdent("ICON")) {
            FileResource(t, IsIdent("ICON"));
            continue;
        }
        // Any other resource type is skipped whole.
        SkipResource();
    }
    return true;
}

// ---- CResourceScript ---------------------------------------------------------

bool CResourceScript::LoadFile(const std::string& localPath, std::string* error)
{
    std::string raw;
    if (!ReadFile(localPath, raw)) {
        if (error)
            *error = "cannot read " + localPath;
        return false;
    }
    bool utf8 = false;
    // Normalize reports whether the text was UTF-8, and the parser is told so.
    const std::string text = Normalize(raw, utf8);
    RcParser parser(*this, error);
    // A tokenising failure stops before parsing. Results are added to this script's existing maps,
    // so loading a second script merges it, and equal ids are replaced by the later script.
    return parser.Load(text, DirOf(localPath), utf8, 0) && parser.ParseTokens();
}

bool CResourceScript::LoadText(const std::string& text, const std::string& baseDir, std::string* error)
{
    bool utf8 = false;
    const std::string normal = Normalize(text, utf8);
    std::string dir = baseDir;
    // A trailing '/' is ensured, because file names are joined onto the directory directly.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    RcParser parser(*this, error);
    return parser.Load(normal, dir, utf8, 0) && parser.ParseTokens();
}

const DialogTemplate* CResourceScript::FindDialog(UINT id) const
{
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

const DialogTemplate* CResourceScript::FindDialog(const char* name) const
{
    auto it = m_dialogNames.find(name ? name : "");
    return it == m_dialogNames.end() ? nullptr : FindDialog(it->second);
}

bool CResourceScript::FindString(UINT id, std::string& text) const
{
    auto it = m_strings.find(id);
    if (it == m_strings.end())
        return false;
    text = it->second;
    return true;
}

std::string CResourceScript::BitmapFile(UINT id) const
{
    auto it = m_bitmaps.find(id);
    return it == m_bitmaps.end() ? std::string() : it->second;
}

std::string CResourceScript::IconFile(UINT id) const
{
    auto it = m_icons.find(id);
    return it == m_icons.end() ? std::string() : it->second;
}

std::optional<long> CResourceScript::Symbol(const std::string& name) const
{
    // Names not defined in the script are looked up among the built-in symbols; defined names are
    // evaluated through a temporary parser over this script, which needs the const_cast.
    if (!m_defines.count(name)) {
        long v = 0;
        if (mfc_win::FindBuiltinRcSymbol(name.c_str(), v))
            return v;
        return std::nullopt;
    }
    RcParser parser(const_cast<CResourceScript&>(*this), nullptr);
    return parser.EvaluateName(name);
}

std::vector<UINT> CResourceScript::DialogIds() const
{
    std::vector<UINT> ids;
    ids.reserve(m_dialogs.size());
    // The map is ordered, so ids come out ascending, and named templates (0x10000 and up) come
    // last.
    for (const auto& [id, dlg] : m_dialogs)
        ids.push_back(id);
    return ids;
}

CResourceScript& CResourceScript::Global()
{
    // Created once and never deleted; CString resolves string resources from it only after Global
    // has been called once.
    static CResourceScript* global = [] {
        auto* script = new CResourceScript;
        CString::SetStringLoader([script](UINT id, std::string& text) { return script->FindString(id, text); });
        return script;
    }();
    return *global;
}

// Fixed ratios of 6/4 across and 12/8 down, rounding halves up and mirrored for negatives: 10 DLU
// gives (60+2)/4 = 15 pixels across and (120+4)/8 = 15 down, and -3 across gives -((18+2)/4) = -5.
int CResourceScript::DluToPixelsX(int x) { return x >= 0 ? (x * 6 + 2) / 4 : -((-x * 6 + 2) / 4); }
int CResourceScript::DluToPixelsY(int y) { return y >= 0 ? (y * 12 + 4) / 8 : -((-y * 12 + 4) / 8); }

} // namespace mfc
