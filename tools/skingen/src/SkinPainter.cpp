/*
 * Turns one SkinEntry into a QImage for the painter's colour scheme. Paint builds a base picture
 * (plain white, or the top-left part of a backdrop picture) and hands the entry to one painter by
 * its Kind. Bands, panels and page pictures are drawn straight into an opaque image and ignore the
 * base. Buttons and small band pictures are drawn on a transparent layer that Compose lays over
 * the base, applying the entry's Key. The palette is chosen once in the constructor and kept in
 * m_pal; tree images and the program icon use other palettes instead.
 */
#include "SkinPainter.h"

#include "IconPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <tuple>

namespace skingen {

namespace {

const QColor kWhite(255, 255, 255);
// Fixed grey-blue colours for Tone::Slate buttons; they do not change with the scheme.
const QColor kSlateTop(150, 168, 190);
const QColor kSlateBottom(98, 120, 146);
const QColor kSlateBorder(72, 90, 114);

// Sizes are in pixels, so caption text has the same pixel height in the bitmap whatever screen it
// is later shown on.
QFont CaptionFont(int px, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Opaque RGB32 image of one colour, the ground for pictures that carry no transparency.
QImage Solid(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Fully transparent layer: what a painter leaves untouched keeps alpha 0, which Compose reads as
// "not part of the picture".
QImage Layer(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Every painter calls this right after opening its QPainter, so shapes, text and scaled images get
// soft edges.
void Begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Only y varies, so a filled rectangle stays uniform from left to right; BandImage relies on this.
QLinearGradient Vertical(double y0, double y1, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Returns a copy of the colour with its alpha replaced; 0 is clear, 255 opaque.
QColor Alpha(const QColor& c, int a)
{
    QColor r = c;
    r.setAlpha(a);
    return r;
}

// The layer over the base; with a key, every pixel the layer leaves mostly
// uncovered becomes the key colour and the rest is blended on the base.
QImage Compose(const QImage& base, const QImage& layer, Key key)
{
    // RGB32 keeps alpha at 0xFF in every pixel, so the comparisons below can mask it off or
    // compare whole QRgb values against qRgb results.
    QImage out = base.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&out);
        p.drawImage(0, 0, layer);
    }
    // Without a key the result is simply the layer blended onto the base; only pixels that are
    // exactly pure red or pure black are moved by one step, e.g. (255,0,0) becomes (254,0,0).
    if (key == Key::None) {
        // Callers may still draw it with red or black as the transparent
        // colour: keep both out of the picture.
        for (int y = 0; y < out.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                if ((row[x] & 0xFFFFFF) == 0xFF0000)
                    row[x] = qRgb(254, 0, 0);
                else if ((row[x] & 0xFFFFFF) == 0)
                    row[x] = qRgb(1, 1, 1);
            }
        }
        return out;
    }
    // Pixels of this exact value are the ones the caller treats as see-through.
    const QRgb keyColour = key == Key::Red ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    // Coverage is read per pixel from the layer's alpha; layer and base both have the entry's
    // width and height, so the same indices fit both images.
    const QImage alpha = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Half coverage is the cut: an edge pixel with alpha 100 becomes the key, one with
            // alpha 200 keeps its blended colour, so the rounded outline lands midway through the
            // antialiased edge.
            if (qAlpha(a[x]) < 128)
                row[x] = keyColour;
            else if (row[x] == keyColour)  // never let a drawn pixel vanish
                row[x] = key == Key::Red ? qRgb(254, 0, 0) : qRgb(1, 1, 1);
        }
    }
    return out;
}

// Face gradient from top to bottom, border pen colour, and the ink used for icons and captions.
struct ButtonColours {
    QColor top, bottom, border, ink;
};

// Only Hover changes the colours; Disabled gets the Normal set. Primary and Slate return inside
// the switch, while Light and Neutral leave it and get the pale set below.
ButtonColours ColoursFor(const SkinPalette& pal, Tone tone, State state)
{
    const bool hover = state == State::Hover;
    switch (tone) {
    case Tone::Primary:
        return hover ? ButtonColours{Mix(pal.mid, kWhite, 0.45), Mix(pal.mid, pal.deep, 0.15), pal.deep, kWhite}
                     : ButtonColours{Mix(pal.mid, kWhite, 0.22), Mix(pal.mid, pal.deep, 0.45), pal.deep, kWhite};
    case Tone::Slate:
        return hover ? ButtonColours{kSlateTop.lighter(112), kSlateBottom.lighter(110), kSlateBorder, kWhite}
                     : ButtonColours{kSlateTop, kSlateBottom, kSlateBorder, kWhite};
    case Tone::Light:
    case Tone::Neutral:
        break;
    }
    // The pale set uses the palette's dark ink, and its border turns from pal.line to pal.mid
    // under the mouse.
    return hover ? ButtonColours{Mix(pal.light, kWhite, 0.55), Mix(pal.light, pal.mid, 0.12), pal.mid, pal.ink}
                 : ButtonColours{kWhite, Mix(pal.light, kWhite, 0.45), pal.line, pal.ink};
}

// A rounded, softly bevelled button face filling the layer.
void Face(QPainter& p, const QRectF& r, double radius, const ButtonColours& c, bool hover)
{
    // The glow is drawn first over the whole rectangle, then mostly covered by the face, so only
    // its outer part remains visible.
    if (hover) {
        // a faint outer glow
        p.setPen(QPen(Alpha(c.border, 60), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius + 1, radius + 1);
    }
    // The face is inset by one pixel so the outset glow still fits inside the layer.
    const QRectF face = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(c.border, 1.0));
    p.setBrush(Vertical(face.top(), face.bottom(), c.top, c.bottom));
    p.drawRoundedRect(face, radius, radius);
    // gloss on the upper half and a light inner edge
    QPainterPath gloss;
    // The gloss covers the upper half inside the border, with a radius one smaller so it follows
    // the face's curve; radius 4 gives 3.
    const QRectF upper(face.left() + 1, face.top() + 1, face.width() - 2, face.height() / 2 - 1);
    gloss.addRoundedRect(upper, radius - 1, radius - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(upper.top(), upper.bottom(), Alpha(kWhite, hover ? 110 : 80), Alpha(kWhite, 10)));
    p.drawPath(gloss);
    p.setPen(QPen(Alpha(kWhite, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    // The highlight stops one radius from each side so it stays off the rounded corners; the .5
    // offset keeps the 1-pixel pen on a single pixel row.
    p.drawLine(QPointF(face.left() + radius, face.top() + 1.5), QPointF(face.right() - radius, face.top() + 1.5));
}

// Centred unless told otherwise; the font is set on each call, so calls may mix sizes and weights
// freely.
void Caption(QPainter& p, const QRectF& r, const QString& text, const QColor& ink, int px, bool bold,
             Qt::Alignment align = Qt::AlignCenter)
{
    p.setFont(CaptionFont(px, bold));
    p.setPen(ink);
    p.drawText(r, align, text);
}

// Horizontal bands are uniform from left to right, so any part of a band can
// be cut out as the backdrop of a picture that sits on it.
QImage BandImage(int w, int h, const QColor& top, const QColor& bottom, const QColor& topLine,
                 const QColor& bottomLine)
{
    // The gradient covers the full height; the optional lines then overwrite the first and last
    // rows.
    QImage img = Solid(w, h, kWhite);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, h), Vertical(0, h, top, bottom));
    // A default-constructed QColor is invalid, so passing QColor() leaves that edge without a
    // line.
    if (topLine.isValid())
        p.fillRect(QRect(0, 0, w, 1), topLine);
    if (bottomLine.isValid())
        p.fillRect(QRect(0, h - 1, w, 1), bottomLine);
    return img;
}

// Short vertical bar running from a lightened mid colour to deep; it marks where a title begins on
// title bands and panels.
void AccentBar(QPainter& p, const SkinPalette& pal, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(r.top(), r.bottom(), Mix(pal.mid, kWhite, 0.2), pal.deep));
    p.drawRoundedRect(r, 1.5, 1.5);
}

}  // namespace

// Every painter below reads m_pal, except the tree image and the program icon.
SkinPainter::SkinPainter(const QString& scheme)
    : m_pal(SkinPalette::ForScheme(scheme))
{
}

// The base is cut from the backdrop image's own (0,0); Backdrop's x and y are not applied here.
// The backdrop's colour depth is dropped to RGB32.
QImage SkinPainter::Paint(const SkinEntry& e, const QImage& backdrop) const
{
    QImage base = backdrop.isNull() ? Solid(e.width, e.height, kWhite)
                                    : backdrop.copy(0, 0, e.width, e.height).convertToFormat(QImage::Format_RGB32);
    // Only buttons, small band pictures and logos use the base; the other kinds paint from
    // scratch.
    switch (e.kind) {
    case Kind::Button:
    case Kind::IconButton:
    case Kind::CaptionButton:
    case Kind::BusinessButton:
    case Kind::TabButton:
        return PaintButton(e, base);
    case Kind::SmallIcon:
    case Kind::Separator:
    case Kind::LabelBack:
    case Kind::PromptIcon:
        return PaintOnBackdrop(e, base);
    case Kind::AppLogo:
    case Kind::BankLogo:
        return PaintLogo(e, base);
    case Kind::Welcome:
        return PaintWelcome(e);
    case Kind::LoginBack:
        return PaintLogin(e);
    case Kind::AppIcon:
        return PaintAppIcon(e);
    // Drawn on opaque white without Compose, so no key is applied, and its colour comes from a
    // palette that does not depend on this painter's scheme.
    case Kind::TreeImage: {
        QImage img = Solid(e.width, e.height, kWhite);
        QPainter p(&img);
        Begin(p);
        IconPainter::Draw(p, e.icon, QRectF(0, 0, e.width, e.height), SkinPalette::ForScheme({}).mid);
        return img;
    }
    // Every kind not named above (bands, panels, pop-up and calendar backgrounds) goes to
    // PaintBackground, which ignores the backdrop.
    default:
        return PaintBackground(e);
    }
}

// All results are opaque and never pass through Compose, so an entry's key has no effect here;
// kinds with no case below come out plain white.
QImage SkinPainter::PaintBackground(const SkinEntry& e) const
{
    const int w = e.width, h = e.height;
    const SkinPalette& pal = m_pal;
    switch (e.kind) {
    case Kind::Band:  // the paging band
        return BandImage(w, h, Mix(pal.pale, kWhite, 0.3), Mix(pal.pale, pal.light, 0.35), pal.line,
                         Mix(pal.line, kWhite, 0.4));
    case Kind::HeadingBand: {
        QImage img = BandImage(w, h, Mix(pal.light, kWhite, 0.82), Mix(pal.light, kWhite, 0.5), QColor(),
                               pal.line);
        QPainter p(&img);
        Begin(p);
        // The bar keeps 7 pixels clear at top and bottom: a 30-pixel band gets a 16-pixel bar.
        AccentBar(p, pal, QRectF(4, 7, 4, h - 14));
        return img;
    }
    case Kind::HeaderTile:
        return BandImage(w, h, kWhite, Mix(pal.light, kWhite, 0.55), QColor(), QColor());
    case Kind::NavBand:
        return BandImage(w, h, Mix(pal.light, kWhite, 0.7), Mix(pal.light, kWhite, 0.3), Alpha(kWhite, 255),
                         pal.line);
    case Kind::TabStrip: {
        QImage img = BandImage(w, h, kWhite, Mix(pal.pale, pal.light, 0.2), QColor(), QColor());
        QPainter p(&img);
        // Two mid-coloured rows along the foot: the line the tab buttons stand on.
        p.fillRect(QRect(0, h - 2, w, 2), pal.mid);
        return img;
    }
    case Kind::HeadBand: {
        QImage img = BandImage(w, h, pal.deep.darker(108), Mix(pal.mid, pal.deep, 0.25), QColor(),
                               Mix(pal.light, kWhite, 0.3));
        QPainter p(&img);
        // A fading white sheen over the upper half; h / 2 is integer division, so a 61-pixel band
        // gets 30 rows.
        p.fillRect(QRect(0, 0, w, h / 2), Vertical(0, h / 2, Alpha(kWhite, 40), Alpha(kWhite, 0)));
        // A translucent light line ending one row above the bottom, leaving the bottom line drawn
        // by BandImage visible.
        p.fillRect(QRect(0, h - 3, w, 2), Alpha(pal.light, 90));
        return img;
    }
    case Kind::ColumnTitle: {
        QImage img = BandImage(w, h, Mix(pal.light, kWhite, 0.6), Mix(pal.light, kWhite, 0.15), kWhite,
                               pal.mid);
        QPainter p(&img);
        Begin(p);
        // A second, translucent mid line just above BandImage's bottom line makes a two-pixel
        // edge.
        p.fillRect(QRect(0, h - 2, w, 1), Alpha(pal.mid, 120));
        // the title starts after four blanks: only a slim bar fits before it
        AccentBar(p, pal, QRectF(2, 10, 3.5, h - 20));
        return img;
    }
    case Kind::InfoPanel: {
        QImage img = Solid(w, h, Mix(pal.light, kWhite, 0.75));
        QPainter p(&img);
        Begin(p);
        // The .5 offsets put the 1-pixel pen on pixel centres. Icon and dashed lines sit at fixed
        // positions, so the second line shows only when the panel is more than 139 pixels tall.
        const QRectF r(2.5, 2.5, w - 5, h - 5);
        p.setPen(QPen(pal.line, 1.0));
        p.setBrush(Vertical(0, h, Mix(pal.pale, kWhite, 0.4), kWhite));
        p.drawRoundedRect(r, 6, 6);
        IconPainter::Draw(p, e.icon, QRectF(14, 22, 24, 24), pal.accent);
        QPen dash(pal.line, 1.0, Qt::DashLine);
        p.setPen(dash);
        p.drawLine(QPointF(12, 55.5), QPointF(w - 12, 55.5));
        p.drawLine(QPointF(12, 139.5), QPointF(w - 12, 139.5));
        return img;
    }
    case Kind::PanelBand: {
        QImage img = Solid(w, h, kWhite);
        QPainter p(&img);
        Begin(p);
        const QRectF r(0.5, 0.5, w - 1, h - 1);
        // Panels at least 60 pixels tall get a title strip; lower ones only get a bar centred on
        // their height, e.g. h = 40 gives a bar from y 12 to 28.
        const bool strip = h >= 60;
        // The body is white: pages place their controls on it, and a
        // control paints its own background white.
        p.setPen(QPen(pal.line, 1.0));
        p.setBrush(kWhite);
        p.drawRoundedRect(r, 4, 4);
        if (strip) {
            // the title strip: rounded at the top, square where the body starts
            const QLinearGradient stripFill = Vertical(1, 34, Mix(pal.light, kWhite, 0.72), Mix(pal.light, kWhite, 0.45));
            p.setPen(Qt::NoPen);
            p.setBrush(stripFill);
            // The rounded fill rounds every corner; the rectangle from y 20 to 33 squares off the
            // strip's bottom corners, and the line at y 33 separates it from the body.
            p.drawRoundedRect(QRectF(1, 1, w - 2, 33), 3.5, 3.5);
            p.fillRect(QRectF(1, 20, w - 2, 13), stripFill);
            p.fillRect(QRectF(1, 33, w - 2, 1), pal.line);
            AccentBar(p, pal, QRectF(6, 9, 4, 16));
        } else {
            AccentBar(p, pal, QRectF(6, 12, 4, h - 24));
        }
        return img;
    }
    case Kind::PopupBack: {
        QImage img = Solid(w, h, kWhite);
        QPainter p(&img);
        Begin(p);
        p.fillRect(QRect(0, 0, w, h), Vertical(0, h, kWhite, Mix(pal.pale, kWhite, 0.2)));
        QLinearGradient top(0, 0, w, 0);
        top.setColorAt(0, pal.deep);
        top.setColorAt(0.6, pal.mid);
        top.setColorAt(1, pal.light);
        p.fillRect(QRect(0, 0, w, 4), top);
        // a faint watermark in the lower right corner
        if (e.icon != Icon::None) {
            p.setOpacity(0.07);
            // Watermark side is half the height, at most 96 pixels: h = 150 gives 75, placed 16
            // pixels from the right and 12 from the bottom.
            const double s = std::min(96.0, h * 0.5);
            IconPainter::Draw(p, e.icon, QRectF(w - s - 16, h - s - 12, s, s), pal.deep);
            // Opacity is reset before the border so the frame is drawn at full strength.
            p.setOpacity(1.0);
        }
        p.setPen(QPen(pal.line, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        return img;
    }
    case Kind::CalendarBack: {
        QImage img = Solid(w, h, kWhite);
        QPainter p(&img);
        Begin(p);
        // The body fill starts at row 30, the header then fills rows 0 to 29, and the line is
        // drawn on row 30, the first body row.
        p.fillRect(QRect(0, 30, w, h - 30), Vertical(30, h, Mix(pal.pale, kWhite, 0.3), kWhite));
        p.fillRect(QRect(0, 0, w, 30), Vertical(0, 30, Mix(pal.light, kWhite, 0.45), pal.light));
        p.fillRect(QRect(0, 30, w, 1), pal.line);
        p.setPen(QPen(pal.mid, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        return img;
    }
    default:
        return Solid(w, h, kWhite);
    }
}

// Three paths: business buttons, tab buttons, then the rounded faces of the remaining button
// kinds. Each draws on a transparent layer and ends in Compose with the entry's key.
QImage SkinPainter::PaintButton(const SkinEntry& e, const QImage& base) const
{
    const int w = e.width, h = e.height;
    const bool hover = e.state == State::Hover;
    QImage layer = Layer(w, h);
    QPainter p(&layer);
    Begin(p);
    const QString caption = Text(e.caption);

    if (e.kind == Kind::BusinessButton) {
        // Normal: icon and caption straight on the header.  Selected: a
        // lighter card with a gold bar along its foot.
        if (hover) {
            // The card is inset a few pixels from each edge, and the gold bar stays 18 pixels
            // clear of either side.
            const QRectF card(3.5, 2.5, w - 7, h - 4);
            p.setPen(QPen(Alpha(kWhite, 130), 1.0));
            p.setBrush(Vertical(card.top(), card.bottom(), Alpha(kWhite, 90), Alpha(kWhite, 30)));
            p.drawRoundedRect(card, 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 206, 84));
            p.drawRoundedRect(QRectF(18, h - 5, w - 36, 3), 1.5, 1.5);
        }
        // A 30-pixel icon centred across the top and a bold white caption in rows 42 to 63; in the
        // normal state these are all the layer holds.
        IconPainter::Draw(p, e.icon, QRectF((w - 30) / 2.0, 9, 30, 30), kWhite);
        Caption(p, QRectF(0, 42, w, 22), caption, kWhite, 15, true);
        p.end();
        return Compose(base, layer, e.key);
    }

    if (e.kind == Kind::TabButton) {
        const ButtonColours c = ColoursFor(m_pal, e.tone, e.state);
        QPainterPath tab;
        const double r = 5;
        // The outline starts and ends at the bottom edge, so the stroke leaves no bottom line
        // while the fill still closes the shape; the two quadTo curves give 5-pixel top corners.
        tab.moveTo(0.5, h);
        tab.lineTo(0.5, r + 0.5);
        tab.quadTo(0.5, 0.5, r + 0.5, 0.5);
        tab.lineTo(w - r - 0.5, 0.5);
        tab.quadTo(w - 0.5, 0.5, w - 0.5, r + 0.5);
        tab.lineTo(w - 0.5, h);
        p.setPen(QPen(hover ? c.border : m_pal.line, 1.0));
        p.setBrush(Vertical(0, h, c.top, c.bottom));
        p.drawPath(tab);
        p.setPen(QPen(Alpha(kWhite, 140), 1.0));
        p.drawLine(QPointF(r, 1.5), QPointF(w - r, 1.5));
        p.end();
        return Compose(base, layer, e.key);
    }

    const ButtonColours c = ColoursFor(m_pal, e.tone, e.state);
    // Buttons 30 pixels or taller get 6-pixel corners, smaller ones 4.
    const double radius = h >= 30 ? 6 : 4;
    Face(p, QRectF(0, 0, w, h), radius, c, hover);

    // Icons are at most 20 pixels and keep 5 pixels clear above and below: h = 24 gives a 14-pixel
    // icon at y 5, h = 36 a 20-pixel icon at y 8.
    const double iconSize = std::min(20.0, h - 10.0);
    const double iconTop = (h - iconSize) / 2.0;
    // Light-tone buttons draw their icons in the scheme's mid colour instead of the dark caption
    // ink.
    const QColor iconInk = e.tone == Tone::Light ? m_pal.mid : c.ink;
    if (e.kind == Kind::IconButton) {
        // The program centres its caption; the leading blanks of the caption
        // leave room for the icon at the left (wider buttons leave more).
        const double left = w >= 140 ? 26 : 8;
        IconPainter::Draw(p, e.icon, QRectF(left, iconTop, iconSize, iconSize), iconInk);
    } else if (e.kind == Kind::CaptionButton) {
        // With no caption text the icon is centred; otherwise it sits 8 pixels from the left and
        // the caption takes the rest.
        if (caption.isEmpty()) {
            IconPainter::Draw(p, e.icon, QRectF((w - iconSize) / 2.0, iconTop, iconSize, iconSize), iconInk);
        } else {
            IconPainter::Draw(p, e.icon, QRectF(8, iconTop, iconSize, iconSize), iconInk);
            // The caption box starts 2 pixels after the icon and ends 4 pixels before the right
            // edge, e.g. x = 30 for a 20-pixel icon; the caption is bold only in the hover
            // picture.
            Caption(p, QRectF(8 + iconSize + 2, 0, w - iconSize - 14, h), caption, c.ink, 13, hover);
        }
    }
    p.end();
    return Compose(base, layer, e.key);
}

QImage SkinPainter::PaintOnBackdrop(const SkinEntry& e, const QImage& base) const
{
    const int w = e.width, h = e.height;
    QImage layer = Layer(w, h);
    QPainter p(&layer);
    Begin(p);
    switch (e.kind) {
    case Kind::SmallIcon: {
        // The four paging icons get a framed box of their own unless disabled, and their icon is
        // inset one pixel inside that frame.
        const bool paging = e.icon == Icon::First || e.icon == Icon::Prev || e.icon == Icon::Next
                            || e.icon == Icon::Last;
        if (paging && e.state != State::Disabled) {
            p.setPen(QPen(m_pal.line, 1.0));
            p.setBrush(Vertical(0, h, kWhite, Mix(m_pal.pale, m_pal.light, 0.3)));
            p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
        }
        // Disabled icons are grey; otherwise keyed pictures use the dark ink and unkeyed ones the
        // mid colour. The Help icon below is always drawn in mid.
        const QColor ink = e.state == State::Disabled ? QColor(178, 184, 192)
                           : e.key != Key::None      ? m_pal.ink
                                                     : m_pal.mid;
        const QRectF r = paging ? QRectF(1, 1, w - 2, h - 2) : QRectF(0, 0, w, h);
        IconPainter::Draw(p, e.icon, e.icon == Icon::Help || e.icon == Icon::Power ? r.adjusted(0.5, 0, -0.5, 0) : r,
                          e.icon == Icon::Help ? m_pal.mid : ink);
        break;
    }
    case Kind::Separator:
        // A 1-pixel separator is a white line that fades in and out, brightest near the middle;
        // wider ones get a two-column groove, e.g. w = 6 puts the dark column at x 2 and the white
        // at x 3.
        if (w == 1) {
            p.fillRect(QRectF(0, 0, 1, h), Vertical(0, h, Alpha(kWhite, 0), Alpha(kWhite, 150)));
            p.fillRect(QRectF(0, h / 2.0, 1, h / 2.0), Vertical(h / 2.0, h, Alpha(kWhite, 150), Alpha(kWhite, 0)));
        } else {
            p.fillRect(QRectF(w / 2 - 1, 2, 1, h - 4), m_pal.line);
            p.fillRect(QRectF(w / 2, 2, 1, h - 4), kWhite);
        }
        break;
    case Kind::LabelBack:
        p.setPen(QPen(m_pal.line, 1.0));
        p.setBrush(Vertical(3, h - 3, Mix(m_pal.pale, kWhite, 0.2), kWhite));
        // A rounded field inset 3 pixels from top and bottom, lighter at its foot.
        p.drawRoundedRect(QRectF(1.5, 3.5, w - 3, h - 7), 4, 4);
        break;
    case Kind::PromptIcon:
        // A 4-pixel margin on every side: a 48-pixel picture gets a 40-pixel icon.
        IconPainter::Draw(p, e.icon, QRectF(4, 4, w - 8, h - 8), m_pal.mid);
        break;
    default:
        break;
    }
    p.end();
    return Compose(base, layer, e.key);
}

QImage SkinPainter::PaintLogo(const SkinEntry& e, const QImage& base) const
{
    const int w = e.width, h = e.height;
    const QString caption = Text(e.caption);
    // The product logo is drawn straight onto a copy of the base with no Compose, so its key is
    // not applied; the bank badge below ignores the base altogether.
    if (e.kind == Kind::AppLogo) {
        QImage img = base.copy();
        QPainter p(&img);
        Begin(p);
        IconPainter::Draw(p, e.icon, QRectF(1, (h - 34) / 2.0, 34, 34), kWhite);
        Caption(p, QRectF(39, 12, w - 39, 26), caption, kWhite, 21, true, Qt::AlignLeft | Qt::AlignVCenter);
        Caption(p, QRectF(40, 38, w - 40, 16), QStringLiteral("网上交易客户端"), Alpha(kWhite, 220), 11, false,
                Qt::AlignLeft | Qt::AlignVCenter);
        return img;
    }
    // The bank's badge: the logo folder serves both schemes, so it is a
    // self-contained white plate that reads on either header.
    QImage img = Solid(w, h, kWhite);
    QPainter p(&img);
    Begin(p);
    // The badge colours are fixed and never taken from the palette.
    const QColor bank(176, 28, 46);
    p.fillRect(QRect(0, 0, w, h), Vertical(0, h, kWhite, QColor(246, 240, 232)));
    p.setPen(QPen(QColor(214, 178, 98), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    // a round coin with a square hole
    p.setPen(Qt::NoPen);
    // The coin's gradient runs over y 12 to 54, which spans the coin exactly when h is 66 (centre
    // 33, radius 21).
    p.setBrush(Vertical(12, 54, bank.lighter(125), bank.darker(110)));
    QPainterPath coin;
    coin.addEllipse(QPointF(33, h / 2.0), 21, 21);
    QPainterPath hole;
    hole.addRect(QRectF(26, h / 2.0 - 7, 14, 14));
    // Subtracting the 14-pixel square lets the plate show through the coin's centre.
    p.drawPath(coin.subtracted(hole));
    p.setPen(QPen(QColor(240, 200, 110), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(33, h / 2.0), 16.5, 16.5);
    Caption(p, QRectF(62, 10, w - 66, 28), caption, bank, 19, true, Qt::AlignLeft | Qt::AlignVCenter);
    Caption(p, QRectF(63, 38, w - 66, 16), QStringLiteral("PERSONAL E-BANKING"), QColor(130, 110, 90), 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage SkinPainter::PaintWelcome(const SkinEntry& e) const
{
    const int w = e.width, h = e.height;
    const SkinPalette& pal = m_pal;
    QImage img = Solid(w, h, kWhite);
    QPainter p(&img);
    Begin(p);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, Mix(pal.light, kWhite, 0.55));
    bg.setColorAt(0.55, Mix(pal.pale, kWhite, 0.3));
    bg.setColorAt(1, kWhite);
    p.fillRect(QRect(0, 0, w, h), bg);
    // soft circles
    p.setPen(Qt::NoPen);
    // Each circle starts at three times its listed alpha (120, 90 and 84) and fades to clear at
    // its rim; the third one's centre lies below the picture, so only its top shows.
    for (auto [cx, cy, r, a] : {std::tuple{w - 120.0, 90.0, 220.0, 40}, {w - 40.0, h - 60.0, 160.0, 30},
                                {160.0, h + 40.0, 260.0, 28}}) {
        QRadialGradient g(QPointF(cx, cy), r);
        g.setColorAt(0, Alpha(pal.light, a * 3));
        g.setColorAt(1, Alpha(pal.light, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    IconPainter::Draw(p, e.icon, QRectF(64, 60, 72, 72), pal.deep);
    Caption(p, QRectF(150, 60, w - 200, 44), Text(e.caption), pal.deep, 32, true, Qt::AlignLeft | Qt::AlignVCenter);
    Caption(p, QRectF(152, 104, w - 200, 28), QStringLiteral("贵金属交易 · 基金 · 理财 · 银证存管 · 账户管理，一站办理"),
            pal.ink, 16, false, Qt::AlignLeft | Qt::AlignVCenter);

    struct Card { Icon icon; const char8_t* title; const char8_t* text; };
    const Card cards[] = {
        {Icon::Gold, u8"黄金交易", u8"实时行情 委托申报"},
        {Icon::Fund, u8"基金业务", u8"申购赎回 定期定额"},
        {Icon::Wealth, u8"理财产品", u8"认购申购 份额查询"},
        {Icon::Custody, u8"银证存管", u8"余额查询 明细查询"},
        {Icon::Manage, u8"账户管理", u8"资料修改 风险评估"},
    };
    // Five 150-pixel cards with equal gaps at both ends and between them: w = 900 gives gap 25 and
    // cards at x 25, 200, 375, 550 and 725. The gaps are positive only when w exceeds 750.
    const double cw = 150, ch = 150, gap = (w - 5 * cw) / 6.0, top = 240;
    for (int i = 0; i < 5; ++i) {
        const QRectF r(gap + i * (cw + gap), top, cw, ch);
        p.setPen(Qt::NoPen);
        p.setBrush(Alpha(pal.deep, 18));
        // The shadow is the card shifted 3 pixels down, drawn first so the card covers all but its
        // lower edge.
        p.drawRoundedRect(r.translated(0, 3), 10, 10);
        p.setPen(QPen(pal.line, 1.0));
        p.setBrush(Vertical(r.top(), r.bottom(), kWhite, Mix(pal.pale, kWhite, 0.4)));
        p.drawRoundedRect(r, 10, 10);
        // A 56-pixel disc centred 18 pixels below the card's top; insetting 13 on each side leaves
        // a 30-pixel icon inside it.
        QRectF badge(r.center().x() - 28, r.top() + 18, 56, 56);
        p.setPen(Qt::NoPen);
        p.setBrush(Vertical(badge.top(), badge.bottom(), Mix(pal.mid, kWhite, 0.2), pal.deep));
        p.drawEllipse(badge);
        IconPainter::Draw(p, cards[i].icon, badge.adjusted(13, 13, -13, -13), kWhite);
        Caption(p, QRectF(r.left(), r.top() + 84, cw, 26), Text(cards[i].title), pal.ink, 17, true);
        Caption(p, QRectF(r.left(), r.top() + 112, cw, 20), Text(cards[i].text), QColor(110, 118, 128), 12, false);
    }
    // A footer rule 92 pixels above the bottom with 60-pixel margins, and the notice text below
    // it.
    p.fillRect(QRectF(60, h - 92, w - 120, 1), pal.line);
    Caption(p, QRectF(60, h - 84, w - 120, 30),
            QStringLiteral("安全提示：请妥善保管您的登录密码和交易密码，切勿向任何人透露；离开电脑时请及时退出。"),
            QColor(120, 120, 120), 13, false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage SkinPainter::PaintLogin(const SkinEntry& e) const
{
    const int w = e.width, h = e.height;
    const SkinPalette& pal = m_pal;
    // The top 110 rows form the banner; the body gradient is filled first, then the banner over
    // rows 0 to 109.
    const int banner = 110;
    QImage img = Solid(w, h, kWhite);
    QPainter p(&img);
    Begin(p);
    p.fillRect(QRect(0, banner, w, h - banner), Vertical(banner, h, kWhite, Mix(pal.pale, kWhite, 0.1)));
    QLinearGradient g(0, 0, w, banner);
    g.setColorAt(0, pal.deep.darker(110));
    g.setColorAt(1, Mix(pal.mid, pal.light, 0.25));
    p.fillRect(QRect(0, 0, w, banner), g);
    p.setPen(Qt::NoPen);
    for (auto [cx, cy, r] : {std::tuple{w - 60.0, -20.0, 120.0}, {w - 150.0, 130.0, 90.0}, {40.0, 140.0, 70.0}}) {
        p.setBrush(Alpha(kWhite, 22));
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    // The gold line is drawn after the circles, so it lies over any circle crossing the banner's
    // foot.
    p.fillRect(QRect(0, banner, w, 3), Vertical(banner, banner + 3, QColor(255, 206, 84), QColor(214, 150, 30)));
    IconPainter::Draw(p, e.icon, QRectF(26, 26, 56, 56), kWhite);
    Caption(p, QRectF(94, 24, w - 110, 36), Text(e.caption), kWhite, 24, true, Qt::AlignLeft | Qt::AlignVCenter);
    Caption(p, QRectF(96, 62, w - 110, 22), QStringLiteral("安全 · 便捷 · 专业的网上金融服务"), Alpha(kWhite, 225), 13,
            false, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(pal.line, 1.0));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn last so nothing paints over it.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

QImage SkinPainter::PaintAppIcon(const SkinEntry& e) const
{
    const int w = e.width, h = e.height;
    // The only picture here that keeps real transparency: the corners outside the rounded square
    // stay clear and there is no key.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Begin(p);
    // Always drawn with the blue palette, whichever scheme this painter has.
    const SkinPalette blue = SkinPalette::ForScheme(QStringLiteral("blue"));
    // The square is inset 4% on each side with corners of 20% of the size: at 32 pixels it spans
    // 1.28 to 30.72 with a 6.4-pixel radius.
    const QRectF r(w * 0.04, h * 0.04, w * 0.92, h * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(r.top(), r.bottom(), Mix(blue.mid, kWhite, 0.15), blue.deep.darker(115)));
    p.drawRoundedRect(r, w * 0.2, h * 0.2);
    // The emblem keeps a further inset of 10% of the full size on each side.
    IconPainter::Draw(p, Icon::Emblem, r.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1), kWhite);
    return img;
}

}  // namespace skingen
