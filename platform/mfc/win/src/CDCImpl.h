// Private: the state behind CDC, shared by its sources.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "CDC.h"
#include "DrawRecorder.h"
#include "GdiHandles.h"

namespace cdc {
// The drawing attributes in effect. Impl holds the current set in st, and saved is a stack of
// earlier copies. The defaults are black text on an opaque white background, aligned left and top.
struct State {
    COLORREF text = 0;
    COLORREF bk = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    unsigned align = TA_LEFT | TA_TOP;
    QPoint pos;
    QFont font;
    QPen pen;
    QBrush brush;
    CFont* fontObj = nullptr;
    CPen* penObj = nullptr;
    CBrush* brushObj = nullptr;
};

}  // namespace cdc

// Backs one CDC. Drawing goes through p, which is either own.get() for a painter this DC began
// itself or a painter borrowed from elsewhere (borrowed). Output can also be captured as CDrawOp
// entries when recorder is set.
struct CDC::Impl {
    CDC* self = nullptr;
    HDC__ hdc;
    std::unique_ptr<QPainter> own;
    QPainter* p = nullptr;
    bool borrowed = false;
    bool temporary = false;  // FromHandle's DC: the painter belongs to someone else
    QPaintDevice* device = nullptr;
    QPrinter* printer = nullptr;
    CDrawRecorder* recorder = nullptr;
    bool docOpen = false;
    int pagesStarted = 0;
    HBITMAP__* target = nullptr;  // selected memory bitmap
    CBitmap* bitmapObj = nullptr;
    cdc::State st;
    std::vector<cdc::State> saved;
    CFont defFont;
    CPen defPen;
    CBrush defBrush;
    CBitmap defBitmap;
    std::map<int, std::unique_ptr<CGdiObject>> stock;

    // Drawing uses no antialiasing, and the brush pattern starts at the device origin. Only the
    // font is pushed here; colours and pens are set by each call, as textLine does.
    void applyState()
    {
        if (!p)
            return;
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setRenderHint(QPainter::TextAntialiasing, false);
        p->setFont(st.font);
        p->setBrushOrigin(0, 0);
    }

    void endPainter()
    {
        // A borrowed painter is restored instead of ended, unless it is temporary, in which case
        // it is left untouched. Both cases drop p and device.
        if (p && borrowed && !temporary)
            p->restore();
        else if (own && own->isActive())
            own->end();
        own.reset();
        p = nullptr;
        borrowed = false;
        device = nullptr;
    }

    void releaseTarget()
    {
        // Painting on the bitmap is ended before it is unlinked, so no painter stays active on an
        // image that is no longer selected here.
        if (target) {
            endPainter();
            target->selectedInto = nullptr;
            target = nullptr;
        }
        bitmapObj = nullptr;
    }

    bool beginOn(QPaintDevice* dev)
    {
        // Any earlier painter is ended first. If begin fails, own is dropped and p stays null, so
        // later drawing calls do nothing.
        endPainter();
        own = std::make_unique<QPainter>();
        if (!own->begin(dev)) {
            own.reset();
            return false;
        }
        p = own.get();
        device = dev;
        applyState();
        return true;
    }


    QFontMetrics metrics() const { return QFontMetrics(st.font); }

    QSize deviceSize() const
    {
        // Checked in order: selected bitmap, recorder, printer, then any other device. With none
        // of these an empty size comes back.
        if (target)
            return target->image.size();
        if (recorder)
            return QSize(recorder->width, recorder->height);
        if (printer)
            return QSize(printer->width(), printer->height());
        if (device)
            return QSize(device->width(), device->height());
        return QSize();
    }

    /// Fills a rectangle under a raster operation (brush or plain colour).
    void fillOp(const QRect& r, const QBrush& b, QPainter::CompositionMode mode)
    {
        if (!p || r.isEmpty())
            return;
        p->save();
        p->setCompositionMode(mode);
        p->fillRect(r, b);
        p->restore();
    }

    int fontPixels() const
    {
        // A font sized in points reports a pixelSize of -1, so its metrics line height is used
        // instead.
        return st.font.pixelSize() > 0 ? st.font.pixelSize() : QFontMetrics(st.font).height();
    }

    void record(CDrawOp::Kind kind, int x, int y, int x2, int y2)
    {
        // Expects recorder to be set; callers check it first.
        CDrawOp op;
        op.kind = kind;
        op.x = x;
        op.y = y;
        op.x2 = x2;
        op.y2 = y2;
        recorder->ops.push_back(std::move(op));
    }
    /// A picture drawn into (x, y)-(x2, y2) from a part of cx x cy pixels.
    void recordPicture(int x, int y, int x2, int y2, int cx, int cy)
    {
        record(CDrawOp::Picture, x, y, x2, y2);
        recorder->ops.back().sourceCx = cx;
        recorder->ops.back().sourceCy = cy;
    }

    /// width: the text's width when the caller has measured it, else -1.
    void textLine(int x, int y, const QString& s, const QFontMetrics& fm, int width = -1)
    {
        if (!p)
            return;
        // y is the top of the line and the text sits on the baseline at y + ascent. In opaque mode
        // the background fills the text's width by one line height; a negative width is measured
        // here.
        if (st.bkMode == OPAQUE)
            p->fillRect(QRect(x, y, width >= 0 ? width : fm.horizontalAdvance(s), fm.height()), gdi::toQColor(st.bk));
        p->setPen(gdi::toQColor(st.text));
        p->drawText(QPoint(x, y + fm.ascent()), s);
    }
};

