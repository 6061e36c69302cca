// The login window's captcha picture: its noise for any picture size; its
// text whole inside the picture, every stroke ringed in black, every
// character told apart by its strokes; and a reader that sees only the
// pixels of generated captchas and must recover their text, as a person
// typing what the picture shows would.
#include "CCaptchaPicture.h"
#include "CCreateVerificationCode.h"
#include "CFont.h"
#include "CGLLoginDlg.h"
#include "GLTranHandler.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"
#include "WinGdi.h"
#include "../../ui/tests/ControlTestSupport.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

namespace {

constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLetters = 62;
constexpr COLORREF kInk = CCaptchaPicture::kInk;
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr int kMargin = 20;

bool SameWithoutCase(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The text alone on `background`, the picture's area kMargin pixels inside a
// larger canvas, so that ink outside the picture shows.
wndtest::Picture TextAlone(CSize picture, const std::string& text, COLORREF background)
{
    ctltest::Canvas canvas(picture.cx + 2 * kMargin, picture.cy + 2 * kMargin, background);
    CCaptchaPicture::DrawText(&canvas.dc, CRect(CPoint(kMargin, kMargin), picture), text.c_str());
    return canvas.picture();
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const CRect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

// ---- the reader ---------------------------------------------------------------
//
// It knows the layout (four cells of kCellWidth side by side, centred) and
// the face (each character drawn alone by CCaptchaPicture::DrawText), never
// the text.  Like a person it takes for a character what stands out of the
// noise: the light pixels (every channel at least 0xC0), joined into shapes
// of touching pixels (the eight neighbours) inside the cell, shapes of fewer
// than kStroke pixels dropped as specks.  The shapes are compared with each
// character of the face prepared alike, the two boxes around them centred on
// each other, and the character with the fewest differing pixels is read.
// White noise that touches a stroke thus becomes part of the shape, and a
// dot as small as a speck tells nothing, as it does not to the eye.

constexpr int kStroke = 12;

struct Shape {
    std::vector<CPoint> pixels;   ///< in the cell
    std::vector<bool> lit;        ///< the cell's pixels, row by row
    CRect box;                    ///< around the pixels
    int width = 0;
    int height = 0;

    bool Lit(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && y < height && lit[static_cast<std::size_t>(y * width + x)];
    }
};

Shape ShapeIn(const wndtest::Picture& picture, const CRect& cell)
{
    Shape shape;
    shape.width = cell.Width();
    shape.height = cell.Height();
    const int height = shape.height;
    std::vector<bool> light(static_cast<std::size_t>(shape.width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            const COLORREF c = picture.Pixel(cell.left + x, cell.top + y);
            light[static_cast<std::size_t>(y * shape.width + x)] =
                c != CLR_INVALID && std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) >= 0xC0;
        }
    shape.lit.assign(light.size(), false);
    shape.box = CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    std::vector<bool> seen(light.size(), false);
    for (std::size_t start = 0; start < light.size(); ++start) {
        if (!light[start] || seen[start])
            continue;
        seen[start] = true;
        std::vector<std::size_t> part{start};
        for (std::size_t k = 0; k < part.size(); ++k) {
            const int px = static_cast<int>(part[k] % static_cast<std::size_t>(shape.width));
            const int py = static_cast<int>(part[k] / static_cast<std::size_t>(shape.width));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = px + dx;
                    const int y = py + dy;
                    if (x < 0 || x >= shape.width || y < 0 || y >= height)
                        continue;
                    const std::size_t i = static_cast<std::size_t>(y * shape.width + x);
                    if (light[i] && !seen[i]) {
                        seen[i] = true;
                        part.push_back(i);
                    }
                }
        }
        if (part.size() < static_cast<std::size_t>(kStroke))
            continue;
        for (std::size_t i : part) {
            const int x = static_cast<int>(i % static_cast<std::size_t>(shape.width));
            const int y = static_cast<int>(i / static_cast<std::size_t>(shape.width));
            shape.lit[i] = true;
            shape.pixels.emplace_back(x, y);
            shape.box.left = std::min(shape.box.left, x);
            shape.box.top = std::min(shape.box.top, y);
            shape.box.right = std::max(shape.box.right, x + 1);
            shape.box.bottom = std::max(shape.box.bottom, y + 1);
        }
    }
    return shape;
}

// The pixels of a that b lacks and of b that a lacks, their boxes centred.
int Differing(const Shape& a, const Shape& b)
{
    if (a.pixels.empty() || b.pixels.empty())
        return static_cast<int>(a.pixels.size() + b.pixels.size());
    const int dx = (a.box.left + a.box.right - b.box.left - b.box.right) / 2;
    const int dy = (a.box.top + a.box.bottom - b.box.top - b.box.bottom) / 2;
    int differing = 0;
    for (const CPoint& p : a.pixels)
        differing += !b.Lit(p.x - dx, p.y - dy);
    for (const CPoint& p : b.pixels)
        differing += !a.Lit(p.x + dx, p.y + dy);
    return differing;
}

class CaptchaReader {
public:
    explicit CaptchaReader(CSize picture) : m_picture(picture)
    {
        for (int c = 0; c < kLetters; ++c) {
            ctltest::Canvas alone(picture.cx, picture.cy, RGB(0, 0, 0));
            CCaptchaPicture::DrawText(&alone.dc, CRect(CPoint(0, 0), picture),
                                      (std::string(1, kAlphabet[c]) + "   ").c_str());
            m_glyphs.push_back(ShapeIn(alone.picture(), Cell(0)));
        }
    }

    CRect Cell(int place) const
    {
        const int left = (m_picture.cx - 4 * CCaptchaPicture::kCellWidth) / 2 + place * CCaptchaPicture::kCellWidth;
        return CRect(left, 0, left + CCaptchaPicture::kCellWidth, m_picture.cy);
    }

    const Shape& Glyph(char c) const
    {
        return m_glyphs[static_cast<std::size_t>(std::string(kAlphabet).find(c))];
    }

    std::string Read(const wndtest::Picture& picture) const
    {
        std::string text;
        for (int place = 0; place < 4; ++place) {
            const Shape seen = ShapeIn(picture, Cell(place));
            int best = 0;
            int fewest = INT_MAX;
            for (int c = 0; c < kLetters; ++c) {
                const int differing = Differing(seen, m_glyphs[static_cast<std::size_t>(c)]);
                if (differing < fewest) {
                    fewest = differing;
                    best = c;
                }
            }
            text += kAlphabet[best];
        }
        return text;
    }

private:
    CSize m_picture;
    std::vector<Shape> m_glyphs;
};

bool ReadRight(const std::string& read, const std::string& text)
{
    return read.size() == text.size() && std::equal(read.begin(), read.end(), text.begin(), SameWithoutCase);
}

// ---- the login window's picture ------------------------------------------------

class CaptchaText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        app.Write("Config.ini", "[Info]\nQUORIN.UserID=demo01\n");
        login.SetHandler(&handler);   // not initialised: no route at all
    }
    // Runs the login window modally with `drive` acting on it.
    void Run(std::function<void(CGLLoginDlg&)> drive)
    {
        services.ScriptModal(CGLLoginDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
            drive(static_cast<CGLLoginDlg&>(*info.dialog));
            return IDCANCEL;
        });
        login.DoModal();
    }
    // The picture control's size as the login window's template makes it.
    CSize PictureSize()
    {
        CSize size;
        Run([&](CGLLoginDlg& d) {
            CRect rc;
            d.GetDlgItem(IDC_LOGIN_CAPTCHA_PIC)->GetClientRect(&rc);
            size = rc.Size();
        });
        return size;
    }
    mfc::CGTestServices services;
    shellwin::AppFolder app;
    GLTranHandler::CGLTranHandler handler;
    CGLLoginDlg login;
};

TEST_F(CaptchaText, EveryCharacterAtEveryPlaceLiesWholeInItsCellWithItsOutline)
{
    // On grey, the white strokes and their black outline both show: both lie
    // inside the character's cell, and no white pixel touches the grey (or
    // the noise, in the picture).
    const CSize size = PictureSize();
    ASSERT_GE(size.cy, CCaptchaPicture::kCharHeight);
    ASSERT_GE(size.cx, 4 * CCaptchaPicture::kCellWidth);
    const CRect picture(CPoint(kMargin, kMargin), size);
    const int cellsLeft = picture.left + (size.cx - 4 * CCaptchaPicture::kCellWidth) / 2;
    CRect band(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int place = 0; place < 4; ++place) {
        const CRect cell(cellsLeft + place * CCaptchaPicture::kCellWidth, picture.top,
                         cellsLeft + (place + 1) * CCaptchaPicture::kCellWidth, picture.bottom);
        for (const char* c = kAlphabet; *c; ++c) {
            std::string text(4, ' ');
            text[static_cast<std::size_t>(place)] = *c;
            const wndtest::Picture drawn = TextAlone(size, text, kGrey);
            const CRect ink = wndtest::Ink(drawn, kInk);
            const CRect drawing = wndtest::InkNot(drawn, kGrey);
            ASSERT_FALSE(ink.IsRectEmpty()) << *c;
            EXPECT_TRUE(Inside(drawing, cell)) << "'" << *c << "' at " << place << ": drawn "
                                               << Describe(drawing) << ", cell " << Describe(cell);
            int touching = 0;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x) {
                    if (drawn.Pixel(x, y) != kInk)
                        continue;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            touching += drawn.Pixel(x + dx, y + dy) == kGrey;
                }
            EXPECT_EQ(touching, 0) << "'" << *c << "': white touches the background";
            band.top = std::min(band.top, ink.top);
            band.bottom = std::max(band.bottom, ink.bottom);
        }
    }
    // Drawn at the character size: ascenders to descenders fill most of it.
    EXPECT_GE(band.Height(), CCaptchaPicture::kCharHeight - 2);
}

TEST(CaptchaGlyphs, CharactersThatDifferWithoutRegardToCaseDifferInTheirStrokes)
{
    // The entry is compared without regard to case, so o/O or l/L may look
    // alike; every other pair must differ in the shape of its strokes, with
    // the specks the noise could hide (a dotted zero's dot) left out, and
    // not only in size (I, l and 1 as bars, 0, O and o as ellipses would
    // not): each glyph's strokes scaled to one grid of 12 x 16 cells.
    constexpr int kColumns = 12;
    constexpr int kRows = 16;
    const CSize size(4 * CCaptchaPicture::kCellWidth, CCaptchaPicture::kCharHeight + 4);
    const CaptchaReader reader(size);
    std::vector<std::vector<bool>> grids;
    for (const char* c = kAlphabet; *c; ++c) {
        const Shape& glyph = reader.Glyph(*c);
        ASSERT_FALSE(glyph.pixels.empty()) << *c;
        std::vector<bool> grid(kColumns * kRows);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                grid[static_cast<std::size_t>(row * kColumns + column)] =
                    glyph.Lit(glyph.box.left + (2 * column + 1) * glyph.box.Width() / (2 * kColumns),
                              glyph.box.top + (2 * row + 1) * glyph.box.Height() / (2 * kRows));
        grids.push_back(grid);
    }
    const auto differing = [&](char a, char b) {
        const std::vector<bool>& one = grids[std::string(kAlphabet).find(a)];
        const std::vector<bool>& other = grids[std::string(kAlphabet).find(b)];
        int count = 0;
        for (std::size_t k = 0; k < one.size(); ++k)
            count += one[k] != other[k];
        return count;
    };
    int fewest = INT_MAX;
    std::string closest;
    for (const char* a = kAlphabet; *a; ++a)
        for (const char* b = a + 1; *b; ++b)
            if (!SameWithoutCase(*a, *b) && differing(*a, *b) < fewest) {
                fewest = differing(*a, *b);
                closest = {*a, '/', *b};
            }
    EXPECT_GE(fewest, 12) << "closest pair " << closest;
    // The look-alikes people mistake for each other differ twice as plainly.
    for (const char* pair : {"0O", "1l", "1I", "lI"})
        EXPECT_GE(differing(pair[0], pair[1]), 24) << pair;
}

TEST_F(CaptchaText, AReaderOfThePixelsRecoversTheTextOfNearlyEveryCaptcha)
{
    // A thousand captchas of the picture's size, text and noise from one
    // seeded generator (the same run every time), drawn as the control
    // paints them.
    const CSize size = PictureSize();
    const CaptchaReader reader(size);
    std::minstd_rand random(20261215);
    CCreateVerificationCode::SetRandomSource([&random] { return static_cast<std::uint32_t>(random()); });
    const CCreateVerificationCode generator(4);
    constexpr int kCount = 1000;
    int right = 0;
    std::vector<std::string> misread;
    for (int i = 0; i < kCount; ++i) {
        const std::string text = generator.GetVerifyCode().GetString();
        const auto noise = CCaptchaPicture::MakeNoise(size.cx, size.cy, static_cast<std::uint32_t>(random()));
        ctltest::Canvas canvas(size.cx, size.cy);
        CCaptchaPicture::Draw(&canvas.dc, CRect(CPoint(0, 0), size), noise, text.c_str());
        const std::string read = reader.Read(canvas.picture());
        if (ReadRight(read, text))
            ++right;
        else if (misread.size() < 20)
            misread.push_back(text + " as " + read);
    }
    CCreateVerificationCode::SetRandomSource(nullptr);
    std::string examples;
    for (const std::string& m : misread)
        examples += " " + m + ";";
    RecordProperty("read_right", right);
    std::printf("captcha reader: %d of %d read right\n", right, kCount);
    EXPECT_GE(right, kCount * 99 / 100) << "misread:" << examples;
}

TEST_F(CaptchaText, SheetOfCaptchasAsTheLoginWindowShowsThem)
{
    // Forty captchas of the login window (a click on the picture draws the
    // next), each grabbed from the window, read by the reader and put on a
    // sheet three times their size beside their text, for a person to read.
    const CSize size = PictureSize();
    const CaptchaReader reader(size);
    constexpr int kCount = 40;
    constexpr int kColumns = 4;
    constexpr int kZoom = 3;
    const CSize slot(size.cx * kZoom + 60, size.cy * kZoom + 8);
    ctltest::Canvas sheet(kColumns * slot.cx, (kCount + kColumns - 1) / kColumns * slot.cy);
    std::vector<std::string> texts;
    CFont labels;   // the texts beside the pictures in the captcha's face
    labels.CreateFont(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, CCaptchaPicture::kFace);
    CFont* oldFont = sheet.dc.SelectObject(&labels);
    Run([&](CGLLoginDlg& d) {
        for (int i = 0; i < kCount; ++i) {
            services.Advance(std::chrono::milliseconds(7));   // text and noise are seeded from the clock
            ASSERT_TRUE(wndtest::ClickItem(&d, IDC_LOGIN_CAPTCHA_PIC));
            const std::string text = d.GetCaptchaText().GetString();
            ASSERT_EQ(std::string(d.GetCaptchaPicture().GetText().GetString()), text);
            texts.push_back(text);
            const wndtest::Picture shown = wndtest::Grab(d.GetDlgItem(IDC_LOGIN_CAPTCHA_PIC));
            ASSERT_EQ(shown.Width(), size.cx);
            ASSERT_EQ(shown.Height(), size.cy);
            EXPECT_TRUE(ReadRight(reader.Read(shown), text)) << text << " read as " << reader.Read(shown);
            std::vector<std::uint32_t> pixels;   // 0x00RRGGBB, row by row
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x) {
                    const COLORREF c = shown.Pixel(x, y);
                    pixels.push_back(static_cast<std::uint32_t>(GetRValue(c)) << 16 |
                                     static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c));
                }
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.CreateBitmap(size.cx, size.cy, 1, 32, pixels.data()));
            CDC one;
            one.CreateCompatibleDC(&sheet.dc);
            CBitmap* old = one.SelectObject(&bitmap);
            const CPoint at((i % kColumns) * slot.cx + 4, (i / kColumns) * slot.cy + 4);
            sheet.dc.StretchBlt(at.x, at.y, size.cx * kZoom, size.cy * kZoom, &one, 0, 0, size.cx, size.cy,
                                SRCCOPY);
            one.SelectObject(old);
            sheet.dc.TextOut(at.x + size.cx * kZoom + 6, at.y + size.cy * kZoom / 2 - 8, text.c_str());
        }
    });
    sheet.dc.SelectObject(oldFont);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kCount));
    std::sort(texts.begin(), texts.end());
    EXPECT_GE(std::unique(texts.begin(), texts.end()) - texts.begin(), kCount - 2);   // a new text each click
    std::error_code ec;
    std::filesystem::create_directories(QUORIN_ARTIFACT_DIR, ec);
    EXPECT_TRUE(sheet.picture().Save((std::string(QUORIN_ARTIFACT_DIR) + "/login_captcha_sheet.png").c_str()));
}

// The text is drawn in the face the captcha names, in that face's own bold:
// another face (a fallback where the font is not installed) may draw 0/O or
// 1/l/I alike.  A missing face is named once, with the package to install.
TEST(CaptchaFace, TheTextIsDrawnInTheNamedFaceAndAMissingFaceIsNamedOnce)
{
    EXPECT_TRUE(CCaptchaPicture::CheckFace());
    ctltest::Canvas canvas(8, 8);
    CFont font;
    CCaptchaPicture::CreateTextFont(font);
    CFont* old = canvas.dc.SelectObject(&font);
    CString used;
    canvas.dc.GetTextFace(used);
    canvas.dc.SelectObject(old);
    EXPECT_EQ(std::string(used.GetString()), CCaptchaPicture::kFace);
    EXPECT_FALSE(CFont::IsFaceInstalled(CCaptchaPicture::kFace, FW_THIN));   // no made-up weight passes

    shelltest::LogSink log;
    const std::string missing = "Quorin No Such Face";
    const std::string message = "captcha font " + missing + " Bold not found; install the package fonts-go";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CCaptchaPicture::CheckFace(missing.c_str()));
    EXPECT_FALSE(CCaptchaPicture::CheckFace(missing.c_str()));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, message + "\n");
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find("E_WARNING:" + message) != std::string::npos; }),
              1)
        << ::testing::PrintToString(lines);
}

TEST(CaptchaNoise, AnySizeIncludingPicturesTooSmallForNoise)
{
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{80, 26}}) {
        const auto pixels = CCaptchaPicture::MakeNoise(w, h, 1234);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w * h));
        for (std::uint32_t p : pixels)
            EXPECT_LE(p, 0xFFFFFFu);
    }
    const auto big = CCaptchaPicture::MakeNoise(80, 26, 99);
    const auto white = std::count(big.begin(), big.end(), 0xFFFFFFu);
    EXPECT_GE(white, 100);   // about a tenth of 2080 spots, some repeated
    EXPECT_LE(white, 208);
    EXPECT_EQ(CCaptchaPicture::MakeNoise(80, 26, 99), big);
    EXPECT_NE(CCaptchaPicture::MakeNoise(80, 26, 100), big);
}

} // namespace
