// Template workbooks: the text form of preset sheets, cells and formats.
#include "AutomationError.h"
#include "CTemplateFile.h"
#include "CWorkbookModel.h"

#include <gtest/gtest.h>

using namespace automation;

namespace {

// A line starting with # is skipped, CRLF is accepted, and blanks at either end of a line are
// trimmed. A flag such as Font.Bold takes no argument. The rest of a Value line is taken as text,
// so "= 1 + 2" stays text.
TEST(TemplateFile, AppliesEachLineAsTheMemberCall)
{
    CWorkbookModel book("t");
    CTemplateFile::Apply("# statement\n"
                         "[sheet1]\r\n"
                         "  B2 Value 日结单  \n"
                         "A1:C1 Merge\n"
                         "A1:C1 HorizontalAlignment 3\n"
                         "A1:C1 Font.Bold\n"
                         "A1:C1 Font.Size 24\n"
                         "A1:C1 Font.Color #FF0000\n"
                         "A1:C1 Font.Name 宋体\n"
                         "A1:B1 ColumnWidth 2.5\n"
                         "A3:A4 RowHeight 20.25\n"
                         "B3 Interior.Color #00FF00\n"
                         "B3:C4 BorderAround 1 2 #000080\n"
                         "\n"
                         "[Other]\n"
                         "A1 Value = 1 + 2\n",
                         "t.xls", book);
    ASSERT_EQ(book.SheetCount(), 2);
    const CSheetModel& s = book.Sheet(0);
    EXPECT_EQ(s.Name(), "sheet1");
    EXPECT_EQ(s.CellAt(2, 2)->text, "日结单");
    EXPECT_EQ(s.Merges(), std::vector<CCellRect>{CCellRect::FromAddress("A1:C1")});
    const CCellStyle& a1 = s.Style(s.CellAt(1, 1)->style);
    EXPECT_EQ(a1.hAlign, kAlignCenter);
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.fontSize, 24);
    EXPECT_EQ(a1.fontColour, 0x0000FF);  // #RRGGBB becomes 0x00BBGGRR
    EXPECT_EQ(a1.fontName, "宋体");
    // A range applies the width to each of its columns (1 and 2) and the height to each of its
    // rows (3 and 4).
    EXPECT_EQ(s.ColumnWidths(), (std::map<int, double>{{1, 2.5}, {2, 2.5}}));
    EXPECT_EQ(s.RowHeights(), (std::map<int, double>{{3, 20.25}, {4, 20.25}}));
    const CCellStyle& b3 = s.Style(s.CellAt(3, 2)->style);
    EXPECT_EQ(b3.fill, 0x00FF00);
    // 1 2 #000080 reads as a thin line whose colour is stored as 0x800000. B3 is the top-left cell
    // of B3:C4, so only its top and left edges get the line.
    EXPECT_EQ(b3.top, (CBorderLine{kBorderThin, 0x800000}));
    EXPECT_EQ(b3.left, (CBorderLine{kBorderThin, 0x800000}));
    EXPECT_EQ(b3.right.weight, kBorderNone);
    EXPECT_EQ(book.Sheet(1).CellAt(1, 1)->text, "= 1 + 2");
}

TEST(TemplateFile, BadLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* text;
        const char* where;
    };
    // Lines are counted from 1, blank lines included, so the bad colour on the third line reports
    // t.xls(3). Sheet names that differ only in case are refused on their second line.
    for (const Case& c : {Case{"[sheet1]\nA1 Frobnicate\n", "t.xls(2)"}, Case{"A1:ZZZZ1 Merge\n", "t.xls(1)"},
                          Case{"[a]\n\nA1 Font.Color red\n", "t.xls(3)"}, Case{"[a]\n[A]\n", "t.xls(2)"},
                          Case{"[a\n", "t.xls(1)"}, Case{"A1 BorderAround 1 9 #000000\n", "t.xls(1)"},
                          Case{"A1 RowHeight 5000\n", "t.xls(1)"}}) {
        CWorkbookModel book("t");
        try {
            CTemplateFile::Apply(c.text, "t.xls", book);
            ADD_FAILURE() << c.text;
        } catch (const CAutomationError& e) {
            // rfind with position 0 only matches at the start, so the test checks that the message
            // begins with "file(line)".
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
    // A template with only a comment still leaves a workbook with the one default sheet.
    CWorkbookModel empty("t");
    CTemplateFile::Apply("# nothing\n", "t.xls", empty);
    ASSERT_EQ(empty.SheetCount(), 1);
    EXPECT_EQ(empty.Sheet(0).Name(), "Sheet1");
}

} // namespace
