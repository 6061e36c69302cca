// The set-up of the wealth-management page tests: the demo customer logged
// in (session values as the login leaves them), the wealth-management and
// management handlers on the front end's short routes, fresh
// wealth-management answers for every test (installed as scripts, so no
// test sees another's orders), and a host window for the pages.
#pragma once

#include "E2eEnv.h"
#include "GLTranHandler.h"
#include "LCTranHandler.h"
#include "RedeemGuard.h"
#include "SessionInfo.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/DemoData.h"
#include "frontsim/WealthAnswers.h"

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"

#include <memory>
#include <string>

namespace wealthtest {

inline void LogInDemoCustomer()
{
    sessionInfo = SessionInfo();
    sessionInfo.customerName = "张三";
    sessionInfo.certType = "10";
    sessionInfo.certNo = "110101199001011234";
    sessionInfo.customerType = "01";
    sessionInfo.customerNo = "C000000001";
    // the login answer's values of the demo customer as the front end sends them
    const frontsim::DemoData& demo = *frontsim::DemoData::Default();
    sessionInfo.custField1 = demo.Get("customer.001", "cust_field1");
    sessionInfo.custField2 = demo.Get("customer.001", "cust_field2");
    sessionInfo.custField3 = demo.Get("customer.001", "cust_field3");
    sessionInfo.custField4 = demo.Get("customer.001", "cust_field4");
    sessionInfo.branchCode = demo.Get("bank", "branch_code");
    sessionInfo.riskLevel = "3";
    sessionInfo.wealthSignUp.isSigned = true;
    sessionInfo.wealthSignUp.fields[0] = "6222020200112233445";
    sessionInfo.wealthSignUp.fields[6] = "LCAC0001";
    sessionInfo.wealthField10 = "LC00000001";
    e2e::E2eEnv::SetLoggedIn();
}

class WealthPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        env.Reset();
        LogInDemoCustomer();
        lcTranHandler.Init(&env.Comm());
        glTranHandler.Init(&env.Comm());
        wealth::RedeemGuard::Instance().Reset();
        answers = std::make_shared<frontsim::WealthAnswers>(*frontsim::DemoData::Default());
        answers->SetToday("20260105");   // the services clock's day
        for (const char* key : {"B003", "B004", "B005", "B006", "B007", "B008", "B009", "B010", "B011", "B012",
                                "B013", "B014", "B015", "B017"})
            sim.Handlers().SetScript(key, [a = answers](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& s) {
                a->Handle(rq, s);
            });
        sim.Handlers().SetScript("D002", [a = answers](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& s) {
            a->AnswerD002(rq, s);
        });
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(host.GetSafeHwnd()))
            host.DestroyWindow();
        shellwin::Pump();
    }

    // Creates a page on the host, sized like the business page's content.
    template <class Page>
    Page* Open()
    {
        auto* page = new Page;
        EXPECT_TRUE(page->Create(Page::IDD, &host));
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, 960, 620);
        shellwin::Pump();
        return page;
    }

    // The user picks a grid row (the selection a click or the arrow keys
    // make); -1 clears the selection.
    static void SelectRow(CGuiGridCtrl& grid, int row)
    {
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (i != row)
                grid.SetItemState(i, 0, LVIS_SELECTED);
        if (row >= 0)
            grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        shellwin::Pump();
    }

    static std::string Cell(CGuiGridCtrl& grid, int row, int col) { return grid.GetItemText(row, col).GetString(); }

    // The trading-password window accepts.
    void PasswordOk(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            services.ScriptModal(218, IDOK);
    }

    static std::string PageLabel(CWnd* page) { return shellwin::Text(page, CListBaseDlg::IDC_CURPAGE); }

    // The body of the last request sent with that command key (empty: none).
    std::string LastBody(const char* key)
    {
        std::string body;
        for (const frontsim::ShortRequest& r : sim.Route(frontsim::ERoute::B6C).Requests())
            if (r.CommandKey() == key)
                body = r.packet.GetBody();
        return body;
    }

    shellwin::AppFolder app;   // the generated skin pictures
    e2e::E2eEnv& env = e2e::E2eEnv::Get();
    frontsim::FrontSim& sim = env.Sim();
    std::shared_ptr<frontsim::WealthAnswers> answers;
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    CWnd host;
};

} // namespace wealthtest
