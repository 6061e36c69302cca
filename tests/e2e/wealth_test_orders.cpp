// The wealth-management order pages through their windows against the
// front end, with scripted input: a purchase past the risk question and its
// cancellation, a purchase on the remittance side, an additional purchase
// into the second of two holdings, redemptions under the repeat guard and a
// redemption cancelled, and the settlement-account change.
#include "WealthTestSupport.h"

#include "CComboBox.h"
#include "CLCJSZHHBGDlg.h"
#include "CLCMRCHXDlg.h"
#include "CLCSHHCHXDlg.h"
#include "CLCSHHDlg.h"
#include "CLCXKDMRDlg.h"
#include "CLCZHJMRDlg.h"
#include "CReportDlg.h"
#include "ReceiptShots.h"
#include "LCCommon.h"
#include "WealthResource.h"

#include <chrono>

namespace {

using namespace wealthtest;
using shellwin::Utf8;

// The settlement account behind every balance check here; balances are kept in hundredths, so
// 50000000 is the 500000.00 the pages show.
const std::string kSettle = "6222020200112233445";

// The value of the first receipt line with that label.
std::string Line(const std::vector<ReportLine>& lines, const char* label)
{
    for (const ReportLine& l : lines)
        if (l.label == label)
            return l.value.GetString();
    return "<none>";
}

// Row index of the first row whose text in the given column equals the given text, or -1 when no
// row has it.
int RowOf(CGuiGridCtrl& grid, int col, const std::string& text)
{
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItemText(i, col).Str() == text)
            return i;
    return -1;
}

// A purchase of a risk-4 product by a risk-3 customer: the risk question is answered yes, the
// money leaves the account, and cancelling the order brings it back.
TEST_F(WealthPages, PurchasePastTheRiskQuestionThenCancelledGivesTheMoneyBack)
{
    auto* buy = Open<CLCXKDMRDlg>();
    ASSERT_EQ(buy->Grid().GetItemCount(), 10);
    EXPECT_EQ(buy->Pages(), 3);
    // The product is found by its name, not by a fixed row.
    const int row = RowOf(buy->Grid(), 0, "进取成长二号人民币理财产品");   // risk 4, the customer's 3
    ASSERT_GE(row, 0);
    SelectRow(buy->Grid(), row);
    ASSERT_TRUE(buy->HasChoice());
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_BALANCE), "500000.00");
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_YIELD), "6.20%");
    EXPECT_FALSE(buy->CashRemitCombo().IsWindowVisible());   // 人民币: cash only
    shellwin::TypeInto(buy, IDC_LC_AMOUNT, "60000");
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_WORDS), "陆万元整");

    // One queued answer for the one prompt the purchase should raise; the size check below makes
    // sure no other prompt was shown.
    prompts.Answer(services, 1, IDOK);   // the risk question
    PasswordOk();
    shellwin::Click(buy, IDC_LC_BUY);
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_EQ(prompts.prompts[0].text, "您的风险等级低于当前产品的风险等级，要强制购买吗？");
    EXPECT_EQ(prompts.prompts[0].icon, 3);
    const auto& lines = buy->ReceiptLines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(Line(lines, "交易名称:"), "理财新开单买入");
    EXPECT_EQ(Line(lines, "交易金额:"), "60000");
    // Only the first four and last four of the 19 digits show, with 11 stars between.
    EXPECT_EQ(Line(lines, "交易账号:"), "6222***********3445");
    EXPECT_EQ(Line(lines, "合作行机构号:"), "BR000001");   // the login answer head's branch code
    EXPECT_EQ(Line(lines, "产品代码:"), "112026002");
    // The time changes from run to run, so only its shape is checked: eight characters with a
    // colon at index 2.
    EXPECT_EQ(Line(lines, "交易时间:").size(), 8u);   // hh:mm:ss
    EXPECT_EQ(Line(lines, "交易时间:")[2], ':');
    EXPECT_EQ(Line(lines, "购买协议号:").substr(0, 2), "AG");
    ExpectReceiptShot(buy->Receipt(), "wealth_new_purchase");
    // 500000.00 less 60000.00: 50000000 - 6000000 = 44000000 hundredths.
    EXPECT_EQ(answers->Balance(kSettle, "RMB", "C"), 50000000 - 6000000);

    // The purchase is cancellable; cancelling it gives the money back.
    auto* cancel = Open<CLCMRCHXDlg>();
    // The new order is one of three cancellable purchases, in row 2.
    ASSERT_EQ(cancel->Grid().GetItemCount(), 3);
    SelectRow(cancel->Grid(), 0);   // a selection that goes away clears the choice
    EXPECT_TRUE(cancel->HasChoice());
    SelectRow(cancel->Grid(), -1);
    EXPECT_FALSE(cancel->HasChoice());
    EXPECT_EQ(shellwin::Text(cancel, IDC_LC_ORDER_NAME), "");
    SelectRow(cancel->Grid(), 2);
    // Only the date prefix of the serial is fixed; the rest differs between orders.
    EXPECT_EQ(cancel->ChosenSerial().substr(0, 8), "20260105");   // the new order's own serial
    EXPECT_EQ(shellwin::Text(cancel, IDC_LC_ORDER_AMOUNT), "60000.00");
    PasswordOk();
    shellwin::Click(cancel, IDC_LC_CANCEL_BUY);
    // The cancellation puts the whole 60000.00 back, and the list drops from three rows to two.
    EXPECT_EQ(answers->Balance(kSettle, "RMB", "C"), 50000000);
    EXPECT_EQ(cancel->Grid().GetItemCount(), 2);
    EXPECT_FALSE(cancel->HasChoice());
    EXPECT_EQ(shellwin::Text(cancel, IDC_LC_ORDER_NAME), "");
    const auto& c = cancel->ReceiptLines();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(Line(c, "交易名称:"), "理财买入撤销");
    EXPECT_EQ(Line(c, "买入金额:"), "60000.00");
    EXPECT_EQ(Line(c, "合作行机构号:"), "BR000001");
    // The cancellation receipt has no serial line.
    EXPECT_EQ(Line(c, "交易流水号:"), "<none>");
    ExpectReceiptShot(cancel->Receipt(), "wealth_purchase_cancellation");

    // The refreshed list has no selection: cancelling again needs one.
    prompts.Answer(services, 1);
    // After the refresh there is no chosen row, so the same button now gives the "choose a record"
    // prompt.
    shellwin::Click(cancel, IDC_LC_CANCEL_BUY);
    EXPECT_EQ(prompts.Texts().back(), "请选择一个要撤销买入的记录");
}

// Cancelling the risk question stops the purchase: no receipt, and the balance stays at 50000000.
TEST_F(WealthPages, RiskQuestionCancelledSendsNothing)
{
    auto* buy = Open<CLCXKDMRDlg>();
    SelectRow(buy->Grid(), RowOf(buy->Grid(), 0, "进取成长二号人民币理财产品"));
    shellwin::TypeInto(buy, IDC_LC_AMOUNT, "60000");
    prompts.Answer(services, 1, IDCANCEL);
    shellwin::Click(buy, IDC_LC_BUY);
    EXPECT_TRUE(buy->ReceiptLines().empty());
    EXPECT_EQ(answers->Balance(kSettle, "RMB", "C"), 50000000);
}

// A dollar product shows the cash/remittance choice; the cash side is too small for the amount,
// the remittance side is large enough.
TEST_F(WealthPages, ForeignCurrencyPurchaseOnTheRemittanceSide)
{
    auto* buy = Open<CLCXKDMRDlg>();
    SelectRow(buy->Grid(), RowOf(buy->Grid(), 0, "美元增强收益理财产品"));
    ASSERT_TRUE(buy->HasChoice());
    EXPECT_TRUE(buy->CashRemitCombo().IsWindowVisible());
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_BALANCE), "3000.00");      // cash shown first
    // An upper limit of 0.00 is read as no limit, so it does not block the 6000.
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_UPPER), "0.00");
    shellwin::TypeInto(buy, IDC_LC_AMOUNT, "6000");

    // Cash: 3000.00 is too little.
    prompts.Answer(services, 1);
    shellwin::Click(buy, IDC_LC_BUY);
    EXPECT_EQ(prompts.Texts().back(), "买入金额不能大于账户当前余额");

    // Remittance: 20000.00; an upper limit of 0 is no limit.
    buy->CashRemitCombo().SetCurSel(1);
    // SetCurSel sends no CBN_SELCHANGE, so the notice is sent by hand to make the page reload the
    // remittance balance.
    buy->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LC_CASH_REMIT, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(buy->CashRemitCombo().GetSafeHwnd()));
    EXPECT_EQ(shellwin::Text(buy, IDC_LC_BALANCE), "20000.00");
    PasswordOk();
    shellwin::Click(buy, IDC_LC_BUY);
    // Only the remittance balance falls, 2000000 - 600000 = 1400000 hundredths (14000.00); the
    // cash side keeps its 300000.
    EXPECT_EQ(answers->Balance(kSettle, "USD", "R"), 2000000 - 600000);
    EXPECT_EQ(answers->Balance(kSettle, "USD", "C"), 300000);
    EXPECT_EQ(Line(buy->ReceiptLines(), "交易名称:"), "理财新开单买入");
}

// Two holdings of one product: the additional amount must go only into the clicked one, holding
// 0002.
TEST_F(WealthPages, AdditionalPurchaseGoesIntoTheClickedOfTwoHoldings)
{
    auto* add = Open<CLCZHJMRDlg>();
    ASSERT_EQ(add->Grid().GetItemCount(), 3);
    EXPECT_EQ(Cell(add->Grid(), 0, 1), Cell(add->Grid(), 1, 1));   // two holdings of one product
    SelectRow(add->Grid(), 1);
    ASSERT_TRUE(add->HasChoice());
    // The increment unit of 1000.00 comes from the product detail looked up when the row is
    // chosen.
    EXPECT_EQ(shellwin::Text(add, IDC_LC_INCREMENT), "1000.00");
    EXPECT_EQ(shellwin::Text(add, IDC_LC_BALANCE), "500000.00");
    shellwin::TypeInto(add, IDC_LC_AMOUNT, "3000");
    PasswordOk();
    shellwin::Click(add, IDC_LC_BUY);
    // 200000.00 plus 3000.00: 20000000 + 300000 = 20300000 hundredths, which the reloaded grid
    // shows as 203000.00.
    EXPECT_EQ(answers->HoldingAmount("H0000000000002", "0002"), 20000000 + 300000);
    EXPECT_EQ(answers->HoldingAmount("H0000000000001", "0001"), 10000000);
    EXPECT_EQ(Cell(add->Grid(), 1, 4), "203000.00");   // the page was loaded again
    EXPECT_EQ(Line(add->ReceiptLines(), "交易名称:"), "理财追加买入");
    EXPECT_EQ(add->ReceiptLines().size(), 15u);
    EXPECT_EQ(Line(add->ReceiptLines(), "合作行机构号:"), "BR000001");
    ExpectReceiptShot(add->Receipt(), "wealth_additional_purchase");

    // The refreshed grid has no selection: buying needs a new choice.
    prompts.Answer(services, 1);
    shellwin::Click(add, IDC_LC_BUY);
    EXPECT_EQ(prompts.Texts().back(), "请选择一个要追加买入的产品");
}

// A redemption from holding 0002, then a second redemption blocked by the minimum interval, then
// allowed once the interval has passed, and last the newest redemption cancelled.
TEST_F(WealthPages, RedemptionGuardThenTheRedemptionIsCancelled)
{
    auto* redeem = Open<CLCSHHDlg>();
    ASSERT_EQ(redeem->Grid().GetItemCount(), 3);
    SelectRow(redeem->Grid(), 1);
    ASSERT_TRUE(redeem->HasChoice());
    EXPECT_EQ(shellwin::Text(redeem, IDC_LC_BALANCE), "200000.00");
    shellwin::TypeInto(redeem, IDC_LC_AMOUNT, "1000");
    PasswordOk();
    shellwin::Click(redeem, IDC_LC_REDEEM);
    EXPECT_EQ(answers->HoldingAmount("H0000000000002", "0002"), 20000000 - 100000);
    EXPECT_EQ(Line(redeem->ReceiptLines(), "到期日:"), "2026-12-31");
    EXPECT_EQ(Line(redeem->ReceiptLines(), "合作行机构号:"), "BR000001");

    // The same product again at once: refused before every other check.
    SelectRow(redeem->Grid(), 0);
    prompts.Answer(services, 1);
    shellwin::Click(redeem, IDC_LC_REDEEM);
    EXPECT_EQ(prompts.Texts().back(), "次赎回之间的时间间隔必须大于");
    // At exactly 120000 ms the second redemption is still refused; 1 ms more lets it through, so
    // the wait must be longer than 120000 ms.
    services.Advance(std::chrono::milliseconds(120000));
    prompts.Answer(services, 1);
    shellwin::Click(redeem, IDC_LC_REDEEM);
    EXPECT_EQ(prompts.Texts().back(), "次赎回之间的时间间隔必须大于");
    services.Advance(std::chrono::milliseconds(1));
    PasswordOk();
    shellwin::Click(redeem, IDC_LC_REDEEM);
    EXPECT_EQ(answers->HoldingAmount("H0000000000001", "0001"), 10000000 - 100000);
    EXPECT_EQ(answers->CancellableRedemptions(), 3u);
    EXPECT_EQ(Line(redeem->ReceiptLines(), "产品代码:"), "112026001");

    auto* cancel = Open<CLCSHHCHXDlg>();
    ASSERT_EQ(cancel->Grid().GetItemCount(), 3);
    // Cancelling the newest redemption restores only holding 0001; holding 0002 keeps its 1000.00
    // reduction.
    SelectRow(cancel->Grid(), 2);   // the newest: holding 0001's
    PasswordOk();
    shellwin::Click(cancel, IDC_LC_CANCEL_REDEEM);
    EXPECT_EQ(answers->HoldingAmount("H0000000000001", "0001"), 10000000);
    EXPECT_EQ(answers->HoldingAmount("H0000000000002", "0002"), 20000000 - 100000);
    EXPECT_EQ(Line(cancel->ReceiptLines(), "交易名称:"), "理财赎回撤销");
    EXPECT_EQ(Line(cancel->ReceiptLines(), "赎回金额:"), "1000.00");
    ExpectReceiptShot(cancel->Receipt(), "wealth_redemption_cancellation");
}

// Changing the settlement account: an empty new account is refused, a valid one updates the
// session, the front end and the page, and the same account again is refused.
TEST_F(WealthPages, SettlementAccountChangeThenBalancesOfTheNewAccount)
{
    auto* page = Open<CLCJSZHHBGDlg>();
    EXPECT_EQ(shellwin::Text(page, IDC_LC_OLD_ACCOUNT), kSettle);
    EXPECT_EQ(shellwin::Text(page, IDC_LC_CERT_NO), "110101199001011234");

    prompts.Answer(services, 1);
    // The new-account field is still empty.
    shellwin::Click(page, IDC_LC_SUBMIT);
    EXPECT_EQ(prompts.Texts().back(), "请输入新银行账号");

    shellwin::TypeInto(page, IDC_LC_NEW_ACCOUNT, "6222020299998888777");
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_LC_SUBMIT);
    EXPECT_EQ(prompts.Texts().back(), "修改结算账户成功");
    EXPECT_EQ(prompts.prompts.back().icon, 1);
    EXPECT_EQ(sessionInfo.wealthSignUp.fields[0], "6222020299998888777");
    EXPECT_EQ(answers->SettleAccount(), "6222020299998888777");
    const std::string b013 = LastBody("B013");
    // The B013 body is 302 bytes; the last field, 8 bytes at offset 294, ends exactly at 302.
    ASSERT_EQ(b013.size(), 302u);
    EXPECT_EQ(b013.substr(160, 8), "LCAC0001");   // the wealth-management head account
    EXPECT_EQ(b013.substr(264, 10), "LC00000001");
    EXPECT_EQ(b013.substr(294, 8), "CM000001");   // the login code, not the manager number
    // After success the new account becomes the old one shown and the input is cleared.
    EXPECT_EQ(shellwin::Text(page, IDC_LC_OLD_ACCOUNT), "6222020299998888777");
    EXPECT_EQ(shellwin::Text(page, IDC_LC_NEW_ACCOUNT), "");

    // The balance query now runs against the new account.
    ASSERT_EQ(LCQuerySettlementBalances("人民币"), 1);
    EXPECT_EQ(LCFindSettlementBalance("钞"), "50000000");

    // Typing the account that is now current makes the new and old accounts equal, which the page
    // refuses.
    shellwin::TypeInto(page, IDC_LC_NEW_ACCOUNT, "6222020299998888777");
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_LC_SUBMIT);
    EXPECT_EQ(prompts.Texts().back(), "新银行账号和就银行账号不能相同");
}

} // namespace
