// The spreadsheet stand-in driven through its members, read back from the
// written .xlsx file.
#include "AutomationTestSupport.h"
#include "CWorkbookModel.h"
#include "CXlsxFileWriter.h"
#include "Excel.h"
#include "XlsxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace automation;
using xlsxtest::ScratchWorkbookFolder;

namespace {

// Members are built in the order they are declared. The folder sets the workbook folder first,
// then the services double is installed, and only then is the application created. Destruction
// runs in reverse, so the application is gone before the folder is removed.
class ExcelTest : public ::testing::Test {
protected:
    ScratchWorkbookFolder folder;
    mfc::CGTestServices services;

    std::unique_ptr<CApplication> app = CApplication::Create();

    // SetVisible is what writes the workbook and shell-opens it. The test expects exactly one open
    // and reads back the first opened path.
    xlsxtest::Book ShowAndRead()
    {
        app->SetVisible(true);
        EXPECT_EQ(services.ShellOpens().size(), 1u);
        xlsxtest::Book book = xlsxtest::Read(ScratchWorkbookFolder::Opened(services));
        EXPECT_TRUE(book.ok) << book.error;
        return book;
    }
};

TEST_F(ExcelTest, MembersReachTheFileAsValuesAndFormats)
{
    ASSERT_NE(app, nullptr);
    CWorksheet sheet = app->GetWorkbooks().Add("").GetWorksheets().GetItem("sheet1");
    sheet.SetName("成交查询");
    CRange cells = sheet.GetCells();

    // The lower-case corner is accepted; the merge reads back as "A1:C1".
    CRange title = sheet.GetRange("a1", "C1");
    title.Merge();
    cells.SetItem(1, 1, "黄金成交");
    title.SetHorizontalAlignment(3);
    title.GetFont().SetSize(24);
    title.GetFont().SetBold(true);
    title.GetFont().SetColor(0x0000FF);  // red, as RGB(255, 0, 0)
    title.GetFont().SetName("宋体");

    CRange header = sheet.GetRange("A2", "C2");
    header.SetColumnWidth(15);
    header.SetRowHeight(28.25);
    header.GetInterior().SetColor(0xC0C0C0);
    // A weight of 3 reads back as medium, and colour index 1 as black. Only the outer edges of
    // A2:C2 get a line.
    header.BorderAround(1, 3, 1, 0);
    // Set after B2 was given borders, so the checks below also show that writing a value keeps the
    // cell's format.
    cells.SetItem(2, 2, "=SUM(A1:A9)");
    sheet.GetRange("C3", "C3").SetHorizontalAlignment(4);
    cells.SetItem(3, 3, "1,234.50");
    sheet.GetRange("A3", "A3").BorderAround(1, 2, 2, -1);

    xlsxtest::Book book = ShowAndRead();
    ASSERT_EQ(book.sheets.size(), 1u);
    const auto& s = book.sheets[0];
    EXPECT_EQ(s.name, "成交查询");
    EXPECT_EQ(s.merges, (std::set<std::string>{"A1:C1"}));

    const auto* a1 = s.Find("A1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->value, "黄金成交");
    EXPECT_EQ(a1->align, "center");
    EXPECT_TRUE(a1->bold);
    EXPECT_EQ(a1->size, 24);
    EXPECT_EQ(a1->fontColour, "FF0000");
    EXPECT_EQ(a1->fontName, "宋体");

    // Server text that looks like a formula stays text.
    const auto* b2 = s.Find("B2");
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->type, "s");
    EXPECT_EQ(b2->value, "=SUM(A1:A9)");
    EXPECT_EQ(s.Find("C3")->type, "s");
    EXPECT_EQ(s.Text("C3"), "1,234.50");
    EXPECT_EQ(s.Find("C3")->align, "right");

    // The header's outline: medium black lines on the outer edges only.
    EXPECT_EQ(s.Find("A2")->fill, "C0C0C0");
    EXPECT_EQ(s.Find("A2")->left, "medium:000000");
    EXPECT_EQ(s.Find("A2")->right, "-");
    EXPECT_EQ(s.Find("B2")->top, "medium:000000");
    EXPECT_EQ(s.Find("B2")->bottom, "medium:000000");
    EXPECT_EQ(s.Find("B2")->left, "-");
    EXPECT_EQ(s.Find("C2")->right, "medium:000000");
    // Colour index 2 (white) when no colour is given.
    EXPECT_EQ(s.Find("A3")->top, "thin:FFFFFF");

    // The file stores a width a little above the value that was set, so only the range [15, 16) is
    // checked. D was never given a width.
    for (const char* column : {"A", "B", "C"}) {
        ASSERT_TRUE(s.widths.count(column)) << column;
        EXPECT_GE(s.widths.at(column), 15);
        EXPECT_LT(s.widths.at(column), 16);
    }
    EXPECT_FALSE(s.widths.count("D"));
    EXPECT_EQ(s.heights.at(2), 28.25);
}

TEST_F(ExcelTest, ShownWorkbookGetsItsOwnFileInTheWorkbookFolder)
{
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Workbooks()));
    // The workbook folder exists from start-up and may be used only by its owner (rwx for the
    // owner, nothing for group or others).
    EXPECT_EQ(std::filesystem::status(folder.Workbooks()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // The GBK name is turned into UTF-8 for the filesystem and back into the program's form for
    // Add. "[sheet1]" is a template in the text form tested in test_TemplateFile.cpp.
    std::string tmpl = mfc::FromLocalPath(folder.WriteFile(mfc::GbkToUtf8("报表.xls"), "[sheet1]\n"));
    app->GetWorkbooks().Add(tmpl);
    app->GetWorkbooks().Add(tmpl);
    // Adding a workbook writes nothing and opens nothing; the files appear only when the
    // application is made visible.
    EXPECT_TRUE(services.ShellOpens().empty());
    app->SetVisible(true);

    // The services clock stands at 2026-01-05 09:30:00.
    ASSERT_EQ(services.ShellOpens().size(), 2u);
    // The name is the template's stem plus the services clock's time. The second workbook, which
    // has the same stem and time, gets "_2" so it does not overwrite the first.
    EXPECT_EQ(ScratchWorkbookFolder::Opened(services, 0), folder.Workbooks() + mfc::GbkToUtf8("/报表_20260105_093000.xlsx"));
    EXPECT_EQ(ScratchWorkbookFolder::Opened(services, 1), folder.Workbooks() + mfc::GbkToUtf8("/报表_20260105_093000_2.xlsx"));
    EXPECT_TRUE(xlsxtest::Read(ScratchWorkbookFolder::Opened(services, 1)).ok);

    // Shown once: later calls write nothing new.
    app->SetVisible(true);
    EXPECT_EQ(services.ShellOpens().size(), 2u);
}

TEST_F(ExcelTest, TextsTheFileCannotHoldAreMadeSafe)
{
    ASSERT_NE(app, nullptr);
    CRange cells = app->GetWorkbooks().Add("").GetWorksheets().GetItem(1).GetCells();
    // The literal is split so that \x01 and \x1f do not swallow the hex-digit letters b and c. The
    // length 8 includes the terminating NUL byte, which the expected "abc\td" shows is dropped
    // along with the other control bytes, while the TAB is kept.
    cells.SetItem(1, 1, std::string("a\x01" "b\x1f" "c\td", 8));
    cells.SetItem(2, 1, std::string(40000, 'x'));
    cells.SetItem(3, 1, "\xff\xff");  // not GBK

    xlsxtest::Book book = ShowAndRead();
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].Text("A1"), "abc\td");
    // 40000 bytes are cut to 32767, the most a cell can hold.
    EXPECT_EQ(book.sheets[0].Text("A2").size(), 32767u);
    EXPECT_FALSE(book.sheets[0].Text("A3").empty());
}

TEST_F(ExcelTest, ServerRefusesWhatItWouldRefuse)
{
    ASSERT_NE(app, nullptr);
    CWorkbook book = app->GetWorkbooks().Add("");
    CWorksheet sheet = book.GetWorksheets().GetItem("SHEET1");  // names compare without case
    EXPECT_THROW(book.GetWorksheets().GetItem("sheet2"), CAutomationError);
    EXPECT_THROW(book.GetWorksheets().GetItem(2), CAutomationError);
    // Refused: an empty name, '/', brackets, a leading apostrophe, and a name of 32 characters.
    for (const char* name : {"", "a/b", "x[1]", "'q", "1234567890123456789012345678901X"})
        EXPECT_THROW(sheet.SetName(name), CAutomationError) << name;
    // These 31 characters take 62 bytes in GBK, so the limit counts characters, not bytes.
    sheet.SetName("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一");  // 31 characters
    // XFE lies one column past XFD and row 1048577 one row past the last. Also refused: a missing
    // column or row, row 0, trailing text and non-ASCII letters.
    for (const char* address : {"", "1", "A", "A0", "XFE1", "A1048577", "A1B", "é1"})
        EXPECT_THROW(sheet.GetRange(address, "B2"), CAutomationError) << address;
    // Corners given in reverse order are put in order.
    CRange range = sheet.GetRange("C3", "a1");
    EXPECT_EQ(range.GetAddress(), "A1:C3");
    EXPECT_THROW(range.SetHorizontalAlignment(5), CAutomationError);
    // A first argument of 2 is refused, while 1 is accepted above.
    EXPECT_THROW(range.BorderAround(2, 3, 1, 0), CAutomationError);
    EXPECT_THROW(range.SetItem(0, 1, "x"), CAutomationError);
    EXPECT_THROW(sheet.GetCells().GetFont().SetBold(true), CAutomationError);  // 17 billion cells
    EXPECT_THROW(app->GetWorkbooks().Add("\\no\\such\\template.xls"), CAutomationError);
    // The failed Add left no workbook behind, so only the first one is counted.
    EXPECT_EQ(app->GetWorkbooks().GetCount(), 1);
}

TEST_F(ExcelTest, MergeKeepsTheTopLeftTextAndClearUndoesEverything)
{
    ASSERT_NE(app, nullptr);
    CWorksheet sheet = app->GetWorkbooks().Add("").GetWorksheets().GetItem(1);
    CRange cells = sheet.GetCells();
    cells.SetItem(1, 1, "keep");
    cells.SetItem(1, 2, "dropped");
    sheet.GetRange("A1", "B1").Merge();
    sheet.GetRange("B1", "C2").Merge();  // touches A1:B1, which is unmerged first
    // With true each row of A4:C5 is merged on its own, giving A4:C4 and A5:C5.
    sheet.GetRange("A4", "C5").Merge(true);
    sheet.GetRange("A7", "B8").Merge();
    cells.SetItem(7, 1, "gone");
    sheet.GetRange("A7", "B8").GetInterior().SetColor(0xFFFFFF);
    // Clearing B8:C9 removes the A7:B8 merge it overlaps and empties B8. A7 lies outside the
    // cleared area, so it keeps its text and its fill.
    sheet.GetRange("B8", "C9").Clear();

    const CSheetModel& m = sheet.Model();
    // The first merge emptied B1; merging B1:C2 afterwards does not bring the text back.
    EXPECT_EQ(m.CellAt(1, 2)->text, "");
    EXPECT_EQ(m.Merges(), (std::vector<CCellRect>{CCellRect::FromAddress("B1:C2"), CCellRect::FromAddress("A4:C4"),
                                                  CCellRect::FromAddress("A5:C5")}));
    EXPECT_EQ(m.CellAt(7, 1)->text, "gone");  // outside the cleared area
    EXPECT_EQ(m.CellAt(8, 2), nullptr);

    xlsxtest::Book book = ShowAndRead();
    ASSERT_EQ(book.sheets.size(), 1u);
    const auto& s = book.sheets[0];
    EXPECT_EQ(s.Text("A1"), "keep");
    EXPECT_EQ(s.merges, (std::set<std::string>{"B1:C2", "A4:C4", "A5:C5"}));
    EXPECT_EQ(s.Find("A7")->fill, "FFFFFF");
    EXPECT_EQ(s.Find("B8"), nullptr);
}

TEST_F(ExcelTest, FailuresToWriteOrOpenAreReported)
{
    ASSERT_NE(app, nullptr);
    app->GetWorkbooks().Add("");
    services.SetShellOpenResult(false);
    // The file has already been written when the shell open fails, so the error comes only after
    // the file is complete.
    EXPECT_THROW(app->SetVisible(true), CWorkbookNotOpened);
    // The file is complete and stays for the user.
    ASSERT_EQ(app->WrittenFiles().size(), 1u);
    EXPECT_TRUE(xlsxtest::Read(app->WrittenFiles()[0]).ok);

    // A file the library cannot finish is removed.
    CWorkbookModel broken("broken");
    broken.AddSheet("a");
    broken.AddSheet("b").SetName("a");  // bypasses the check: the library refuses the second "a"
    // A file already stands at the path; the failed write must remove it, not leave it or a
    // partial file there.
    std::string path = folder.WriteFile("broken.xlsx", "reserved");
    EXPECT_THROW(CXlsxFileWriter::Write(broken, path), CAutomationError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ExcelStart, ServerDoesNotStartWithoutItsWorkbookFolder)
{
    ScratchWorkbookFolder folder;
    // A plain file takes the place of the workbooks folder, so the folder cannot be created and
    // Create gives nullptr.
    folder.WriteFile("workbooks", "a file where the folder should be");
    EXPECT_EQ(CApplication::Create(), nullptr);
}

} // namespace
