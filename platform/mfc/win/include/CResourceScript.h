// CResourceScript - the reader of resource scripts (.rc) and their resource.h:
// dialog templates and string tables in the standard syntax.
//
// Read:
//   preprocessor   #include "file" (relative to the including file; a file
//                  that is not there, such as afxres.h, is skipped),
//                  #define NAME expression, #undef, #ifdef, #ifndef, #if
//                  (defined(), !, &&, ||, numbers), #elif, #else, #endif,
//                  #pragma code_page(936 or 65001)
//   DIALOG / DIALOGEX  name x, y, cx, cy [, help] with STYLE, EXSTYLE,
//                  CAPTION, FONT size, "face" [, weight, italic, charset],
//                  MENU, CLASS, LANGUAGE, CHARACTERISTICS, VERSION; then the
//                  controls between BEGIN/END (or { }):
//                    LTEXT RTEXT CTEXT PUSHBUTTON DEFPUSHBUTTON PUSHBOX
//                    CHECKBOX AUTOCHECKBOX RADIOBUTTON AUTORADIOBUTTON STATE3
//                    AUTO3STATE GROUPBOX ICON    text, id, x, y, cx, cy [, style [, exstyle]]
//                    EDITTEXT COMBOBOX LISTBOX SCROLLBAR   id, x, y, cx, cy [, style [, exstyle]]
//                    CONTROL  text, id, class, style, x, y, cx, cy [, exstyle]
//                  A control whose window class the layer does not know
//                  (see CDialog::RegisterControlClass) fails the load.
//                  Every control has WS_CHILD | WS_VISIBLE; each statement
//                  adds its own default styles (LTEXT: SS_LEFT | WS_GROUP,
//                  EDITTEXT: ES_LEFT | WS_BORDER | WS_TABSTOP ...), a given
//                  style is OR-ed in and "NOT X" takes X away.  A dialog
//                  without STYLE is WS_POPUP | WS_BORDER | WS_SYSMENU;
//                  CAPTION adds WS_CAPTION.
//   STRINGTABLE    id [,] "text" lines
//   id BITMAP "file", id ICON "file"   (memory flags such as DISCARDABLE
//                  allowed): the file, relative to the script's folder, is
//                  the resource's picture (BitmapFile / IconFile); the ids
//                  are numbers or #define names.
//   anything else  (MENU, VERSIONINFO, TEXTINCLUDE ...) is skipped: up to
//                  its file name, or over its BEGIN/END block.
// Numbers are decimal or 0x hex (an L or U suffix is ignored); names come
// from #define, from the window-style, control-style and id names of the
// layer (WS_..., DS_..., ES_..., IDOK ...), and expressions take | + - & ~ ().
// An unknown name counts 0 and is noted in Warnings().
//
// Text: a script that is UTF-8 (with or without a byte-order mark, or with
// #pragma code_page(65001)) has its texts converted to GBK; UTF-16 with a
// byte-order mark is read too; anything else is taken as GBK.  Texts are
// kept as GBK.  Escapes: "" and \" for a quote, \n \t \r \a \\, \xhh, \ooo.
//
// Dialog units become pixels with fixed base units of 6 × 12 pixels per
// 4 × 8 dialog units, whatever the template's font (the width and height of
// the average character of the 9-point "宋体" the templates use at 96 dpi):
//     x pixels = round(x * 6 / 4), y pixels = round(y * 12 / 8)
// Positions and sizes are converted each on its own.
//
// Global() is the program's resources: CDialog finds its templates there,
// the first script loaded into it becomes CString::LoadString's string
// table, and CBitmap::LoadBitmap and LoadIcon find their pictures there.  Threading: load at start-up on one thread; reading is safe from
// any thread afterwards.
#pragma once

#include "CString.h"
#include "WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mfc {

struct DialogItemTemplate {
    CString className;      // "Button", "Edit", "Static", "ComboBox", "SysListView32" ...
    CString text;           // GBK
    UINT id = 0;            // 16 bits, IDC_STATIC is 0xFFFF
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;   // dialog units
};

struct DialogTemplate {
    UINT id = 0;
    CString name;           // the name in the script (symbol or number)
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;   // dialog units
    CString caption;        // GBK
    int fontPoints = 0;     // 0: no FONT statement
    CString fontFace;       // GBK
    int fontWeight = 0;
    bool fontItalic = false;
    std::vector<DialogItemTemplate> items;
};

class CResourceScript {
public:
    CResourceScript() = default;
    CResourceScript(const CResourceScript&) = delete;
    CResourceScript& operator=(const CResourceScript&) = delete;

    // Reads a script file (a local path, UTF-8).  False with a message when
    // the file cannot be read or a statement cannot be parsed; what was read
    // before the error stays.
    bool LoadFile(const std::string& localPath, std::string* error = nullptr);
    // Reads script text; includes are found relative to baseDir.
    bool LoadText(const std::string& text, const std::string& baseDir, std::string* error = nullptr);

    const DialogTemplate* FindDialog(UINT id) const;
    const DialogTemplate* FindDialog(const char* name) const;
    bool FindString(UINT id, std::string& text) const;
    // The local path (UTF-8) of a BITMAP or ICON resource; "" when the
    // script has none of that id.
    std::string BitmapFile(UINT id) const;
    std::string IconFile(UINT id) const;
    // The value of a #define (or built-in name).
    std::optional<long> Symbol(const std::string& name) const;
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    size_t DialogCount() const { return m_dialogs.size(); }
    // The ids of every dialog template, ascending.
    std::vector<UINT> DialogIds() const;

    static CResourceScript& Global();

    // Dialog units to pixels (see above).
    static int DluToPixelsX(int x);
    static int DluToPixelsY(int y);

private:
    friend class RcParser;
    std::map<std::string, std::string> m_defines;   // name -> expression text
    std::map<UINT, DialogTemplate> m_dialogs;
    std::map<std::string, UINT> m_dialogNames;
    std::map<UINT, std::string> m_strings;
    std::map<UINT, std::string> m_bitmaps;   // id -> local path
    std::map<UINT, std::string> m_icons;
    std::vector<std::string> m_warnings;
};

} // namespace mfc
