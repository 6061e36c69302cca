// Drawing vocabulary of the windowing layer: colour values, the plain
// POINT/SIZE/RECT records, LOGFONT, the GDI handle types and the numeric
// constants that drawing code quotes (text formats, text alignment,
// background modes, raster operations, font weights, device capabilities,
// picture loading flags).  No Qt here; the classes that draw are CDC,
// CFont, CBrush, CPen and CBitmap.
//
// Colours (COLORREF, RGB), POINT/SIZE/RECT and the handle types come from
// WinTypes.h.  Handles (HBITMAP, HFONT, HBRUSH, HPEN) are opaque pointers
// owned by the object that created them; DeleteObject releases a
// free-standing one (for instance the HBITMAP that LoadImage returns before
// a CBitmap attaches it).
#pragma once

#include <cstdint>

#include "WinTypes.h"

/// Colour value meaning "no colour" (CLR_NONE) and "default" (CLR_DEFAULT).
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

struct HPEN__;
typedef HPEN__* HPEN;

#define LF_FACESIZE 32
/// Font description; lfFaceName holds GBK bytes ("宋体", "FixedSys", ...).
struct tagLOGFONTA {
    LONG lfHeight;  ///< < 0: character height in pixels; > 0: cell height; 0: default
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;  ///< FW_NORMAL 400, FW_BOLD 700
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
typedef tagLOGFONTA LOGFONT;
typedef LOGFONT* LPLOGFONT;

/// Size of a bitmap as GetBitmap reports it.
struct tagBITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    std::uint16_t bmPlanes;
    std::uint16_t bmBitsPixel;
    void* bmBits;
};
typedef tagBITMAP BITMAP;

// DrawText formats.
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000

// Text alignment (SetTextAlign).
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operations of BitBlt / PatBlt.
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define PATCOPY 0x00F00021u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5

// Brush hatch styles are not used; stock objects are.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// Font weights and character sets.
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define GB2312_CHARSET 134
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0
#define FF_MODERN 0x30
#define FF_SWISS 0x20

// GetDeviceCaps indexes.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// LoadImage.
#define IMAGE_BITMAP 0
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADFROMFILE 0x0010
#define LR_CREATEDIBSECTION 0x2000
#define LR_DEFAULTSIZE 0x0040

/// Loads a BMP (or any picture Qt reads) from a file when fuLoad holds
/// LR_LOADFROMFILE and type is IMAGE_BITMAP.  name is a GBK path in the
/// program's own form ("C:\\app\\Skin\\Btn.bmp" or relative); the layer's
/// path conversion turns it into a Linux path.  cx/cy other than 0 scale the
/// picture.  Returns the HBITMAP as a void pointer, or null when the file
/// cannot be read; the caller owns it (CBitmap::Attach, or DeleteObject).
HANDLE LoadImage(HINSTANCE instance, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad);

/// Releases a free-standing handle (HBITMAP, HFONT, HBRUSH, HPEN); false
/// for null, stock objects and anything that is not a live handle.
bool DeleteObject(HGDIOBJ object);

/// The process's stock object of that index (never deleted), or null:
/// WHITE_BRUSH ... BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN,
/// SYSTEM_FONT, DEFAULT_GUI_FONT.
HGDIOBJ GetStockObject(int index);
