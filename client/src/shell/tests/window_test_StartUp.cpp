// The application object's start-up: the skin scheme and the proxy settings
// read from the application folder, the business handlers initialised in
// their order with the communication handler, a failed Config.ini that
// does not stop the login window, missing or unreadable skin pictures named
// in a message box and in the log, a cancelled login that shows no main
// window, and the end that finishes the communication handler once.
#include "AppPaths.h"
#include "CGLLoginDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "CCommHandler.h"
#include "CMainBaseDlg.h"
#include "GLTranHandler.h"
#include "ProxyPasswordVault.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RecordingHandler : public CTranHandler {
public:
    RecordingHandler(std::vector<std::string>& order, std::string name) : m_order(order), m_name(std::move(name)) {}
    void Init(CommHandler::CCommHandler* comm) override
    {
        CTranHandler::Init(comm);
        m_order.push_back(m_name);
        seenComm = comm;
    }
    CommHandler::CCommHandler* seenComm = nullptr;

private:
    std::vector<std::string>& m_order;
    std::string m_name;
};

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        proxySettings = ProxySettings();
        SetYellowSkin(false);
        businesses.management = &management;
        businesses.handlers[CMainBaseDlg::kGold] = &gold;
        businesses.handlers[CMainBaseDlg::kFund] = &fund;
        businesses.handlers[CMainBaseDlg::kWealth] = &wealth;
        businesses.handlers[CMainBaseDlg::kCustody] = &custody;
    }
    void TearDown() override { SetYellowSkin(false); }

    mfc::CGTestServices services;
    shellwin::AppFolder app;
    std::vector<std::string> order;
    GLTranHandler::CGLTranHandler management;
    RecordingHandler gold{order, "gold"}, fund{order, "fund"}, wealth{order, "wealth"}, custody{order, "custody"};
    ShellBusinesses businesses;
};

TEST_F(StartUp, ReadsSkinAndProxyAndInitialisesTheHandlersInOrder)
{
    struct Case {
        const char* skinStyle;
        bool yellow;
    };
    for (const Case& c : {Case{"1", true}, Case{"12", true}, Case{"1x", true}, Case{"2", false}, Case{"", false}}) {
        app.Write("Config.ini", std::string("[info]\nSkinStyle=") + c.skinStyle + "\n");
        SetYellowSkin(!c.yellow);
        order.clear();
        CQuorinClientApp client;
        client.SetBusinesses(&businesses);
        ASSERT_TRUE(client.Prepare());
        // Only the first character counts ("1x" reads as "1" in a 2-byte buffer).
        EXPECT_EQ(IsYellowSkin(), c.yellow) << "SkinStyle=" << c.skinStyle;
        EXPECT_EQ(order, (std::vector<std::string>{"gold", "custody", "fund", "wealth"}));
        EXPECT_EQ(gold.seenComm, &client.Comm());
        EXPECT_EQ(management.GetCommHandler(), &client.Comm());
        client.Shutdown();
    }
}

// A missing skin folder is named, not silently shown as blank windows.
TEST_F(StartUp, AMissingSkinFolderIsNamedInAMessageBox)
{
    const auto startUp = [this] {
        CQuorinClientApp client;
        client.SetBusinesses(&businesses);
        EXPECT_TRUE(client.Prepare());
        client.Shutdown();
    };
    startUp();
    for (const auto& m : services.MessageBoxes())
        EXPECT_EQ(m.text.find("界面图片缺失"), std::string::npos) << mfc::GbkToUtf8(m.text);

    std::filesystem::remove(app.File("skin"));   // the link to the built skins
    shelltest::LogSink log;
    startUp();
    const auto& boxes = services.MessageBoxes();
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [](const auto& m) { return m.text.rfind("界面图片缺失：", 0) == 0; });
    ASSERT_NE(box, boxes.end());
    EXPECT_NE(box->text.find(mfc::Utf8ToGbk(app.File("skin/bk_login.bmp"))), std::string::npos)
        << mfc::GbkToUtf8(box->text);
    EXPECT_EQ(box->type & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_TRUE(log.Contains("E_ERROR:skin picture missing: " + mfc::Utf8ToGbk(app.File("skin/bk_login.bmp"))))
        << ::testing::PrintToString(log.Lines());
}

// A skin picture that is there but cannot be read is named too, with the
// reason, where it used to show nothing at all, and it is logged.
TEST_F(StartUp, AnUnreadableSkinPictureIsNamedInAMessageBoxAndLogged)
{
    for (const char* bad : {"skin/blue/head.bmp", "skin/bk_login.bmp"}) {
        SCOPED_TRACE(bad);
        std::filesystem::remove_all(app.File("skin"));
        std::filesystem::create_directories(app.File("skin/blue"));
        for (const char* good : {"bk_login.bmp", "blue/head.bmp"})
            std::filesystem::copy_file(std::filesystem::path(QUORIN_SKIN_DIR) / good,
                                       app.File(std::string("skin/") + good));
        std::filesystem::remove(app.File(bad));
        app.Write(bad, "BM not a picture");
        const std::size_t before = services.MessageBoxes().size();
        shelltest::LogSink log;
        CQuorinClientApp client;
        client.SetBusinesses(&businesses);
        EXPECT_TRUE(client.Prepare());
        client.Shutdown();
        const auto& boxes = services.MessageBoxes();
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes[before].caption, "CPicture Error");
        const std::string path = mfc::Utf8ToGbk(app.File(bad));
        const std::string expected = "图片无法读取：" + path + "\nInvalid argument";
        EXPECT_EQ(shellwin::Utf8(boxes[before].text), shellwin::Utf8(expected));
        EXPECT_TRUE(log.Contains("E_ERROR:skin picture cannot be read: " + path + " (not a picture)"))
            << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(StartUp, ProxySettingsComeFromProxyIni)
{
    app.Write("proxy.ini", "[main]\nproxytype=2\nproxyip=10.1.1.1\nproxyport=1080\nproxyuser=u\n");
    CQuorinClientApp client;
    client.SetBusinesses(&businesses);
    ASSERT_TRUE(client.Prepare());
    EXPECT_EQ(proxySettings.type, 2);
    EXPECT_EQ(proxySettings.address, "10.1.1.1");
    EXPECT_EQ(proxySettings.port, 1080);
    client.Shutdown();
}

TEST_F(StartUp, CancelledLoginShowsNoMainWindowAndTheEndRunsOnce)
{
    // No Config.ini at all: the communication handler fails, the login
    // window still opens; its exit button ends the program.
    services.ScriptModal(CGLLoginDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
        shellwin::Click(info.dialog, IDCANCEL);
        return IDOK;   // the dialog's own end wins
    });
    CQuorinClientApp client;
    client.SetBusinesses(&businesses);
    EXPECT_EQ(client.InitInstance(), FALSE);
    EXPECT_EQ(client.Comm().GetB1C(), nullptr);
    ASSERT_EQ(services.Modals().size(), 1u);
    EXPECT_EQ(services.Modals()[0].templateId, static_cast<UINT>(CGLLoginDlg::IDD));
    EXPECT_EQ(client.MainDialog(), nullptr);
    client.ExitInstance();
    client.Shutdown();   // a second end does nothing
}

} // namespace
