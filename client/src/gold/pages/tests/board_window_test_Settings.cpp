// The settings dialogs on their own (what they list, what they write, what
// they refuse), and the state and deferred-delivery quotation windows.
#include "BoardTestSupport.h"

#include "CHJProdStateDlg.h"
#include "CHJSetColumn2Dlg.h"
#include "CHJSetColumnDlg.h"
#include "CHJSetQuotationDlg.h"
#include "CHJYQSHCHJSHHQDlg.h"
#include "GoldBoardResource.h"

#include <functional>

namespace {

using boardtest::Cell;

// Every test starts from the same Config.ini: a user list with Ag99.9 hidden, and a default list
// with Ag(T+D) shown and Au99.99 hidden.
class BoardSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        boardtest::FillHandler();
        CNotifyTarget::Set(&target);
        boardtest::WriteAppFiles(app, "Au99.99｜1∧Ag99.9｜0∧Au(T+D)｜1∧", "Ag(T+D)｜1∧Au99.99｜0∧");
    }
    // Only the target needs undoing; the dialogs are local to each test and gone by then.
    void TearDown() override { CNotifyTarget::Set(nullptr); }

    // Scripts the dialog's modal run by its IDD: drive gets the dialog and its check list, then
    // IDCANCEL is returned; the tests expect DoModal to report IDOK when drive clicked Save and
    // IDCANCEL otherwise.
    template <class Dlg>
    INT_PTR Run(Dlg& dlg, std::function<void(CDialog&, CCheckListBox&)> drive)
    {
        services.ScriptModal(Dlg::IDD, [drive](const mfc::ModalInfo& info) -> INT_PTR {
            // Every dialog passed here must derive from CHJSettingsListDlg for this cast to hold.
            drive(*info.dialog, static_cast<CHJSettingsListDlg*>(info.dialog)->List());
            return IDCANCEL;
        });
        return dlg.DoModal();
    }
    // Gives each entry as its text followed by "+" when checked and "-" when not, e.g. {"日期+",
    // "合约-"}.
    static std::vector<std::string> Entries(CCheckListBox& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString t;
            list.GetText(i, t);
            out.push_back(std::string(t.GetString()) + (list.GetCheck(i) == BST_CHECKED ? "+" : "-"));
        }
        return out;
    }

    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
    boardtest::WndTarget target;
};

TEST_F(BoardSettings, QueryColumnChooserChecksTheChosenAndSavesThemAgain)
{
    // Three names and user indexes 0, 2, 7: entries 0 and 2 come up checked, 7 has no name, and
    // the save writes only "0∧2∧".
    app.Write("QueryConfig/Orders.ini", "[Info]\r\nAllColumnNames=日期∧合约∧价格∧\r\nUserColumnIndexs=0∧2∧7∧\r\n");
    prompts.Answer(services);
    CHJSetColumnDlg dlg;
    dlg.m_strQueryId = "Orders";
    const INT_PTR result = Run(dlg, [](CDialog& d, CCheckListBox& list) {
        EXPECT_EQ(Entries(list), (std::vector<std::string>{"日期+", "合约-", "价格+"}));
        EXPECT_EQ(d.GetDlgItem(IDC_HJ_SET_UP), nullptr);   // no ordering here
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(app.Read("QueryConfig/Orders.ini").find("UserColumnIndexs=0∧2∧\r\n"), std::string::npos);
}

TEST_F(BoardSettings, BoardColumnChooserListsChosenFirstAndRestoresTheDefault)
{
    // The fixed columns 0 to 3 are not listed; the chosen 9 and 5 come first in saved order, then
    // the unchosen 4, 6, 7, 8 by index, and 44, which has no name, is dropped.
    app.Write("QueryConfig/Quotation.ini",
              "[Info]\r\nAllColumnNames=序号∧代码∧名称∧状态∧昨结算∧昨收盘∧开盘价∧最高价∧最低价∧最新价∧\r\n"
              "UserColumnIndexs=0∧1∧2∧3∧9∧44∧5∧\r\nDefault=0∧1∧2∧3∧4∧\r\n");
    prompts.Answer(services);
    CHJSetColumn2Dlg dlg;
    dlg.m_strQueryId = "Quotation";
    const INT_PTR result = Run(dlg, [](CDialog& d, CCheckListBox& list) {
        // 44 has no name: left out; the fixed columns are not listed.
        EXPECT_EQ(Entries(list), (std::vector<std::string>{"最新价+", "昨收盘+", "昨结算-", "开盘价-", "最高价-",
                                                           "最低价-"}));
        // Item data holds the all-column index, so 最新价 carries 9.
        EXPECT_EQ(list.GetItemData(0), 9u);
        ASSERT_NE(d.GetDlgItem(IDC_HJ_SET_ALL), nullptr);
        EXPECT_FALSE(d.GetDlgItem(IDC_HJ_SET_ALL)->IsWindowVisible());
        // Default checks only index 4 (昨结算), the default's only non-fixed column, and lists it
        // first, still with six entries.
        shellwin::Click(&d, IDC_HJ_SET_DEFAULT);
        EXPECT_EQ(Entries(list)[0], "昨结算+");
        EXPECT_EQ(list.GetCount(), 6);
        list.SetCurSel(5);
        shellwin::Click(&d, IDC_HJ_SET_DOWN);   // the last entry: nothing
        list.SetCurSel(0);
        // Moving row 0 down makes 昨结算 (index 4) row 1, so the entry now in row 0 is index 5.
        shellwin::Click(&d, IDC_HJ_SET_DOWN);
        EXPECT_EQ(Entries(list)[1], "昨结算+");
        EXPECT_EQ(list.GetItemData(1), 4u);
        // Checking row 0 and saving writes the fixed 0 to 3 followed by the checked entries in
        // list order: "0∧1∧2∧3∧5∧4∧".
        list.SetCheck(0, BST_CHECKED);
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(app.Read("QueryConfig/Quotation.ini").find("UserColumnIndexs=0∧1∧2∧3∧5∧4∧\r\n"), std::string::npos);
}

TEST_F(BoardSettings, EmptyChoiceRefusedDeclinedConfirmationAndCancelWriteNothing)
{
    const std::string before = app.Read("Config.ini");
    prompts.Answer(services, 1);            // the empty choice
    prompts.Answer(services, 1, IDCANCEL);  // "确定修改?" declined
    prompts.Answer(services, 1);            // nothing selected to move
    CHJSetQuotationDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d, CCheckListBox& list) {
        // Unchecking everything and saving is refused; checking one and saving asks for
        // confirmation, which is declined; Up with no selection prompts; the dialog stays open
        // throughout.
        for (int i = 0; i < list.GetCount(); ++i)
            list.SetCheck(i, BST_UNCHECKED);
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
        list.SetCheck(0, BST_CHECKED);
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
        list.SetCurSel(-1);
        shellwin::Click(&d, IDC_HJ_SET_UP);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
    });
    // Nothing was ever saved, so the modal ends with IDCANCEL and Config.ini is unchanged byte for
    // byte.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"选择不能为空，请至少勾选一项！", "确定修改?", "当前没有选中项"}));
    EXPECT_EQ(prompts.prompts[0].icon, 2);
    EXPECT_EQ(prompts.prompts[1].icon, 3);
    EXPECT_EQ(app.Read("Config.ini"), before);
}

TEST_F(BoardSettings, QuotationListDefaultIsSavedUnderTheUserKeyOnlyOnSave)
{
    prompts.Answer(services);
    CHJSetQuotationDlg dlg;
    std::string whileOpen;
    const INT_PTR result = Run(dlg, [&](CDialog& d, CCheckListBox& list) {
        EXPECT_EQ(Entries(list), (std::vector<std::string>{"Au99.99+", "Ag99.9-", "Au(T+D)+"}));
        // Default replaces the entries with the default list but writes nothing yet: the file read
        // while the dialog is open still holds the old user list.
        shellwin::Click(&d, IDC_HJ_SET_DEFAULT);
        EXPECT_EQ(Entries(list), (std::vector<std::string>{"Ag(T+D)+", "Au99.99-"}));
        whileOpen = app.Read("Config.ini");
        d.ShowWindow(SW_SHOW);
        shellwin::Pump();
        shellwin::WriteArtifact(&d, "gold_quotation_list_settings");
        // Saving writes the default list under both the user key and the default key.
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(whileOpen.find("HJ.user_quotation=Au99.99｜1∧Ag99.9｜0∧Au(T+D)｜1∧"), std::string::npos);
    const std::string after = app.Read("Config.ini");
    EXPECT_NE(after.find("HJ.user_quotation=Ag(T+D)｜1∧Au99.99｜0∧"), std::string::npos);
    EXPECT_NE(after.find("HJ.default_quotation=Ag(T+D)｜1∧Au99.99｜0∧"), std::string::npos);
}

TEST_F(BoardSettings, StateWindowListsEachMarketWithTheLastEntryOnTop)
{
    // Quotations exist for six codes, but the state window lists per market only those with a
    // product entry, the most recently added on top: Ag99.9 above Au99.99 in the spot list,
    // mAu(T+D) above Au(T+D).
    for (const char* code : {"Au99.99", "Au(T+5)", "Au(T+D)", "Pt99.9", "Ag99.9", "mAu(T+D)"}) {
        tagQuotation q;
        q.instID = code;
        theHJTranHandler.AddQuotation(q);
    }
    // States 2 and 0 have rows in the b_inst_stat table; 7 does not.
    theHJTranHandler.AddInstState("Au99.99", "2");
    theHJTranHandler.AddInstState("Au(T+D)", "0");
    theHJTranHandler.AddInstState("Ag99.9", "7");
    services.ScriptModal(IDD_HJ_PROD_STATE, [](const mfc::ModalInfo& info) -> INT_PTR {
        auto& d = *static_cast<CHJProdStateDlg*>(info.dialog);
        EXPECT_EQ(info.caption, "合约品种详细行情");
        CListCtrl& spot = d.MarketList(0);
        EXPECT_EQ(spot.GetItemCount(), 2);   // Pt99.9 has no product entry
        EXPECT_EQ(Cell(spot, 0, 0), "Ag99.9");
        EXPECT_EQ(Cell(spot, 0, 1), "");      // state 7 has no row
        EXPECT_EQ(Cell(spot, 1, 1), "连续交易");
        EXPECT_EQ(d.MarketList(1).GetItemCount(), 1);
        EXPECT_EQ(Cell(d.MarketList(2), 0, 0), "mAu(T+D)");
        EXPECT_EQ(Cell(d.MarketList(2), 1, 1), "开盘");
        d.ShowWindow(SW_SHOW);
        shellwin::Pump();
        shellwin::WriteArtifact(&d, "gold_contract_states");
        return IDOK;
    });
    CHJProdStateDlg dlg;
    dlg.DoModal();
}

TEST_F(BoardSettings, DeferredDeliveryWindowStartsAtZeroAndFollowsUpdatesWhileOpen)
{
    // Sends one deferred-delivery broadcast whose four lot counts fill grid columns 3 to 6 in
    // order.
    auto update = [](const char* code, int bid, int ask, int midBid, int midAsk) {
        CBroadcastPacket p("onRecvDeferDeliveryQuotation");
        p.AddParameter("instID", std::string(code));
        p.AddParameter("bidLot", bid);
        p.AddParameter("askLot", ask);
        p.AddParameter("midBidLot", midBid);
        p.AddParameter("midAskLot", midAsk);
        theHJTranHandler.OnRecvPacket(p);
    };
    // This update is stored before the window exists, so the window starts with Ag(T+D)'s values
    // (midAskLot 40 in row 1) and shows "0" for Au(T+D), which has received none.
    update("Ag(T+D)", 10, 20, 30, 40);   // before the window opens
    services.ScriptModal(IDD_HJ_DEFER_DELIVERY, [&](const mfc::ModalInfo& info) -> INT_PTR {
        auto& d = *static_cast<CHJYQSHCHJSHHQDlg*>(info.dialog);
        CGuiGridCtrl& grid = d.Grid();
        EXPECT_EQ(grid.GetColumnCount(), 7);
        // The rows follow the market "02" contracts in DemoContracts order: Au(T+D), Ag(T+D),
        // mAu(T+D).
        EXPECT_EQ(grid.GetItemCount(), 3);   // the three deferred products
        EXPECT_EQ(Cell(grid, 0, 0), "1");
        EXPECT_EQ(Cell(grid, 0, 1), "Au(T+D)");
        EXPECT_EQ(Cell(grid, 0, 2), "黄金延期");
        EXPECT_EQ(Cell(grid, 0, 3), "0");
        EXPECT_EQ(Cell(grid, 1, 6), "40");
        // askLot 2 replaces Au(T+D)'s column 4 in row 0; Pt(T+D) becomes the fourth row, numbered
        // "4", with its code shown as its name.
        update("Au(T+D)", 1, 2, 3, 4);   // rewritten in place
        update("Pt(T+D)", 5, 6, 7, 8);   // no product: appended
        EXPECT_EQ(grid.GetItemCount(), 4);
        EXPECT_EQ(Cell(grid, 0, 4), "2");
        EXPECT_EQ(Cell(grid, 3, 0), "4");
        EXPECT_EQ(Cell(grid, 3, 1), "Pt(T+D)");
        EXPECT_EQ(Cell(grid, 3, 2), "Pt(T+D)");
        d.ShowWindow(SW_SHOW);
        shellwin::Pump();
        shellwin::WriteArtifact(&d, "gold_deferred_delivery_quotations");
        return IDOK;
    });
    CHJYQSHCHJSHHQDlg dlg;
    dlg.DoModal();
    // Closed: removed from the notify list.
    EXPECT_EQ(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferDeliveryQuotation)->Size(),
              0u);
}

} // namespace
