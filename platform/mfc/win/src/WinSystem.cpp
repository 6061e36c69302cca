// System colours and metrics, the work area, shell and program start, the
// multimedia clock and the start-up calls (see WinSystem.h).
#include "WinSystem.h"

#include "CWnd.h"
#include "GdiHandles.h"
#include "Services.h"
#include "WndInternal.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <array>
#include <cctype>
#include <map>

namespace {

// One system colour: the palette group and role it is read from when a GUI application exists, and
// a fixed colour used otherwise.
struct SysColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    COLORREF classic;   // without an application
};

constexpr int kColorCount = 31;

// Index -> palette role; entries with role NoRole are not system colours.
const std::array<SysColor, kColorCount> kSysColors{{
    {QPalette::Active, QPalette::Button, RGB(200, 200, 200)},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark, RGB(0, 0, 0)},                  // 1 desktop
    {QPalette::Active, QPalette::Highlight, RGB(153, 180, 209)},       // 2 active caption
    {QPalette::Active, QPalette::Mid, RGB(191, 205, 219)},             // 3 inactive caption
    {QPalette::Active, QPalette::Window, RGB(240, 240, 240)},          // 4 menu
    {QPalette::Active, QPalette::Base, RGB(255, 255, 255)},            // 5 window
    {QPalette::Active, QPalette::Shadow, RGB(100, 100, 100)},          // 6 window frame
    {QPalette::Active, QPalette::WindowText, RGB(0, 0, 0)},            // 7 menu text
    {QPalette::Active, QPalette::Text, RGB(0, 0, 0)},                  // 8 window text
    {QPalette::Active, QPalette::HighlightedText, RGB(0, 0, 0)},       // 9 caption text
    {QPalette::Active, QPalette::Button, RGB(180, 180, 180)},          // 10 active border
    {QPalette::Active, QPalette::Button, RGB(244, 247, 252)},          // 11 inactive border
    {QPalette::Active, QPalette::Mid, RGB(171, 171, 171)},             // 12 app workspace
    {QPalette::Active, QPalette::Highlight, RGB(0, 120, 215)},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText, RGB(255, 255, 255)}, // 14 highlight text
    {QPalette::Active, QPalette::Button, RGB(240, 240, 240)},          // 15 3D face
    {QPalette::Active, QPalette::Dark, RGB(160, 160, 160)},            // 16 3D shadow
    {QPalette::Disabled, QPalette::Text, RGB(109, 109, 109)},          // 17 gray text
    {QPalette::Active, QPalette::ButtonText, RGB(0, 0, 0)},            // 18 button text
    {QPalette::Inactive, QPalette::WindowText, RGB(0, 0, 0)},          // 19 inactive caption text
    {QPalette::Active, QPalette::Light, RGB(255, 255, 255)},           // 20 3D highlight
    {QPalette::Active, QPalette::Shadow, RGB(105, 105, 105)},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight, RGB(227, 227, 227)},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText, RGB(0, 0, 0)},           // 23 info text
    {QPalette::Active, QPalette::ToolTipBase, RGB(255, 255, 225)},     // 24 info background
    {QPalette::Active, QPalette::NoRole, 0},                           // 25 (none)
    {QPalette::Active, QPalette::Link, RGB(0, 102, 204)},              // 26 hot light
    {QPalette::Active, QPalette::Highlight, RGB(185, 209, 234)},       // 27 gradient active caption
    {QPalette::Active, QPalette::Mid, RGB(215, 228, 242)},             // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight, RGB(0, 120, 215)},         // 29 menu highlight
    {QPalette::Active, QPalette::Window, RGB(240, 240, 240)},          // 30 menu bar
}};

// True for indexes 0 to 30, except 25, the only entry with NoRole.
bool IsSysColor(int index)
{
    return index >= 0 && index < kColorCount && kSysColors[size_t(index)].role != QPalette::NoRole;
}

// Null unless the instance is a QApplication; with no application at all, qobject_cast of the null
// instance also yields null.
QStyle* AppStyle() { return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr; }

// The current style's pixel metric, or fallback when no widget application runs, so metrics can be
// asked for before one exists.
int StyleMetric(QStyle::PixelMetric metric, int fallback)
{
    QStyle* style = AppStyle();
    return style ? style->pixelMetric(metric) : fallback;
}

// Case-insensitive test: "SETUP.EXE" and "a.Exe" match, while "exe", being shorter than four
// characters, does not.
bool EndsWithExe(const std::string& word)
{
    if (word.size() < 4)
        return false;
    std::string tail = word.substr(word.size() - 4);
    for (char& c : tail)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

// Words of a command line; double quotes group blanks into a word.
std::vector<std::string> Words(const std::string& line, std::vector<bool>* quoted)
{
    std::vector<std::string> words;
    std::string word;
    // any records that the current word has content or quotes, so "" yields an empty word while
    // runs of blanks yield none; wasQuoted marks a word in which any quote appeared.
    bool inQuotes = false, any = false, wasQuoted = false;
    for (char c : line) {
        // Quotes only toggle grouping and never enter the word: "my app" x gives my app and x,
        // with quoted flags true and false.
        if (c == '"') {
            inQuotes = !inQuotes;
            any = wasQuoted = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (any) {
                words.push_back(word);
                if (quoted)
                    quoted->push_back(wasQuoted);
            }
            word.clear();
            any = wasQuoted = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) {
        words.push_back(word);
        if (quoted)
            quoted->push_back(wasQuoted);
    }
    return words;
}

} // namespace

namespace mfc_win {

// Scroll-bar size and caption height come from the current style (17 and 23 without one), the
// other sizes are fixed, and an unknown index gives 0.
int MoreSystemMetrics(int index)
{
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return StyleMetric(QStyle::PM_ScrollBarExtent, 17);
    case SM_CYCAPTION: return StyleMetric(QStyle::PM_TitleBarHeight, 23);
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CYMENU: return 19;
    default: return 0;
    }
}

} // namespace mfc_win

DWORD GetSysColor(int nIndex)
{
    if (!IsSysColor(nIndex))
        return 0;
    const SysColor& c = kSysColors[size_t(nIndex)];
    // Without a GUI application there is no palette, so the table's fixed colour is returned.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return c.classic;
    return gdi::fromQColor(QGuiApplication::palette().color(c.group, c.role));
}

HBRUSH GetSysColorBrush(int nIndex)
{
    if (!IsSysColor(nIndex))
        return nullptr;
    // System brushes live as long as the process, past the destruction of
    // statics (a GDI record unregisters itself when destroyed).
    static auto* brushes = new std::map<int, HBRUSH__*>;
    // One brush per index, made on the first request and handed out again on later ones.
    HBRUSH__*& brush = (*brushes)[nIndex];
    if (!brush) {
        brush = new HBRUSH__;
        brush->stock = true;
    }
    // Refreshed on each call, so a brush already handed out picks up a changed application palette
    // the next time it is asked for.
    brush->color = GetSysColor(nIndex);
    return brush;
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    // Only the work-area query is answered; other actions, or a null buffer, fail without touching
    // pvParam.
    if (uiAction != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    *static_cast<RECT*>(pvParam) = mfc::GetServices().WorkArea();
    return TRUE;
}

HINSTANCE ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    // The result is a number carried in an HINSTANCE, and callers treat values above 32 as
    // success, so 42 reports an opened file; a null operation counts as open, and any other verb
    // is refused.
    auto result = [](long code) { return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(code)); };
    if (lpOperation && std::string(lpOperation) != "open")
        return result(SE_ERR_ACCESSDENIED);
    return mfc::GetServices().ShellOpen(lpFile ? lpFile : "") ? result(42) : result(SE_ERR_NOASSOC);
}

std::vector<std::string> mfc::SplitCommandLine(const char* commandLine)
{
    std::vector<bool> quoted;
    std::vector<std::string> words = Words(commandLine ? commandLine : "", &quoted);
    // A quoted first word already names the program, and an empty line has nothing to split;
    // quoted holds one flag per word, so quoted[0] exists here.
    if (words.empty() || quoted[0])
        return words;
    // Unquoted: the shortest run of words that ends in ".exe" names the program.
    for (size_t n = 0; n < words.size(); ++n) {
        if (quoted[n] || !EndsWithExe(words[n]))
            continue;
        std::string program = words[0];
        for (size_t i = 1; i <= n; ++i)
            program += " " + words[i];
        std::vector<std::string> out{program};
        out.insert(out.end(), words.begin() + std::ptrdiff_t(n) + 1, words.end());
        return out;
    }
    return words;
}

// Callers of WinExec treat values above 31 as success, so 33 reports a started process; the show
// argument is ignored.
UINT WinExec(LPCTSTR lpCmdLine, UINT)
{
    std::vector<std::string> words = mfc::SplitCommandLine(lpCmdLine);
    if (words.empty())
        return ERROR_FILE_NOT_FOUND;
    const std::string program = words.front();
    words.erase(words.begin());
    return mfc::GetServices().StartProcess(program, words) ? 33 : ERROR_FILE_NOT_FOUND;
}

DWORD timeGetTime()
{
    // Milliseconds since the monotonic clock's epoch, cut to 32 bits, so the value wraps about
    // every 49.7 days, as the Windows call does.
    const auto since = mfc::GetServices().Monotonic().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// These start-up calls have nothing to set up here and only report success.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) { return TRUE; }
BOOL AfxOleInit() { return TRUE; }
BOOL AfxInitRichEdit2() { return TRUE; }

