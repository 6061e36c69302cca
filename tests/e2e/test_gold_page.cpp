// The gold business page in the real program against the simulated front
// end: the demo customer logs in, presses the gold button, and the page
// shows with its statement reminder and unread bulletins; a bulletin
// broadcast becomes a pop-up whose "查看" shows the decoded bulletin; the
// risk button follows the risk server's answers; a forced logout ends the
// program without a question, and the page's end logs out of gold.
#include "CGLLoginDlg.h"
#include "CHJHYGGCHXXXDlg.h"
#include "CHJMainDlg.h"
#include "CHJMessageDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJTranHandler.h"
#include "CHJUnReadBulletins.h"
#include "CKeyBoard.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "GLTranHandler.h"
#include "GoldProgram.h"
#include "ProgramLogin.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/FrontSim.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldNoticeAnswers.h"

#include "BankHead.h"

#include <atomic>
#include <functional>
#include <memory>

namespace {

using frontsim::ERoute;

// The load result is only an EXPECT, so a missing demo file is reported but the empty data is
// still returned and the world is still built.
frontsim::GoldDemoData LoadGold()
{
    frontsim::GoldDemoData d;
    EXPECT_TRUE(d.Load(frontsim::GoldDemoData::DefaultPath()));
    return d;
}

// One front end with the gold answers, one application object with the gold
// engine and the gold page linked in, as the program sets them up.
struct World {
    shellwin::AppFolder app;
    frontsim::FrontSim sim;
    // Members initialize in declaration order, so `gold` is loaded before `goldAnswers`, declared
    // next, is built from it.
    frontsim::GoldDemoData gold = LoadGold();
    frontsim::GoldAnswers goldAnswers{gold};
    frontsim::GoldNoticeAnswers notices;
    // Created in the constructor only after `sim.Start()`, because it takes the running front
    // end's broadcast side; being a pointer lets the destructor drop it before `sim.Stop()`.
    std::unique_ptr<frontsim::GoldBroadcaster> broadcaster;
    GoldEngine engine;
    ShellBusinesses businesses;
    std::unique_ptr<CQuorinClientApp> client;
    mfc::CTestServices preparing;
    // Counts the "8002" requests answered by the handler set in the constructor; the world is
    // shared by every test, so tests compare against a count taken at their start, never an
    // absolute value.
    std::atomic<int> logouts{0};

    // The front end is started and the config is written into the app folder, then the answer
    // handlers and the broadcaster are installed and gold is wired in; `PrepareProgram` comes
    // last, with all of that in place.
    World()
    {
        EXPECT_TRUE(shellwin::LoadClientResources());
        sim.UseDemoData(frontsim::DemoData::Default());
        EXPECT_EQ(sim.Start(), 0);
        EXPECT_EQ(sim.WriteConfig(app.Path() + "/"), 0);
        goldAnswers.Install(sim.Handlers());
        EXPECT_TRUE(notices.Load(frontsim::DemoData::DefaultPath()));
        notices.Install(sim.Handlers());
        // Any "8002" business request is counted and answered with return code "00000000".
        sim.Handlers().SetBusiness("8002", [this](const frontsim::ShortRequest&, frontsim::ShortAnswer& a) {
            ++logouts;
            a.SetReturnCode("00000000");
        });
        broadcaster = std::make_unique<frontsim::GoldBroadcaster>(sim.Broadcast(), gold);

        WireGold(businesses, engine);

        client = PrepareProgram(businesses, preparing);
    }
    // The program is shut down and destroyed before the broadcaster and the front end it talks to
    // are stopped.
    ~World()
    {
        client->Shutdown();
        client.reset();
        broadcaster.reset();
        sim.Stop();
        CHJNotifyTarget::Uninstall();
    }
};

// Built once for the whole test program by `WorldEnvironment`, and null outside its lifetime.
World* g_world = nullptr;

class WorldEnvironment : public ::testing::Environment {
public:
    void SetUp() override { g_world = new World(); }
    void TearDown() override
    {
        delete g_world;
        g_world = nullptr;
    }
};
// Registered during static initialization; googletest takes ownership of the environment, calls
// `SetUp` before the first test and `TearDown` after the last.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class GoldPageProgram : public ::testing::Test {
protected:
    // Every test starts from default knobs with the first login address up, rewrites the config
    // from that state and logs in afresh; an ASSERT failure here stops the test before its body
    // runs.
    void SetUp() override
    {
        w.sim.ResetKnobs();
        w.sim.SetFirstLoginAddressDown(false);
        ASSERT_EQ(w.sim.WriteConfig(w.app.Path() + "/"), 0);
        handler = FreshLogin(*w.client, w.businesses);
    }
    void TearDown() override { CKeyBoard::Close(); }

    // Logs the demo customer in, presses the gold button and hands the page
    // to `use`; the program then runs on until its main window closes.
    void RunGoldPage(std::function<void(CQuorinClientDlg&, CHJMainDlg&)> use)
    {
        ScriptLogin(services, *handler, "demo01");
        services.ScriptModal(CQuorinClientDlg::IDD, [this, use](const mfc::ModalInfo& info) -> INT_PTR {
            auto& main = static_cast<CQuorinClientDlg&>(*info.dialog);
            services.ScriptModal(CHJUnReadBulletins::IDD, [this](const mfc::ModalInfo& list) -> INT_PTR {
                auto& unread = static_cast<CHJUnReadBulletins&>(*list.dialog);
                // Leaves -1 behind once the list has been seen, so tests can pump until
                // `unreadShown >= 0`.
                unreadShown = unread.GetGrid().GetItemCount();
                // The first unread bulletin, opened from the list.
                unread.GetGrid().SetSelectionMark(0);
                services.ScriptModal(CHJHYGGCHXXXDlg::IDD, [this](const mfc::ModalInfo& detail) -> INT_PTR {
                    unreadTitle = static_cast<CHJHYGGCHXXXDlg&>(*detail.dialog).GetTitle().GetString();
                    return IDOK;
                });
                shellwin::Click(list.dialog, CHJUnReadBulletins::IDC_VIEW);
                return IDCANCEL;
            });
            shellwin::Click(&main, IDC_BTN_GOLD);
            // The gold page is fetched only after the click; a null page fails the test but still
            // lets the main window close.
            auto* page = dynamic_cast<CHJMainDlg*>(main.GetPage(CMainBaseDlg::kGold));
            EXPECT_NE(page, nullptr);
            if (page != nullptr)
                use(main, *page);
            // The main window may already be gone, for example after a forced logout, so it is
            // ended only while it is still a window.
            if (::IsWindow(main.GetSafeHwnd()))
                main.EndDialog(IDCANCEL);
            return IDCANCEL;
        });
        w.client->RunWindows();
    }

    // Returns the first non-null pop-up whose kind matches and, when `key` is given, whose key
    // matches too; returns nullptr when none does.
    static CHJMessageDlg* FindPopup(CHJMainDlg& page, const char* kind, const char* key = nullptr)
    {
        for (const auto& [id, popup] : page.GetPopups())
            if (popup != nullptr && popup->GetKind() == kind && (key == nullptr || popup->GetKey() == key))
                return popup;
        return nullptr;
    }

    World& w = *g_world;
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
    // Stays -1 until the unread-list script has run.
    int unreadShown = -1;
    std::string unreadTitle;
};

TEST_F(GoldPageProgram, GoldButtonShowsThePageBroadcastsReachItAndTheForcedLogoutEndsTheProgram)
{
    // Taken before the page runs, so the check at the end counts only this test's logout.
    const int logoutsBefore = w.logouts;
    bool ran = false;
    RunGoldPage([&](CQuorinClientDlg& main, CHJMainDlg& page) {
        ran = true;
        EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kGold);
        EXPECT_TRUE(page.IsWindowVisible());
        // Waits for both the unread list to have run and at least one pop-up to exist.
        EXPECT_TRUE(wndtest::PumpUntil([&] { return unreadShown >= 0 && !page.GetPopups().empty(); }));
        EXPECT_EQ(unreadShown, 1);
        EXPECT_EQ(unreadTitle, w.notices.MemberBulletins().at(0)[1]);
        ASSERT_NE(FindPopup(page, "RJDAffirm"), nullptr);
        EXPECT_EQ(std::string(FindPopup(page, "RJDAffirm")->GetText()), "您有1天的日结单未确认！");

        // The broadcast connection comes up and reports itself.
        ASSERT_TRUE(wndtest::PumpUntil([&] {
            return w.sim.Broadcast().LoggedIn() > 0 &&
                   shellwin::Text(&page, CMainBaseDlg::IDC_STATUS).find("连接状态:  连接") != std::string::npos;
        }));

        // A member bulletin broadcast becomes a pop-up; "查看" shows it.
        const auto bulletin = w.notices.MemberBulletins().at(0);
        // The broadcaster sends the bulletin id and title; a positive result is expected.
        EXPECT_GT(w.broadcaster->MemberBulletin(bulletin[0], bulletin[1]), 0);
        ASSERT_TRUE(wndtest::PumpUntil([&] { return FindPopup(page, "Member", bulletin[0].c_str()) != nullptr; }));
        CHJMessageDlg* popup = FindPopup(page, "Member", bulletin[0].c_str());
        EXPECT_EQ(std::string(popup->GetText()), bulletin[1]);
        std::string content;
        std::string date;
        // Registered before the pop-up's view click, so the detail dialog it opens is read and
        // closed with IDOK.
        services.ScriptModal(CHJHYGGCHXXXDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
            auto& detail = static_cast<CHJHYGGCHXXXDlg&>(*info.dialog);
            content = detail.GetContent().GetString();
            date = detail.GetTime().GetString();
            return IDOK;
        });
        shellwin::Click(popup, CHJMessageDlg::IDC_VIEW);
        // Viewing the pop-up asked the front end for business "8031" with the broadcast bulletin's
        // id.
        EXPECT_EQ(w.notices.LastParam("8031", "bulletin_id"), bulletin[0]);
        EXPECT_EQ(date, bulletin[3]);
        // `rfind(..., 0) == 0` is a starts-with check; the message prints the content as UTF-8 on
        // failure.
        EXPECT_EQ(content.rfind(std::string("因节假日调整"), 0), 0u) << shellwin::Utf8(content);
        EXPECT_NE(content.find("\r\n"), std::string::npos);

        // A risk-degree broadcast rewrites the risk button.
        EXPECT_GT(w.broadcaster->RiskDegree("0.9132", "1"), 0);
        // A degree of "0.9132" is 91.32 percent and is expected to show as 91%.
        EXPECT_TRUE(wndtest::PumpUntil([&] { return std::string(page.GetRiskCaption()) == "     风险度： 91%"; }));

        // Another login of the same account: the program ends without asking.
        prompts.Answer(services);
        EXPECT_GT(w.broadcaster->ForceLogout("other-serial"), 0);
        EXPECT_TRUE(wndtest::PumpUntil([&] { return !prompts.prompts.empty(); }));
        // `ScreenLockFlag` is global state; the test sets it back to 0 at its end so it does not
        // carry into later tests.
        EXPECT_EQ(ScreenLockFlag, 1);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"当前账号已在其他地方登录，您将被强制退出！"});
    // Exactly one logout was sent during this test.
    EXPECT_EQ(w.logouts, logoutsBefore + 1);   // "8002" as the page went
    ScreenLockFlag = 0;
}

// Each case arranges the notice server, then presses the risk button. It lists the expected
// prompts in order, whether "3064" was asked, and whether one notice pop-up was added. A degree
// appears on the button only when no prompt occurs.
TEST_F(GoldPageProgram, RiskButtonFollowsTheRiskServer)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> prompts;
        bool noticeAsked;
        bool noticeShown;
    };
    const Case cases[] = {
        {"one pending notice", [this] { w.notices.SetNoticeRows(1); }, {}, true, true},
        {"two notices", [this] { w.notices.SetNoticeRows(2); }, {}, true, false},
        {"no notice", [this] { w.notices.SetNoticeRows(0); }, {}, true, false},
        {"degree refused", [this] { w.notices.Refuse("3099", "RK000001", "风控查询失败"); },
         {"风控查询失败", "获取风险度失败"}, true, true},
        {"risk server silent", [this] { w.notices.Drop("3099"); }, {"连接风控服务器失败"}, false, false},
    };
    RunGoldPage([&](CQuorinClientDlg&, CHJMainDlg& page) {
        // The unread list opens once when the page starts; this waits for it before the cases
        // begin. A timeout is ignored here.
        wndtest::PumpUntil([&] { return unreadShown >= 0; });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case starts from reset notice answers, so the request counts below hold for
            // this click alone.
            w.notices.Reset();
            c.arrange();
            prompts.prompts.clear();
            // Exactly as many prompts are answered as the case expects.
            prompts.Answer(services, static_cast<int>(c.prompts.size()));
            // The caption is cleared first, so an 86% left by an earlier case cannot pass a
            // failing case, whose caption must stay empty.
            page.SetDlgItemText(CMainBaseDlg::IDC_QUICK3, "");
            const std::size_t risksBefore = page.GetPopups().size();
            shellwin::Click(&page, CMainBaseDlg::IDC_QUICK3);
            EXPECT_EQ(prompts.Texts(), c.prompts);
            EXPECT_EQ(w.notices.Requests("3099"), 1);
            EXPECT_EQ(w.notices.Requests("3064"), c.noticeAsked ? 1 : 0);
            if (c.prompts.empty())
                EXPECT_EQ(std::string(page.GetRiskCaption()), "     风险度： 86%");
            else
                EXPECT_EQ(std::string(page.GetRiskCaption()), "");
            if (c.noticeAsked) {
                EXPECT_EQ(w.notices.LastParam("3064", "acct_no"), sessionInfo.goldUserId);   // the request header's user id
            }
            // Pop-ups are counted against the number taken just before the click.
            EXPECT_EQ(page.GetPopups().size(), risksBefore + (c.noticeShown ? 1 : 0));
        }
        // Leaves the notice server at its defaults for any later test.
        w.notices.Reset();
    });
}

} // namespace
