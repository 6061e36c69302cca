// The plain code behind the gold page's pop-ups: the bulletin content
// decoder, the risk button's caption, the pending notice's row mapping and
// the slide geometry.
#include "ArrayListMsg.h"
#include "BulletinText.h"
#include "GbkText.h"
#include "HJNoticeRequests.h"
#include "PopupSlide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BulletinText, DecodesEscapesAndKeepsWhatIsNoEscape)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // Two hex digits after "%" are decoded and "+" becomes a space. "%0A" becomes CR LF while
    // "%0a" becomes LF alone. NUL bytes are dropped whether escaped or raw. A "%" not followed by
    // two hex digits is kept as it is, along with what follows.
    const Case cases[] = {
        {"A%2BB+C%0AD", "A+B C\r\nD"},
        {"x%0ay", "x\ny"},             // small a: one line feed
        {"a%00b", "ab"},               // no NUL in the text
        {std::string("a\0b", 3), "ab"},
        {"100%", "100%"},              // "%" at the end
        {"5%4", "5%4"},                // one character after "%"
        {"%zz%4g", "%zz%4g"},          // not hexadecimal
        {"%41%62", "Ab"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeBulletinBytes(c.in), c.out) << c.in;
}

TEST(BulletinText, Utf8EscapesComeOutInTheProgramsCodePage)
{
    // The escapes give UTF-8 bytes, and the decoded text comes out converted as by mfc::Utf8ToGbk;
    // "+" still becomes the space between the words.
    const CString text = DecodeBulletinText("%E9%BB%84%E9%87%91+%E5%85%AC%E5%91%8A");
    EXPECT_EQ(std::string(text.GetString()), mfc::Utf8ToGbk(reinterpret_cast<const char*>(u8"黄金 公告")));
}

TEST(RiskCaption, DegreeInPercentOfTheTwoDecimalAmount)
{
    struct Case {
        const char* degree;
        const char* caption;
    };
    // The degree is first formatted as a two-decimal amount and then read back. "0.855" and
    // "0.8567" both give 86%, and an empty degree gives 0%. "1234.5" is formatted as "1,234.50"
    // and read only up to the comma as 1, giving 100%.
    const Case cases[] = {
        {"0.8567", "     风险度： 86%"},
        {"0.855", "     风险度： 86%"},
        {"1.5", "     风险度： 150%"},
        {"", "     风险度： 0%"},
        {"1234.5", "     风险度： 100%"},   // "1,234.50" is read up to the separator
        {"-0.1", "     风险度： -10%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(hjnotice::RiskDegreeCaption(c.degree).GetString()), c.caption) << c.degree;
}

// Builds a flat row in which every field is a string.
ArrayListMsg Row(std::initializer_list<const char*> cells)
{
    ArrayListMsg row;
    for (const char* c : cells)
        row.AddValue(std::string(c));
    return row;
}

TEST(RiskNoticeRow, FieldsByPositionAndNothingBeyondTheRow)
{
    // Fields are taken by position: 0 date, 3 account, 8 risk_idx2, 9 call_margin, 10 title, 11
    // content; risk_idx1 comes from an empty field here.
    tagTRiskNotity n;
    hjnotice::RiskNoticeFromRow(
        Row({"20261214", "RN1", "B1", "8800012345", "", "", "", "", "1.05", "25000", "追保", "请追加"}), n);
    EXPECT_EQ(n.exch_date, "20261214");
    EXPECT_EQ(n.acct_no, "8800012345");
    EXPECT_EQ(n.risk_idx2, "1.05");
    EXPECT_EQ(n.call_margin, "25000");
    EXPECT_EQ(n.notify_title, "追保");
    EXPECT_EQ(n.notify_content, "请追加");
    EXPECT_EQ(n.risk_idx1, "");

    ArrayListMsg shortRow = Row({"20261214", "RN1", "B1", "8800012345"});
    // n is reused, so this shows that fields beyond a short row are reset to empty rather than
    // keeping the previous values.
    hjnotice::RiskNoticeFromRow(shortRow, n);
    EXPECT_EQ(n.acct_no, "8800012345");
    EXPECT_EQ(n.notify_title, "");
    EXPECT_EQ(n.notify_content, "");

    ArrayListMsg nested = Row({"d", "", "", "a", "", "", "", "", "", "", "t"});
    // A list in place of the content field yields an empty content.
    nested.AddValue(Row({"inner"}));
    hjnotice::RiskNoticeFromRow(nested, n);
    EXPECT_EQ(n.notify_title, "t");
    EXPECT_EQ(n.notify_content, "");
}

TEST(PopupSlide, PlanFollowsTheTaskbar)
{
    // Direction is 4 for a bottom or hidden taskbar, 3 for right, 2 for left and 1 for top,
    // matching the edge where the work area differs from the screen. The hidden point sits just
    // outside that edge at the far corner: for bottom, x = 1024 - 260 = 764 and y = 728; for left,
    // x = 40 - 260 = -220. The periods fit 1000 divided by the distance travelled (height for top
    // and bottom, width for the sides), held between 1 and 500: 1000 / 150 = 6, 1000 / 260 = 3,
    // and 1000 / 2000 gives 1.
    struct Case {
        const char* name;
        RECT work;
        int width, height;
        int direction;
        POINT hidden;
        int period;
    };
    const SIZE screen{1024, 768};
    const Case cases[] = {
        {"bottom", {0, 0, 1024, 728}, 260, 150, 4, {764, 728}, 6},
        {"bottom, 200 high", {0, 0, 1024, 728}, 260, 200, 4, {764, 728}, 5},
        {"hidden taskbar", {0, 0, 1024, 768}, 260, 150, 4, {764, 768}, 6},
        {"right", {0, 0, 984, 768}, 260, 150, 3, {984, 618}, 3},
        {"left", {40, 0, 1024, 768}, 260, 150, 2, {-220, 618}, 3},
        {"top", {0, 40, 1024, 768}, 260, 150, 1, {764, -110}, 6},
        {"one pixel high", {0, 0, 1024, 728}, 260, 1, 4, {764, 728}, 500},
        {"no picture", {0, 0, 1024, 728}, 0, 0, 4, {1024, 728}, 500},
        {"wider than 1000", {0, 0, 984, 768}, 2000, 150, 3, {984, 618}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PopupSlidePlan plan = PopupSlide::Plan(c.work, screen, c.width, c.height);
        EXPECT_EQ(plan.direction, c.direction);
        EXPECT_EQ(plan.hidden.x, c.hidden.x);
        EXPECT_EQ(plan.hidden.y, c.hidden.y);
        EXPECT_EQ(plan.periodIn, c.period);
        EXPECT_EQ(plan.periodOut, c.period);
    }
}

TEST(PopupSlide, StackedPopupsTakeTheLowestFreeBandAndShowThere)
{
    // Bands (offset, height) from the corner's edge of an 800-pixel work area.
    struct FreeCase {
        const char* name;
        std::vector<std::pair<int, int>> taken;
        int height;
        int offset;
    };
    // FreeOffset returns the lowest offset where a band of the given height overlaps no taken
    // band, in whatever order they are listed, and -1 when none fits in the work area. A band may
    // end exactly at 800 (646 + 154). The 46-pixel gap between 154 and 200 is too small, so that
    // case goes to 354.
    const FreeCase free[] = {
        {"none shown", {}, 154, 0},
        {"above two", {{0, 154}, {154, 154}}, 154, 308},
        {"the gap the first left", {{154, 154}, {308, 154}}, 154, 0},
        {"a gap too low for it", {{0, 154}, {200, 154}}, 154, 354},
        {"gaps in any order", {{308, 154}, {0, 154}}, 154, 154},
        {"the top band exactly", {{0, 646}}, 154, 646},
        {"no room left", {{0, 154}, {154, 154}, {308, 154}, {462, 154}, {616, 154}}, 154, -1},
        {"taller than the work area", {}, 801, -1},
    };
    for (const FreeCase& c : free)
        EXPECT_EQ(PopupSlide::FreeOffset(c.taken, c.height, 800), c.offset) << c.name;

    // The shown place of a pop-up 260 x 150 in the band at offset 300.
    struct PlanCase {
        const char* name;
        RECT work;
        POINT hidden, shown;
    };
    const SIZE screen{1280, 800};
    // With the band at offset 300, the shown place moves inward by the offset: bottom y = 760 -
    // 150 - 300 = 310 and top y = 40 + 300 = 340. On the sides the hidden y is already the band's,
    // 800 - 150 - 300 = 350, and x moves to 1240 - 260 = 980 or to 40.
    const PlanCase plans[] = {
        {"bottom: rises further", {0, 0, 1280, 760}, {1020, 760}, {1020, 310}},
        {"no taskbar", {0, 0, 1280, 800}, {1020, 800}, {1020, 350}},
        {"right: comes in at its band", {0, 0, 1240, 800}, {1240, 350}, {980, 350}},
        {"left: comes in at its band", {40, 0, 1280, 800}, {-220, 350}, {40, 350}},
        {"top: falls further", {0, 40, 1280, 800}, {1020, -110}, {1020, 340}},
    };
    for (const PlanCase& c : plans) {
        const PopupSlidePlan plan = PopupSlide::Plan(c.work, screen, 260, 150, 300);
        EXPECT_EQ(plan.hidden.x, c.hidden.x) << c.name;
        EXPECT_EQ(plan.hidden.y, c.hidden.y) << c.name;
        EXPECT_EQ(PopupSlide::Shown(plan).x, c.shown.x) << c.name;
        EXPECT_EQ(PopupSlide::Shown(plan).y, c.shown.y) << c.name;
        // The offset changes the distance travelled but not the period.
        EXPECT_EQ(plan.periodIn, PopupSlide::Plan(c.work, screen, 260, 150).periodIn) << c.name;   // same pace
    }
}

TEST(PopupSlide, StepsTwoPixelsAndStopsExactlyAtEachEnd)
{
    // A 151-pixel height makes the travel odd: 75 steps of 2 cover 150, and a last step of 1 lands
    // exactly on the end. StepIn and StepOut return true on the step that reaches the end, so
    // steps counts only the earlier calls.
    const PopupSlidePlan plan = PopupSlide::Plan({0, 0, 1024, 728}, {1024, 768}, 260, 151);
    POINT pos = plan.hidden;
    int steps = 0;
    while (!PopupSlide::StepIn(plan, pos))
        ++steps;
    EXPECT_EQ(steps + 1, 76);   // 75 steps of 2 and one of 1
    EXPECT_EQ(pos.x, 764);
    EXPECT_EQ(pos.y, 728 - 151);
    steps = 0;
    while (!PopupSlide::StepOut(plan, pos))
        ++steps;
    EXPECT_EQ(steps + 1, 76);
    EXPECT_EQ(pos.y, 728);
}

} // namespace
