// The statement export onto the statement template, read back from the
// written .xlsx file.
#include "CPromptDlg.h"
#include "StatementExport.h"
#include "resource.h"

#include "AppFolder.h"
#include "AutomationTestSupport.h"
#include "CResourceScript.h"
#include "TestServicesGTest.h"
#include "UiTestSupport.h"
#include "XlsxReadBack.h"

#include <algorithm>

namespace {

void LoadClientResources()
{
    // Loads the resource script once per process; every later call only re-checks the stored
    // result.
    static const bool loaded = [] {
        const auto rc = uitest::ClientResFolder() / "QuorinClient.rc";
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(rc.string(), &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

// Row 0 holds header texts "tag表头c" and rows 1 to dataRows hold "tagr-c", so there are dataRows +
// 1 rows in all. Grid(11, 2, "库") gives 33 cells, ending with 库表头10 in the header and 库2-10 in the
// last cell.
CStatementGrid Grid(int columns, int dataRows, const char* tag)
{
    CStatementGrid g;
    g.columns = columns;
    for (int r = 0; r <= dataRows; ++r)
        for (int c = 0; c < columns; ++c) {
            CString text;
            text.Format(r == 0 ? "%s表头%d" : "%s%d-%d", tag, r == 0 ? c : r, c);
            g.cells.push_back(text);
        }
    return g;
}

// Builds six customer values, fifteen fund pairs and twenty-one detail values. Kind 0 exports as
// 日结单 and kind 1 as 月结单.
CStatementSheet FullSheet(int kind)
{
    CStatementSheet st;
    st.kind = kind;
    st.title = "黄金交易日结单";
    for (int i = 0; i < 6; ++i)
        st.customer.push_back({"客户", CString("客户值") + CString(std::to_string(i))});
    for (int i = 0; i < 15; ++i)
        st.fund.push_back({CString("资金名") + CString(std::to_string(i)), CString("1,00") + CString(std::to_string(i))});
    // Blanks entry 14, which would land in AQ15. Three entries go to a row from row 11, so entries
    // 12 to 14 fill row 15.
    st.fund.back() = {"", ""};
    for (int i = 0; i < 21; ++i)
        st.detail.push_back({"明细", CString("2,00") + CString(std::to_string(i))});
    st.net = "-12.50";
    return st;
}

class StatementExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadClientResources();
        // Points the application folder at the app folder next to the resource folder. TearDown
        // clears it so later tests do not inherit it.
        mfc::SetAppFolder((uitest::ClientResFolder().parent_path() / "app").string());
    }
    void TearDown() override { mfc::SetAppFolder(""); }

    // Expects exactly one shell open and reads the workbook that was opened. A failed read yields
    // an empty sheet instead of indexing past the end.
    xlsxtest::Sheet ExportAndRead(const CStatementSheet& st)
    {
        EXPECT_TRUE(ExportStatementToExcel(st));
        EXPECT_EQ(services.ShellOpens().size(), 1u);
        xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(services));
        EXPECT_TRUE(book.ok) << book.error;
        return book.sheets.empty() ? xlsxtest::Sheet{} : book.sheets[0];
    }

    mfc::CGTestServices services;
    xlsxtest::ScratchWorkbookFolder folder;
};

TEST_F(StatementExportTest, DailyStatementWithAStorageGridOfTwoRows)
{
    CStatementSheet st = FullSheet(0);
    st.storage = Grid(11, 2, "库");
    xlsxtest::Sheet s = ExportAndRead(st);
    EXPECT_EQ(s.name, "日结单");
    EXPECT_EQ(s.Text("B2"), "黄金交易日结单");
    EXPECT_EQ(s.Text("B7"), "交易编码");  // from the template

    const char* customerCells[] = {"E7", "U7", "AM7", "E8", "U8", "AM8"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.Text(customerCells[i]), "客户值" + std::to_string(i)) << customerCells[i];
    // Fund lines: labels C Q AH, values H Y AQ, three a row from row 11; line 14 is left out.
    EXPECT_EQ(s.Text("C11"), "资金名0");
    EXPECT_EQ(s.Text("H11"), "1,000");
    EXPECT_EQ(s.Text("Q11"), "资金名1");
    EXPECT_EQ(s.Text("Y11"), "1,001");
    EXPECT_EQ(s.Text("AH11"), "资金名2");
    EXPECT_EQ(s.Text("AQ11"), "1,002");
    EXPECT_EQ(s.Text("C15"), "资金名12");
    EXPECT_EQ(s.Text("Y15"), "1,0013");
    EXPECT_EQ(s.Text("AQ15"), "");
    // Fund detail values G X AO from row 18; net amount G25.
    EXPECT_EQ(s.Text("G18"), "2,000");
    EXPECT_EQ(s.Text("X18"), "2,001");
    // The 21 detail values fill rows 18 to 24, three to a row; value 20 is the third one in row
    // 24, column AO.
    EXPECT_EQ(s.Text("AO24"), "2,0020");
    EXPECT_EQ(s.Text("G25"), "-12.50");

    // Spacer 26, title 27, header 28, data 29-30.
    EXPECT_EQ(s.heights.at(26), 10);
    EXPECT_EQ(s.Text("B27"), "库存信息");
    EXPECT_EQ(s.Text("W27"), "单位：克");
    EXPECT_EQ(s.Find("W27")->align, "right");
    EXPECT_EQ(s.heights.at(27), 20);
    EXPECT_EQ(s.heights.at(28), 28.25);
    EXPECT_EQ(s.heights.at(29), 20.25);
    EXPECT_EQ(s.heights.at(30), 20.25);
    for (const char* m : {"B27:V27", "W27:AX27", "B28:C28", "D28:I28", "AR28:AY28", "B30:C30", "AR30:AY30"})
        EXPECT_TRUE(s.merges.count(m)) << m;

    const auto* b28 = s.Find("B28");
    ASSERT_NE(b28, nullptr);
    EXPECT_EQ(b28->value, "库表头0");
    EXPECT_EQ(b28->fill, "C0C0C0");
    EXPECT_TRUE(b28->bold);
    EXPECT_EQ(b28->align, "center");
    EXPECT_EQ(b28->top, "medium:000000");
    EXPECT_EQ(b28->left, "medium:000000");
    EXPECT_EQ(s.Find("C28")->right, "medium:000000");
    EXPECT_EQ(s.Text("AR28"), "库表头10");

    const auto* b29 = s.Find("B29");
    ASSERT_NE(b29, nullptr);
    EXPECT_EQ(b29->value, "库1-0");
    EXPECT_EQ(b29->align, "left");
    EXPECT_EQ(b29->size, 9);
    EXPECT_FALSE(b29->bold);
    EXPECT_EQ(s.Find("D30")->align, "right");
    EXPECT_EQ(s.Text("AR30"), "库2-10");
    EXPECT_EQ(s.Find("B31"), nullptr);
    EXPECT_FALSE(s.heights.count(31));
}

// Each grid takes a spacer, a title, a header and its data rows. Storage with 1 row uses 26 to 29,
// deferred with 2 rows uses 30 to 34, surplus is skipped, match flow uses 35 to 38 and fund flow
// uses 39 to 42.
TEST_F(StatementExportTest, MonthlyStatementStacksEveryGridWithItsSpacer)
{
    CStatementSheet st = FullSheet(1);
    st.storage = Grid(11, 1, "库");
    st.deferPositions = Grid(10, 2, "延");
    st.surplus = Grid(3, 0, "盈");  // a header alone: no rows, no grid
    st.matchFlow = Grid(8, 1, "成");
    st.fundFlow = Grid(6, 1, "出");
    xlsxtest::Sheet s = ExportAndRead(st);
    EXPECT_EQ(s.name, "月结单");
    EXPECT_EQ(s.Text("C11"), "资金名0");  // labels as the report gives them
    // storage: 26 spacer, 27-29; deferred: 30 spacer, 31-34; match flow: 35, 36-38; fund flow: 39, 40-42.
    EXPECT_EQ(s.Text("B27"), "库存信息");
    EXPECT_EQ(s.Text("B31"), "延期持仓信息");
    EXPECT_EQ(s.Text("W31"), "数量:手  单位:元");
    EXPECT_EQ(s.Text("AT34"), "延2-9");
    EXPECT_TRUE(s.merges.count("AT33:BA33"));
    EXPECT_EQ(s.Find("F33")->align, "left");
    EXPECT_EQ(s.Find("K33")->align, "right");
    EXPECT_EQ(s.Text("B36"), "成交流水");
    EXPECT_EQ(s.Text("AS38"), "成1-7");
    EXPECT_EQ(s.Text("B40"), "出入金流水");
    EXPECT_EQ(s.Text("W40"), "");
    EXPECT_EQ(s.Find("AA42")->align, "left");
    EXPECT_EQ(s.Find("AJ42")->align, "right");
    EXPECT_EQ(s.heights.at(39), 10);
    EXPECT_EQ(s.Find("B43"), nullptr);
}

TEST_F(StatementExportTest, EmptyBlocksClearTheRestOfTheUpperPart)
{
    struct Case {
        const char* name;
        // The first row from which no merge may start: 9 when the customer block is empty, and 16
        // when fund or detail is.
        int clearFrom;
        void (*empty)(CStatementSheet&);
    };
    const Case cases[] = {
        {"customer", 9, [](CStatementSheet& st) { st.customer.clear(); }},
        {"fund", 16, [](CStatementSheet& st) { st.fund.clear(); }},
        {"detail", 16, [](CStatementSheet& st) { st.detail.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own scratch folder and services, so each export is read from its own
        // shell open.
        xlsxtest::ScratchWorkbookFolder scratch;
        mfc::CGTestServices local;
        CStatementSheet st = FullSheet(0);
        st.storage = Grid(11, 2, "库");
        c.empty(st);
        ASSERT_TRUE(ExportStatementToExcel(st));
        xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(local));
        ASSERT_TRUE(book.ok) << book.error;
        const xlsxtest::Sheet& s = book.sheets.at(0);
        EXPECT_EQ(s.Text("B2"), "黄金交易日结单");
        // The template's labels and frames below the block are gone ...
        EXPECT_EQ(s.Text("B17"), "");
        EXPECT_EQ(s.Text("B25"), "");
        for (const auto& m : s.merges)
            EXPECT_LT(std::stoi(m.substr(m.find_first_of("0123456789"))), c.clearFrom) << m;
        // ... white over A to AU, white borders over A to AZ, no grid written.
        const auto* a25 = s.Find("A25");
        ASSERT_NE(a25, nullptr);
        EXPECT_EQ(a25->fill, "FFFFFF");
        EXPECT_EQ(a25->bottom, "medium:FFFFFF");
        EXPECT_EQ(s.Find("AZ25")->right, "medium:FFFFFF");
        EXPECT_EQ(s.Find("AZ25")->fill, "-");
        EXPECT_EQ(s.Find("B27"), nullptr);
        EXPECT_EQ(s.Text("E7"), c.clearFrom == 9 ? "" : "客户值0");
        EXPECT_EQ(s.Text("B7"), "交易编码");  // above the cleared rows
    }
}

TEST_F(StatementExportTest, ServerThatCannotStartIsReportedInThePromptBox)
{
    // A file at the workbooks path stands where the folder should be. The export fails, the prompt
    // shows 创建Excel服务失败！, and nothing is opened.
    folder.WriteFile("workbooks", "a file where the folder should be");
    bool seen = false;
    services.ScriptModal(IDD_PROMPT, [&seen](const mfc::ModalInfo& info) {
        seen = std::find(info.texts.begin(), info.texts.end(), std::string("创建Excel服务失败！")) != info.texts.end();
        return INT_PTR(IDOK);
    });
    EXPECT_FALSE(ExportStatementToExcel(FullSheet(0)));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(services.ShellOpens().empty());
}

} // namespace
