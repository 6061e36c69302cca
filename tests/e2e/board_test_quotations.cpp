// The quotation board against the simulated front end: the gold login fills
// the contracts and code tables, the broadcast connection carries the
// generator's quotations (plain and packed) and states, and the board's
// cells and depth follow them -- also for the contracts after a hidden one.
#include "E2eEnv.h"

#include "BoardTestSupport.h"
#include "CHJUpDlg.h"
#include "CProtocolCpCli.h"
#include "GoldTextFunctions.h"
#include "HJSessionInfo.h"
#include "ProfileFile.h"
#include "SessionInfo.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Loads the gold demo data once per process, on first call. A failed load is recorded as a test
// failure, but the data is still returned.
frontsim::GoldDemoData& Demo()
{
    static frontsim::GoldDemoData data = [] {
        frontsim::GoldDemoData d;
        EXPECT_TRUE(d.Load(frontsim::GoldDemoData::DefaultPath()));
        return d;
    }();
    return data;
}

// One answer set over the demo data, shared by every test. SetUp resets it and installs it into
// the front end's handlers before each test.
frontsim::GoldAnswers& Answers()
{
    static frontsim::GoldAnswers answers(Demo());
    return answers;
}

class BoardAgainstFrontEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        env.Reset();
        Answers().Reset();
        Answers().Install(env.Sim().Handlers());
        // theHJTranHandler is a global that outlives each test, so it is initialised on the
        // environment's communication handler and registered as a receiver by the first test only.
        static bool initialised = false;
        if (!initialised) {
            theHJTranHandler.Init(&env.Comm());
            env.Comm().RegisterReceiver(&theHJTranHandler);
            initialised = true;
        }
        // Session values the gold login request carries.
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = "G1001";
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        mfc::SetAppFolder(env.AppFolder());
        const std::string config = env.AppFolder() + "Config.ini";
        // Seven contracts, each followed by a flag; Au99.95 carries 0 where the others carry 1.
        // The first test expects six board rows against seven cached quotations.
        mfc::CProfileFile::WriteString("Info", "HJ.user_quotation",
                                       "Au99.99｜1∧Au99.95｜0∧Ag99.9｜1∧Au(T+5)｜1∧Au(T+D)｜1∧Ag(T+D)｜1∧mAu(T+D)｜1∧",
                                       config);
        std::filesystem::create_directories(env.AppFolder() + "QueryConfig");
        // Overwrites any copy left by an earlier test, so every test starts from the client's own
        // Quotation.ini.
        std::filesystem::copy_file(std::filesystem::path(QUORIN_CLIENT_APP_DIR) / "QueryConfig" / "Quotation.ini",
                                   env.AppFolder() + "QueryConfig/Quotation.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        // Notifications go to the fixture's window target while the test runs; TearDown hands them
        // back to env.Messages().
        CNotifyTarget::Set(&target);
    }
    void TearDown() override
    {
        // Stops the broadcast connection first, then destroys the page and pumps its messages,
        // then restores the notify target and clears the app folder.
        if (CProtocolCpCli* yc = env.Comm().GetYC())
            yc->Stop();
        if (::IsWindow(page.GetSafeHwnd()))
            page.DestroyWindow();
        shellwin::Pump();
        CNotifyTarget::Set(&env.Messages());
        mfc::SetAppFolder("");
    }
    // Logs in, opens the quotation channel and shows the board on a page.
    void OpenBoard()
    {
        // Order matters: the login fills the contracts and code tables before the quotation
        // channel opens. The broadcast server must then see one login within kPatience. Only after
        // that is the board created on the page and loaded.
        ASSERT_TRUE(theHJTranHandler.Login());
        ASSERT_EQ(theHJTranHandler.OpenQuotationChannel(), 0);
        ASSERT_TRUE(env.Sim().Broadcast().WaitLoggedIn(1, kPatience));
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1100, 220), nullptr, 0));
        board = new CHJUpDlg;
        ASSERT_TRUE(board->Create(CHJUpDlg::IDD, &page));
        board->MoveWindow(0, 0, 1100, 220);
        board->ShowWindow(SW_SHOW);
        board->LoadBoard();
    }
    int Pos(int index) const
    {
        // Maps a column index to its shown position in the board's column list, or -1 when it is
        // not shown; with columns {0,1,2,3,9}, Pos(9) is 4.
        const auto& cols = board->ColumnList();
        const auto it = std::find(cols.begin(), cols.end(), index);
        return it == cols.end() ? -1 : static_cast<int>(it - cols.begin());
    }
    // Every row's "last" and time cells show what the handler holds.
    bool RowsMatchCache()
    {
        CGuiGridCtrl& grid = board->QuotationGrid();
        for (int row = 0; row < grid.GetItemCount(); ++row) {
            tagQuotation q;
            // A row whose code in column 1 is not cached, or has no last price, fails the match,
            // so this stays false until every row has been quoted.
            if (!theHJTranHandler.GetQuotation(boardtest::Cell(grid, row, 1), q) || q.last.empty())
                return false;
            if (boardtest::Cell(grid, row, Pos(9)) != FormatMoney(q.last.c_str(), true).GetString() ||
                boardtest::Cell(grid, row, Pos(42)) != q.quoteTime)
                return false;
        }
        return true;
    }

    E2eEnv& env = E2eEnv::Get();
    mfc::CGTestServices services;
    boardtest::WndTarget target;
    CWnd page;
    CHJUpDlg* board = nullptr;
};

TEST_F(BoardAgainstFrontEnd, CellsStatesAndDepthFollowTheGenerator)
{
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    frontsim::BroadcastServer& server = env.Sim().Broadcast();
    CGuiGridCtrl& grid = board->QuotationGrid();
    // Six rows shown against seven cached quotations.
    ASSERT_EQ(grid.GetItemCount(), 6);
    EXPECT_EQ(theHJTranHandler.QuotationCount(), 7);
    EXPECT_EQ(boardtest::Cell(grid, 1, 1), "Ag99.9");
    EXPECT_EQ(boardtest::Cell(grid, 3, 2), "黄金延期");   // from the downloaded contracts
    ASSERT_GE(Pos(9), 4);
    ASSERT_GE(Pos(42), 4);

    frontsim::GoldBroadcaster gen(server, Demo());
    for (int step = 0; step < 4; ++step) {   // plain and packed in turn
        // Each step quotes every contract once, so Step returns the contract count.
        ASSERT_EQ(gen.Step(), static_cast<int>(gen.ContractCount()));
        EXPECT_TRUE(wndtest::PumpUntil([&] { return RowsMatchCache(); }, kPatience)) << "step " << step;
    }

    // Sets Au(T+D) to state "2"; row 3 must then show the text for continuous trading.
    gen.InstState("Au(T+D)", "2");
    EXPECT_TRUE(wndtest::PumpUntil([&] { return boardtest::Cell(grid, 3, 3) == "连续交易"; }, kPatience));

    CString code("Au(T+D)");
    // The message carries a pointer to the code, which is valid because SendMessage returns only
    // after the board has handled it.
    board->SendMessage(CHJUpDlg::kMsgSelectQuotation, reinterpret_cast<WPARAM>(&code));
    // After the selection, the next step has to fill the depth grid: row 4 column 1 with the
    // formatted ask1, and row 6 column 2 with bidLot1.
    gen.Step();
    EXPECT_TRUE(wndtest::PumpUntil(
        [&] {
            tagQuotation q;
            return theHJTranHandler.GetQuotation("Au(T+D)", q) && RowsMatchCache() &&
                   boardtest::Cell(board->DepthGrid(), 4, 1) == FormatMoney(q.ask1.c_str(), true).GetString() &&
                   boardtest::Cell(board->DepthGrid(), 6, 2) == q.bidLot1;
        },
        kPatience));
    shellwin::WriteArtifact(&page, "gold_quotation_board_live");
}

// Contracts below their previous settlement: the change and its rate read
// off the shown board as signed numbers; a fall too small for the rate's
// two decimals shows an unsigned zero.
TEST_F(BoardAgainstFrontEnd, AFallingContractShowsASignedChangeAndRate)
{
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    frontsim::BroadcastServer& server = env.Sim().Broadcast();
    CGuiGridCtrl& grid = board->QuotationGrid();
    ASSERT_GE(Pos(4), 4);    // previous settlement
    ASSERT_GE(Pos(37), 4);   // change
    ASSERT_GE(Pos(38), 4);   // its rate
    // Finds a contract's row by the code in column 1; -1 when it is not shown.
    const auto row = [&](const std::string& code) {
        for (int r = 0; r < grid.GetItemCount(); ++r)
            if (boardtest::Cell(grid, r, 1) == code)
                return r;
        return -1;
    };

    frontsim::GoldBroadcaster gen(server, Demo());
    ASSERT_EQ(gen.Step(), static_cast<int>(gen.ContractCount()));
    ASSERT_TRUE(wndtest::PumpUntil([&] { return RowsMatchCache(); }, kPatience));

    const struct {
        const char* code;
        double fall;
        const char* change;
        const char* rate;
    } cases[] = {
        {"Au(T+D)", 0.72, "-0.72", nullptr},
        {"Au99.99", 7.04, "-7.04", nullptr},
        {"Au(T+5)", 0.01, "-0.01", "0.00"},
        {"mAu(T+D)", 1.39, "-1.39", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int r = row(c.code);
        ASSERT_GE(r, 0);
        // The previous settlement is read off the board itself, so the expected figures follow
        // whatever the demo data holds.
        const double settle = std::atof(boardtest::Cell(grid, r, Pos(4)).c_str());
        ASSERT_GT(settle, 100.0);
        // The rate to two decimals, half away from zero, as the board shows it.
        char rate[32];
        // With a fall of 0.72 and a settlement of 380.00: 0.72/380*10000 = 18.95, which rounds to
        // 19, then /100 and negated gives "-0.19". A fall of 0.01 on 380 rounds to zero, and
        // "%.2f" of -0.0 prints "-0.00". That is why the Au(T+5) case names "0.00" outright.
        std::snprintf(rate, sizeof rate, "%.2f", -std::round(c.fall / settle * 10000) / 100);
        const std::string expectedRate = c.rate ? c.rate : rate;
        // Quotes the contract at settlement minus the fall; a result above 0 means it was sent.
        ASSERT_GT(gen.Quote(c.code, settle - c.fall), 0);
        EXPECT_TRUE(wndtest::PumpUntil(
            [&] {
                return boardtest::Cell(grid, r, Pos(37)) == c.change &&
                       boardtest::Cell(grid, r, Pos(38)) == expectedRate;
            },
            kPatience))
            << boardtest::Cell(grid, r, Pos(37)) << " " << boardtest::Cell(grid, r, Pos(38)) << " want "
            << c.change << " " << expectedRate;
    }
    // Keeps a picture of the falling board for a person to inspect.
    shellwin::WriteArtifact(&page, "gold_quotation_board_falling");
}

} // namespace
