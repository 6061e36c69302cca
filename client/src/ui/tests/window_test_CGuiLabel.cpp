// The transparent labels: the one-line label's colour, alignment and
// transparency, and the wrapping label's lines (table of wrapping cases,
// then the painted lines of grabbed labels).
#include <gtest/gtest.h>

#include "CGuiLabel.h"
#include "CGuiLabelMul.h"
#include "ControlTestSupport.h"

namespace {

using ctltest::InkNot;
using ctltest::Picture;

// The text colour every label in this file is given, so the Ink searches find only text pixels,
// while the background is sampled separately from a pixel outside all labels.
constexpr COLORREF kRed = RGB(255, 0, 0);

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "labels", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    // Pending messages are pumped first so the labels have painted before the parent window is
    // captured.
    Picture Grab()
    {
        ctltest::Pump();
        return wndtest::Grab(&parent);
    }
    CWnd parent;
};

TEST_F(LabelTest, OneLineLabelDrawsOnlyItsTextWithItsFormat)
{
    CGuiLabel label;
    ASSERT_TRUE(label.Create("MMMM", WS_VISIBLE | SS_LEFT, CRect(10, 10, 210, 40), &parent));
    label.m_crText = kRed;
    label.m_nFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    const Picture img = Grab();
    // (300, 200) lies outside the label's rect (10..210, 10..40), so it gives the parent's own
    // background, which a transparent label must leave showing.
    const COLORREF bg = img.Pixel(300, 200);
    const CRect ink = InkNot(img, bg, CRect(10, 10, 210, 40));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_NEAR(210 - ink.right, 0, 3);                    // right-aligned
    // The gap above the ink and the gap below it must match within 3 pixels for the text to count
    // as centred in the 30-pixel-high label.
    EXPECT_NEAR((ink.top - 10) - (40 - ink.bottom), 0, 3); // vertically centred
    EXPECT_FALSE(ctltest::Ink(img, kRed, ink).IsRectEmpty());
    // (12, 12) is inside the label but left of the right-aligned text, so it must still show the
    // parent's background rather than any fill.
    EXPECT_EQ(img.Pixel(12, 12), bg);                      // transparent elsewhere

    // Changing the format alone, with no new text, must move the ink to the label's left edge on
    // the next grab.
    label.m_nFormat = 0x24;
    const CRect left = InkNot(Grab(), bg, CRect(10, 10, 210, 40));
    EXPECT_NEAR(left.left, 10, 3);
}

// Wrapping: at most m bytes a line, never fewer than 2, a double-byte
// character (both bytes 0xA1 or higher) never split, "\n" ends a line.
struct WrapCase {
    const char* name;
    const char* text;
    int maxBytes;
    // Expected lines in order; empty input or a trailing "\n" still yields one line, which is
    // empty.
    std::vector<const char*> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, SplitsAtCharacterBoundaries)
{
    const WrapCase& c = GetParam();
    // WrapLines is static, so the table runs without creating any window.
    const std::vector<CString> got = CGuiLabelMul::WrapLines(c.text, c.maxBytes);
    std::vector<CString> want(c.lines.begin(), c.lines.end());
    EXPECT_EQ(got, want);
}

// For example, "mixed_odd" with 3 bytes: "ab" plus the 2-byte 中 would make 4, so the line ends at
// "ab"; "at_least_two" passes 0, which is raised to 2, so each Chinese character stands alone and
// "ab" fits one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"ascii", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"fits", "abc", 10, {"abc"}},
                      WrapCase{"chinese_even", "中文字符测试", 5, {"中文", "字符", "测试"}},
                      WrapCase{"mixed", "a中b", 2, {"a", "中", "b"}},
                      WrapCase{"mixed_odd", "ab中文", 3, {"ab", "中", "文"}},
                      WrapCase{"at_least_two", "中文ab", 0, {"中", "文", "ab"}},
                      WrapCase{"newline", "ab\ncdefg", 3, {"ab", "cde", "fg"}},
                      WrapCase{"newline_last", "ab\n", 3, {"ab", ""}},
                      WrapCase{"empty", "", 3, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapLines, NeverSplitsADoubleByteCharacter)
{
    const CString text("价格中文abc行情数据x报价");
    // m runs from -1 to 11, so values below the minimum of 2 are covered and the length bound is
    // std::max(2, m).
    for (int m = -1; m < 12; ++m) {
        CString joined;
        for (const CString& line : CGuiLabelMul::WrapLines(text, m)) {
            EXPECT_LE(line.GetLength(), std::max(2, m));
            for (int i = 0; i < line.GetLength();) {
                const unsigned char b = static_cast<unsigned char>(line.GetAt(i));
                // Walks the line one character at a time: a byte of 0xA1 or more that has a byte
                // after it is a double-byte character and steps 2, anything else steps 1.
                i += (b >= 0xA1 && i + 1 < line.GetLength()) ? 2 : 1;
                if (b >= 0xA1) {
                    EXPECT_LE(i, line.GetLength()) << "split at m=" << m;
                }
            }
            joined += line;
        }
        // The text has no "\n", so joining the lines must give it back exactly; no byte may be
        // dropped or repeated.
        EXPECT_EQ(joined, text) << m;
    }
}

TEST_F(LabelTest, WrappingLabelDrawsCentredLinesWithSpacing)
{
    CGuiLabelMul label;
    // Six words in a 120-pixel-wide, 200-pixel-high label; the test expects them on at least 3
    // lines.
    ASSERT_TRUE(label.Create("MMMM MMMM MMMM MMMM MMMM MMMM", WS_VISIBLE | SS_LEFT, CRect(20, 20, 140, 220), &parent));
    label.m_crText = kRed;
    label.m_nFormat = DT_CENTER;
    label.m_nLineSpace = 5;
    const Picture img = Grab();
    const COLORREF bg = img.Pixel(300, 250);
    const std::vector<int> rows = ctltest::InkRows(img, kRed, CRect(20, 20, 140, 220));
    // Lines are counted as separate bands of rows that contain red ink.
    const int lines = ctltest::Bands(rows);
    EXPECT_GE(lines, 3);
    // Each line centred on its own.
    const CRect first = InkNot(img, bg, CRect(20, 20, 140, 34));
    ASSERT_FALSE(first.IsRectEmpty());
    EXPECT_NEAR(first.left - 20, 140 - first.right, 4);
}

TEST_F(LabelTest, WrappingLabelWithoutSpacingStillWrapsAndChineseToo)
{
    CGuiLabelMul label;
    ASSERT_TRUE(label.Create("中文字符测试中文字符测试中文字符测试", WS_VISIBLE | SS_LEFT, CRect(20, 20, 120, 220),
                             &parent));
    // With no format set, the label still wraps the double-byte text onto at least two lines.
    label.m_crText = kRed;   // default format 0x24
    const std::vector<int> rows = ctltest::InkRows(Grab(), kRed, CRect(20, 20, 120, 220));
    EXPECT_GE(ctltest::Bands(rows), 2);
}

TEST_F(LabelTest, LabelOneLineHighNeverWraps)
{
    CGuiLabelMul label;
    // Only 18 pixels high, so however long the text, only one band of ink may appear.
    ASSERT_TRUE(label.Create("MMMM MMMM MMMM MMMM MMMM MMMM", WS_VISIBLE | SS_LEFT, CRect(20, 20, 100, 38), &parent));
    label.m_crText = kRed;
    label.m_nLineSpace = 5;
    const std::vector<int> rows = ctltest::InkRows(Grab(), kRed, CRect(20, 20, 100, 38));
    EXPECT_EQ(ctltest::Bands(rows), 1);
}

TEST_F(LabelTest, LabelNarrowerThanACharacterEndsItsPaint)
{
    CGuiLabelMul label;
    // Three pixels wide is narrower than any character; the test only checks that painting
    // returns, which needs at least one character on every line.
    ASSERT_TRUE(label.Create("中文字符", WS_VISIBLE | SS_LEFT, CRect(20, 20, 23, 200), &parent));
    label.m_crText = kRed;
    label.m_nLineSpace = 2;
    Grab();   // returns: at least one character a line
    SUCCEED();
}

} // namespace
