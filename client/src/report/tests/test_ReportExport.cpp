// The report window's export button: the statement it shows goes onto the
// statement template, read back from the written .xlsx; server text is
// written as text, never as a formula.
#include "CReportDlg.h"
#include "ReportFixtures.h"
#include "ReportWindowSupport.h"
#include "resource.h"

#include "AutomationTestSupport.h"
#include "XlsxReadBack.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

TEST(ReportExport, TheShownStatementGoesOntoTheTemplateAsText)
{
    ASSERT_TRUE(reportwin::LoadClientResources());
    mfc::CGTestServices services;
    xlsxtest::ScratchWorkbookFolder folder;
    mfc::SetAppFolder((std::filesystem::path(QUORIN_CLIENT_RES_DIR).parent_path() / "app").string());

    tagRsp6007 answer = Statement(2, 0, 0, 0, 0);
    answer.AcctSettleRisk.SetString(0, "cust_abbr", "=SUM(A1:A9)");
    auto* dlg = new CReportDlg;
    ASSERT_TRUE(dlg->Create(CReportDlg::IDD, nullptr));
    dlg->ShowStatement(false, answer, "202611");
    ASSERT_TRUE(dlg->GetDlgItem(IDC_REPORT_EXPORT)->IsWindowVisible());
    ASSERT_TRUE(wndtest::ClickItem(dlg, IDC_REPORT_EXPORT));
    wndtest::Pump();
    ASSERT_EQ(services.ShellOpens().size(), 1u);

    const xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(services));
    ASSERT_TRUE(book.ok) << book.error;
    ASSERT_FALSE(book.sheets.empty());
    const xlsxtest::Sheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "月结单");
    EXPECT_EQ(sheet.Text("B2"), "客户月结单2026年11月");
    EXPECT_EQ(sheet.Text("E7"), "1020003001");
    ASSERT_NE(sheet.Find("U7"), nullptr);
    EXPECT_EQ(sheet.Find("U7")->type, "s");
    EXPECT_EQ(sheet.Text("U7"), "=SUM(A1:A9)");
    EXPECT_EQ(sheet.Text("Q11"), "本期余额");  // monthly order of the fund block
    EXPECT_EQ(sheet.Text("B27"), "库存信息");
    EXPECT_EQ(sheet.Text("B29"), "Au99.99");
    EXPECT_EQ(sheet.Text("B30"), "Au99.99");
    dlg->DestroyWindow();
    mfc::SetAppFolder("");
}

}  // namespace
