/*
 * Implements a GDI-style device context on top of QPainter. Each CDC keeps its drawing state
 * (font, pen, brush, colours, position and a saved stack) apart from the painter, and pushes it on
 * when painting starts or a drawing call runs. A DC paints on a widget or other device through
 * BeginPaint, a borrowed painter through UsePainter, a bitmap selected into it, or a printer
 * between StartDoc and EndDoc; an attached recorder also records lines and frames. Handles map
 * back to their DC through a global table, and FromHandle wraps painters it doesn't own in
 * short-lived DCs.
 */
#include "CDC.h"

#include <algorithm>
#include <map>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QCoreApplication>
#include <QMetaObject>

#include "CDCImpl.h"
#include "GdiHandles.h"

struct CDCAccess {
    // Gives the file-local functions access to a CDC's private implementation.
    static CDC::Impl* of(CDC* dc) { return dc->d.get(); }
};

namespace gdi {
void releaseSelectedBitmap(CDC* dc, HBITMAP__* bitmap)
{
    CDC::Impl* d = CDCAccess::of(dc);
    // Only the DC currently painting on this bitmap lets go of it; a DC that has since moved to
    // another target is left alone.
    if (d->target == bitmap)
        d->releaseTarget();
}
}  // namespace gdi

namespace {
std::map<const HDC__*, CDC*>& ownedHandles()
{
    // Each CDC's handle maps back to the object that owns it, so FromHandle returns the real DC
    // rather than a wrapper.
    static std::map<const HDC__*, CDC*> owned;
    return owned;
}

/// DCs made by FromHandle over foreign painters; dropped at the next turn
/// of the event loop, when the painting that made the handle is over.  The
/// map is never destroyed: at process exit its DCs may still point at GDI
/// objects whose owners are already gone.
std::map<const HDC__*, std::unique_ptr<CDC>>& temporaries()
{
    static auto* temps = new std::map<const HDC__*, std::unique_ptr<CDC>>;
    return *temps;
}
}  // namespace

HDC CDC::GetSafeHdc() const
{
    // The handle carries the current painter, refreshed on each call, so a handle passed on
    // reflects what this DC paints with now.
    d->hdc.painter = d->p;
    return &d->hdc;
}

CDC* CDC::FromHandle(HDC h)
{
    if (!h)
        return nullptr;
    auto owned = ownedHandles().find(h);
    if (owned != ownedHandles().end())
        return owned->second;
    if (!h->painter || !h->painter->isActive())
        return nullptr;
    auto& temps = temporaries();
    // The clear is queued only when the map goes from empty to non-empty, so one clear per turn of
    // the loop covers every wrapper made during that turn.
    if (temps.empty())
        QMetaObject::invokeMethod(
            qApp, [] { temporaries().clear(); }, Qt::QueuedConnection);
    auto& slot = temps[h];
    // A cached wrapper is reused only while the handle still refers to the same painter on the
    // same device; otherwise a fresh one is built and takes the painter's current font.
    if (!slot || slot->d->p != h->painter || slot->d->device != h->painter->device()) {
        slot = std::make_unique<CDC>();
        Impl* t = slot->d.get();
        t->temporary = true;
        t->borrowed = true;
        t->p = h->painter;
        t->device = h->painter->device();
        t->st.font = h->painter->font();
    }
    return slot.get();
}

CDC::CDC() : d(std::make_unique<Impl>())
{
    // The handle lives inside the heap-allocated Impl, so its address is a stable key for the DC's
    // whole lifetime.
    ownedHandles()[&d->hdc] = this;
    d->self = this;
    // A new DC starts with the system font, a black pen and a white brush, all owned by the DC, so
    // the GetCurrent functions have an object to return before anything is selected.
    d->defFont.CreateStockObject(SYSTEM_FONT);
    d->defPen.CreateStockObject(BLACK_PEN);
    d->defBrush.CreateStockObject(WHITE_BRUSH);
    d->st.font = d->defFont.qfont();
    d->st.pen = CPen::QPenOf(d->defPen);
    d->st.brush = CBrush::QBrushOf(d->defBrush);
    d->st.fontObj = &d->defFont;
    d->st.penObj = &d->defPen;
    d->st.brushObj = &d->defBrush;
}

CDC::~CDC()
{
    DeleteDC();
    ownedHandles().erase(&d->hdc);
}

// The argument is ignored; the DC is reset and gets a surface only when a bitmap is selected into
// it.
bool CDC::CreateCompatibleDC(CDC*)
{
    DeleteDC();
    return true;
}

bool CDC::DeleteDC()
{
    // An open print job is ended before the printer is dropped.
    if (d->printer && d->docOpen)
        EndDoc();
    d->releaseTarget();
    d->endPainter();
    d->printer = nullptr;
    return true;
}

bool CDC::BeginPaint(QPaintDevice* device)
{
    d->releaseTarget();
    if (!device || !d->beginOn(device))
        return false;
    if (device->devType() == QInternal::Widget) {
        d->st.font = d->p->font();  // a window's DC starts with the window's font
        d->p->setFont(d->st.font);
    }
    return true;
}

bool CDC::UsePainter(QPainter* painter)
{
    d->releaseTarget();
    d->endPainter();
    if (!painter || !painter->isActive())
        return false;
    // The borrowed painter's state is saved before this DC's state is applied to it.
    painter->save();
    d->p = painter;
    d->borrowed = true;
    d->device = painter->device();
    d->st.font = painter->font();  // the font of the widget being painted, as a control's DC has
    d->applyState();
    return true;
}

void CDC::EndPaint()
{
    d->endPainter();
}

bool CDC::AttachPrinter(QPrinter* printer)
{
    DeleteDC();
    d->printer = printer;
    return printer != nullptr;
}

int CDC::StartDoc(const char* docName)
{
    if (!d->printer || d->docOpen)
        return -1;
    // The document name is converted with gdi::fromGbk before it reaches the printer.
    if (docName)
        d->printer->setDocName(gdi::fromGbk(docName));
    if (!d->beginOn(d->printer))
        return -1;
    d->docOpen = true;
    d->pagesStarted = 0;
    return 1;
}

int CDC::StartPage()
{
    if (!d->docOpen)
        return -1;
    // The first StartPage uses the page opened by StartDoc; each later call asks the printer for a
    // new page, so the third call finds the count at 2 and calls newPage.
    if (d->pagesStarted++ > 0 && !d->printer->newPage())
        return -1;
    d->applyState();
    return 1;
}

int CDC::EndPage()
{
    // Pages need no closing; this only reports whether a document is open.
    return d->docOpen ? 1 : -1;
}

int CDC::EndDoc()
{
    if (!d->docOpen)
        return -1;
    d->endPainter();
    d->docOpen = false;
    return 1;
}

int CDC::AbortDoc()
{
    if (d->docOpen)
        d->printer->abort();
    // Returns -1 when no document was open, since EndDoc does.
    return EndDoc();
}

void AttachRecorder(CDC& dc, CDrawRecorder* recorder)
{
    CDC::Impl* d = CDCAccess::of(&dc);
    // Any running painter is ended before drawing calls start going to the recorder.
    d->endPainter();
    d->recorder = recorder;
}

bool CDC::IsPrinting() const
{
    return d->printer != nullptr;
}

QPainter* CDC::painter() const
{
    return d->p;
}

// ---- objects ---------------------------------------------------------------

CFont* CDC::SelectObject(CFont* font)
{
    if (!font)
        return nullptr;
    CFont* old = d->st.fontObj;
    d->st.fontObj = font;
    // The font reaches the painter at once; pens and brushes are only stored, and each drawing
    // call sets them on the painter.
    d->st.font = font->qfont();
    if (d->p)
        d->p->setFont(d->st.font);
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen)
        return nullptr;
    CPen* old = d->st.penObj;
    d->st.penObj = pen;
    d->st.pen = CPen::QPenOf(*pen);
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush)
        return nullptr;
    CBrush* old = d->st.brushObj;
    d->st.brushObj = brush;
    d->st.brush = CBrush::QBrushOf(*brush);
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // A printer DC takes no bitmap. When none was selected, the DC's own default bitmap is
    // reported as the previous one.
    if (!bitmap || d->printer)
        return nullptr;
    CBitmap* old = d->bitmapObj ? d->bitmapObj : &d->defBitmap;
    auto* h = dynamic_cast<HBITMAP__*>(bitmap->record());
    // Selecting the bitmap already being painted on only updates which object is reported.
    if (h == d->target) {
        d->bitmapObj = bitmap;
        return old;
    }
    d->releaseTarget();
    d->endPainter();
    if (h) {
        // A bitmap can be painted by one DC at a time, so it is first taken back from the DC that
        // holds it.
        if (h->selectedInto)
            gdi::releaseSelectedBitmap(h->selectedInto, h);
        // With an empty image, or a painter that won't start, the DC keeps no target and the
        // reported bitmap stays as it was.
        if (h->image.isNull() || !d->beginOn(&h->image))
            return old;
        h->selectedInto = this;
        d->target = h;
    }
    d->bitmapObj = bitmap;
    return old;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    // Stock objects are made once per index and kept in the DC. operator[] creates an empty slot,
    // which the default case erases again for any index that isn't one of the listed pens, brushes
    // or fonts.
    auto& slot = d->stock[index];
    switch (index) {
    case WHITE_BRUSH: case LTGRAY_BRUSH: case GRAY_BRUSH: case DKGRAY_BRUSH: case BLACK_BRUSH:
    case NULL_BRUSH: {
        if (!slot) { auto b = std::make_unique<CBrush>(); b->CreateStockObject(index); slot = std::move(b); }
        return SelectObject(static_cast<CBrush*>(slot.get()));
    }
    case WHITE_PEN: case BLACK_PEN: case NULL_PEN: {
        if (!slot) { auto p = std::make_unique<CPen>(); p->CreateStockObject(index); slot = std::move(p); }
        return SelectObject(static_cast<CPen*>(slot.get()));
    }
    case SYSTEM_FONT: case DEFAULT_GUI_FONT: {
        if (!slot) { auto f = std::make_unique<CFont>(); f->CreateStockObject(index); slot = std::move(f); }
        return SelectObject(static_cast<CFont*>(slot.get()));
    }
    default:
        d->stock.erase(index);
        return nullptr;
    }
}

CFont* CDC::GetCurrentFont() const { return d->st.fontObj; }
CPen* CDC::GetCurrentPen() const { return d->st.penObj; }
CBrush* CDC::GetCurrentBrush() const { return d->st.brushObj; }
CBitmap* CDC::GetCurrentBitmap() const { return d->bitmapObj ? d->bitmapObj : &d->defBitmap; }

// ---- state -----------------------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(d->st.text, c & 0xFFFFFF); }
COLORREF CDC::GetTextColor() const { return d->st.text; }
// Colours are stored with only their low 24 bits, for text as for background:
// SetBkColor(0x01FF0000) keeps 0x00FF0000.
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(d->st.bk, c & 0xFFFFFF); }
COLORREF CDC::GetBkColor() const { return d->st.bk; }
int CDC::SetBkMode(int mode)
{
    // Any mode other than TRANSPARENT or OPAQUE is refused with 0 and leaves the mode unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(d->st.bkMode, mode);
}
int CDC::GetBkMode() const { return d->st.bkMode; }
unsigned CDC::SetTextAlign(unsigned flags) { return std::exchange(d->st.align, flags); }
unsigned CDC::GetTextAlign() const { return d->st.align; }
CPoint CDC::GetCurrentPosition() const { return CPoint(d->st.pos.x(), d->st.pos.y()); }

int CDC::SaveDC()
{
    // The DC state and the painter's state are saved together; the result is the new depth, 1 for
    // the first save.
    d->saved.push_back(d->st);
    if (d->p)
        d->p->save();
    return int(d->saved.size());
}

bool CDC::RestoreDC(int saved)
{
    const int n = int(d->saved.size());
    // Negative values count back from the top: with 3 saves, -1 means 3. Every entry from the
    // target up is popped, so RestoreDC(2) pops two levels and leaves 1 saved.
    const int target = saved < 0 ? n + saved + 1 : saved;
    if (target < 1 || target > n)
        return false;
    while (int(d->saved.size()) >= target) {
        d->st = d->saved.back();
        d->saved.pop_back();
        if (d->p)
            d->p->restore();
    }
    // The font is set on the painter again from the restored state.
    if (d->p)
        d->p->setFont(d->st.font);
    return true;
}

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    // A recorder's DPI wins, then the printer's; otherwise the result is 96.
    case LOGPIXELSX: if (d->recorder) return d->recorder->dpiX; return d->printer ? d->printer->logicalDpiX() : 96;
    case LOGPIXELSY: if (d->recorder) return d->recorder->dpiY; return d->printer ? d->printer->logicalDpiY() : 96;
    case HORZRES: return d->deviceSize().width();
    case VERTRES: return d->deviceSize().height();
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect)
        return 0;
    // Without a clip on the painter, the clip box is the whole device.
    QRect r(QPoint(0, 0), d->deviceSize());
    if (d->p && d->p->hasClipping())
        r = d->p->clipBoundingRect().toAlignedRect();
    *rect = gdi::fromQRect(r);
    return r.isEmpty() ? 1 : 2;  // NULLREGION / SIMPLEREGION
}

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    if (!d->p)
        return 0;
    // The first clip replaces the unclipped device; later ones intersect with it. The result is 2
    // whenever a painter exists.
    d->p->setClipRect(QRect(l, t, r - l, b - t), d->p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    return 2;
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

// ---- lines and shapes --------------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint old = std::exchange(d->st.pos, QPoint(x, y));
    return CPoint(old.x(), old.y());
}

bool CDC::LineTo(int x, int y)
{
    const QPoint from = d->st.pos;
    const QPoint to(x, y);
    d->st.pos = to;
    // The line is recorded even when nothing is painted, and the current position advances either
    // way.
    if (d->recorder)
        d->record(CDrawOp::Line, from.x(), from.y(), to.x(), to.y());
    if (!d->p || d->st.pen.style() == Qt::NoPen || from == to)
        return true;
    // GDI leaves out the end point: stop one pixel short along the major axis.
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    // From (0,0) to (10,4), x is the major axis, so the line ends at (9,3.6).
    QPointF end(to);
    if (std::abs(dx) >= std::abs(dy))
        end -= QPointF(dx > 0 ? 1 : -1, dx ? double(dy) / std::abs(dx) : 0);
    else
        end -= QPointF(dy ? double(dx) / std::abs(dy) : 0, dy > 0 ? 1 : -1);
    d->p->setPen(d->st.pen);
    d->p->drawLine(QPointF(from), end);
    return true;
}

bool CDC::Rectangle(int l, int t, int r, int b)
{
    if (d->recorder)
        d->record(CDrawOp::Frame, l, t, r, b);
    if (!d->p)
        return false;
    const bool pen = d->st.pen.style() != Qt::NoPen;
    if (d->st.brush.style() != Qt::NoBrush) {
        // With a pen, the fill covers the full rectangle and the outline, whose rectangle is one
        // smaller in each direction, is drawn over it. Without a pen the fill itself shrinks by
        // one, so (0,0,10,10) fills columns 0 to 8.
        const QRect fill = pen ? QRect(l, t, r - l, b - t) : QRect(l, t, r - l - 1, b - t - 1);
        d->p->fillRect(fill, d->st.brush);
    }
    if (pen && r - l > 0 && b - t > 0) {
        d->p->setPen(d->st.pen);
        d->p->setBrush(Qt::NoBrush);
        d->p->drawRect(QRect(l, t, r - l - 1, b - t - 1));
    }
    return true;
}

bool CDC::Ellipse(int l, int t, int r, int b)
{
    if (!d->p)
        return false;
    d->p->setPen(d->st.pen);
    d->p->setBrush(d->st.brush);
    d->p->drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    return true;
}

bool CDC::RoundRect(int l, int t, int r, int b, int ew, int eh)
{
    if (!d->p)
        return false;
    d->p->setPen(d->st.pen);
    d->p->setBrush(d->st.brush);
    // Qt takes corner radii, so the given corner ellipse's width and height are halved. Neither
    // Ellipse nor RoundRect is recorded.
    d->p->drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), ew / 2.0, eh / 2.0);
    return true;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (d->p && rect && brush)
        d->p->fillRect(gdi::toQRect(*rect), brush->qbrush());
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    SetBkColor(color);  // as the framework does: the fill sets the background colour
    // normalized() lets a negative width or height fill toward the left or upward.
    if (d->p)
        d->p->fillRect(QRect(x, y, cx, cy).normalized(), gdi::toQColor(color));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!d->p || !rect || !brush)
        return;
    const QBrush b = brush->qbrush();
    const QRect r = gdi::toQRect(*rect);
    // An empty rectangle draws nothing; otherwise four one-pixel strips are painted with the
    // brush.
    if (r.isEmpty())
        return;
    d->p->fillRect(QRect(r.left(), r.top(), r.width(), 1), b);
    d->p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), b);
    d->p->fillRect(QRect(r.left(), r.top(), 1, r.height()), b);
    d->p->fillRect(QRect(r.right(), r.top(), 1, r.height()), b);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
                   bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (!d->p || cx <= 0 || cy <= 0)
        return;
    const QColor tl = gdi::toQColor(topLeft), br = gdi::toQColor(bottomRight);
    // The top and left edges stop one pixel short, so the bottom-right colour owns the corners it
    // meets: for x=0 and cx=10 the top row covers columns 0 to 8, and the right column sits at 9
    // for the full height.
    d->p->fillRect(QRect(x, y, cx - 1, 1), tl);
    d->p->fillRect(QRect(x, y, 1, cy - 1), tl);
    d->p->fillRect(QRect(x + cx - 1, y, 1, cy), br);
    d->p->fillRect(QRect(x, y + cy - 1, cx, 1), br);
    SetBkColor(bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!d->p || !rect)
        return;
    d->p->save();
    // XOR drawing means a second call with the same rectangle erases the first.
    d->p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 0, Qt::DotLine);
    d->p->setPen(pen);
    d->p->setBrush(Qt::NoBrush);
    const QRect r = gdi::toQRect(*rect);
    d->p->drawRect(r.adjusted(0, 0, -1, -1));
    d->p->restore();
}

void CDC::InvertRect(LPCRECT rect)
{
    if (rect)
        d->fillOp(gdi::toQRect(*rect), Qt::black, QPainter::RasterOp_NotDestination);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    // The requested colour is returned, masked to 24 bits, not the colour actually written.
    if (d->p)
        d->p->fillRect(QRect(x, y, 1, 1), gdi::toQColor(color));
    return color & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Pixels can be read only from a bitmap selected into the DC; any other DC, or a point outside
    // the image, gives CLR_NONE.
    if (!d->target || !d->target->image.valid(x, y))
        return CLR_NONE;
    return gdi::fromQColor(QColor::fromRgb(d->target->image.pixel(x, y)));
}

