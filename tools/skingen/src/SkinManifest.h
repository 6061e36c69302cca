// SkinManifest - every picture the client loads from its own folder, in one
// table: folder, file name, size in pixels, what it is, its colours and the
// caption drawn into it (only where the program itself draws no text over
// the picture).
//
// Folders are relative to the application folder, with "/" separators:
//     skin/{scheme}   one copy per colour scheme: skin/blue and skin/yellow
//     skin            the common skin folder (login and password windows)
//     skin/logo       the bank logos, named after the 4-digit bank number
// and, for the program's own resources (written with --resources into the
// resource folder client/res):
//     icons, bitmaps  the program icon and the two navigation-tree images
//
// File names are UTF-8 (the form the program turns its GBK names into on
// Linux).  Every picture is written as a 24-bit BMP.
//
// Keys: a picture drawn with a transparent colour by its button has that
// colour in every pixel outside its rounded shape (Key::Red, Key::Black).
// Pictures that several callers draw with different transparent colours, or
// without one, have their corners blended onto the background they sit on
// (Key::None), so they look right whichever way they are drawn.
#pragma once

#include <QString>
#include <vector>

namespace skingen {

// How a picture is drawn; each kind has one painter in SkinPainter.
enum class Kind {
    PopupBack,      // background of a pop-up window (window sized to it)
    LoginBack,      // login window background with the product banner
    Band,           // horizontal band stretched or tiled behind a page area
    PanelBand,      // band with a title strip at its top and a white body (trade/criteria panels)
    HeaderTile,     // list header tile (pattern brush)
    HeadingBand,    // title band with an accent bar (list and grid titles)
    ColumnTitle,    // left-column business title band (static, tiled)
    InfoPanel,      // left-column instruction panel
    NavBand,        // right-pane top band (tiled)
    TabStrip,       // tab strip behind the tab buttons
    HeadBand,       // main window header (tiled horizontally)
    Button,         // rounded push button, text drawn by the program
    IconButton,     // rounded push button with an icon at its left
    CaptionButton,  // rounded button with icon and caption in the picture
    BusinessButton, // main window business button (icon and caption)
    TabButton,      // tab button (top corners rounded)
    SmallIcon,      // small icon on a band (no frame)
    Separator,      // separator line on a band
    LabelBack,      // recessed label field on the paging band
    PromptIcon,     // 48 x 48 prompt icon on the prompt background
    AppLogo,        // product logo on the header
    BankLogo,       // bank logo badge
    Welcome,        // welcome page picture (stretched over the page)
    CalendarBack,   // month picker background
    TreeImage,      // 16 x 16 navigation tree image (resource)
    AppIcon,        // program icon (resource, .ico)
};

// Button look; Hover is the picture shown under the mouse or when selected.
enum class State { Normal, Hover, Disabled };

// Colour family inside the scheme's palette.
enum class Tone {
    Primary,    // the scheme's main colour (white text reads on it)
    Light,      // pale tint of the scheme (dark text reads on it)
    Slate,      // neutral grey-blue (secondary actions)
    Neutral,    // independent of the scheme (logos, resources)
};

enum class Key { None, Red, Black };

// The motif drawn by icon painters.
enum class Icon {
    None, Search, Refresh, Export, Setting, First, Prev, Next, Last,
    SkinBlue, SkinYellow, Help, Power, Keyboard, Login, Check, Cross, Warn,
    Gold, Fund, Wealth, Custody, Manage, Order, Transfer, Risk, Buy, Redeem,
    Holdings, BankToSec, SecToBank, Balance, Password, Assessment,
    ArrowLeft, ArrowRight, Info, TreeItem, TreeSelected, Emblem,
};

// What a picture sits on when its corners are blended (Key::None):
// the band picture and the row/column inside it where the picture's top-left
// corner lies, or white when no band is named.
struct Backdrop {
    const char8_t* file = nullptr;  // a picture of the same folder, or null
    int x = 0, y = 0;
};

struct SkinEntry {
    const char8_t* folder;
    const char8_t* file;
    int width;
    int height;
    Kind kind;
    State state;
    Tone tone;
    Key key;
    Icon icon;
    const char8_t* caption;   // drawn into the picture; null: none
    Backdrop backdrop;
};

// The whole table, in drawing order (backdrops come before the pictures that
// are cut from them).
const std::vector<SkinEntry>& Manifest();

// The schemes that "skin/{scheme}" stands for.
const std::vector<QString>& Schemes();

// UTF-8 to QString for the table's u8 texts.
QString Text(const char8_t* utf8);

// Folder of an entry for one scheme ("skin/{scheme}" -> "skin/blue").
QString FolderFor(const SkinEntry& e, const QString& scheme);

// True for the entries written by --resources (icons, bitmaps).
bool IsResource(const SkinEntry& e);

}  // namespace skingen
