// Path conversion, the application folder and the application's profile.
#include "AppFolder.h"
#include "AppProfile.h"
#include "LocalPath.h"
#include "UserConfigFolder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Plain literals compile to GBK here, so UTF-8 expectations are built from u8 literals, keeping
// their bytes as they are.
std::string U8(const char8_t* s)
{
    return std::string(reinterpret_cast<const char*>(s));
}

// ToLocalPathSyntax turns backslashes into slashes, folds doubled separators and converts GBK
// names to UTF-8. A backslash that is the second byte of a double-byte character stays part of
// that character.
TEST(LocalPath, SyntaxOfWindowsPaths)
{
    struct {
        std::string windows;
        std::string local;
    } cases[] = {
        {"skin\\blue\\Btn.bmp", "skin/blue/Btn.bmp"},
        {"\\opt\\q\\\\Config.ini", "/opt/q/Config.ini"},
        {"/opt/q/mixed\\x.ini", "/opt/q/mixed/x.ini"},
        {"Template\\报表.xls", U8(u8"Template/报表.xls")},
        // 0x81 0x5C is one character: its second byte is not a separator.
        {"a\\\x81\x5C\\b", U8(u8"a/\u4E57/b")},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mfc::ToLocalPathSyntax(c.windows), c.local) << c.local;
    // FromLocalPath goes the other way: slashes become backslashes and UTF-8 becomes GBK.
    EXPECT_EQ(mfc::FromLocalPath(U8(u8"/opt/q/报表.xls")), "\\opt\\q\\报表.xls");
}

// ToLocalPath matches each component against the disk without regard to case and returns the
// disk's spelling. From the first component that does not exist, the asked names are kept as
// given, as with New.ini and the missing folder Nope.
TEST(LocalPath, FindsFilesWithoutRegardToCase)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "Skin/blue");
    TempDir::Write(dir / "Skin/blue/Btn.bmp", "x");
    TempDir::Write(dir / U8(u8"Skin/报表.xls"), "x");
    // root is the temporary folder in Windows form, so every asked path goes through the full
    // conversion.
    const std::string root = mfc::FromLocalPath(dir.Path());

    struct {
        std::string asked;
        std::string found;
    } cases[] = {
        {root + "\\Skin\\blue\\Btn.bmp", dir / "Skin/blue/Btn.bmp"},        // exact
        {root + "\\skin\\BLUE\\btn.BMP", dir / "Skin/blue/Btn.bmp"},        // every component
        {root + "\\SKIN\\报表.XLS", dir / U8(u8"Skin/报表.xls")},              // GBK name
        {root + "\\skin\\Blue\\New.ini", dir / "Skin/blue/New.ini"},        // new file: own name
        {root + "\\skin\\Nope\\Btn.bmp", dir / "Skin/Nope/Btn.bmp"},        // missing folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(mfc::ToLocalPath(c.asked), c.found) << c.found;
}

// When several names differ only in case, a name spelled exactly as asked is preferred over a
// match that ignores case.
TEST(LocalPath, ExactNameWinsOverOtherCases)
{
    TempDir dir;
    TempDir::Write(dir / "a.ini", "1");
    TempDir::Write(dir / "A.ini", "2");
    const std::string root = mfc::FromLocalPath(dir.Path());
    EXPECT_EQ(mfc::ToLocalPath(root + "\\a.ini"), dir / "a.ini");
    EXPECT_EQ(mfc::ToLocalPath(root + "\\A.ini"), dir / "A.ini");
    EXPECT_EQ(mfc::ToLocalPath(root + "\\A.INI"), dir / "A.ini");  // sorted: 'A' before 'a'
}

// SetAppFolder("") selects the running program's own folder, which ends in '/'. The test
// executable must be found there under its own name.
TEST(AppFolder, ProgramFolderOrOverride)
{
    mfc::SetAppFolder("");
    const std::string own = mfc::GetAppFolderLocal();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(own + "mfc_base_test_LocalPath"));

    const CString windowsForm = mfc::GetAppFolder();
    EXPECT_EQ(windowsForm.Right(1), "\\");
    EXPECT_EQ(windowsForm.Find('/'), -1);
    // GetAppFolder returns the same folder in Windows form, ending in a backslash, and ToLocalPath
    // maps it back.
    EXPECT_EQ(mfc::ToLocalPath(windowsForm.Str() + "mfc_base_test_LocalPath"), own + "mfc_base_test_LocalPath");

    char module[MAX_PATH];
    // GetModuleFileName returns the number of bytes written. With a 5-byte buffer it writes 4
    // bytes plus a terminator and returns 4.
    const DWORD n = GetModuleFileName(nullptr, module, sizeof module);
    EXPECT_EQ(CString(module).Left(windowsForm.GetLength()), windowsForm);
    EXPECT_EQ(n, std::strlen(module));
    char small[5];
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), 4u);
    EXPECT_EQ(std::strlen(small), 4u);

    // An override replaces the program's folder, gains a trailing separator and changes what
    // GetModuleFileName reports. Setting "" again restores the program's own folder.
    mfc::SetAppFolder(U8(u8"/srv/金/app"));
    EXPECT_EQ(mfc::GetAppFolderLocal(), U8(u8"/srv/金/app/"));
    EXPECT_EQ(mfc::GetAppFolder(), "\\srv\\金\\app\\");
    GetModuleFileName(nullptr, module, sizeof module);
    EXPECT_EQ(CString(module), "\\srv\\金\\app\\mfc_base_test_LocalPath");
    mfc::SetAppFolder("");
    EXPECT_EQ(mfc::GetAppFolderLocal(), own);
}

// After SetFilePath(""), the profile file lies under XDG_CONFIG_HOME. Section and key lookups
// ignore case, and the file is written with CR LF lines.
TEST(AppProfile, IniUnderXdgConfigHome)
{
    TempDir dir;
    ::setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    mfc::CAppProfile::SetFilePath("");
    EXPECT_EQ(mfc::CAppProfile::FilePath(), dir / "Quorin/QuorinClient.ini");

    // The splitter's entry: missing gives the default; written, it comes back.
    EXPECT_EQ(mfc::CAppProfile::GetProfileInt("splt\\init_v1010", "VertSplitPos", 180), 180u);
    EXPECT_TRUE(mfc::CAppProfile::WriteProfileInt("splt\\init_v1010", "VertSplitPos", 399));
    EXPECT_EQ(mfc::CAppProfile::GetProfileInt("SPLT\\INIT_V1010", "vertsplitpos", 180), 399u);
    EXPECT_EQ(TempDir::Read(dir / "Quorin/QuorinClient.ini"), "[splt\\init_v1010]\r\nVertSplitPos=399\r\n");

    EXPECT_EQ(mfc::CAppProfile::GetProfileString("s", "k", "def"), "def");
    EXPECT_TRUE(mfc::CAppProfile::WriteProfileString("s", "k", "值"));
    EXPECT_EQ(mfc::CAppProfile::GetProfileString("s", "k", "def"), "值");

    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    // A relative XDG_CONFIG_HOME is ignored, because Path only accepts a value starting with '/'.
    EXPECT_EQ(mfc::CAppProfile::FilePath().find("relative"), std::string::npos);
    ::unsetenv("XDG_CONFIG_HOME");
}

// Returns the permission and special bits of path without following a link. A failed lstat is
// reported as a test failure and yields 0 from the zeroed stat.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The configuration folder is made owner-only and narrowed when found wider;
// a link at its place and the folder of an explicit profile file are left.
// The profile file is owner-only wherever it lies.
TEST(AppProfile, ConfigFolderIsOwnerOnly)
{
    TempDir dir;
    // umask(0) shows the modes the code sets itself, not what the process mask would remove. The
    // old mask is restored at the end.
    const mode_t umaskWas = ::umask(0);
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    mfc::CAppProfile::SetFilePath("");
    EXPECT_EQ(mfc::CUserConfigFolder::Path(), dir / "cfg/Quorin");

    EXPECT_TRUE(mfc::CAppProfile::WriteProfileInt("s", "k", 1));
    EXPECT_EQ(ModeOf(dir / "cfg/Quorin"), 0700u);
    EXPECT_EQ(ModeOf(dir / "cfg/Quorin/QuorinClient.ini"), 0600u);   // whatever the umask grants
    ::chmod((dir / "cfg/Quorin/QuorinClient.ini").c_str(), 0644);
    ::chmod((dir / "cfg/Quorin").c_str(), 0755);
    // A read alone narrows the folder back from 0755 to 0700.
    EXPECT_EQ(mfc::CAppProfile::GetProfileInt("s", "k", 0), 1u);
    EXPECT_EQ(ModeOf(dir / "cfg/Quorin"), 0700u);
    ::chmod((dir / "cfg/Quorin").c_str(), 0775);
    EXPECT_TRUE(mfc::CAppProfile::WriteProfileInt("s", "k", 2));
    EXPECT_EQ(ModeOf(dir / "cfg/Quorin"), 0700u);
    EXPECT_EQ(ModeOf(dir / "cfg/Quorin/QuorinClient.ini"), 0600u);   // a wider profile is narrowed

    std::filesystem::create_directory(dir / "elsewhere");
    ::chmod((dir / "elsewhere").c_str(), 0755);
    ::setenv("XDG_CONFIG_HOME", (dir / "linked").c_str(), 1);
    std::filesystem::create_directory(dir / "linked");
    std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "linked/Quorin");
    // The folder's place now holds a link, so lstat sees no folder and the link's target keeps
    // 0755.
    mfc::CAppProfile::GetProfileInt("s", "k", 0);
    EXPECT_EQ(ModeOf(dir / "elsewhere"), 0755u);

    std::filesystem::create_directory(dir / "own");
    ::chmod((dir / "own").c_str(), 0755);
    // With an explicit file path, the folder holding it is not narrowed and keeps 0755, while the
    // file itself is still 0600.
    mfc::CAppProfile::SetFilePath(dir / "own/p.ini");
    EXPECT_TRUE(mfc::CAppProfile::WriteProfileInt("s", "k", 3));
    EXPECT_EQ(ModeOf(dir / "own"), 0755u);
    EXPECT_EQ(ModeOf(dir / "own/p.ini"), 0600u);

    // Resets the static file path, the environment and the umask, so later tests start from the
    // defaults.
    mfc::CAppProfile::SetFilePath("");
    ::unsetenv("XDG_CONFIG_HOME");
    ::umask(umaskWas);
}

} // namespace
