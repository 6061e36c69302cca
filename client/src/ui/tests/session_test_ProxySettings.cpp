// proxy.ini and the process-wide proxy settings, and the texts taken from
// the session values.
#include "ProxyPasswordVault.h"
#include "ProxySettingsFile.h"
#include "SessionText.h"

#include "UiTestSupport.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

class ProxySettingsFile : public ::testing::Test {
protected:
    void SetUp() override { CProxyPasswordVault::SetKeyFilePath(app / "cfg/Quorin/proxy.key"); }
    void TearDown() override { CProxyPasswordVault::SetKeyFilePath(""); }

    uitest::ScratchAppFolder app;
};

TEST_F(ProxySettingsFile, MissingFileGivesTheDefaults)
{
    proxySettings = ProxySettings{};
    proxySettings.type = 3;
    LoadProxySettings();
    EXPECT_EQ(proxySettings.type, 0);
    EXPECT_EQ(proxySettings.address, "0");
    EXPECT_EQ(proxySettings.port, 0);
    EXPECT_EQ(proxySettings.user, "0");
    EXPECT_EQ(proxySettings.password, "0");
}

TEST_F(ProxySettingsFile, ReadsAHandWrittenFile)
{
    app.Write("proxy.ini", "[MAIN]\r\nproxytype=1\r\nproxyip=proxy.example\r\nproxyport=8080x\r\n"
                           "proxyuser=alice\r\nproxypassword=clear pw\r\n");
    const ProxySettings s = ReadProxySettings();
    EXPECT_EQ(s.type, 1);
    EXPECT_EQ(s.address, "proxy.example");
    EXPECT_EQ(s.port, 8080);
    EXPECT_EQ(s.user, "alice");
    EXPECT_EQ(s.password, "clear pw");
}

TEST_F(ProxySettingsFile, SavedPasswordIsProtectedAndReadsBack)
{
    ProxySettings s;
    s.type = 3;
    s.address = "10.1.2.3";
    s.port = 1080;
    s.user = "bob";
    s.password = "pa55word";
    ASSERT_TRUE(SaveProxySettings(s));

    const std::string file = app.Read("proxy.ini");
    EXPECT_NE(file.find("proxytype=3"), std::string::npos);
    EXPECT_NE(file.find("proxyport=1080"), std::string::npos);
    EXPECT_EQ(file.find("pa55word"), std::string::npos);
    EXPECT_NE(file.find("proxypassword=QPP1:"), std::string::npos);

    LoadProxySettings();
    EXPECT_EQ(proxySettings.type, 3);
    EXPECT_EQ(proxySettings.address, "10.1.2.3");
    EXPECT_EQ(proxySettings.port, 1080);
    EXPECT_EQ(proxySettings.user, "bob");
    EXPECT_EQ(proxySettings.password, "pa55word");
}

// Every password SOCKS5 can carry (up to 255 bytes) survives the protected
// store, whose form is half again as long as the password.
TEST_F(ProxySettingsFile, LongPasswordsReadBackWhole)
{
    std::string gbk;
    while (gbk.size() < 255)
        gbk += "黄";
    gbk.resize(254);
    gbk += "x";
    for (const std::string& password : {std::string(158, 'p'), std::string(159, 'q'), std::string(200, 'r'),
                                        std::string(255, 's'), gbk}) {
        ProxySettings s;
        s.type = 3;
        s.password = password;
        ASSERT_TRUE(SaveProxySettings(s));
        EXPECT_GT(app.Read("proxy.ini").size(), 300u);
        EXPECT_EQ(ReadProxySettings().password, password) << password.size() << " bytes";
    }
}

// Without a usable key file the save fails and writes nothing: the file
// keeps the old settings, the stored password included, and a password is
// never written in clear text.
TEST_F(ProxySettingsFile, AnUnusableKeyFailsTheSaveAndKeepsTheOldSettings)
{
    ProxySettings old;
    old.type = 1;
    old.address = "old.proxy";
    old.port = 3128;
    old.user = "alice";
    old.password = "oldpw";
    ASSERT_TRUE(SaveProxySettings(old));
    const std::string before = app.Read("proxy.ini");
    const std::string key = app / "cfg/Quorin/proxy.key";

    ProxySettings next = old;
    next.address = "new.proxy";
    next.password = "pa55word";
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);   // readable by others: not used
    EXPECT_FALSE(SaveProxySettings(next));
    EXPECT_EQ(app.Read("proxy.ini"), before);
    ASSERT_EQ(::chmod(key.c_str(), 0600), 0);
    EXPECT_EQ(ReadProxySettings().password, "oldpw");
    EXPECT_EQ(ReadProxySettings().address, "old.proxy");

    // No key can be made at all (a folder in its place): nothing is written.
    std::remove(key.c_str());
    app.Write("cfg/Quorin/proxy.key/blocker", "");
    EXPECT_FALSE(SaveProxySettings(next));
    EXPECT_EQ(app.Read("proxy.ini"), before);
    EXPECT_EQ(app.Read("proxy.ini").find("pa55word"), std::string::npos);

    // An empty password needs no key.
    next.password.clear();
    EXPECT_TRUE(SaveProxySettings(next));
    EXPECT_EQ(ReadProxySettings().address, "new.proxy");
    EXPECT_EQ(ReadProxySettings().password, "");
}

TEST(SessionText, CertTypeAndServerEntryFollowTheSession)
{
    uitest::ScratchAppFolder app;
    app.Write("skin/logo/server.ini", "[main]\n0102=welcome 0102\n");
    sessionInfo.certType = "15";
    sessionInfo.bankNo = "0102";
    EXPECT_EQ(CertTypeName(), CString("护照"));
    EXPECT_EQ(GetServerEntry(), CString("welcome 0102"));
    sessionInfo.certType = "99";
    sessionInfo.bankNo = "";
    EXPECT_EQ(CertTypeName(), CString());
    EXPECT_EQ(GetServerEntry(), CString());
}

} // namespace
