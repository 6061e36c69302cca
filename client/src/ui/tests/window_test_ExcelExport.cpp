// The list export and the cell helpers: the workbook is read back from the
// written .xlsx file; failures reach the message box or the prompt box.
#include "CPromptDlg.h"
#include "ExcelCells.h"
#include "ExcelExport.h"
#include "resource.h"

#include "AutomationTestSupport.h"
#include "CListCtrl.h"
#include "CResourceScript.h"
#include "LocalPath.h"
#include "TestServicesGTest.h"
#include "UiTestSupport.h"
#include "XlsxReadBack.h"

#include <algorithm>
#include <filesystem>

namespace {

void LoadClientResources()
{
    // The static lambda runs once per process; later calls reuse its result while the assert below
    // still fails each test when loading failed.
    static const bool loaded = [] {
        const auto rc = uitest::ClientResFolder() / "QuorinClient.rc";
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(rc.string(), &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

// The program's name of a template workbook of client/app/Template.
CString TemplateFile(const char* gbkName)
{
    // The GBK name is turned into UTF-8 for the filesystem path, then FromLocalPath turns the
    // whole path back into the program's string form.
    auto path = uitest::ClientResFolder().parent_path() / "app" / "Template" / mfc::GbkToUtf8(gbkName);
    return CString(mfc::FromLocalPath(path.string()));
}

TEST(ExcelCells, ColumnLettersAndIndexes)
{
    mfc::CGTestServices services;
    struct Case {
        int n;
        const char* letters;
    };
    // Worked values: 27 is "AA", 53 is "BA" and 702, "ZZ", is the last two-letter column.
    for (const Case& c : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"}, Case{53, "BA"},
                          Case{702, "ZZ"}}) {
        EXPECT_EQ(ExcelColumnLetters(c.n), CString(c.letters)) << c.n;
        EXPECT_EQ(ExcelColumnIndex(c.letters), c.n) << c.letters;
    }
    // Lower-case letters are accepted.
    EXPECT_EQ(ExcelColumnIndex("az"), 52);
    // 0 and 703, beyond "ZZ", give an empty string without any message box.
    EXPECT_EQ(ExcelColumnLetters(0), CString());
    EXPECT_EQ(ExcelColumnLetters(703), CString());
    EXPECT_TRUE(services.MessageBoxes().empty());

    // Three letters, an empty string and a digit each give -1, each with one message box.
    for (const char* bad : {"ABC", "", "A1"})
        EXPECT_EQ(ExcelColumnIndex(bad), -1) << bad;
    ASSERT_EQ(services.MessageBoxes().size(), 3u);
    EXPECT_EQ(services.MessageBoxes()[0].text, "暂时不支持，如果需要，则改进算法！");

    struct Prev {
        const char* from;
        const char* to;
    };
    // "A" has no previous column and gives an empty string.
    for (const Prev& p : {Prev{"AY", "AX"}, Prev{"AA", "Z"}, Prev{"BA", "AZ"}, Prev{"B", "A"}, Prev{"A", ""},
                          Prev{"AX", "AW"}})
        EXPECT_EQ(ExcelPrevColumn(p.from), CString(p.to)) << p.from;
    EXPECT_EQ(ExcelCellRef("B", 7), CString("B7"));
    EXPECT_EQ(ExcelCellRef("AU", 25), CString("AU25"));
}

class ListExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadClientResources();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "list", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 360, 260), &parent, 300));
        list.InsertColumn(0, "合约", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "买卖", LVCFMT_CENTER, 80);
        // Left, centre and right formats, which the export copies into the data cells' alignment.
        list.InsertColumn(2, "成交金额", LVCFMT_RIGHT, 80);
    }
    void TearDown() override { parent.DestroyWindow(); }

    void Fill(int rows)
    {
        for (int k = 0; k < rows; ++k) {
            CString id;
            id.Format("Au%02d", k);
            list.InsertItem(k, id);
            list.SetItemText(k, 1, k % 2 ? "买" : "卖");
            // Row 4 holds text that looks like a formula, to show it is written as text.
            list.SetItemText(k, 2, k == 4 ? "=HYPERLINK(\"http://x\")" : "1,000.00");
        }
    }
    BOOL Export(const CString& tmpl, const CString& title)
    {
        return ExportListToExcel(&list, tmpl, title, title, {1, 2, 3}, "sheet1");
    }
    // Prompt texts seen, in order.
    void ExpectPrompt(const char* start)
    {
        // Answers the next prompt dialog: some text on it must start with start, then it closes
        // with IDOK.
        services.ScriptModal(IDD_PROMPT, [this, start](const mfc::ModalInfo& info) {
            bool found = std::any_of(info.texts.begin(), info.texts.end(),
                                     [start](const std::string& t) { return t.rfind(start, 0) == 0; });
            EXPECT_TRUE(found) << "no prompt text starting with " << mfc::GbkToUtf8(start);
            return INT_PTR(IDOK);
        });
    }
    std::vector<std::string> WorkbookFiles() const
    {
        std::vector<std::string> files;
        std::error_code ec;
        // The error_code overload means a missing folder yields an empty list instead of throwing.
        for (const auto& e : std::filesystem::directory_iterator(folder.Workbooks(), ec))
            files.push_back(e.path().string());
        return files;
    }

    mfc::CGTestServices services;
    xlsxtest::ScratchWorkbookFolder folder;
    CWnd parent;
    CListCtrl list;
};

TEST_F(ListExportTest, ThreeColumnsTenRowsFollowTheCellMap)
{
    Fill(10);
    ASSERT_TRUE(Export(TemplateFile("报表.xls"), "成交查询"));
    // Exactly one shell open, the written workbook.
    ASSERT_EQ(services.ShellOpens().size(), 1u);
    xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(services));
    ASSERT_TRUE(book.ok) << book.error;
    ASSERT_EQ(book.sheets.size(), 1u);
    const xlsxtest::Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, "成交查询");
    // The title spans the three exported columns.
    EXPECT_EQ(s.merges, (std::set<std::string>{"A1:C1"}));

    const auto* a1 = s.Find("A1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->value, "成交查询");
    EXPECT_EQ(a1->align, "center");
    EXPECT_TRUE(a1->bold);
    EXPECT_EQ(a1->size, 24);

    const char* headers[] = {"合约", "买卖", "成交金额"};
    const char* columns[] = {"A", "B", "C"};
    const char* aligns[] = {"left", "center", "right"};
    for (int j = 0; j < 3; ++j) {
        std::string col = columns[j];
        EXPECT_EQ(s.Text(col + "2"), headers[j]);
        // Header cells are centred whatever the column's own format.
        EXPECT_EQ(s.Find(col + "2")->align, "center");
        ASSERT_TRUE(s.widths.count(col));
        // Each exported column gets a width from 15 up to but below 16.
        EXPECT_GE(s.widths.at(col), 15);
        EXPECT_LT(s.widths.at(col), 16);
        // Ten items fill rows 3..12, below the title and header rows, so row 13 must stay empty.
        for (int row = 3; row <= 12; ++row) {
            const auto* cell = s.Find(col + std::to_string(row));
            ASSERT_NE(cell, nullptr) << col << row;
            EXPECT_EQ(cell->align, aligns[j]) << col << row;
            // Type "s" is a shared string, so every value, even "1,000.00", is stored as text.
            EXPECT_EQ(cell->type, "s") << col << row;
        }
        EXPECT_EQ(s.Find(col + "13"), nullptr);
    }
    EXPECT_EQ(s.Text("A3"), "Au00");
    EXPECT_EQ(s.Text("B4"), "买");
    EXPECT_EQ(s.Text("A12"), "Au09");
    EXPECT_EQ(s.Text("C7"), "=HYPERLINK(\"http://x\")");  // server text stays text
    EXPECT_FALSE(s.widths.count("D"));
}

TEST_F(ListExportTest, EmptyListKeepsTheHeaderRowCentred)
{
    // With no items, only the title and header rows are written.
    ASSERT_TRUE(Export(TemplateFile("报表.xls"), "延期持仓"));
    xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(services));
    ASSERT_TRUE(book.ok) << book.error;
    const xlsxtest::Sheet& s = book.sheets.at(0);
    EXPECT_EQ(s.Text("C2"), "成交金额");
    EXPECT_EQ(s.Find("C2")->align, "center");
    EXPECT_EQ(s.Find("A3"), nullptr);
}

TEST_F(ListExportTest, ServerThatCannotStartIsReportedInTheMessageBox)
{
    Fill(2);
    // A file named "workbooks" occupies the folder's place, so the export cannot start its server.
    folder.WriteFile("workbooks", "a file where the folder should be");
    EXPECT_FALSE(Export(TemplateFile("报表.xls"), "成交查询"));
    ASSERT_EQ(services.MessageBoxes().size(), 1u);
    EXPECT_EQ(services.MessageBoxes()[0].text, "创建Excel服务失败！");
    // The low four bits of the box type hold the button set.
    EXPECT_EQ(services.MessageBoxes()[0].type & 0xF, UINT(MB_OK));
    EXPECT_TRUE(services.ShellOpens().empty());
}

TEST_F(ListExportTest, ErrorsDuringTheExportReachThePromptBoxAndLeaveNoFile)
{
    Fill(3);
    ExpectPrompt("导出Excel失败：");
    // A template path that does not exist fails with the generic prompt.
    EXPECT_FALSE(Export("\\no\\such\\folder\\报表.xls", "成交查询"));
    ExpectPrompt("导出Excel失败：工作表名称无效");
    // "/" is not allowed in a sheet name, so the prompt names that reason.
    EXPECT_FALSE(Export(TemplateFile("报表.xls"), "买/卖"));

    // Each failed export shows one prompt.
    EXPECT_EQ(services.Modals().size(), 2u);
    for (const auto& m : services.MessageBoxes())  // (the prompt's missing skin pictures may show some)
        EXPECT_NE(m.text, "创建Excel服务失败！");
    // Neither failure may leave a workbook behind.
    EXPECT_TRUE(WorkbookFiles().empty());
}

// Saved but not opened (no spreadsheet program): no failure, but where the
// workbook is, with the information icon.
TEST_F(ListExportTest, AWorkbookSavedButNotOpenedSaysWhereItIs)
{
    Fill(3);
    // Makes opening the saved workbook fail.
    services.SetShellOpenResult(false);
    EXPECT_TRUE(Export(TemplateFile("报表.xls"), "成交查询"));
    EXPECT_TRUE(services.Modals().empty());   // no failure prompt
    ASSERT_EQ(WorkbookFiles().size(), 1u);
    EXPECT_TRUE(xlsxtest::Read(WorkbookFiles()[0]).ok);
    const auto& boxes = services.MessageBoxes();
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const auto& m) {
        return m.text.rfind("工作簿已保存为：", 0) == 0;
    });
    ASSERT_NE(box, boxes.end());
    // The box must name the workbook's path, converted to GBK.
    EXPECT_NE(box->text.find(mfc::Utf8ToGbk(WorkbookFiles()[0])), std::string::npos) << mfc::GbkToUtf8(box->text);
    // MB_ICONMASK isolates the icon bits of the box type.
    EXPECT_EQ(box->type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
}

} // namespace
