// Drawing through CDC, checked on the pixels of memory bitmaps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <vector>

#include "CDC.h"
#include "CPicture.h"
#include "TestServices.h"

namespace {

// Colours built with the RGB macro. Tests compare GetPixel results with these values exactly, so
// any colour conversion in the drawing layer must return these pure values unchanged.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A memory DC on a white bitmap.
struct Canvas {
    // The DC that tests draw into. The constructor selects bmp into it, so every drawing call
    // lands on bmp.
    CDC dc;
    CBitmap bmp;
    // The bitmap that was selected before bmp, as returned by SelectObject. It is kept but never
    // selected back.
    CBitmap* old = nullptr;
    // The order matters. The DC must exist before the bitmap can be made compatible with it, and
    // the bitmap must be selected before FillSolidRect so that the fill paints it with bg.
    Canvas(int w, int h, COLORREF bg = kWhite)
    {
        dc.CreateCompatibleDC(nullptr);
        bmp.CreateCompatibleBitmap(&dc, w, h);
        old = dc.SelectObject(&bmp);
        dc.FillSolidRect(0, 0, w, h, bg);
    }
    // Reads through the DC, so it sees whatever bitmap is selected.
    COLORREF at(int x, int y) const { return dc.GetPixel(x, y); }
    /// Bounding box of the pixels that differ from bg (empty when none).
    CRect ink(COLORREF bg = kWhite) const
    {
        // The box starts inverted (left and top at INT_MAX, right and bottom at INT_MIN) so the
        // first differing pixel sets all four edges. Right and bottom are exclusive, so a single
        // differing pixel at (3,7) gives CRect(3,7,4,8).
        CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        // Used only for the width and height to scan; each pixel is read back through at().
        const QImage& img = bmp.image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (at(x, y) != bg) {
                    box.left = std::min<int>(box.left, x);
                    box.top = std::min<int>(box.top, y);
                    box.right = std::max<int>(box.right, x + 1);
                    box.bottom = std::max<int>(box.bottom, y + 1);
                }
        // When no pixel differed, left is still INT_MAX and an empty CRect is returned instead of
        // the inverted box, so callers can test it with IsRectEmpty.
        return box.left == INT_MAX ? CRect() : box;
    }
};

// One parameter of DrawTextAlign: the DT_ alignment flags, and a name that becomes the test name's
// suffix.
struct AlignCase {
    unsigned format;
    const char* name;
};

class DrawTextAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(DrawTextAlign, PlacesSingleLineInRectangle)
{
    // "MMMM" is drawn in a 160x50 rectangle at (20,5). The margins lm, rm, tm and bm measure the
    // gap between the inked box and the rectangle on each side.
    Canvas c(200, 60);
    CFont font;
    font.CreatePointFont(120, "宋体");
    c.dc.SelectObject(&font);
    // Transparent mode makes only glyph pixels differ from white; an opaque background fill would
    // enlarge the ink box.
    c.dc.SetBkMode(TRANSPARENT);
    CRect r(20, 5, 180, 55);
    // DT_SINGLELINE is added to every case because vertical alignment applies only to single
    // lines, as the multi-line test below shows.
    const unsigned fmt = GetParam().format | DT_SINGLELINE;
    c.dc.DrawText("MMMM", &r, fmt);
    const CRect ink = c.ink();
    ASSERT_FALSE(ink.IsRectEmpty());
    const int lm = ink.left - r.left, rm = r.right - ink.right;
    const int tm = ink.top - r.top, bm = r.bottom - ink.bottom;
    // Centred text must have equal left and right margins within 3 pixels. Right-aligned text must
    // end within 3 pixels of r.right, and left-aligned text must start within 3 pixels of r.left.
    // The tolerance allows for glyph side bearings.
    if (fmt & DT_CENTER)
        EXPECT_LE(std::abs(lm - rm), 3) << lm << " " << rm;
    else if (fmt & DT_RIGHT)
        EXPECT_LE(rm, 3);
    else
        EXPECT_LE(lm, 3);
    // Vertically centred text must have top and bottom gaps within 4 pixels of each other.
    // Otherwise only which side is nearer is checked, because the glyph ink is shorter than the
    // line.
    if (fmt & DT_VCENTER)
        EXPECT_LE(std::abs(tm - bm), 4) << tm << " " << bm;
    else if (fmt & DT_BOTTOM)
        EXPECT_LT(bm, tm);
    else
        EXPECT_LT(tm, bm);
}

// The lambda turns each case's name into the test name's suffix, for example right_middle. Cases
// with DT_LEFT exercise the else branches.
INSTANTIATE_TEST_SUITE_P(Formats, DrawTextAlign,
                         ::testing::Values(AlignCase{DT_LEFT, "left"}, AlignCase{DT_CENTER, "centre"},
                                           AlignCase{DT_RIGHT, "right"},
                                           AlignCase{DT_CENTER | DT_VCENTER, "middle"},
                                           AlignCase{DT_RIGHT | DT_VCENTER, "right_middle"},
                                           AlignCase{DT_LEFT | DT_BOTTOM, "bottom"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawText, LineBreaksOnlyWithoutSingleLine)
{
    // The same text goes into two canvases so each ink box is measured alone. DrawText returns the
    // height of what it drew.
    Canvas multi(200, 80), single(200, 80);
    CRect r(0, 0, 200, 80);
    multi.dc.SetBkMode(TRANSPARENT);
    single.dc.SetBkMode(TRANSPARENT);
    const int h2 = multi.dc.DrawText("AB\nCD", &r, DT_LEFT);
    const int h1 = single.dc.DrawText("AB\nCD", &r, DT_LEFT | DT_SINGLELINE);
    // Two lines must be exactly twice the height of one line; with DT_SINGLELINE the '\n' does not
    // break.
    EXPECT_EQ(h2, 2 * h1);
    // Ink taller than one line proves a second line was drawn. Ink no taller than h1 proves the
    // single-line draw stayed on one line.
    EXPECT_GT(multi.ink().Height(), h1);
    EXPECT_LT(single.ink().Height(), h1 + 1);
    // Vertical centring applies to single lines only: a multi-line text stays at the top.
    Canvas top(200, 80);
    top.dc.SetBkMode(TRANSPARENT);
    // Without DT_SINGLELINE, DT_VCENTER must not shift the text, so its ink top equals that of the
    // top-aligned multi-line draw.
    top.dc.DrawText("AB\nCD", &r, DT_VCENTER);
    EXPECT_EQ(top.ink().top, multi.ink().top);
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing)
{
    Canvas c(200, 60);
    // A 1x1 rectangle, too small on purpose. DT_CALCRECT must grow it to fit the text rather than
    // clip it.
    CRect r(10, 10, 11, 11);
    // The text has two lines. The width must become that of the longer line, "World!!", and the
    // height twice one line's height; no pixel may change.
    const int h = c.dc.DrawText("Hello\nWorld!!", &r, DT_CALCRECT);
    EXPECT_TRUE(c.ink().IsRectEmpty());
    EXPECT_EQ(r.Height(), h);
    EXPECT_EQ(r.Width(), c.dc.GetTextExtent("World!!").cx);
    EXPECT_EQ(h, 2 * c.dc.GetTextExtent("W").cy);
}

TEST(DrawText, EndEllipsisAndClipStayInside)
{
    Canvas c(200, 30);
    c.dc.SetBkMode(TRANSPARENT);
    CRect r(10, 0, 60, 30);
    CRect calc = r;
    // Measured with DT_CALCRECT and an end ellipsis, the result must be no wider than the 50-pixel
    // r, because the ellipsis shortens the text instead of extending it.
    c.dc.DrawText("a long long text that does not fit", &calc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(calc.Width(), r.Width());
    // The draw uses no DT_NOCLIP flag, so the overflowing text must be clipped to r on both sides.
    c.dc.DrawText("a long long text that does not fit", &r, DT_SINGLELINE);
    EXPECT_LE(c.ink().right, r.right);
    EXPECT_GE(c.ink().left, r.left);
}

TEST(DrawText, WordBreakWrapsDoubleByteText)
{
    // The rectangle is 60 pixels wide, too narrow for these nine double-byte characters on one
    // line. DT_WORDBREAK must break between them even though the text has no spaces.
    Canvas c(60, 120);
    c.dc.SetBkMode(TRANSPARENT);
    CRect r(0, 0, 60, 120);
    const int lineH = c.dc.GetTextExtent("中").cy;
    const int h = c.dc.DrawText("中文字符串测试内容", &r, DT_WORDBREAK);
    // At least two lines tall, and nothing may be drawn past the right edge at 60.
    EXPECT_GE(h, 2 * lineH);
    EXPECT_LE(c.ink().right, 60);
}

TEST(DrawText, OpaqueModeFillsBehindText)
{
    // No SetBkMode call, so the default opaque mode fills behind the text with the background
    // colour blue.
    Canvas c(100, 30);
    c.dc.SetBkColor(kBlue);
    c.dc.SetTextColor(kRed);
    CRect r(0, 0, 100, 30);
    c.dc.DrawText("ab", &r, DT_LEFT | DT_SINGLELINE);
    // (1,1) lies inside the text cell above the glyphs, so blue there shows the opaque fill.
    // (90,1) lies beyond the width of "ab", so the fill covers the text's extent only, not the
    // whole rectangle.
    EXPECT_EQ(c.at(1, 1), kBlue);
    EXPECT_EQ(c.at(90, 1), kWhite);  // only the text's own extent
    Canvas t(100, 30);
    t.dc.SetBkColor(kBlue);
    // The same draw in transparent mode must leave the point white.
    t.dc.SetBkMode(TRANSPARENT);
    t.dc.DrawText("ab", &r, DT_LEFT | DT_SINGLELINE);
    EXPECT_EQ(t.at(1, 1), kWhite);
}

TEST(TextOut, AlignmentPlacesTextAroundReferencePoint)
{
    struct Case {
        unsigned align;
        int x;
    } cases[] = {{TA_LEFT, 20}, {TA_RIGHT, 180}, {TA_CENTER, 100}};
    for (const Case& k : cases) {
        Canvas c(200, 40);
        c.dc.SetBkMode(TRANSPARENT);
        c.dc.SetTextAlign(k.align | TA_TOP);
        c.dc.TextOut(k.x, 5, "WWW");
        const CRect ink = c.ink();
        // The extent of "WWW", measured on the same DC and font, bounds the ink width, allowing
        // one pixel more.
        const int w = c.dc.GetTextExtent("WWW").cx;
        if (k.align == TA_LEFT)
            EXPECT_NEAR(ink.left, k.x, 2);
        else if (k.align == TA_RIGHT)
            EXPECT_NEAR(ink.right, k.x, 2);
        else
            EXPECT_NEAR(ink.CenterPoint().x, k.x, 2);
        EXPECT_LE(ink.Width(), w + 1);
        // With TA_TOP, the reference y of 5 is the top of the text cell, so no ink may lie above
        // it.
        EXPECT_GE(ink.top, 5);
    }
    Canvas b(200, 40);
    b.dc.SetBkMode(TRANSPARENT);
    // With TA_BASELINE, y 30 is the baseline. "HH" has no descender, so the exclusive ink bottom
    // must lie between 28 and 31.
    b.dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    b.dc.TextOut(10, 30, "HH");
    EXPECT_LE(b.ink().bottom, 31);
    EXPECT_GE(b.ink().bottom, 28);
}

TEST(Shapes, FillsFramesAndLinesFollowGdiPixelRules)
{
    Canvas c(40, 40);
    CBrush red(kRed);
    CRect r(5, 5, 15, 15);
    // FillRect covers left and top but not right and bottom: (5,5) through (14,14) turn red and
    // (15,15) stays untouched.
    c.dc.FillRect(&r, &red);
    EXPECT_EQ(c.at(5, 5), kRed);
    EXPECT_EQ(c.at(14, 14), kRed);
    EXPECT_EQ(c.at(15, 15), kWhite);  // right and bottom are outside

    CBrush blue(kBlue);
    CRect f(20, 20, 30, 30);
    // FrameRect draws a one-pixel border just inside f. Columns 20 and 29 and row 29 turn blue;
    // the centre and column 30 do not.
    c.dc.FrameRect(&f, &blue);
    EXPECT_EQ(c.at(20, 25), kBlue);
    EXPECT_EQ(c.at(29, 25), kBlue);
    EXPECT_EQ(c.at(25, 29), kBlue);
    EXPECT_EQ(c.at(25, 25), kWhite);
    EXPECT_EQ(c.at(30, 25), kWhite);

    CPen green(PS_SOLID, 1, kGreen);
    c.dc.SelectObject(&green);
    // LineTo draws from the current position up to, but not including, the end point, then moves
    // the current position to that end point.
    c.dc.MoveTo(0, 35);
    c.dc.LineTo(10, 35);
    EXPECT_EQ(c.at(0, 35), kGreen);
    EXPECT_EQ(c.at(9, 35), kGreen);
    EXPECT_EQ(c.at(10, 35), kWhite);  // the end point is not drawn
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(10, 35));
}

TEST(Shapes, RectangleAndEllipseUsePenAndBrush)
{
    Canvas c(60, 30);
    CPen pen(PS_SOLID, 1, kBlack);
    CBrush fill(kRed);
    c.dc.SelectObject(&pen);
    c.dc.SelectObject(&fill);
    // Rectangle outlines with the selected pen and fills with the selected brush. Its bounds also
    // exclude right and bottom, so (19,19) is border and (20,20) is outside.
    c.dc.Rectangle(0, 0, 20, 20);
    EXPECT_EQ(c.at(0, 0), kBlack);
    EXPECT_EQ(c.at(19, 19), kBlack);
    EXPECT_EQ(c.at(20, 20), kWhite);
    EXPECT_EQ(c.at(10, 10), kRed);

    CBrush hollow;
    hollow.CreateStockObject(HOLLOW_BRUSH);
    c.dc.SelectObject(&hollow);
    // The ellipse's box spans 30..50 by 0..20. Its top point (40,0) lies on the outline, drawn
    // black; the corner (30,0) lies outside the curve.
    c.dc.Ellipse(30, 0, 50, 20);
    EXPECT_EQ(c.at(40, 10), kWhite);  // hollow: the inside is untouched
    EXPECT_EQ(c.at(30, 0), kWhite);   // the corners lie outside the ellipse
    EXPECT_EQ(c.at(40, 0), kBlack);

    c.dc.SelectObject(&fill);
    // The same ellipse drawn with the red brush fills its inside.
    c.dc.Ellipse(30, 0, 50, 20);
    EXPECT_EQ(c.at(40, 10), kRed);
}

TEST(Brushes, PatternBrushTilesFromOrigin)
{
    CBitmap pattern;
    // A two-pixel pattern: red at x 0, blue at x 1.
    QImage checker(2, 1, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(255, 0, 0));
    checker.setPixel(1, 0, qRgb(0, 0, 255));
    pattern.SetImage(checker);
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&pattern));
    // The bitmap is deleted before the brush is used, so the brush must hold its own copy of the
    // image.
    pattern.DeleteObject();  // the brush keeps its own copy
    Canvas c(10, 4);
    // The pattern aligns to the DC origin, not to r's left edge. x 1 takes pattern column 1
    // (blue), x 2 takes column 0 (red), and so on. x 6 lies outside r.
    CRect r(1, 0, 6, 2);
    c.dc.FillRect(&r, &brush);
    EXPECT_EQ(c.at(1, 0), kBlue);
    EXPECT_EQ(c.at(2, 0), kRed);
    EXPECT_EQ(c.at(3, 0), kBlue);
    EXPECT_EQ(c.at(6, 0), kWhite);
}

TEST(Blits, BitBltCopiesAndPatInvertInverts)
{
    Canvas src(10, 10, kBlue);
    // The red source pixel at (2,3) must land at (7,8) in the destination, which is offset by
    // (5,5).
    src.dc.SetPixel(2, 3, kRed);
    Canvas dst(20, 20);
    ASSERT_TRUE(dst.dc.BitBlt(5, 5, 4, 4, &src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.at(5, 5), kBlue);
    EXPECT_EQ(dst.at(7, 8), kRed);
    // The 4x4 copy at (5,5) covers 5..8, so (9,9) stays white.
    EXPECT_EQ(dst.at(9, 9), kWhite);

    // PATINVERT XORs the white brush into the destination, so each channel becomes 255 minus its
    // value: (10,20,30) becomes (245,235,225). Only columns 0 to 4 change.
    Canvas c(10, 10, RGB(10, 20, 30));
    CBrush white(kWhite);
    c.dc.SelectObject(&white);
    ASSERT_TRUE(c.dc.PatBlt(0, 0, 5, 10, PATINVERT));
    EXPECT_EQ(c.at(0, 0), RGB(245, 235, 225));
    EXPECT_EQ(c.at(5, 0), RGB(10, 20, 30));
    // A pattern-only raster operation needs no source DC. Applying the same XOR a second time
    // restores the colour.
    ASSERT_TRUE(c.dc.BitBlt(0, 0, 5, 10, nullptr, 0, 0, PATINVERT));
    EXPECT_EQ(c.at(0, 0), RGB(10, 20, 30));  // inverting twice restores

    // A memory DC with no bitmap selected; BitBlt from it must fail.
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(dst.dc.BitBlt(0, 0, 4, 4, &empty, 0, 0, SRCCOPY));
}

// A source rectangle that reaches beyond the source bitmap copies what the
// bitmap holds and leaves the rest of the destination as it was (a scrolled
// view copying a client-sized rectangle of a smaller page).
TEST(Blits, BeyondTheSourceTheDestinationKeepsWhatItHas)
{
    // A blue 10x10 source with one red corner pixel. The destinations are green, so the ink box
    // measured against green shows where source pixels landed.
    Canvas src(10, 10, kBlue);
    src.dc.SetPixel(9, 9, kRed);
    struct Case {
        const char* what;
        int x, y, w, h, xSrc, ySrc, wSrc, hSrc;
        // The expected ink box against green for the case.
        CRect blue;   // where the source lands; the rest stays green
    };
    // Traced cases. "Scrolled down by 4" copies source rows 4..9 to rows 0..5. "Starting left of
    // and above it" maps source (-3,-2) to (2,2), so source (0,0) lands at (5,4). The stretched
    // cases double 8 source pixels to 16; from 6 only pixels 6..9 exist, which cover 0..8.
    // Starting at x 12 reads nothing.
    const Case cases[] = {
        {"past the right and bottom", 0, 0, 16, 16, 0, 0, 16, 16, CRect(0, 0, 10, 10)},
        {"scrolled down by 4", 0, 0, 16, 16, 0, 4, 16, 16, CRect(0, 0, 10, 6)},
        {"starting left of and above it", 2, 2, 12, 12, -3, -2, 12, 12, CRect(5, 4, 14, 14)},
        {"stretched twice", 0, 0, 16, 16, 2, 2, 8, 8, CRect(0, 0, 16, 16)},
        {"stretched twice past the edge", 0, 0, 16, 16, 6, 6, 8, 8, CRect(0, 0, 8, 8)},
        {"wholly outside", 0, 0, 16, 16, 12, 0, 4, 4, CRect()},
    };
    for (const Case& c : cases) {
        // Each case runs once through StretchBlt and once through TransparentBlt with white as the
        // key. The source holds no white, so both must give the same result.
        for (int transparent = 0; transparent < 2; ++transparent) {
            Canvas dst(16, 16, kGreen);
            const bool ok = transparent
                                ? dst.dc.TransparentBlt(c.x, c.y, c.w, c.h, &src.dc, c.xSrc, c.ySrc, c.wSrc, c.hSrc, kWhite)
                                : dst.dc.StretchBlt(c.x, c.y, c.w, c.h, &src.dc, c.xSrc, c.ySrc, c.wSrc, c.hSrc, SRCCOPY);
            ASSERT_TRUE(ok) << c.what;
            EXPECT_EQ(dst.ink(kGreen), c.blue) << c.what << (transparent ? " (transparent)" : "");
            // No pixel may turn black: the area beyond the source must keep its green, not be
            // filled with black.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ASSERT_NE(dst.at(x, y), kBlack) << c.what << " at " << x << "," << y;
        }
    }
    // The plain blit of a client-sized rectangle, as a view paints.
    Canvas dst(16, 16, kGreen);
    // A client-sized 16x16 blit from (3,3): only 7x7 source pixels exist, and they land at 0..6.
    // The red corner at (9,9) lands at (6,6).
    ASSERT_TRUE(dst.dc.BitBlt(0, 0, 16, 16, &src.dc, 3, 3, SRCCOPY));
    EXPECT_EQ(dst.ink(kGreen), CRect(0, 0, 7, 7));
    EXPECT_EQ(dst.at(6, 6), kRed);
}

TEST(Blits, TransparentBltKeepsBackgroundUnderKeyColour)
{
    // A red border around a blue 4x4 square. Red is the key colour, so only the blue square is
    // copied and the border area stays green.
    Canvas src(8, 8, kRed);
    CRect inner(2, 2, 6, 6);
    src.dc.FillSolidRect(&inner, kBlue);
    Canvas dst(8, 8, kGreen);
    ASSERT_TRUE(dst.dc.TransparentBlt(0, 0, 8, 8, &src.dc, 0, 0, 8, 8, kRed));
    EXPECT_EQ(dst.at(0, 0), kGreen);
    EXPECT_EQ(dst.at(7, 7), kGreen);
    EXPECT_EQ(dst.at(3, 3), kBlue);
}

TEST(Bitmaps, DeletingSelectedBitmapLeavesDcHarmless)
{
    // Kept on the heap so the DC outlives the bitmap that the inner block destroys.
    auto dc = std::make_unique<CDC>();
    dc->CreateCompatibleDC(nullptr);
    {
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(dc.get(), 10, 10);
        dc->SelectObject(&bmp);
        dc->FillSolidRect(0, 0, 10, 10, kRed);
        EXPECT_EQ(dc->GetPixel(1, 1), kRed);
    }
    // The selected bitmap died at the end of the block, so the fill must do nothing, and GetPixel
    // then reports CLR_NONE.
    dc->FillSolidRect(0, 0, 10, 10, kBlue);  // no target: nothing happens
    EXPECT_EQ(dc->GetPixel(1, 1), CLR_NONE);
}

TEST(Fonts, PointSizesAndFaceMapping)
{
    CFont f;
    // 100 is in tenths of a point, so this is 10 pt. At 96 dpi that is 10*96/72, about 13.3
    // pixels, stored as -13; a negative height asks for the character height.
    ASSERT_TRUE(f.CreatePointFont(100, "宋体"));
    LOGFONT lf{};
    ASSERT_TRUE(f.GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, -13);  // 10 pt at 96 dpi
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    // The LOGFONT keeps the face name that was asked for, while the Qt font uses the family it
    // maps to.
    EXPECT_EQ(f.qfont().pixelSize(), 13);
    EXPECT_EQ(f.qfont().family(), QStringLiteral("WenQuanYi Micro Hei"));

    CFont fixed;
    fixed.CreatePointFont(120, "FixedSys");
    EXPECT_EQ(fixed.qfont().family(), QStringLiteral("WenQuanYi Micro Hei Mono"));

    // The Latin face asked by name is the installed face itself, not a look-alike.
    CFont latin;
    // A height of -20 asks for a 20-pixel character height, and FW_BOLD must yield a bold face.
    latin.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Go Mono");
    EXPECT_EQ(QFontInfo(latin.qfont()).family(), QStringLiteral("Go Mono"));
    EXPECT_TRUE(QFontInfo(latin.qfont()).bold());
    LOGFONT asked{};
    ASSERT_TRUE(latin.GetLogFont(&asked));
    EXPECT_STREQ(asked.lfFaceName, "Go Mono");

    LOGFONT bold{};
    // A positive lfHeight is the cell height, so the measured text height must be about 14, within
    // 2 pixels.
    bold.lfHeight = 14;
    bold.lfWeight = FW_BOLD;
    std::strcpy(bold.lfFaceName, "宋体");
    CFont b;
    ASSERT_TRUE(b.CreateFontIndirect(&bold));
    EXPECT_EQ(b.qfont().weight(), QFont::Bold);
    Canvas c(10, 10);
    c.dc.SelectObject(&b);
    EXPECT_NEAR(c.dc.GetTextExtent("中").cy, 14, 2);  // positive height: the cell height
}

TEST(Handles, FromHandleFindsOwnerOrWrapsPainter)
{
    Canvas c(20, 20);
    // FromHandle returns the CDC that owns the handle, and null for a null handle.
    EXPECT_EQ(CDC::FromHandle(c.dc.GetSafeHdc()), &c.dc);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);

    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // An HDC__ whose painter is a QPainter that no CDC owns. FromHandle must wrap it so that
    // drawing reaches img; p.end() finishes painting before the pixel is read.
    HDC__ foreign;
    foreign.painter = &p;
    CDC* dc = CDC::FromHandle(&foreign);
    ASSERT_NE(dc, nullptr);
    dc->FillSolidRect(0, 0, 5, 5, kRed);
    p.end();
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 0, 0));
}

TEST(Pictures, LoadImageAndCPictureReadBmpFiles)
{
    QTemporaryDir dir;
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    const QString file = dir.filePath("Pic.bmp");
    ASSERT_TRUE(img.save(file, "BMP"));
    // The file is saved as "Pic.bmp" but loaded through a backslash path with a different case, so
    // the load must resolve both the separator and the case.
    const QByteArray path = (dir.path() + "\\pic.BMP").toUtf8();  // program form, other case

    // LoadImage returns a bitmap handle, which Attach then gives to bmp.
    auto h = static_cast<HBITMAP>(LoadImage(nullptr, path.constData(), IMAGE_BITMAP, 0, 0,
                                            LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(h, nullptr);
    CBitmap bmp;
    ASSERT_TRUE(bmp.Attach(h));
    BITMAP bm{};
    ASSERT_TRUE(bmp.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 5);
    EXPECT_EQ(LoadImage(nullptr, "missing.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);

    CPicture pic;
    ASSERT_TRUE(pic.Load(path.constData()));
    EXPECT_EQ(pic.GetWidth(), 7);
    EXPECT_EQ(pic.GetHeight(), 5);
    Canvas c(20, 20);
    // The 7x5 picture drawn at (2,2) in its own size covers columns 2..8, so (9,2) stays white.
    // Stretched into the lower 20x10 half, it reaches (19,19).
    EXPECT_TRUE(pic.Draw(&c.dc, 2, 2));
    EXPECT_EQ(c.at(2, 2), kBlue);
    EXPECT_EQ(c.at(9, 2), kWhite);
    EXPECT_TRUE(pic.Draw(&c.dc, CRect(0, 10, 20, 20)));  // stretched
    EXPECT_EQ(c.at(19, 19), kBlue);

    CPicture missing;
    // LoadQuiet fails on a missing file, and a picture that never loaded makes Draw return false.
    EXPECT_FALSE(missing.LoadQuiet("no/such.bmp"));
    EXPECT_FALSE(missing.Draw(&c.dc, 0, 0));
}

TEST(Pictures, AKeptPictureIsReadAgainWhenItsFileChanges)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("band.bmp");
    const QByteArray path = file.toUtf8();
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(small.save(file, "BMP"));

    CBitmap first;
    // Drawing into this loaded bitmap must not change what a later Load of the same path gives;
    // the next CPicture must still draw red.
    ASSERT_TRUE(first.LoadFromFile(path.constData()));
    // Drawing into one loaded copy leaves the kept picture as it was.
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        CBitmap* old = dc.SelectObject(&first);
        dc.FillSolidRect(0, 0, 4, 3, RGB(0, 255, 0));
        // Selects the previous bitmap back before dc goes away, so first is not left selected.
        dc.SelectObject(old);
    }
    CPicture again;
    ASSERT_TRUE(again.Load(path.constData()));
    Canvas c(10, 10);
    ASSERT_TRUE(again.Draw(&c.dc, 0, 0));
    EXPECT_EQ(c.at(1, 1), kRed);

    QImage large(9, 6, QImage::Format_RGB32);
    large.fill(qRgb(0, 0, 255));
    // The new file has another size so the change is visible. LoadFromFile must now report 9x6,
    // not the earlier 4x3.
    ASSERT_TRUE(large.save(file, "BMP"));   // another size: the file changed
    CBitmap changed;
    ASSERT_TRUE(changed.LoadFromFile(path.constData()));
    BITMAP bm{};
    ASSERT_TRUE(changed.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 9);
    EXPECT_EQ(bm.bmHeight, 6);

    // Once the file is removed, LoadFromFile must fail instead of returning an earlier copy.
    ASSERT_TRUE(QFile::remove(file));
    CBitmap gone;
    EXPECT_FALSE(gone.LoadFromFile(path.constData()));
}

TEST(Pictures, MissingFileIsReportedInMessageBox)
{
    // CTestServices records message boxes instead of showing them, and the scope installs it for
    // this test only.
    mfc::CTestServices services;
    mfc::CScopedServices scope(services);
    CPicture pic;
    // Load reports failure both through its return value and through exactly one message box, and
    // the width stays 0.
    EXPECT_FALSE(pic.Load("Skin\\no_such_band.bmp"));
    ASSERT_EQ(services.MessageBoxes().size(), 1u);
    EXPECT_EQ(services.MessageBoxes()[0].caption, "CPicture Error");
    EXPECT_FALSE(services.MessageBoxes()[0].text.empty());
    EXPECT_EQ(pic.GetWidth(), 0);
    EXPECT_FALSE(pic.LoadQuiet("Skin\\no_such_band.bmp"));
    EXPECT_EQ(services.MessageBoxes().size(), 1u);  // the quiet load says nothing
}

// The message names the file as well as the system's text for its error.
TEST(Pictures, UnreadableFileIsNamedWithTheReason)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.bmp");
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content starts with the BMP signature but holds no valid image.
    f.write("BM this is no picture");
    f.close();
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString locked = dir.filePath("locked.bmp");
    ASSERT_TRUE(red.save(locked, "BMP"));
    // Only the owner's write permission remains, so reading fails. A process running as root can
    // still read it, which is why that case is skipped below.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));

    struct Case {
        QString file;
        const char* reason;
    };
    // The expected text is a fixed prefix, the file path, a newline and the system's text for the
    // error.
    for (const Case& c : {Case{dir.filePath("missing.bmp"), "No such file or directory"},
                          Case{garbage, "Invalid argument"}, Case{locked, "Permission denied"}}) {
        if (c.file == locked && ::geteuid() == 0)
            continue;   // the superuser reads any file
        // Fresh services for each case, so each case sees exactly one box.
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        CPicture pic;
        EXPECT_FALSE(pic.Load(c.file.toUtf8().constData()));
        ASSERT_EQ(services.MessageBoxes().size(), 1u);
        EXPECT_EQ(services.MessageBoxes()[0].caption, "CPicture Error");
        EXPECT_EQ(services.MessageBoxes()[0].text, "图片无法读取：" + c.file.toStdString() + "\n" + c.reason);
    }
}


// A band keeps the picture's edges as drawn and grows or shrinks in the
// middle, across and down; a band drawn again at another size is laid out
// anew.
TEST(Pictures, DrawBandKeepsTheEdgesAndRepeatsTheMiddle)
{
    // Columns red, black, green, blue; the bottom row white.
    QTemporaryDir dir;
    // A 4x4 picture: rows 0 to 2 hold the columns red, black, green and blue, and row 3 is white.
    QImage img(4, 4, QImage::Format_RGB32);
    const QRgb columns[4] = {qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, y, y == 3 ? qRgb(255, 255, 255) : columns[x]);
    const QString file = dir.filePath("band.bmp");
    ASSERT_TRUE(img.save(file, "BMP"));
    CPicture pic;
    ASSERT_TRUE(pic.Load(file.toUtf8().constData()));

    struct Case {
        int w, h;
        std::vector<COLORREF> row0;   // the band's top row, left to right
    };
    // At 12 wide, red and black stay first, blue stays last, and green fills the nine middle
    // columns. At 4 wide the row is the picture's own; at 2 wide only red and blue remain. The
    // last case repeats the first after the smaller draws, so each draw must be laid out anew.
    const Case cases[] = {
        {12, 9, {kRed, kBlack, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kBlue}},
        {4, 4, {kRed, kBlack, kGreen, kBlue}},
        {2, 2, {kRed, kBlue}},
        {12, 9, {kRed, kBlack, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kBlue}},
    };
    for (const Case& k : cases) {
        // The background RGB(1,2,3) matches no colour in the picture, so the ink box is exactly
        // the area drawn.
        Canvas c(20, 20, RGB(1, 2, 3));
        ASSERT_TRUE(pic.DrawBand(&c.dc, CRect(3, 4, 3 + k.w, 4 + k.h)));
        EXPECT_EQ(c.ink(RGB(1, 2, 3)), CRect(3, 4, 3 + k.w, 4 + k.h)) << k.w;
        for (int x = 0; x < k.w; ++x) {
            EXPECT_EQ(c.at(3 + x, 4), k.row0[x]) << k.w << " x " << x;
            // The white bottom row stays the last row at every size.
            EXPECT_EQ(c.at(3 + x, 4 + k.h - 1), kWhite) << k.w << " x " << x;   // the last row stays last
        }
        if (k.h > 2) {
            // At the second-to-last row the last column is still blue, so the rows above the white
            // row are repeated to fill the height.
            EXPECT_EQ(c.at(3 + k.w - 1, 4 + k.h - 2), kBlue) << k.w;   // the middle row repeated
        }
    }
    Canvas c(10, 10);
    // A zero-width rectangle fails, and so does a CPicture that loaded nothing.
    EXPECT_FALSE(pic.DrawBand(&c.dc, CRect(0, 0, 0, 5)));
    EXPECT_FALSE(CPicture().DrawBand(&c.dc, CRect(0, 0, 5, 5)));
}
TEST(Printing, PagesGoToThePrinterAtItsResolution)
{
    QTemporaryDir dir;
    // The printer writes a PDF file at 600 dpi, so the page count can be read from the file
    // afterwards.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    const QString file = dir.filePath("out.pdf");
    printer.setOutputFileName(file);
    CDC dc;
    ASSERT_TRUE(dc.AttachPrinter(&printer));
    EXPECT_TRUE(dc.IsPrinting());
    // StartDoc returns a positive value on success; after it, the DC reports the printer's 600
    // dpi.
    ASSERT_GT(dc.StartDoc("报表"), 0);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    CFont font;
    // Passing the DC makes the point size follow its resolution: 10 pt at 600 dpi is 10*600/72,
    // about 83.3, stored as -83.
    font.CreatePointFont(100, "宋体", &dc);
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -83);  // 10 pt at 600 dpi
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        // The font is selected again on each page, inside the StartPage and EndPage pair.
        dc.SelectObject(&font);
        dc.TextOut(100, 100, "第1页   共2页");
        dc.MoveTo(100, 300);
        dc.LineTo(2000, 300);
        EXPECT_GT(dc.EndPage(), 0);
    }
    EXPECT_GT(dc.EndDoc(), 0);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // "/Count 2" in the PDF page tree shows that two pages were written.
    EXPECT_TRUE(pdf.readAll().contains("/Count 2"));
}

}  // namespace
