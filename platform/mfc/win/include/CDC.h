// A device context: QPainter drawing on a widget (inside its paint event),
// on the QImage of a memory bitmap (CreateCompatibleDC + SelectObject of a
// CBitmap) or on a QPrinter, with the state and the calls of Windows GDI.
//
// State: text colour (black), background colour (white), background mode
// (OPAQUE), text alignment (TA_LEFT|TA_TOP), current position (0,0), and
// the selected font, pen (black, 1 pixel), brush (white) and bitmap.
// SelectObject returns the previously selected object (a DC-owned default
// object the first time), so code can select it back.  Coordinates are
// device pixels of the target (MM_TEXT); the resolution is 96 dpi for
// widgets and images and the printer's own for printers.
//
// Pixel conventions follow GDI: rectangles exclude right and bottom; a
// Rectangle/Ellipse outline lies inside its rectangle; LineTo does not draw
// its end point.  Drawing runs without anti-aliasing.
//
// Text is GBK.  DrawText formats: DT_LEFT/DT_CENTER/DT_RIGHT per line;
// DT_VCENTER/DT_BOTTOM only together with DT_SINGLELINE; without
// DT_SINGLELINE "\n" (or "\r\n") breaks lines and DT_WORDBREAK wraps at
// blanks and between double-byte characters; DT_END_ELLIPSIS cuts a line
// that does not fit with "..."; DT_CALCRECT draws nothing and sets the
// rectangle's right and bottom to the text's extent; "&" marks a mnemonic
// (dropped, "&&" gives "&") unless DT_NOPREFIX; output is clipped to the
// rectangle unless DT_NOCLIP.  The result is the height of the text.
// TextOut places text by the text alignment (TA_LEFT/TA_RIGHT/TA_CENTER,
// TA_TOP/TA_BOTTOM/TA_BASELINE; TA_UPDATECP uses and advances the current
// position).  In OPAQUE mode text gets the background colour behind it.
//
// Raster operations: SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, PATCOPY,
// PATINVERT, DSTINVERT, BLACKNESS, WHITENESS; blits read from a memory DC
// (a source without a bitmap makes BitBlt fail).  A blit copies only what
// its source rectangle holds of the source bitmap: where the rectangle
// reaches beyond the bitmap the destination keeps what it has.
// TransparentBlt leaves the destination unchanged wherever the source has
// the key colour.
//
// Handles: GetSafeHdc() is an HDC__ whose painter field is this DC's
// painter; FromHandle maps such a handle back to its CDC.
//
// User-interface thread only.  Not copyable.
#pragma once

#include <memory>

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CRect.h"
#include "CString.h"

class QPainter;
class QPaintDevice;
class QPrinter;

struct tagTEXTMETRICA {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
};
typedef tagTEXTMETRICA TEXTMETRIC;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // ---- creation and targets -------------------------------------------
    /// A memory DC with no bitmap; drawing takes effect once a bitmap is selected.
    bool CreateCompatibleDC(CDC* dc);
    /// Ends drawing and forgets the target; selected objects are released.
    bool DeleteDC();
    /// Draws on a paint device (a widget inside its paint event, an image);
    /// on a widget the DC starts with the widget's font.
    bool BeginPaint(QPaintDevice* device);
    /// Draws through a painter someone else began (an item view's painter),
    /// starting with the painter's font; the painter's state is saved here
    /// and restored by EndPaint/destruction.
    bool UsePainter(QPainter* painter);
    /// Ends drawing on the current target.
    void EndPaint();
    /// A printer DC: the painter opens at StartDoc.
    bool AttachPrinter(QPrinter* printer);
    int StartDoc(const char* docName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    bool IsPrinting() const;

    /// The handle of this DC; its painter field follows the DC's painter.
    HDC GetSafeHdc() const;
    operator HDC() const { return GetSafeHdc(); }
    /// The DC of a handle: the CDC that owns it, or for a handle made over a
    /// painter (owner-draw and colour messages) a temporary DC drawing
    /// through that painter, valid until control returns to the event loop.
    /// Null for a null handle or one without a painter.
    static CDC* FromHandle(HDC h);
    /// The painter (null while there is no target).
    QPainter* painter() const;

    // ---- objects --------------------------------------------------------
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CFont* GetCurrentFont() const;
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CBitmap* GetCurrentBitmap() const;

    // ---- state ----------------------------------------------------------
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const;
    CPoint GetCurrentPosition() const;
    int SaveDC();
    bool RestoreDC(int saved);
    int GetDeviceCaps(int index) const;
    int GetClipBox(LPRECT rect) const;
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(LPCRECT rect);

    // ---- lines and shapes -----------------------------------------------
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(POINT p) { return LineTo(p.x, p.y); }
    bool Rectangle(int l, int t, int r, int b);
    bool Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    bool Ellipse(int l, int t, int r, int b);
    bool Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    bool RoundRect(int l, int t, int r, int b, int ew, int eh);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT rect);
    void InvertRect(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // ---- text -----------------------------------------------------------
    int DrawText(const char* text, int count, LPRECT rect, unsigned format);
    int DrawText(const char* text, LPRECT rect, unsigned format) { return DrawText(text, -1, rect, format); }
    bool TextOut(int x, int y, const char* text, int count);
    bool TextOut(int x, int y, const char* text) { return TextOut(x, y, text, -1); }
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetTextExtent(const char* text) const { return GetTextExtent(text, -1); }
    CSize GetOutputTextExtent(const char* text) const { return GetTextExtent(text, -1); }
    bool GetTextMetrics(TEXTMETRIC* tm) const;
    /// The face the selected font is drawn with: the installed family it
    /// resolved to (GBK), which differs from the face asked for when that
    /// one is missing.  Returns the name's length.
    int GetTextFace(CString& face) const;

    // ---- blits ----------------------------------------------------------
    bool BitBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, unsigned rop);
    bool StretchBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc,
                    unsigned rop);
    bool TransparentBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc,
                        unsigned transparentColor);
    bool PatBlt(int x, int y, int w, int h, unsigned rop);
    /// Draws an image (used by CPicture and the image list).
    void DrawImage(const QRect& target, const QImage& image);
    /// Draws an icon (WinIcon.h) at its 32 x 32 size with its top-left
    /// corner at (x, y); false for a handle that is not an icon.
    bool DrawIcon(int x, int y, HICON hIcon);
    bool DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }

    struct Impl;

private:
    friend struct CDCAccess;
    std::unique_ptr<Impl> d;
};
