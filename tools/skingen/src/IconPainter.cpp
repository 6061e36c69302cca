/*
 * Draws small vector motifs by mapping a 16 x 16 design grid onto the caller's rectangle and
 * drawing each motif in grid units. Draw saves the painter, turns on antialiasing, translates and
 * scales, runs one switch case for the icon, and restores, so none of the pen, brush, font or
 * transform it sets reaches the caller. The helpers in the anonymous namespace set pen and brush
 * themselves, so each case resets the state it needs before drawing. The export, check, cross,
 * warning, gold, skin swatch and emblem motifs use the fixed colours below instead of the caller's
 * ink, and power uses one for its disc.
 */
#include "IconPainter.h"
#include "SkinPalette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace skingen {

namespace {

// These colours do not follow the caller's ink: green fills the export sheet and the check disc,
// red the cross disc, amber the warning triangle, and the gold pair drives Gold().
const QColor kGreen(46, 160, 67);
const QColor kRed(214, 57, 57);
const QColor kAmber(240, 160, 20);
const QColor kGoldLight(255, 222, 120);
const QColor kGoldDark(196, 132, 16);

// Widths are in grid units because Draw has already scaled the painter, so a 1.8 stroke in a 32 x
// 32 rectangle comes out 3.6 pixels wide. Round caps and joins keep short strokes and polyline
// corners from looking clipped at small sizes.
QPen Stroke(const QColor& c, double w)
{
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Runs vertically in grid units, light at y0 and dark at y1. Each caller picks the span of the
// shape it fills, for example 4 to 14 for the ingot, so the whole ramp falls on that shape.
QLinearGradient Gold(double y0, double y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(1, kGoldDark);
    return g;
}

// Draws with whatever pen and brush are current. Callers that want a flat fill set Qt::NoPen
// first, and those that want an outline set a stroke.
void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.drawPath(path);
}

// Draws the shaft, then two barbs from the tip. (ux, uy) is the unit direction, and each barb goes
// back `head` units along it and 0.8 * head sideways along the perpendicular. From (1.5, 8) to
// (10.5, 8): ux = 1, uy = 0, and the barbs end at (7.3, 10.56) and (7.3, 5.44). Each call in this
// file passes two distinct points, so len is never zero there.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& ink, double w)
{
    p.setPen(Stroke(ink, w));
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double head = 3.2;
    p.drawLine(to, QPointF(to.x() - head * ux - head * 0.8 * uy, to.y() - head * uy + head * 0.8 * ux));
    p.drawLine(to, QPointF(to.x() - head * ux + head * 0.8 * uy, to.y() - head * uy - head * 0.8 * ux));
}

// px is in grid units because the painter is already scaled. The int cast truncates, and std::max
// keeps the pixel size at least 1, since setPixelSize needs a positive value. Text is centred in
// r, and the pen colour set here is what drawText uses.
void Glyph(QPainter& p, const QRectF& r, const QString& text, const QColor& ink, double px)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(std::max(1, int(px)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
}

// The ring and the diamond share the centre (8, 7.6). The diamond's corners lie 2.4 units from it,
// inside the ring's 4.6-unit hole. The tail is stroked in dark gold from the ring's lower right
// towards the grid corner, and no colour here comes from ink.
void Emblem(QPainter& p)
{
    // A gold ring with a tail (the product's "Q") around a small diamond.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold(1, 15));
    QPainterPath ring;
    ring.addEllipse(QPointF(8, 7.6), 6.8, 6.8);
    ring.addEllipse(QPointF(8, 7.6), 4.6, 4.6);
    // With odd-even filling, the inner circle cuts a hole in the outer one, leaving a band 2.2
    // units wide.
    ring.setFillRule(Qt::OddEvenFill);
    p.drawPath(ring);
    p.setPen(Stroke(kGoldDark, 2.0));
    p.drawLine(QPointF(10.6, 10.4), QPointF(14.6, 14.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190));
    QPainterPath d;
    d.moveTo(8, 5.2);
    d.lineTo(10.4, 7.6);
    d.lineTo(8, 10);
    d.lineTo(5.6, 7.6);
    d.closeSubpath();
    p.drawPath(d);
}

// Each tooth is drawn straight above the origin, then rotated about the centre (8, 8) in 45-degree
// steps. The save/restore around each tooth keeps the rotations from adding up. A tooth spans
// radius 3.8 to 7.2, so it overlaps the body of radius 5 and joins it without a gap.
void Gear(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(8, 8);
        p.rotate(i * 45.0);
        p.drawRoundedRect(QRectF(-1.4, -7.2, 2.8, 3.4), 0.6, 0.6);
        p.restore();
    }
    QPainterPath body;
    body.addEllipse(QPointF(8, 8), 5.0, 5.0);
    body.addEllipse(QPointF(8, 8), 2.1, 2.1);
    // Odd-even filling punches the 2.1-unit axle hole through the body.
    body.setFillRule(Qt::OddEvenFill);
    p.drawPath(body);
}

}  // namespace

// The motif is scaled separately in x and y, so a non-square rectangle stretches it. A 48 x 48
// rectangle at (17, 10) maps grid (8, 8) to pixel (41, 34).
void IconPainter::Draw(QPainter& p, Icon icon, const QRectF& rect, const QColor& ink)
{
    // An empty rectangle would scale the painter by zero, and None draws nothing, so both return
    // before touching the painter.
    if (icon == Icon::None || rect.isEmpty())
        return;
    // Paired with the restore at the end. Everything a case changes, including the mirror of the
    // paging arrows, is undone here.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(rect.topLeft());
    p.scale(rect.width() / 16.0, rect.height() / 16.0);
    p.setBrush(Qt::NoBrush);
    // Ink at alpha 70 of 255. It is the translucent fill used by the business motifs (fund,
    // wealth, order, buy, redeem and others) behind their full-ink outlines.
    const QColor soft(ink.red(), ink.green(), ink.blue(), 70);

    switch (icon) {
    case Icon::None:
        break;
    case Icon::Search:
        p.setPen(Stroke(ink, 1.8));
        p.drawEllipse(QPointF(6.6, 6.6), 4.4, 4.4);
        p.setPen(Stroke(ink, 2.6));
        p.drawLine(QPointF(10.0, 10.0), QPointF(14.2, 14.2));
        break;
    case Icon::Refresh:
        p.setPen(Stroke(ink, 1.8));
        // Angles are in sixteenths of a degree. The arc starts at 60 degrees and runs 280 degrees
        // counterclockwise, leaving an 80-degree gap at the upper right. The arc's start sits near
        // (10.75, 3.24), where the arrowhead triangle is placed.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        Triangle(p, QPointF(9.2, 0.6), QPointF(13.6, 3.4), QPointF(9.0, 6.4));
        break;
    case Icon::Export:
        p.setPen(Stroke(kGreen, 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 1.5, 10, 13), 1, 1);
        p.setPen(Stroke(Mix(kGreen, Qt::white, 0.3), 0.8));
        for (double y : {5.0, 8.0, 11.0})
            p.drawLine(QPointF(3.2, y), QPointF(10, y));
        p.drawLine(QPointF(6.5, 3.4), QPointF(6.5, 13));
        Arrow(p, QPointF(8.5, 8.5), QPointF(15, 8.5), kGreen, 1.6);
        break;
    case Icon::Setting:
        Gear(p, ink);
        break;
    case Icon::First:
    case Icon::Prev:
    case Icon::Next:
    case Icon::Last: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Only the left-pointing shapes are designed. For Next and Last, translate(16) then
        // scale(-1) maps x to 16 - x, so the bar at x 3.6 to 5.4 lands at 10.6 to 12.4.
        const bool left = icon == Icon::First || icon == Icon::Prev;
        const bool bar = icon == Icon::First || icon == Icon::Last;
        p.save();
        if (!left) {
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        if (bar) {
            p.drawRoundedRect(QRectF(3.6, 4, 1.8, 8), 0.5, 0.5);
            Triangle(p, QPointF(6.4, 8), QPointF(11.8, 4), QPointF(11.8, 12));
        } else {
            Triangle(p, QPointF(4.6, 8), QPointF(10.8, 3.8), QPointF(10.8, 12.2));
        }
        p.restore();
        break;
    }
    case Icon::SkinBlue:
    case Icon::SkinYellow: {
        // The swatches show the scheme's colour whatever the ink, so both scheme pictures can sit
        // side by side on one band.
        const QColor c = icon == Icon::SkinBlue ? QColor(44, 127, 208) : QColor(232, 150, 30);
        QLinearGradient g(0, 0, 0, 16);
        g.setColorAt(0, Mix(c, Qt::white, 0.35));
        g.setColorAt(1, c.darker(115));
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.2, 1.2, 13.6, 13.6), 3, 3);
        break;
    }
    case Icon::Help:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        // The text box is the whole grid, so the mark is centred in the 7-unit disc. White is
        // fixed because the disc behind it is in ink.
        Glyph(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), Qt::white, 11);
        break;
    case Icon::Power:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(222, 86, 62));
        // An exact colour comparison: only pure white ink skips the red disc. The arc and stem
        // below are still stroked in white, so on a white-ink button only the symbol shows.
        if (ink == Qt::white) {
            // on a coloured button: the glyph alone, in the button's ink
            p.setBrush(Qt::NoBrush);
        } else {
            p.drawEllipse(QPointF(8, 8), 7, 7);
        }
        p.setPen(Stroke(Qt::white, 1.6));
        // The arc starts at 120 degrees and sweeps 300, leaving a 60-degree gap centred on the
        // top. The stem from y 2.8 to 7.6 runs down through that gap.
        p.drawArc(QRectF(4, 4.2, 8, 8), 120 * 16, 300 * 16);
        p.drawLine(QPointF(8, 2.8), QPointF(8, 7.6));
        break;
    case Icon::Keyboard:
        p.setPen(Stroke(ink, 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.8, 3.5, 14.4, 9), 1.6, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Two rows of five keys, 2.4 units apart across and 2.2 down. The first key sits at (2.4,
        // 5.2) and the last at (12.0, 7.4), and the wide bar below them is the space key.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 5; ++col)
                p.drawRect(QRectF(2.4 + col * 2.4, 5.2 + row * 2.2, 1.4, 1.3));
        p.drawRect(QRectF(4.6, 9.8, 6.8, 1.3));
        break;
    case Icon::Login:
        p.setPen(Stroke(ink, 1.6));
        p.drawPolyline(QPolygonF({QPointF(8.5, 2), QPointF(14, 2), QPointF(14, 14), QPointF(8.5, 14)}));
        Arrow(p, QPointF(1.5, 8), QPointF(10.5, 8), ink, 1.8);
        break;
    case Icon::Check:
    case Icon::Cross:
        p.setPen(Qt::NoPen);
        {
            // Check and cross differ only in this colour and their white mark, and the gradient
            // runs from a lightened top to a slightly darkened bottom.
            const QColor c = icon == Icon::Check ? kGreen : kRed;
            QLinearGradient g(0, 0, 0, 16);
            g.setColorAt(0, Mix(c, Qt::white, 0.3));
            g.setColorAt(1, c.darker(110));
            p.setBrush(g);
        }
        p.drawEllipse(QPointF(8, 8), 7.4, 7.4);
        p.setPen(Stroke(Qt::white, 1.9));
        if (icon == Icon::Check) {
            p.drawPolyline(QPolygonF({QPointF(4.4, 8.4), QPointF(7, 11), QPointF(11.8, 5.4)}));
        } else {
            p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
            p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
        }
        break;
    case Icon::Warn: {
        QLinearGradient g(0, 0, 0, 16);
        g.setColorAt(0, QColor(255, 206, 84));
        g.setColorAt(1, kAmber.darker(108));
        p.setPen(QPen(kAmber.darker(115), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        Triangle(p, QPointF(8, 1), QPointF(15.2, 14.4), QPointF(0.8, 14.4));
        p.setPen(Stroke(QColor(90, 56, 0), 1.7));
        p.drawLine(QPointF(8, 5.6), QPointF(8, 10));
        // With the round-cap pen 1.7 units wide, a single point draws as a dot below the bar.
        p.drawPoint(QPointF(8, 12.4));
        break;
    }
    case Icon::Gold:
        p.setPen(Stroke(Qt::white, 0.8));
        p.setBrush(Gold(4, 14));
        {
            QPainterPath ingot;
            ingot.moveTo(1.5, 14);
            ingot.lineTo(14.5, 14);
            ingot.lineTo(12.4, 8.2);
            ingot.lineTo(3.6, 8.2);
            ingot.closeSubpath();
            p.drawPath(ingot);
            QPainterPath top;
            top.moveTo(4.6, 7.6);
            top.lineTo(11.4, 7.6);
            top.lineTo(10, 3);
            top.lineTo(6, 3);
            top.closeSubpath();
            p.drawPath(top);
        }
        break;
    case Icon::Fund:
        p.setPen(Qt::NoPen);
        p.setBrush(soft);
        p.drawRect(QRectF(2, 9, 3, 5));
        p.drawRect(QRectF(6.5, 6.5, 3, 7.5));
        p.drawRect(QRectF(11, 4, 3, 10));
        p.setPen(Stroke(ink, 1.5));
        p.drawPolyline(QPolygonF({QPointF(1.5, 9), QPointF(6, 6), QPointF(9, 7.5), QPointF(14.5, 2)}));
        p.drawLine(QPointF(1, 14.6), QPointF(15, 14.6));
        break;
    case Icon::Wealth:
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(soft);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(2, 10.5 - i * 3, 9, 4));
        p.setBrush(Gold(5, 15));
        p.setPen(Stroke(ink, 1.0));
        p.drawEllipse(QPointF(12, 11), 3.2, 3.2);
        break;
    case Icon::Custody:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        Triangle(p, QPointF(8, 1.4), QPointF(15, 5.6), QPointF(1, 5.6));
        for (double x : {2.6, 6.6, 10.6})
            p.drawRect(QRectF(x, 6.8, 2.6, 5.6));
        p.drawRect(QRectF(1, 13, 14, 1.8));
        break;
    case Icon::Manage:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 4.8), 3.2, 3.2);
        {
            QPainterPath body;
            body.moveTo(1.6, 15);
            body.cubicTo(1.6, 9.2, 14.4, 9.2, 14.4, 15);
            body.closeSubpath();
            p.drawPath(body);
        }
        break;
    case Icon::Order:
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(soft);
        p.drawRoundedRect(QRectF(2, 1.5, 9.5, 13), 1, 1);
        p.setPen(Stroke(ink, 1.0));
        for (double y : {5.0, 7.6, 10.2})
            p.drawLine(QPointF(4, y), QPointF(9.4, y));
        p.setPen(Stroke(ink, 1.8));
        p.drawLine(QPointF(14.4, 6), QPointF(9.6, 13.4));
        break;
    case Icon::Transfer:
        Arrow(p, QPointF(2, 5), QPointF(14, 5), ink, 1.6);
        Arrow(p, QPointF(14, 11), QPointF(2, 11), ink, 1.6);
        break;
    case Icon::Risk:
        p.setPen(Stroke(soft, 2.6));
        // Both arcs start at 0 degrees (three o'clock): the soft one spans the whole upper half
        // and the red one its first 50 degrees, like a gauge with its needle drawn from the centre
        // (8, 9.5).
        p.drawArc(QRectF(1.5, 3, 13, 13), 0, 180 * 16);
        p.setPen(Stroke(QColor(222, 86, 62), 2.6));
        p.drawArc(QRectF(1.5, 3, 13, 13), 0, 50 * 16);
        p.setPen(Stroke(ink, 1.6));
        p.drawLine(QPointF(8, 9.5), QPointF(11.6, 5.4));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 9.5), 1.5, 1.5);
        break;
    case Icon::Buy:
        p.setPen(Stroke(ink, 1.4));
        p.setBrush(soft);
        p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
        p.setPen(Stroke(ink, 1.8));
        p.drawLine(QPointF(8, 4.6), QPointF(8, 11.4));
        p.drawLine(QPointF(4.6, 8), QPointF(11.4, 8));
        break;
    case Icon::Redeem:
        p.setPen(Stroke(ink, 1.4));
        p.setBrush(soft);
        p.drawRoundedRect(QRectF(1.5, 5, 9, 9.5), 1.2, 1.2);
        Arrow(p, QPointF(6, 9.5), QPointF(14.6, 2.4), ink, 1.6);
        break;
    case Icon::Holdings:
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(soft);
        p.drawEllipse(QPointF(7.4, 8.6), 6, 6);
        p.setBrush(ink);
        // The pie's square is centred at (9.4, 7.2), up and to the right of the circle's centre
        // (7.4, 8.6), so the 100-degree wedge stands out from the disc.
        p.drawPie(QRectF(3.4, 1.2, 12, 12), 0, 100 * 16);
        break;
    case Icon::BankToSec:
    case Icon::SecToBank: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        Triangle(p, QPointF(4.5, 1.5), QPointF(8.5, 4.2), QPointF(0.5, 4.2));
        p.drawRect(QRectF(1.2, 5, 1.6, 4));
        p.drawRect(QRectF(3.7, 5, 1.6, 4));
        p.drawRect(QRectF(6.2, 5, 1.6, 4));
        p.drawRect(QRectF(0.6, 9.6, 7.8, 1.4));
        // The bank and the chart are the same for both directions; only the arrow's direction
        // along y 13.6 tells the two apart.
        if (icon == Icon::BankToSec)
            Arrow(p, QPointF(6, 13.6), QPointF(15, 13.6), ink, 1.5);
        else
            Arrow(p, QPointF(15, 13.6), QPointF(6, 13.6), ink, 1.5);
        p.setPen(Stroke(ink, 1.3));
        p.drawPolyline(QPolygonF({QPointF(10, 9.5), QPointF(12, 6.4), QPointF(13.4, 7.6), QPointF(15.2, 3.6)}));
        break;
    }
    case Icon::Balance:
        p.setPen(Stroke(ink, 1.3));
        p.setBrush(soft);
        p.drawRoundedRect(QRectF(1.2, 3.6, 13.6, 10.4), 1.8, 1.8);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(9, 6.8, 6, 4), 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(11.2, 8.8), 0.9, 0.9);
        break;
    case Icon::Password:
        p.setPen(Stroke(ink, 1.6));
        p.drawArc(QRectF(4.2, 1.4, 7.6, 9), 0, 180 * 16);
        p.drawLine(QPointF(4.2, 5.9), QPointF(4.2, 7.4));
        p.drawLine(QPointF(11.8, 5.9), QPointF(11.8, 7.4));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(2.4, 7.2, 11.2, 7.8), 1.4, 1.4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 10.4), 1.3, 1.3);
        p.drawRect(QRectF(7.5, 10.8, 1, 2.4));
        break;
    case Icon::Assessment:
        p.setPen(Stroke(ink, 1.3));
        p.setBrush(soft);
        p.drawRoundedRect(QRectF(2.2, 2.4, 11.6, 12.6), 1.4, 1.4);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(5.4, 1, 5.2, 2.8), 0.8, 0.8);
        p.setPen(Stroke(ink, 1.7));
        p.drawPolyline(QPolygonF({QPointF(4.8, 9), QPointF(7.2, 11.4), QPointF(11.4, 6.4)}));
        break;
    case Icon::ArrowLeft:
    case Icon::ArrowRight:
        p.setPen(Stroke(ink, 2.2));
        // Both chevrons have a 5-unit point with their tips at y 8, mirror images about x 8.
        if (icon == Icon::ArrowLeft)
            p.drawPolyline(QPolygonF({QPointF(10, 3), QPointF(5, 8), QPointF(10, 13)}));
        else
            p.drawPolyline(QPolygonF({QPointF(6, 3), QPointF(11, 8), QPointF(6, 13)}));
        break;
    case Icon::Info:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 8), 7.4, 7.4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
        p.drawRoundedRect(QRectF(7, 6.8, 2, 6), 0.6, 0.6);
        break;
    case Icon::TreeItem:
        // Both colours are derived from ink, so the tree images follow whatever colour the caller
        // passes.
        p.setPen(Stroke(Mix(ink, Qt::white, 0.35), 1.0));
        p.setBrush(Mix(ink, Qt::white, 0.88));
        p.drawEllipse(QPointF(8, 8), 5.6, 5.6);
        p.setPen(Stroke(ink, 1.5));
        p.drawPolyline(QPolygonF({QPointF(7, 5.4), QPointF(9.6, 8), QPointF(7, 10.6)}));
        break;
    case Icon::TreeSelected: {
        QLinearGradient g(0, 2, 0, 14);
        g.setColorAt(0, Mix(ink, Qt::white, 0.25));
        g.setColorAt(1, ink.darker(110));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(8, 8), 6.4, 6.4);
        p.setPen(Stroke(Qt::white, 1.6));
        p.drawPolyline(QPolygonF({QPointF(7, 5.2), QPointF(9.8, 8), QPointF(7, 10.8)}));
        break;
    }
    case Icon::Emblem:
        // The emblem keeps its fixed gold colours and does not use ink.
        Emblem(p);
        break;
    }
    // Undoes everything set since the save at the top, including the scale and the antialiasing
    // hints.
    p.restore();
}

}  // namespace skingen
