// The settings files against fixture folders: defaults, buffer cuts, the
// case of section names, and the title built from two of them.
#include "AppPaths.h"
#include "ProxySettingsFile.h"
#include "SettingsFiles.h"

#include "UiTestSupport.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Each test gets a fresh scratch application folder, so the readers see only the files that test
// writes.
class SettingsFiles : public ::testing::Test {
protected:
    uitest::ScratchAppFolder app;
};

// With no files, each reader gives its default: empty texts, 300 seconds for the screen timeout
// and 60 for the net timeout. The title is the fixed name followed by a bare "V".
TEST_F(SettingsFiles, MissingFilesGiveTheDefaults)
{
    EXPECT_EQ(CSettingsFiles::SkinStyle(), CString());
    EXPECT_FALSE(CSettingsFiles::IsYellowSkinStyle());
    EXPECT_EQ(CSettingsFiles::AppName(), CString());
    EXPECT_EQ(CSettingsFiles::UserId(), CString());
    EXPECT_EQ(CSettingsFiles::ScreenTimeoutSeconds(), 300);
    EXPECT_EQ(CSettingsFiles::NetTimeoutSeconds(), 60);
    EXPECT_EQ(CSettingsFiles::BankNo(), CString());
    EXPECT_EQ(CSettingsFiles::Version(), CString());
    EXPECT_EQ(CSettingsFiles::ServerEntry("0102"), CString());
    EXPECT_EQ(CSettingsFiles::Instruction("JJ", 3), CString());
    EXPECT_EQ(CSettingsFiles::InfoLink("HJ"), CString());
    EXPECT_EQ(GetAppTitle(), CString("MireloQuorin客户端V"));
}

TEST_F(SettingsFiles, ConfigIniValuesAndCuts)
{
    const std::string longName(150, 'N');
    const std::string longUser(100, 'u');
    // All the values below read back even though the header is lower case, so section names match
    // regardless of case.
    app.Write("Config.ini", "[info]\r\n"                      // the readers ask for "Info"
                            "SkinStyle=10\r\n"
                            "QUORIN.APPNAME=" + longName + "\r\n"
                            "QUORIN.UserID=" + longUser + "\r\n"
                            "QUORIN.SCREENTIMEOUT=0\r\n"
                            "QUORIN.NETTIMEOUT=abc\r\n"
                            "IFB1C.ip=10.0.0.1\r\n"
                            "IFB1C.ip1=10.0.0.2\r\n"
                            "IFB1C.port=9001\r\n"
                            "LOGIN.bank_no=0102\r\n"
                            "HJ.ver_num=3.2.1\r\n"
                            "HJ.is_down_para=1\r\n"
                            "HJ.user_quotation=Au99.99∧Ag(T+D)∧\r\n");
    EXPECT_EQ(CSettingsFiles::SkinStyle(), CString("1"));   // 2-byte buffer
    // IsYellowSkinStyle holds for the stored "10" even though SkinStyle returns only its first
    // character.
    EXPECT_TRUE(CSettingsFiles::IsYellowSkinStyle());
    // AppName keeps the first 99 of 150 bytes and UserId the first 49 of 100. Passing 260 to
    // UserId returns the whole value.
    EXPECT_EQ(CSettingsFiles::AppName(), CString(longName.substr(0, 99)));
    EXPECT_EQ(CSettingsFiles::UserId(), CString(longUser.substr(0, 49)));
    EXPECT_EQ(CSettingsFiles::UserId(260), CString(longUser));
    // A stored 0 is kept and does not fall back to the 300-second default.
    EXPECT_EQ(CSettingsFiles::ScreenTimeoutSeconds(), 0);
    EXPECT_EQ(CSettingsFiles::NetTimeoutSeconds(), 0);        // not a number: 0, not the default
    EXPECT_EQ(CSettingsFiles::LoginIp(), CString("10.0.0.1"));
    EXPECT_EQ(CSettingsFiles::LoginIp1(), CString("10.0.0.2"));
    EXPECT_EQ(CSettingsFiles::LoginPort(), CString("9001"));
    EXPECT_EQ(CSettingsFiles::BankNo(), CString("0102"));
    EXPECT_EQ(CSettingsFiles::GoldTableVersion(), CString("3.2.1"));
    EXPECT_EQ(CSettingsFiles::GoldDownloadFlag(), CString("1"));
    EXPECT_EQ(CSettingsFiles::UserQuotation(), CString("Au99.99∧Ag(T+D)∧"));
}

// The cut stops before a character whose second byte would fall past the limit, so only the 98
// 'a's come back.
TEST_F(SettingsFiles, CutNeverSplitsADoubleByteCharacter)
{
    // 98 ASCII bytes, then a two-byte character across the 99-byte limit.
    app.Write("Config.ini", "[Info]\nQUORIN.APPNAME=" + std::string(98, 'a') + "金\n");
    EXPECT_EQ(CSettingsFiles::AppName(), CString(std::string(98, 'a')));
}

// The title joins APPNAME from Config.ini, a "V" and VERSION from update.ini: "金市通" and "2.1.0"
// give "金市通V2.1.0".
TEST_F(SettingsFiles, TitleFromConfigAndUpdateIni)
{
    app.Write("Config.ini", "[Info]\nQUORIN.APPNAME=金市通\n");
    app.Write("update.ini", "[update]\nVERSION=2.1.0\n");
    EXPECT_EQ(GetAppTitle(), CString("金市通V2.1.0"));
}

// The update.ini that ships with the build is copied in, and the title must then end in "V"
// followed by the project version the build defines.
TEST_F(SettingsFiles, ShippedUpdateIniCarriesTheBuildsVersionIntoTheTitle)
{
    std::ifstream shipped(QUORIN_SHIPPED_UPDATE_INI, std::ios::binary);
    ASSERT_TRUE(shipped) << QUORIN_SHIPPED_UPDATE_INI;
    const std::string bytes((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    for (const char c : bytes)   // plain ASCII: the same bytes in GBK
        ASSERT_LT(static_cast<unsigned char>(c), 0x80u);
    app.Write("update.ini", bytes);

    const std::string version = QUORIN_PROJECT_VERSION;
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(std::string(CSettingsFiles::Version().GetString()), version);
    const std::string title = GetAppTitle().GetString();
    // The length check keeps the start of substr inside the title. Without it, a short title would
    // make the unsigned start wrap and substr throw instead of the test failing.
    ASSERT_GE(title.size(), version.size() + 1);
    EXPECT_EQ(title.substr(title.size() - version.size() - 1), "V" + version);
}

// server.ini maps a bank number to a welcome text, and an unknown or empty number gives nothing.
// Instruction reads key JJ3 for ("JJ", 3) and keeps 499 of 600 bytes. InfoLink reads info.ini by
// key.
TEST_F(SettingsFiles, OtherFilesOfTheInstallation)
{
    app.Write("skin/logo/server.ini", "[main]\n0102=欢迎使用本行贵金属业务\n");
    app.Write("Instruction.ini", "[INFO]\nJJ3=" + std::string(600, 'h') + "\nHJ0=gold\n");
    app.Write("info.ini", "[Info]\nHJ=http://example.invalid/hj\n");
    EXPECT_EQ(CSettingsFiles::ServerEntry("0102"), CString("欢迎使用本行贵金属业务"));
    EXPECT_EQ(CSettingsFiles::ServerEntry("0103"), CString());
    EXPECT_EQ(CSettingsFiles::ServerEntry(""), CString());
    EXPECT_EQ(CSettingsFiles::Instruction("JJ", 3), CString(std::string(499, 'h')));
    EXPECT_EQ(CSettingsFiles::Instruction("HJ0"), CString("gold"));
    EXPECT_EQ(CSettingsFiles::InfoLink("HJ"), CString("http://example.invalid/hj"));
    EXPECT_EQ(CSettingsFiles::InfoLink("WH"), CString());
}

// Each write changes one key and leaves the rest of Config.ini alone, as APPNAME "x" still reads
// back after five writes.
TEST_F(SettingsFiles, WritesKeepTheOtherKeys)
{
    app.Write("Config.ini", "[Info]\r\nSkinStyle=0\r\nQUORIN.APPNAME=x\r\n");
    CSettingsFiles::WriteSkinStyle(true);
    CSettingsFiles::WriteUserId("u123");
    CSettingsFiles::WriteGoldTableVersion("1.0.0");
    CSettingsFiles::WriteGoldDownloadFlag("0");
    CSettingsFiles::WriteUserQuotation("Au(T+D)∧");
    EXPECT_TRUE(CSettingsFiles::IsYellowSkinStyle());
    EXPECT_EQ(CSettingsFiles::UserId(), CString("u123"));
    EXPECT_EQ(CSettingsFiles::GoldTableVersion(), CString("1.0.0"));
    EXPECT_EQ(CSettingsFiles::GoldDownloadFlag(), CString("0"));
    EXPECT_EQ(CSettingsFiles::UserQuotation(), CString("Au(T+D)∧"));
    EXPECT_EQ(CSettingsFiles::AppName(), CString("x"));
}

// Config.ini and proxy.ini hold user ids and proxy credentials: whatever
// writes them leaves them to their owner, narrowing a wider file.
TEST_F(SettingsFiles, WrittenFilesAreTheOwnersOnly)
{
    // With umask 0, a new file gets exactly the mode its writer asks for, so a 0600 result comes
    // from the writers and not from the mask. Config.ini is first widened to 0644 to show that an
    // existing file is narrowed too.
    const mode_t oldMask = ::umask(0);
    app.Write("Config.ini", "[Info]\r\nSkinStyle=0\r\n");
    ASSERT_EQ(::chmod((app / "Config.ini").c_str(), 0644), 0);
    CSettingsFiles::WriteUserId("u123");
    ProxySettings proxy;   // an empty password: no key file needed
    proxy.type = 1;
    proxy.address = "proxy.example";
    ASSERT_TRUE(SaveProxySettings(proxy));
    ::umask(oldMask);
    for (const char* name : {"Config.ini", "proxy.ini"}) {
        struct stat st {};
        ASSERT_EQ(::stat((app / name).c_str(), &st), 0) << name;
        // Only the permission bits are compared; 0600 is read and write for the owner and nothing
        // for anyone else.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    // The narrowed Config.ini still reads back the written user id.
    EXPECT_EQ(CSettingsFiles::UserId(), CString("u123"));
}

// AppFolder ends in a backslash, and each derived path appends backslash-separated names to it.
// SetYellowSkin switches SkinFolder between the yellow and blue subfolders.
TEST_F(SettingsFiles, FoldersFollowTheApplicationFolderAndScheme)
{
    const CString folder = AppFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder.Right(1), CString("\\"));
    EXPECT_EQ(GetConfigIniPath(), folder + "Config.ini");
    EXPECT_EQ(GetUpdateIniPath(), folder + "update.ini");
    EXPECT_EQ(LogoFolder(), folder + "skin\\logo\\");
    EXPECT_EQ(TemplateFolder(), folder + "Template\\");
    SetYellowSkin(true);
    EXPECT_EQ(SkinFolder(), folder + "skin\\yellow\\");
    SetYellowSkin(false);
    EXPECT_EQ(SkinFolder(), folder + "skin\\blue\\");
}

} // namespace
