// CDC: text output and blits.
#include <algorithm>

#include <QFontInfo>

#include "CDCImpl.h"

namespace {
// Only the four source operations listed have a Qt mode. Any other value clears ok, and StretchBlt
// then refuses the blit.
QPainter::CompositionMode modeOf(unsigned rop, bool* ok)
{
    *ok = true;
    switch (rop) {
    case SRCCOPY: return QPainter::CompositionMode_Source;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    default: *ok = false; return QPainter::CompositionMode_Source;
    }
}

bool needsSource(unsigned rop)
{
    // These five operations use only the brush or the destination, so BitBlt and StretchBlt hand
    // them to PatBlt.
    return !(rop == PATCOPY || rop == PATINVERT || rop == DSTINVERT || rop == BLACKNESS ||
             rop == WHITENESS);
}

/// Mnemonic markers in captions: "&x" shows x, "&&" shows "&".
QString stripPrefix(const QString& s)
{
    if (!s.contains(QLatin1Char('&')))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A lone '&' is dropped, including a trailing one. For example, "Sa&ve" shows "Save" and
        // "&&Save" shows "&Save".
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

bool isWide(QChar c)
{
    // Code units at or above 0x2E80 are counted as wide, and a line may break on either side of
    // one.
    return c.unicode() >= 0x2E80;
}

/// Greedy wrap at blanks and around double-byte characters; a word wider
/// than the width keeps a line of its own.
QStringList wrapLine(const QString& line, int width, const QFontMetrics& fm)
{
    QStringList out;
    QString cur;
    qsizetype lastBreak = -1;  // index in cur after which a break may happen
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // The break point is recorded before c is appended, so the head stops just before a blank
        // or before or after a wide character.
        if (!cur.isEmpty() && (c == QLatin1Char(' ') || isWide(c) || isWide(cur.back())))
            lastBreak = cur.size();
        cur += c;
        // Splitting needs lastBreak > 0, so a word with no earlier break point keeps growing past
        // the width. For example, in "ab cd", if "ab c" is too wide, lastBreak is 2, the head is
        // "ab" and the tail " c" trims to "c".
        if (fm.horizontalAdvance(cur) > width && lastBreak > 0) {
            QString head = cur.left(lastBreak);
            QString tail = cur.mid(lastBreak);
            while (head.endsWith(QLatin1Char(' ')))
                head.chop(1);
            while (tail.startsWith(QLatin1Char(' ')))
                tail.remove(0, 1);
            out << head;
            cur = tail;
            lastBreak = -1;
        }
    }
    // The last piece is always added, so an empty line still takes one line of height.
    out << cur;
    return out;
}

QString endEllipsis(const QString& line, int width, const QFontMetrics& fm)
{
    if (fm.horizontalAdvance(line) <= width)
        return line;
    const QString dots = QStringLiteral("...");
    QString s = line;
    // Characters are chopped until the text plus "..." fits; if even "..." is too wide, only "..."
    // is returned.
    while (!s.isEmpty() && fm.horizontalAdvance(s + dots) > width)
        s.chop(1);
    return s + dots;
}
}  // namespace

// ---- text ------------------------------------------------------------------

int CDC::DrawText(const char* text, int count, LPRECT rect, unsigned format)
{
    if (!text || !rect)
        return 0;
    // Only drawing calls are recorded, not measuring ones, and the text is recorded before prefix
    // stripping. Drawing still goes ahead when a painter is present. A negative count means text
    // ends at its NUL.
    if (d->recorder && !(format & DT_CALCRECT)) {
        d->record(CDrawOp::Text, rect->left, rect->top, rect->right, rect->bottom);
        CDrawOp& op = d->recorder->ops.back();
        op.format = format;
        op.drawText = true;
        op.text = count < 0 ? std::string(text) : std::string(text, size_t(count));
        op.fontHeight = d->fontPixels();
    }
    QString s = gdi::fromGbk(text, count);
    if (!(format & DT_NOPREFIX))
        s = stripPrefix(s);
    const QFontMetrics fm = d->metrics();
    const int lineH = fm.height();
    const int width = rect->right - rect->left;

    QStringList lines;
    // Single-line text drops its line breaks, while multi-line text first turns "\r\n" and lone
    // '\r' into '\n' and then splits on it.
    if (format & DT_SINGLELINE) {
        s.remove(QLatin1Char('\r'));
        s.remove(QLatin1Char('\n'));
        lines << s;
    } else {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& l : s.split(QLatin1Char('\n'))) {
            if (format & DT_WORDBREAK)
                lines << wrapLine(l, width, fm);
            else
                lines << l;
        }
    }
    // The ellipsis is applied to each line after wrapping.
    if (format & DT_END_ELLIPSIS)
        for (QString& l : lines)
            l = endEllipsis(l, width, fm);

    const int textH = lineH * int(lines.size());
    // Only measures: the left and top edges stay, and the rectangle is fitted to the widest line
    // and to lines times the line height. For example, three lines of height 16 set bottom to top
    // + 48.
    if (format & DT_CALCRECT) {
        int w = 0;
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(l));
        rect->right = rect->left + w;
        rect->bottom = rect->top + textH;
        return textH;
    }
    // Without a painter the height is still reported.
    if (!d->p)
        return textH;

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies only to single-line text. For example, a rectangle with top 0
        // and bottom 40 and a line height of 16 gives y = 12.
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineH) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineH;
    }
    const bool clip = !(format & DT_NOCLIP);
    if (clip) {
        d->p->save();
        // The rectangle is intersected with any clip already set, so an outer clip stays in force.
        d->p->setClipRect(gdi::toQRect(*rect), d->p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    // A line's width costs a shaping of its text: it is measured only where
    // the line is centred, right-aligned or drawn on an opaque background.
    const bool aligned = (format & (DT_CENTER | DT_RIGHT)) != 0;
    for (const QString& l : lines) {
        const int w = aligned || d->st.bkMode == OPAQUE ? fm.horizontalAdvance(l) : -1;
        int x = rect->left;
        // A line wider than the rectangle gets a centre or right position left of rect->left, and
        // the clip cuts it. For example, width 100 and w 60 centre the line at left + 20.
        if (format & DT_CENTER)
            x = rect->left + (width - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        d->textLine(x, y, l, fm, w);
        y += lineH;
    }
    if (clip)
        d->p->restore();
    return textH;
}

// TA_CENTER shares bits with TA_RIGHT, and TA_BASELINE with TA_BOTTOM, so each wider flag is
// matched in full before the narrower one is tested. With TA_UPDATECP the given x and y are
// ignored, and the current position is used and then moved.
bool CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!text)
        return false;
    const QString s = gdi::fromGbk(text, count);
    const QFontMetrics fm = d->metrics();
    const int w = fm.horizontalAdvance(s);
    const unsigned a = d->st.align;
    if (a & TA_UPDATECP) {
        x = d->st.pos.x();
        y = d->st.pos.y();
    }
    int left = x;
    if ((a & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (a & TA_RIGHT)
        left = x - w;
    int top = y;
    if ((a & TA_BASELINE) == TA_BASELINE)
        top = y - fm.ascent();
    else if (a & TA_BOTTOM)
        top = y - fm.height();
    // The current position moves right by the text width for left alignment, moves left for right
    // alignment and stays for centred text. For example, pos.x 10 with a width of 40 becomes 50.
    if (a & TA_UPDATECP) {
        if ((a & TA_CENTER) == TA_CENTER)
            ;
        else if (a & TA_RIGHT)
            d->st.pos.rx() -= w;
        else
            d->st.pos.rx() += w;
    }
    if (d->recorder) {
        // The recorder gets the reference point and the alignment flags, not the computed top-left
        // corner. Recording happens whether or not there is a painter.
        d->record(CDrawOp::Text, x, y, x, y);
        CDrawOp& op = d->recorder->ops.back();
        op.align = a;
        op.text = count < 0 ? std::string(text) : std::string(text, size_t(count));
        op.fontHeight = d->fontPixels();
    }
    // The current position has already moved even when nothing is drawn.
    if (!d->p)
        return false;
    d->textLine(left, top, s, fm, w);
    return true;
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    const QFontMetrics fm = d->metrics();
    const QString s = gdi::fromGbk(text, count);
    return CSize(fm.horizontalAdvance(s), fm.height());
}

bool CDC::GetTextMetrics(TEXTMETRIC* tm) const
{
    if (!tm)
        return false;
    const QFontMetrics fm = d->metrics();
    *tm = TEXTMETRIC{};
    // Every field not set below stays zero from the value-initialisation above.
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    tm->tmInternalLeading = std::max(0, fm.height() - d->st.font.pixelSize());
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = d->st.font.weight();
    return true;
}

int CDC::GetTextFace(CString& face) const
{
    // QFontInfo reports the family actually matched, which can differ from the one requested. The
    // returned count is the length of the converted name.
    face = gdi::toGbk(QFontInfo(d->st.font).family()).constData();
    return face.GetLength();
}

// ---- blits -----------------------------------------------------------------

namespace {

// A blit copies only the part of its source rectangle that lies on the
// source bitmap; where the rectangle reaches beyond the bitmap the
// destination keeps what it has (the pages draw a picture smaller than the
// rectangle they blit and expect the background around it to stay; copying
// a rectangle outside an image would give black there).  `from`
// becomes that part and `to` the destination it maps to, scaled as the
// blit stretches; false when nothing of the source is left.  Mirrored
// (negative) extents are left as they are.
bool ClipToSource(const QImage& image, QRect& to, QRect& from)
{
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return true;
    const QRect on = from & image.rect();
    if (on.isEmpty())
        return false;
    if (on == from)
        return true;
    // Maps a source coordinate linearly onto the destination, using a 64-bit product so that large
    // extents do not overflow. For example, a source 0..200 drawn onto 0..100 from an image 150
    // wide keeps source 0..150 and maps it to destination 0..75.
    auto map = [](int at, int origin, int extent, int targetOrigin, int targetExtent) {
        return targetOrigin + static_cast<int>(static_cast<long long>(at - origin) * targetExtent / extent);
    };
    const int left = map(on.left(), from.left(), from.width(), to.left(), to.width());
    const int top = map(on.top(), from.top(), from.height(), to.top(), to.height());
    const int right = map(on.left() + on.width(), from.left(), from.width(), to.left(), to.width());
    const int bottom = map(on.top() + on.height(), from.top(), from.height(), to.top(), to.height());
    to = QRect(left, top, right - left, bottom - top);
    from = on;
    // Rounding can leave the destination empty, and then nothing is drawn.
    return !to.isEmpty();
}

} // namespace

bool CDC::PatBlt(int x, int y, int w, int h, unsigned rop)
{
    if (!d->p)
        return false;
    // The rectangle is normalised, so negative sizes fill the same area. PATCOPY blends the brush
    // over the destination, DSTINVERT inverts the destination whatever the colour, and BLACKNESS
    // and WHITENESS overwrite it. An unknown operation returns false.
    const QRect r = QRect(x, y, w, h).normalized();
    switch (rop) {
    case PATCOPY: d->fillOp(r, d->st.brush, QPainter::CompositionMode_SourceOver); return true;
    case PATINVERT: d->fillOp(r, d->st.brush, QPainter::RasterOp_SourceXorDestination); return true;
    case DSTINVERT: d->fillOp(r, Qt::black, QPainter::RasterOp_NotDestination); return true;
    case BLACKNESS: d->fillOp(r, Qt::black, QPainter::CompositionMode_Source); return true;
    case WHITENESS: d->fillOp(r, Qt::white, QPainter::CompositionMode_Source); return true;
    default: return false;
    }
}

bool CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, unsigned rop)
{
    if (!needsSource(rop))
        return PatBlt(x, y, w, h, rop);
    // A blit is a stretch with equal source and destination sizes.
    return StretchBlt(x, y, w, h, src, xSrc, ySrc, w, h, rop);
}

bool CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc,
                     unsigned rop)
{
    if (!needsSource(rop))
        return PatBlt(x, y, w, h, rop);
    // While recording, only the destination and source sizes are kept; nothing is drawn, and the
    // call succeeds even without a source.
    if (d->recorder) {
        d->recordPicture(x, y, x + w, y + h, wSrc, hSrc);
        return true;
    }
    bool ok = false;
    const QPainter::CompositionMode mode = modeOf(rop, &ok);
    // Only a source DC with a selected bitmap can be copied from.
    if (!ok || !d->p || !src || !src->d->target)
        return false;
    QRect to(x, y, w, h);
    QRect from(xSrc, ySrc, wSrc, hSrc);
    // A source rectangle entirely off the bitmap counts as success and leaves the destination
    // unchanged.
    if (!ClipToSource(src->d->target->image, to, from))
        return true;
    const QImage part = src->d->target->image.copy(from);  // also safe when src is this DC
    d->p->save();
    d->p->setCompositionMode(mode);
    d->p->drawImage(to, part);
    d->p->restore();
    return true;
}

bool CDC::TransparentBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc,
                         int hSrc, unsigned transparentColor)
{
    if (d->recorder) {
        d->recordPicture(x, y, x + w, y + h, wSrc, hSrc);
        return true;
    }
    if (!d->p || !src || !src->d->target)
        return false;
    QRect to(x, y, w, h);
    QRect from(xSrc, ySrc, wSrc, hSrc);
    if (!ClipToSource(src->d->target->image, to, from))
        return true;
    // The copy becomes ARGB32 so that pixels can be cleared to full transparency. Only RGB is
    // compared, so the key colour matches whatever its alpha. Cleared pixels then let the
    // destination show through under SourceOver.
    QImage part = src->d->target->image.copy(from).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = gdi::toQColor(transparentColor).rgb() & 0xFFFFFF;
    for (int row = 0; row < part.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int col = 0; col < part.width(); ++col)
            if ((line[col] & 0xFFFFFF) == key)
                line[col] = 0;
    }
    d->p->save();
    d->p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    d->p->drawImage(to, part);
    d->p->restore();
    return true;
}

void CDC::DrawImage(const QRect& target, const QImage& image)
{
    // Unlike the blits, recording does not stop the image from also being drawn when a painter is
    // present.
    if (d->recorder && !image.isNull())
        d->recordPicture(target.left(), target.top(), target.left() + target.width(),
                         target.top() + target.height(), image.width(), image.height());
    if (d->p && !image.isNull())
        d->p->drawImage(target, image);
}
