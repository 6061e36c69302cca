// The wealth-management business page and its query pages against the front
// end: the tree and quick buttons, every query page with lists paged to the
// end and back, the product details and the failure paths (not sent,
// refusals, "YY4945", counts above the rows sent, short answers), with
// pictures of the pages written as test artifacts.
// The business page before the program's resource ids (their names collide).
#include "CLCMainDlg.h"

#include "WealthTestSupport.h"

#include "CLCCHYCHPFECHXDlg.h"
#include "CLCDRJYMXCHXDlg.h"
#include "CLCLSJYMXCHXDlg.h"
#include "CLCMRCHXDlg.h"
#include "CLCRTLCHPZHHYECHXDlg.h"
#include "CLCSHHDlg.h"
#include "CLCSYCHPMXCHXDlg.h"
#include "CLCXKDMRDlg.h"
#include "CLCZHJMRDlg.h"
#include "CLCJSZHHBGDlg.h"
#include "CReportDlg.h"
#include "ReceiptShots.h"
#include "DatePicker.h"
#include "WealthResource.h"

namespace {

using namespace wealthtest;

void Page(CWnd* page, UINT button) { page->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); shellwin::Pump(); }

TEST_F(WealthPages, BusinessPageOpensOnePageAtATime)
{
    auto* main = new CLCMainDlg;
    ASSERT_TRUE(main->Create(CLCMainDlg::IDD, &host));
    main->ShowWindow(SW_SHOW);
    main->MoveWindow(0, 0, 1000, 680);
    shellwin::Pump();
    EXPECT_EQ(main->GetTree().GetCount(), 9u);
    EXPECT_EQ(main->GetCurrentPage(), nullptr);

    // The quick buttons take "_1" then "_2", as the fund page's: away from
    // the mouse they show "_2".
    const struct {
        UINT id;
        const char* stem;
    } quick[] = {{CMainBaseDlg::IDC_QUICK1, "理财新开单买入"},
                 {CMainBaseDlg::IDC_QUICK2, "理财赎回"},
                 {CMainBaseDlg::IDC_QUICK3, "理财持有产品份额查询"}};
    for (const auto& q : quick) {
        SCOPED_TRACE(shellwin::Utf8(q.stem));
        CWnd* button = main->GetDlgItem(static_cast<int>(q.id));
        ASSERT_NE(button, nullptr);
        const double normal = shellwin::PictureShare(button, (std::string(q.stem) + "_2.bmp").c_str());
        const double hover = shellwin::PictureShare(button, (std::string(q.stem) + "_1.bmp").c_str());
        EXPECT_GT(normal, 0.9);
        EXPECT_LT(hover, normal);
    }

    main->OnQuickButton3();   // held shares
    EXPECT_NE(dynamic_cast<CLCCHYCHPFECHXDlg*>(main->GetCurrentPage()), nullptr);
    main->OnQuickButton2();   // redemption, the held-shares page gone
    EXPECT_NE(dynamic_cast<CLCSHHDlg*>(main->GetCurrentPage()), nullptr);
    main->OpenFunction(9, "产品明细");
    EXPECT_NE(dynamic_cast<CLCSYCHPMXCHXDlg*>(main->GetCurrentPage()), nullptr);
    main->OpenFunction(10, "结算账户变更");
    EXPECT_NE(dynamic_cast<CLCJSZHHBGDlg*>(main->GetCurrentPage()), nullptr);
    main->OpenFunction(12, "");
    EXPECT_EQ(main->GetCurrentPage(), nullptr);
    main->OnQuickButton1();
    EXPECT_NE(dynamic_cast<CLCXKDMRDlg*>(main->GetCurrentPage()), nullptr);
    shellwin::WriteArtifact(main, "wealth_business_page");
}

TEST_F(WealthPages, ProductsOnSalePagedToTheEndAndBack)
{
    auto* buy = Open<CLCXKDMRDlg>();
    EXPECT_EQ(buy->Page(), 1);
    Page(buy, IDC_LC_LAST);
    EXPECT_EQ(buy->Page(), 3);
    EXPECT_EQ(buy->Grid().GetItemCount(), 3);
    Page(buy, IDC_LC_PREV);
    EXPECT_EQ(buy->Grid().GetItemCount(), 10);
    Page(buy, IDC_LC_FIRST);
    EXPECT_EQ(buy->Page(), 1);
    EXPECT_EQ(Cell(buy->Grid(), 0, 0), "稳健增利一号人民币理财产品");
    SelectRow(buy->Grid(), 0);
    shellwin::WriteArtifact(buy, "wealth_new_purchase");
}

TEST_F(WealthPages, HeldSharesTodayAndRealtimeBalances)
{
    auto* shares = Open<CLCCHYCHPFECHXDlg>();
    ASSERT_EQ(shares->Grid().GetItemCount(), 3);
    EXPECT_EQ(Cell(shares->Grid(), 0, 0), "1");
    EXPECT_EQ(Cell(shares->Grid(), 0, 1), "6222***********3445");
    EXPECT_EQ(Cell(shares->Grid(), 0, 5), "100000.00");
    EXPECT_EQ(Cell(shares->Grid(), 0, 6), "4.50%");
    EXPECT_EQ(Cell(shares->Grid(), 0, 8), "20260101");
    EXPECT_EQ(shares->Pages(), 1);

    auto* today = Open<CLCDRJYMXCHXDlg>();
    EXPECT_EQ(today->Grid().GetItemCount(), 0);   // nothing yet today ("YY0053" on page 1)
    EXPECT_EQ(today->Page(), 0);
    EXPECT_EQ(PageLabel(today), "无记录");

    auto* realtime = Open<CLCRTLCHPZHHYECHXDlg>();
    ASSERT_EQ(realtime->Grid().GetItemCount(), 3);
    EXPECT_EQ(Cell(realtime->Grid(), 2, 1), "112026003");
    EXPECT_EQ(Cell(realtime->Grid(), 2, 4), "5000.00");
}

TEST_F(WealthPages, HistoryChecksItsDatesAndPagesToTheEndAndBack)
{
    auto* history = Open<CLCLSJYMXCHXDlg>();
    EXPECT_EQ(history->Grid().GetItemCount(), 0);   // nothing sent at opening
    EXPECT_EQ(GetCtrlDate(history->ToPicker()), "20260104");
    EXPECT_EQ(GetCtrlDate(history->FromPicker()), "20251205");

    SetCtrlDate("20260105", history->ToPicker());
    prompts.Answer(services, 1);
    Page(history, IDC_LC_QUERY);
    EXPECT_EQ(prompts.Texts().back(), "历史交易查询结束日期必须早于今天");

    SetCtrlDate("20251001", history->FromPicker());
    SetCtrlDate("20260104", history->ToPicker());
    Page(history, IDC_LC_QUERY);
    EXPECT_EQ(history->Pages(), 3);
    ASSERT_EQ(history->Grid().GetItemCount(), 10);
    EXPECT_EQ(Cell(history->Grid(), 0, 2).substr(0, 10), "2026-01-02");
    Page(history, IDC_LC_NEXT);
    EXPECT_EQ(Cell(history->Grid(), 0, 0), "6");   // page 2 numbers from 6
    Page(history, IDC_LC_LAST);
    EXPECT_EQ(history->Page(), 3);
    Page(history, IDC_LC_NEXT);   // past the end: "YY0053" steps back
    EXPECT_EQ(history->Page(), 3);
    Page(history, IDC_LC_FIRST);
    EXPECT_EQ(history->Page(), 1);
    shellwin::WriteArtifact(history, "wealth_history");

    // A refused range on paging empties the result; the dates stay.
    SetCtrlDate("20260103", history->FromPicker());
    SetCtrlDate("20260102", history->ToPicker());
    prompts.Answer(services, 1);
    Page(history, IDC_LC_NEXT);
    EXPECT_EQ(prompts.Texts().back(), "开始日期不能大于结束日期");
    EXPECT_EQ(history->Grid().GetItemCount(), 0);
    EXPECT_EQ(history->Page(), 0);
}

TEST_F(WealthPages, ProductDetailsShowUnlimitedLimitsAndKeepTheRowOnFailure)
{
    auto* details = Open<CLCSYCHPMXCHXDlg>();
    prompts.Answer(services, 1);
    Page(details, IDC_LC_QUERY);
    EXPECT_EQ(prompts.Texts().back(), "请填入一个产品编号");

    shellwin::TypeInto(details, IDC_LC_PRODUCT_CODE, "112026003");
    Page(details, IDC_LC_QUERY);
    ASSERT_EQ(details->Grid().GetItemCount(), 1);
    EXPECT_EQ(Cell(details->Grid(), 0, 8), "不限");
    EXPECT_EQ(Cell(details->Grid(), 0, 7), "美元");
    EXPECT_EQ(Cell(details->Grid(), 0, 14), "3.10%");

    details->SetDlgItemText(IDC_LC_PRODUCT_CODE, "9999");
    prompts.Answer(services, 1);
    Page(details, IDC_LC_QUERY);
    EXPECT_EQ(prompts.Texts().back(), "产品不存在");
    EXPECT_EQ(details->Grid().GetItemCount(), 1);
}

TEST_F(WealthPages, FailurePaths)
{
    // Not sent: the key's message, an empty list and "无记录".
    lcTranHandler.ClearRoutes();
    prompts.Answer(services, 1);
    auto* redeem = Open<CLCSHHDlg>();
    EXPECT_EQ(prompts.Texts().back(), "B009 : 连接服务器失败！");
    EXPECT_EQ(redeem->Page(), 0);
    EXPECT_EQ(PageLabel(redeem), "无记录");
    lcTranHandler.Init(&env.Comm());

    // A count above the rows sent: only the rows sent.
    answers->SetFault("B010", {"", "", 5, -1});
    auto* shares = Open<CLCCHYCHPFECHXDlg>();
    EXPECT_EQ(shares->Grid().GetItemCount(), 3);

    // A failed detail leaves no holding chosen: redeeming is refused as
    // with no selection, nothing mixes two holdings.
    auto* page = Open<CLCSHHDlg>();
    answers->SetFault("B012", {"YY2001", "产品不存在", 0, -1});
    prompts.Answer(services, 1);
    SelectRow(page->Grid(), 0);
    EXPECT_FALSE(page->HasChoice());
    shellwin::TypeInto(page, IDC_LC_AMOUNT, "1000");
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_LC_REDEEM);
    EXPECT_EQ(prompts.Texts().back(), "请选择一个要赎回的产品");

    // A short detail answer reads blanks: no unit, no division by zero.
    answers->SetFault("B012", {"", "", 0, 200 + 300});
    SelectRow(page->Grid(), 1);
    EXPECT_TRUE(page->HasChoice());
    EXPECT_EQ(shellwin::Text(page, IDC_LC_INCREMENT), "");

    // A bank refusal shows the server's message.
    answers->ClearFaults();
    auto* buy = Open<CLCXKDMRDlg>();
    SelectRow(buy->Grid(), 0);
    shellwin::TypeInto(buy, IDC_LC_AMOUNT, "60000");
    answers->SetFault("B003", {"YY2002", "超过产品剩余额度", 0, -1});
    PasswordOk();
    prompts.Answer(services, 1);
    shellwin::Click(buy, IDC_LC_BUY);
    EXPECT_EQ(prompts.Texts().back(), "超过产品剩余额度");
    EXPECT_TRUE(buy->ReceiptLines().empty());

    // "YY4945" ends the program.
    answers->SetFault("B014", {"YY4945", "", 0, -1});
    prompts.Answer(services, 1);
    Open<CLCMRCHXDlg>();
    EXPECT_EQ(prompts.Texts().back(), "当前账号已在其他地方登录，您将被强制退出！");
    EXPECT_FALSE(services.Exits().empty());
}

TEST_F(WealthPages, ClickingTheSameRowAgainRetriesAFailedProductLookup)
{
    auto check = [this](auto* page, const char* name) {
        SCOPED_TRACE(name);
        prompts.prompts.clear();
        answers->SetFault("B012", {"YY2001", "产品不存在", 0, -1});
        prompts.Answer(services, 1);
        SelectRow(page->Grid(), 0);   // a click: the press selects the row ...
        shellwin::NotifyRowClick(page, page->Grid(), 0);   // ... and its click does not look it up twice
        EXPECT_FALSE(page->HasChoice());
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"产品不存在"});

        answers->ClearFaults();
        shellwin::NotifyRowClick(page, page->Grid(), 0);   // the same row again
        EXPECT_TRUE(page->HasChoice());
        EXPECT_EQ(prompts.prompts.size(), 1u);
    };
    check(Open<CLCXKDMRDlg>(), "new purchase");
    check(Open<CLCZHJMRDlg>(), "additional purchase");
    check(Open<CLCSHHDlg>(), "redemption");
}

TEST_F(WealthPages, PicturesOfTheTradePagesAndAReceipt)
{
    auto* add = Open<CLCZHJMRDlg>();
    SelectRow(add->Grid(), 1);
    shellwin::WriteArtifact(add, "wealth_additional_purchase");
    auto* redeem = Open<CLCSHHDlg>();
    SelectRow(redeem->Grid(), 0);
    shellwin::WriteArtifact(redeem, "wealth_redemption");
    auto* cancel = Open<CLCMRCHXDlg>();
    SelectRow(cancel->Grid(), 0);
    shellwin::WriteArtifact(cancel, "wealth_purchase_cancellation");

    shellwin::TypeInto(redeem, IDC_LC_AMOUNT, "1000");
    PasswordOk();
    shellwin::Click(redeem, IDC_LC_REDEEM);
    ASSERT_FALSE(redeem->ReceiptLines().empty());
    ASSERT_NE(redeem->Receipt(), nullptr);
    ExpectReceiptShot(redeem->Receipt(), "wealth_redemption");
}

} // namespace
