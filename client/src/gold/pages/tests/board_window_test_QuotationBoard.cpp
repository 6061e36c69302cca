// The quotation board on a page window: rows and cells as broadcasts arrive
// (also with hidden contracts), trade states, the depth grid, the arrow
// keys, the context menu, and the settings dialogs it runs.
#include "BoardTestSupport.h"

#include "CHJSettingsListDlg.h"
#include "CHJUpDlg.h"
#include "GoldBoardResource.h"
#include "QuotationList.h"

#include <algorithm>

namespace {

using boardtest::Cell;
using boardtest::Quote;

// A bare window used as the board's parent and, in the list-settings test, as the order entry
// window the board finds; it counts kMsgReloadContracts messages and hands every message on to
// CWnd, so it still behaves as a normal window.
class Page : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CHJUpDlg::kMsgReloadContracts)
            ++reloads;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // This count is read only after a pump: one save of the quotation list must leave it at 1, and
    // a cancelled dialog must leave it unchanged.
    int reloads = 0;
};

// Every test shares the global theHJTranHandler, so SetUp refills it with the demo contracts and
// states and points the notify target at this fixture's WndTarget before anything runs.
class QuotationBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        // Clears the caches the previous test filled, so counts such as QuotationCount start from
        // the contracts each test opens.
        boardtest::FillHandler();
        CNotifyTarget::Set(&target);
    }
    void TearDown() override
    {
        // A test that fails before CreateEx, or creates nothing, leaves no page window, which is
        // why the window is checked first.
        if (::IsWindow(page.GetSafeHwnd()))
            page.DestroyWindow();
        // Pumps first, so messages posted during destruction are handled while the notify target
        // still points at this fixture's member; it is cleared only afterwards, because target is
        // destroyed with the fixture.
        shellwin::Pump();
        CNotifyTarget::Set(nullptr);
    }
    // The files must exist before LoadBoard, which reads the user list from Config.ini and the
    // columns from QueryConfig\Quotation.ini; without the column file the board has no columns, as
    // the second test shows.
    void Open(const std::string& userList, const std::string& defaultList = "")
    {
        boardtest::WriteAppFiles(app, userList, defaultList);
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 220), nullptr, 0));
        board = new CHJUpDlg;
        ASSERT_TRUE(board->Create(CHJUpDlg::IDD, &page));
        board->MoveWindow(0, 0, 1000, 220);
        board->ShowWindow(SW_SHOW);
        // The pump afterwards lets messages posted during loading run before the test reads the
        // grid.
        board->LoadBoard();
        shellwin::Pump();
    }
    // The grid position of an all-column index (-1 when not shown).
    int Pos(int index) const
    {
        // For example, after the column settings test saves {0, 1, 2, 3, 36, 9}, Pos(9) is 5 and
        // Pos(13) is -1.
        const auto& cols = board->ColumnList();
        const auto it = std::find(cols.begin(), cols.end(), index);
        return it == cols.end() ? -1 : static_cast<int>(it - cols.begin());
    }
    // Looks a cell up by its all-column index, so the assertions hold whatever order the column
    // file gives the quotation columns.
    std::string At(int row, int index) { return Cell(board->QuotationGrid(), row, Pos(index)); }
    void Select(const char* code)
    {
        CString c(code);
        // SendMessage returns only after the board has handled the message, so passing the address
        // of the local CString is valid for the call.
        board->SendMessage(CHJUpDlg::kMsgSelectQuotation, reinterpret_cast<WPARAM>(&c));
    }
    // A right click on the quotation grid, answered in the menu with command.
    std::vector<std::string> RightClick(INT_PTR command)
    {
        std::vector<std::string> texts;
        // This is scripted before the click: the modal with id 0 records the menu's item texts and
        // answers with command, which the board then carries out.
        services.ScriptModal(0, [&texts, command](const mfc::ModalInfo& info) -> INT_PTR {
            texts = info.texts;
            return command;
        });
        NMITEMACTIVATE nm = {};
        nm.hdr.hwndFrom = board->QuotationGrid().GetSafeHwnd();
        nm.hdr.idFrom = IDC_HJ_UP_QUOTATIONS;
        nm.hdr.code = NM_RCLICK;
        // The current selection mark goes with the click, so with no selected row the details
        // command has nothing to show and prompts instead.
        nm.iItem = board->QuotationGrid().GetSelectionMark();
        board->SendMessage(WM_NOTIFY, IDC_HJ_UP_QUOTATIONS, reinterpret_cast<LPARAM>(&nm));
        // Lets any window or message started by the chosen command finish before the texts are
        // returned.
        shellwin::Pump();
        return texts;
    }

    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
    boardtest::WndTarget target;
    Page page;
    CHJUpDlg* board = nullptr;
};

TEST_F(QuotationBoard, RowsCellsAndStatesFollowBroadcastsAlsoPastHiddenContracts)
{
    // Four entries with Au99.95 hidden (flag 0): the grid shows three rows, numbered from 1 in
    // list order, with the names from DemoContracts.
    Open("Au99.99｜1∧Au99.95｜0∧Ag99.9｜1∧Au(T+D)｜1∧");
    CGuiGridCtrl& grid = board->QuotationGrid();
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(theHJTranHandler.QuotationCount(), 4);   // the hidden contract has its entry too
    EXPECT_EQ(theHJTranHandler.InstStateCount(), 4);
    EXPECT_EQ(Cell(grid, 0, 0), "1");
    EXPECT_EQ(Cell(grid, 2, 0), "3");
    EXPECT_EQ(Cell(grid, 1, 1), "Ag99.9");
    EXPECT_EQ(Cell(grid, 2, 2), "黄金延期");
    // The shipped column file: fixed columns first, quotations from position 4.
    ASSERT_GE(board->ColumnList().size(), 8u);
    EXPECT_EQ(std::vector<int>(board->ColumnList().begin(), board->ColumnList().begin() + 4),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board->FirstQuotationColumn(), 4);
    ASSERT_GE(Pos(9), 4);
    ASSERT_GE(Pos(13), 4);
    ASSERT_GE(Pos(32), 4);
    EXPECT_EQ(At(2, 9), "");   // nothing before the first broadcast

    // Au(T+D): cache index 3 with three rows; its row is found by its code.
    Quote("Au(T+D)", {{"last", "401.256"}, {"bidLot1", "0007"}, {"volume", "1234"}});
    Quote("Au99.95", {{"last", "999"}});   // hidden: no row changes
    Quote("Pt99.9", {{"last", "1"}});      // no entry: nothing
    shellwin::Pump();
    // "401.256" is shown rounded to two decimals, while the lot text "0007" is shown exactly as
    // sent.
    EXPECT_EQ(At(2, 9), "401.26");
    EXPECT_EQ(At(2, 13), "0007");
    EXPECT_EQ(At(2, 32), "1234");
    // Rows 0 and 1 stay empty because the broadcast is matched to Au(T+D)'s row by its code.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(At(row, 9), "") << row;

    // State "2" maps through the b_inst_stat table loaded in FillHandler to "连续交易".
    boardtest::State("Au(T+D)", "2");
    boardtest::State("Au99.99", "9");   // not in the table: empty
    EXPECT_EQ(Cell(grid, 2, 3), "连续交易");
    EXPECT_EQ(Cell(grid, 0, 3), "");
    shellwin::WriteArtifact(board, "gold_quotation_board");
}

TEST_F(QuotationBoard, WithoutColumnFileTheBoardShowsNoColumnsAndTakesBroadcastsQuietly)
{
    // These files are written by hand instead of through Open, so the column file can be removed
    // before LoadBoard runs.
    boardtest::WriteAppFiles(app, "Au99.99｜1∧Au(T+D)｜1∧", "");
    std::filesystem::remove(app.File("QueryConfig/Quotation.ini"));
    ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 200), nullptr, 0));
    board = new CHJUpDlg;
    ASSERT_TRUE(board->Create(CHJUpDlg::IDD, &page));
    board->LoadBoard();
    // With no column file the list and the grid have no columns, yet FirstQuotationColumn stays 4.
    EXPECT_TRUE(board->ColumnList().empty());
    EXPECT_EQ(board->QuotationGrid().GetColumnCount(), 0);
    EXPECT_EQ(board->FirstQuotationColumn(), 4);
    // A quotation, a state and a selection must all pass through a board that has no columns; only
    // the handler's count of the two listed contracts is checked.
    Quote("Au(T+D)", {{"last", "401"}});
    boardtest::State("Au(T+D)", "2");
    Select("Au(T+D)");
    shellwin::Pump();
    EXPECT_EQ(theHJTranHandler.QuotationCount(), 2);
}

TEST_F(QuotationBoard, DepthFollowsTheSelectionTheArrowsAndUpdates)
{
    Open("Au99.99｜1∧Au(T+D)｜1∧Ag(T+D)｜1∧");
    // Only levels 1 and 5 are sent: ask5 405 lands in row 0, ask1 in row 4, bid1 in row 6 and
    // bidLot5 in row 10, the row titled "买 五".
    Quote("Au(T+D)", {{"ask5", "405"}, {"askLot5", "5"}, {"ask1", "401.5"}, {"bid1", "401"}, {"bidLot5", "9"}});
    Quote("Ag(T+D)", {{"ask1", "5600"}, {"bid1", "5599"}});
    shellwin::Pump();
    CGuiGridCtrl& depth = board->DepthGrid();
    ASSERT_EQ(depth.GetItemCount(), CHJUpDlg::kDepthRows);
    EXPECT_EQ(Cell(depth, 0, 0), "卖 五");
    EXPECT_EQ(Cell(depth, 10, 0), "买 五");

    Select("Au(T+D)");
    // Au(T+D) is the second entry of the list, hence row 1.
    EXPECT_EQ(board->QuotationGrid().GetSelectionMark(), 1);
    EXPECT_EQ(Cell(depth, 0, 1), "405.00");
    EXPECT_EQ(Cell(depth, 0, 2), "5");
    EXPECT_EQ(Cell(depth, 4, 1), "401.50");
    EXPECT_EQ(Cell(depth, 6, 1), "401.00");
    EXPECT_EQ(Cell(depth, 10, 2), "9");
    LVCOLUMN col = {};
    char title[64] = {};
    col.mask = LVCF_TEXT;
    col.pszText = title;
    col.cchTextMax = sizeof(title);
    ASSERT_TRUE(depth.GetColumn(0, &col));
    // The depth grid's first column title names the selected contract.
    EXPECT_STREQ(title, "Au(T+D)");

    // An update of the selected contract refreshes the depth.
    Quote("Au(T+D)", {{"ask1", "402"}});
    shellwin::Pump();
    EXPECT_EQ(Cell(depth, 4, 1), "402.00");

    // Down moves to the next row and shows its depth; down on the last row
    // changes nothing.
    CGuiGridCtrl& grid = board->QuotationGrid();
    // The arrow keys go to the window that has focus, so the grid must hold it before Key is sent.
    grid.SetFocus();
    shellwin::Pump();
    ASSERT_EQ(::GetFocus(), grid.GetSafeHwnd());
    shellwin::Key(&grid, VK_DOWN);
    shellwin::Pump();
    EXPECT_EQ(grid.GetSelectionMark(), 2);
    // Ag(T+D)'s ask1 of 5600 is shown with a thousands separator, as "5,600.00".
    EXPECT_EQ(Cell(depth, 4, 1), "5,600.00");
    shellwin::Key(&grid, VK_DOWN);
    shellwin::Pump();
    EXPECT_EQ(grid.GetSelectionMark(), 2);
    shellwin::Key(&grid, VK_UP);
    shellwin::Pump();
    EXPECT_EQ(grid.GetSelectionMark(), 1);
    // Going back up shows Au(T+D)'s depth with the 402 update kept.
    EXPECT_EQ(Cell(depth, 4, 1), "402.00");
    shellwin::Key(&grid, VK_UP);
    shellwin::Key(&grid, VK_UP);   // the first row: stays
    shellwin::Pump();
    EXPECT_EQ(grid.GetSelectionMark(), 0);
    shellwin::WriteArtifact(&page, "gold_quotation_board_depth");
}

TEST_F(QuotationBoard, ContextMenuOpensTheWindowsAndRefusesDetailsWithoutSelection)
{
    Open("Au99.99｜1∧Au(T+D)｜1∧");
    // Queues the answer for the "no selection" prompt that the details command raises.
    prompts.Answer(services);
    const auto texts = RightClick(ID_HJ_UP_DETAILS);
    const std::vector<std::string> menu = {"显示交收行情", "设置行情显示列", "设置行情显示顺序", "显示详细行情",
                                           "显示交易状态"};
    // These five menu texts, in this order, are what the id-0 modal received.
    EXPECT_EQ(texts, menu);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"当前没有选中项"});
    EXPECT_EQ(prompts.prompts[0].icon, 2);

    // The details dialog shows the last price as "401.20" and the quoteDate "20261214" as
    // "2026-12-14".
    Quote("Au(T+D)", {{"last", "401.2"}, {"askLot4", "44"}, {"quoteDate", "20261214"}});
    shellwin::Pump();
    Select("Au(T+D)");
    services.ScriptModal(IDD_HJ_PROD_DETAILS, [](const mfc::ModalInfo& info) -> INT_PTR {
        CDialog& d = *info.dialog;
        EXPECT_EQ(info.caption, "合约品种详细行情");
        EXPECT_EQ(shellwin::Text(&d, 1491), "Au(T+D)");
        EXPECT_EQ(shellwin::Text(&d, 1492), "黄金延期");
        EXPECT_EQ(shellwin::Text(&d, 1499), "401.20");
        EXPECT_EQ(shellwin::Text(&d, 1532), "44");
        EXPECT_EQ(shellwin::Text(&d, 1529), "2026-12-14");
        EXPECT_EQ(shellwin::Text(&d, 1496), "0.00");
        d.ShowWindow(SW_SHOW);
        shellwin::Pump();
        shellwin::WriteArtifact(&d, "gold_contract_details");
        return IDOK;
    });
    RightClick(ID_HJ_UP_DETAILS);
    // Zero pending answers shows that both the menu and the details dialog ran and used up their
    // scripted answers.
    EXPECT_EQ(services.PendingModalAnswers(), 0u);
}

TEST_F(QuotationBoard, ColumnSettingsRebuildTheGridFromTheCaches)
{
    Open("Au99.99｜1∧Au(T+D)｜1∧");
    // Posi feeds column 36, which is later shown as "77".
    Quote("Au(T+D)", {{"last", "401"}, {"Posi", "77"}});
    shellwin::Pump();
    boardtest::State("Au(T+D)", "0");
    prompts.Answer(services);   // "确定修改?"
    services.ScriptModal(IDD_HJ_SET_COLUMN2, [](const mfc::ModalInfo& info) -> INT_PTR {
        auto& list = static_cast<CHJSettingsListDlg*>(info.dialog)->List();
        // Only "持仓量" (36) and "最新价" (9), in that order.
        for (int i = 0; i < list.GetCount(); ++i) {
            const auto index = static_cast<int>(list.GetItemData(i));
            list.SetCheck(i, index == 36 || index == 9 ? BST_CHECKED : BST_UNCHECKED);
        }
        int pos36 = -1;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetItemData(i) == 36)
                pos36 = i;
        // Moves 36 up one step per click until it is first, so the checked entries, in list order,
        // are 36 then 9.
        while (pos36 > 0) {
            list.SetCurSel(pos36);
            shellwin::Click(info.dialog, IDC_HJ_SET_UP);
            --pos36;
        }
        info.dialog->ShowWindow(SW_SHOW);
        shellwin::Pump();
        shellwin::WriteArtifact(info.dialog, "gold_column_settings");
        // Saving rebuilds the board: the fixed columns 0 to 3 come first, followed by 36 and 9,
        // with cells refilled from the caches, including the state "开盘" set before the dialog
        // opened.
        shellwin::Click(info.dialog, IDC_HJ_SET_SAVE);
        return IDCANCEL;
    });
    RightClick(ID_HJ_UP_SET_COLUMNS);
    EXPECT_EQ(board->ColumnList(), (std::vector<int>{0, 1, 2, 3, 36, 9}));
    EXPECT_EQ(board->QuotationGrid().GetColumnCount(), 6);
    ASSERT_EQ(board->QuotationGrid().GetItemCount(), 2);
    EXPECT_EQ(Cell(board->QuotationGrid(), 1, 4), "77");
    EXPECT_EQ(Cell(board->QuotationGrid(), 1, 5), "401.00");
    EXPECT_EQ(Cell(board->QuotationGrid(), 1, 3), "开盘");
    EXPECT_NE(app.Read("QueryConfig/Quotation.ini").find("UserColumnIndexs=0∧1∧2∧3∧36∧9∧"), std::string::npos);
}

TEST_F(QuotationBoard, QuotationListSettingsReorderShowAndTellTheOrderEntry)
{
    // The default list is written but plays no part here; only the user list, with Au99.95 hidden,
    // is shown.
    Open("Au99.99｜1∧Au99.95｜0∧Au(T+D)｜1∧", "Ag99.9｜1∧Au(T+D)｜0∧");
    Quote("Au99.95", {{"last", "395"}});   // kept in the cache while hidden
    shellwin::Pump();
    Page entry;
    ASSERT_TRUE(entry.CreateEx(0, nullptr, "entry", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The board finds the order entry window through this callback when it has to tell that window
    // the contract list changed.
    board->SetOrderEntryFinder([&entry] { return &entry; });

    prompts.Answer(services);
    services.ScriptModal(IDD_HJ_SET_QUOTATION, [](const mfc::ModalInfo& info) -> INT_PTR {
        CDialog& d = *info.dialog;
        auto& list = static_cast<CHJSettingsListDlg*>(&d)->List();
        EXPECT_EQ(list.GetCount(), 3);
        // Entry 1 is the hidden Au99.95.
        EXPECT_EQ(list.GetCheck(1), BST_UNCHECKED);
        list.SetCheck(1, BST_CHECKED);   // show Au99.95
        list.SetCurSel(2);
        shellwin::Click(&d, IDC_HJ_SET_UP);   // Au(T+D) above it
        list.SetCurSel(0);
        shellwin::Click(&d, IDC_HJ_SET_UP);   // the first entry: nothing
        shellwin::Click(&d, IDC_HJ_SET_SAVE);
        return IDCANCEL;
    });
    RightClick(ID_HJ_UP_SET_QUOTATIONS);
    // The saved user list has all three contracts shown, in the new order Au99.99, Au(T+D),
    // Au99.95.
    EXPECT_NE(app.Read("Config.ini").find("HJ.user_quotation=Au99.99｜1∧Au(T+D)｜1∧Au99.95｜1∧"), std::string::npos);
    CGuiGridCtrl& grid = board->QuotationGrid();
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(Cell(grid, 1, 1), "Au(T+D)");
    EXPECT_EQ(Cell(grid, 2, 1), "Au99.95");
    EXPECT_EQ(At(2, 9), "395.00");   // refreshed from the cache
    EXPECT_EQ(theHJTranHandler.QuotationCount(), 3);   // the caches keep the first load

    // After moving a contract, its row shows its own depth.
    Select("Au99.95");
    LVCOLUMN col = {};
    char title[64] = {};
    col.mask = LVCF_TEXT;
    col.pszText = title;
    col.cchTextMax = sizeof(title);
    ASSERT_TRUE(board->DepthGrid().GetColumn(0, &col));
    EXPECT_STREQ(title, "Au99.95");

    shellwin::Pump();
    // One save delivers exactly one reload message to the order entry window.
    EXPECT_EQ(entry.reloads, 1);
    entry.DestroyWindow();

    // Cancelled: nothing written, nothing posted.
    services.ScriptModal(IDD_HJ_SET_QUOTATION, IDCANCEL);
    RightClick(ID_HJ_UP_SET_QUOTATIONS);
    shellwin::Pump();
    // A cancelled dialog leaves the count at 1.
    EXPECT_EQ(entry.reloads, 1);
}

} // namespace
