// Profile files: Windows' lookup rules, buffer cuts and return values, and
// rewrites that keep every other byte of the file.
#include "AppFolder.h"
#include "LocalPath.h"
#include "ProfileFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ProfileFile : public ::testing::Test {
protected:
    std::string Get(const std::string& path, const char* section, const char* key, const char* def = "",
                    DWORD size = 256, DWORD* ret = nullptr)
    {
        std::string buf(size + 8, '#');
        const DWORD n = mfc::CProfileFile::GetString(section, key, def, buf.data(), size, path);
        if (ret != nullptr)
            *ret = n;
        return std::string(buf.c_str());
    }

    TempDir dir;
};

const char kConfig[] =
    "; settings\r\n"
    "[Info]\r\n"
    "SkinStyle=10\r\n"
    "  QUORIN.APPNAME =  金市通  \r\n"
    "QUORIN.NETTIMEOUT=\r\n"
    "quoted=\"  a b  \"\r\n"
    "single='x'\r\n"
    "half=\"x\r\n"
    "novalue\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    "\r\n"
    "[main]\r\n"
    "proxytype=2\r\n"
    "[INFO]\r\n"
    "later=1\r\n";

TEST_F(ProfileFile, LookupRules)
{
    const std::string path = dir / "Config.ini";
    TempDir::Write(path, kConfig);
    struct {
        const char* section;
        const char* key;
        const char* def;
        const char* expected;
    } cases[] = {
        {"info", "skinstyle", "", "10"},              // section and key without regard to case
        {" Info ", "SkinStyle", "", "10"},            // names are trimmed
        {"Info", "QUORIN.APPNAME", "", "金市通"},      // value trimmed, GBK
        {"Info", "QUORIN.NETTIMEOUT", "60", ""},      // empty value is a value
        {"Info", "quoted", "", "  a b  "},            // matching quotes removed
        {"Info", "single", "", "x"},
        {"Info", "half", "", "\"x"},                  // unmatched quote stays
        {"Info", "novalue", "dflt", "dflt"},          // no '=': the default
        {"Info", "dup", "", "first"},                 // first key wins
        {"Info", "later", "none", "none"},            // only the first section counts
        {"Info", "missing", "dflt  ", "dflt"},        // default loses trailing blanks
        {"Info", "missing", nullptr, ""},
        {"nosection", "SkinStyle", "d", "d"},
        {"main", "proxytype", "0", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(path, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(Get(dir / "missing.ini", "Info", "SkinStyle", "dflt"), "dflt");
    EXPECT_EQ(mfc::CProfileFile::Lookup("Info", "SkinStyle", path).value_or("?"), "10");
    EXPECT_FALSE(mfc::CProfileFile::Lookup("Info", "novalue", path).has_value());
}

TEST_F(ProfileFile, BufferCutsAndReturnValues)
{
    const std::string path = dir / "cut.ini";
    TempDir::Write(path, "[s]\nv=abcdef\ng=ab中文\n");
    struct {
        const char* key;
        const char* def;
        DWORD size;
        const char* expected;
        DWORD ret;
    } cases[] = {
        {"v", "", 1, "", 0},
        {"v", "", 2, "a", 1},          // "SkinStyle" "10" in a 2-byte buffer reads "1"
        {"v", "", 6, "abcde", 5},      // cut to size - 1
        {"v", "", 7, "abcdef", 6},
        {"v", "", 100, "abcdef", 6},
        {"g", "", 4, "ab", 2},         // never half a Chinese character
        {"g", "", 5, "ab中", 4},
        {"none", "defaul", 4, "def", 3},  // the default is cut the same way
    };
    for (const auto& c : cases) {
        DWORD ret = 99;
        EXPECT_EQ(Get(path, "s", c.key, c.def, c.size, &ret), c.expected) << c.key << " " << c.size;
        EXPECT_EQ(ret, c.ret) << c.key << " " << c.size;
    }
    // size 0 touches nothing.
    char buf[4] = "xyz";
    EXPECT_EQ(mfc::CProfileFile::GetString("s", "v", "", buf, 0, path), 0u);
    EXPECT_STREQ(buf, "xyz");
}

TEST_F(ProfileFile, NameLists)
{
    const std::string path = dir / "list.ini";
    TempDir::Write(path, "[one]\na=1\nbb=2\n[two]\n");
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(mfc::CProfileFile::GetString(nullptr, nullptr, "", buf, sizeof buf, path), 8u);
    EXPECT_EQ(std::string(buf, 9), std::string("one\0two\0\0", 9));
    EXPECT_EQ(mfc::CProfileFile::GetString("ONE", nullptr, "", buf, sizeof buf, path), 5u);
    EXPECT_EQ(std::string(buf, 6), std::string("a\0bb\0\0", 6));
    // Too small: the last name is cut and followed by two zeros; result size - 2.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(mfc::CProfileFile::GetString(nullptr, nullptr, "", buf, 7, path), 5u);
    EXPECT_EQ(std::string(buf, 8), std::string("one\0t\0\0#", 8));
    // The names filled the buffer up to its last byte: that byte ends the list.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(mfc::CProfileFile::GetString(nullptr, nullptr, "", buf, 5, path), 3u);
    EXPECT_EQ(std::string(buf, 6), std::string("one\0\0#", 6));
    // No names at all: two zeros.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(mfc::CProfileFile::GetString("none", nullptr, "", buf, sizeof buf, path), 0u);
    EXPECT_EQ(std::string(buf, 3), std::string("\0\0#", 3));
}

TEST_F(ProfileFile, Integers)
{
    const std::string path = dir / "int.ini";
    TempDir::Write(path, "[Info]\nt=300\nz=0\ne=\nw=abc\np= 42x\nn=-5\nh=0x1F\n");
    struct {
        const char* key;
        int def;
        UINT expected;
    } cases[] = {
        {"t", 1, 300}, {"z", 300, 0}, {"e", 300, 300}, {"w", 7, 0}, {"p", 7, 42},
        {"n", 7, static_cast<UINT>(-5)}, {"h", 7, 31}, {"missing", 180, 180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mfc::CProfileFile::GetInt("info", c.key, c.def, path), c.expected) << c.key;
    EXPECT_EQ(mfc::CProfileFile::GetInt("info", "t", 1, dir / "none.ini"), 1u);
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST_F(ProfileFile, RewritesKeepEveryOtherByte)
{
    const std::string crlf = "; keep me\r\n[Info]\r\n  SkinStyle = 0 \r\nA=1\r\n\r\n[main]\r\nx=y\r\n";
    const WriteCase cases[] = {
        {"replace value", crlf, "info", "skinstyle", "1",
         "; keep me\r\n[Info]\r\nSkinStyle=1\r\nA=1\r\n\r\n[main]\r\nx=y\r\n"},
        {"new key after the section's last line", crlf, "INFO", "HJ.ver_num", "1.0.0",
         "; keep me\r\n[Info]\r\n  SkinStyle = 0 \r\nA=1\r\nHJ.ver_num=1.0.0\r\n\r\n[main]\r\nx=y\r\n"},
        {"new section at the end", crlf, "Update", "VERSION", "2.1",
         crlf + "[Update]\r\nVERSION=2.1\r\n"},
        {"remove key", crlf, "Info", "a", nullptr,
         "; keep me\r\n[Info]\r\n  SkinStyle = 0 \r\n\r\n[main]\r\nx=y\r\n"},
        {"remove section", crlf, "info", nullptr, nullptr, "; keep me\r\n[main]\r\nx=y\r\n"},
        {"remove missing key", crlf, "Info", "nokey", nullptr, crlf},
        {"LF file gets LF lines", "[a]\nk=1\n", "a", "j", "2", "[a]\nk=1\nj=2\n"},
        {"last line without a break", "[a]\nk=1", "a", "j", "2", "[a]\nk=1\nj=2"},
        {"new section after a line without a break", "[a]\nk=1", "b", "j", "2", "[a]\nk=1\n[b]\nj=2\n"},
        {"GBK value", "[a]\r\nk=旧\r\n", "a", "k", "新值", "[a]\r\nk=新值\r\n"},
        {"empty value", "[a]\r\nk=1\r\n", "a", "k", "", "[a]\r\nk=\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = dir / "w.ini";
        TempDir::Write(path, c.before);
        EXPECT_TRUE(mfc::CProfileFile::WriteString(c.section, c.key, c.value, path)) << c.name;
        EXPECT_EQ(TempDir::Read(path), c.after) << c.name;
    }
}

TEST_F(ProfileFile, WritingFilesAndFailures)
{
    // A new file is created with CR LF lines; no temporary file stays behind.
    const std::string path = dir / "new.ini";
    EXPECT_TRUE(mfc::CProfileFile::WriteString("main", "proxytype", "1", path));
    EXPECT_TRUE(mfc::CProfileFile::WriteString("main", "proxyport", "8080", path));
    EXPECT_EQ(TempDir::Read(path), "[main]\r\nproxytype=1\r\nproxyport=8080\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);

    // The old file's permissions survive the rename.
    ::chmod(path.c_str(), 0640);
    EXPECT_TRUE(mfc::CProfileFile::WriteString("main", "proxytype", "2", path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A missing folder is not created; values and names that would break the
    // file's lines are refused and leave it as it was.
    EXPECT_FALSE(mfc::CProfileFile::WriteString("a", "b", "c", dir / "nodir/x.ini"));
    const std::string before = TempDir::Read(path);
    EXPECT_FALSE(mfc::CProfileFile::WriteString("main", "k", "two\r\nlines", path));
    EXPECT_FALSE(mfc::CProfileFile::WriteString("ma]in", "k", "v", path));
    EXPECT_FALSE(mfc::CProfileFile::WriteString("main", "k=x", "v", path));
    EXPECT_FALSE(mfc::CProfileFile::WriteString(nullptr, "k", "v", path));
    EXPECT_EQ(TempDir::Read(path), before);

    // Removing from a missing file creates nothing.
    EXPECT_TRUE(mfc::CProfileFile::WriteString("a", "b", nullptr, dir / "absent.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.ini"));
}

// Files of keys and user data are owner-only: created so, and narrowed
// when an earlier file had wider rights.  Rights the umask would grant do
// not matter.
TEST_F(ProfileFile, OwnerOnlyWritesCreateAndNarrowTheFile)
{
    using Access = mfc::CProfileFile::EAccess;
    const mode_t oldMask = ::umask(0);
    struct Case {
        const char* name;
        int existing;   // -1: no file yet
        Access access;
        mode_t expected;
    };
    const Case cases[] = {
        {"new, owner only", -1, Access::kOwnerOnly, 0600},
        {"readable by all, owner only", 0644, Access::kOwnerOnly, 0600},
        {"writable by the group, owner only", 0660, Access::kOwnerOnly, 0600},
        {"readable by all, kept", 0644, Access::kKeep, 0644},
    };
    for (const Case& c : cases) {
        const std::string path = dir / (std::string(c.name) + ".ini");
        if (c.existing >= 0) {
            ASSERT_TRUE(mfc::CProfileFile::WriteString("Info", "k", "0", path));
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.existing)), 0);
        }
        EXPECT_TRUE(mfc::CProfileFile::WriteString("Info", "k", "1", path, c.access)) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.expected) << c.name;
        EXPECT_EQ(TempDir::Read(path), "[Info]\r\nk=1\r\n") << c.name;
    }
    ::umask(oldMask);
}

// A process killed in the middle of a write leaves its temporary file (it
// may hold keys) beside the file.  The next write of that file removes such
// leftovers of dead processes; a live writer's file, other files' and other
// names stay.
TEST_F(ProfileFile, AWriteRemovesTheTemporariesOfDeadWriters)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getpid());

    const std::string path = dir / "Config.ini";
    TempDir::Write(path, "[Info]\r\nk=0\r\n");
    const struct {
        std::string name;
        bool removed;
    } leftovers[] = {
        {".Config.ini.tmp-" + dead + "-0", true},
        {".Config.ini.tmp-" + dead + "-17", true},
        {".Config.ini.tmp-" + live + "-0", false},      // a write of this process
        {".Proxy.ini.tmp-" + dead + "-0", false},       // another file's
        {".Config.ini.tmp-" + dead + "-x", false},      // not a temporary's name
        {".Config.ini.tmp-" + dead + "-0.bak", false},
        {"Config.ini.tmp-" + dead + "-0", false},
    };
    for (const auto& l : leftovers)
        TempDir::Write(dir / l.name, "[Route]\r\nkey=secret\r\n");
    std::filesystem::create_directory(dir / (".Config.ini.tmp-" + dead + "-1"));   // not a file

    EXPECT_TRUE(mfc::CProfileFile::WriteString("Info", "k", "1", path, mfc::CProfileFile::EAccess::kOwnerOnly));
    EXPECT_EQ(TempDir::Read(path), "[Info]\r\nk=1\r\n");
    for (const auto& l : leftovers)
        EXPECT_EQ(std::filesystem::exists(dir / l.name), !l.removed) << l.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / (".Config.ini.tmp-" + dead + "-1")));
}

TEST_F(ProfileFile, WindowsShapedFunctionsTakeProgramPaths)
{
    std::filesystem::create_directories(dir / "Skin/Logo");
    TempDir::Write(dir / "Skin/Logo/server.ini", "[main]\r\n9001=欢迎\r\n");
    TempDir::Write(dir / "Config.ini", "[Info]\r\nQUORIN.SCREENTIMEOUT=120\r\n");
    const std::string root = mfc::FromLocalPath(dir.Path()) + "\\";

    char buf[256];
    EXPECT_EQ(GetPrivateProfileString("main", "9001", "", buf, sizeof buf, (root + "skin\\logo\\SERVER.INI").c_str()),
              4u);
    EXPECT_STREQ(buf, "欢迎");
    EXPECT_EQ(GetPrivateProfileIntA("info", "QUORIN.SCREENTIMEOUT", 300, (root + "config.ini").c_str()), 120u);

    // A bare file name lies in the application folder.
    mfc::SetAppFolder(dir.Path());
    EXPECT_EQ(GetPrivateProfileInt("Info", "QUORIN.SCREENTIMEOUT", 300, "Config.ini"), 120u);
    EXPECT_TRUE(WritePrivateProfileString("Info", "SkinStyle", "1", "config.ini"));
    mfc::SetAppFolder("");
    EXPECT_EQ(TempDir::Read(dir / "Config.ini"), "[Info]\r\nQUORIN.SCREENTIMEOUT=120\r\nSkinStyle=1\r\n");
    EXPECT_FALSE(WritePrivateProfileString("Info", "k", "v", nullptr));
}

} // namespace
