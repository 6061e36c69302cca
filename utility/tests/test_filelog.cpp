/*
 * Tests the file log device and the logger that drives it. ClockedFileDev replaces the device's
 * clock so that day folders, rolled file names and line stamps are fixed, and moving its `now`
 * crosses seconds and days on purpose. FileLogTest gives each test its own temporary folder, and
 * Init feeds a config to Initial and returns what Initial printed. Open then makes the folders and
 * the routed files, Log appends stamped lines, and Close, Finish and later Log calls show
 * reopening and teardown. The last two tests go through the CLogger singleton instead of the
 * device directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Config.h"
#include "FileLogDev.h"
#include "Logger.h"
#include "ConsoleText.h"

namespace fs = std::filesystem;

// What the library prints is compared below as the program's own GBK text:
// the terminal here takes GBK, so nothing is converted on the way out.
static const bool kGbkConsole = (SetConsoleCodeset("GB18030"), true);

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// mktime reads the fields as local time, and tm_isdst of -1 lets it settle daylight saving. The
// resulting names and stamps therefore show exactly the wall-clock time given.
std::time_t LocalTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// A file device on a clock the test moves.
class ClockedFileDev : public CFileLogDev {
public:
    ClockedFileDev() : CFileLogDev(nullptr) {}
    // The clock starts at a fixed instant, and tests move it by assigning or adding seconds.
    std::time_t now = LocalTime(2013, 5, 7, 10, 15, 0);

protected:
    // The device asks for the time through this override, so every stamp, day folder and roll name
    // follows `now`.
    std::time_t Now() const override { return now; }
};

// The file is read in binary so that line endings are compared byte for byte.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// getline drops each '\n', so the result counts lines and holds their text without terminators.
std::vector<std::string> Lines(const fs::path& p)
{
    std::vector<std::string> out;
    std::ifstream in(p, std::ios::binary);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::set<std::string> Names(const fs::path& dir)
{
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.insert(e.path().filename().string());
    return out;
}

class FileLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id together with a counter shared by all tests makes every folder distinct,
        // both within one run and across parallel runs.
        static std::atomic<int> seq{0};
        m_dir = fs::temp_directory_path() /
                ("hobrin_filelog_" + std::to_string(::getpid()) + "_" + std::to_string(seq++));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Initial with the given keys (standard output swallowed); "level"
    // defaults to E_ERROR and E_DEBUG, "path" to the test folder.
    std::string Init(CFileLogDev& dev, Keys keys, bool withPath = true)
    {
        // The default "level" is set first and the test's own keys after it.
        CConfigImpl cfg;
        cfg.SetProperty("level", "E_ERROR, E_DEBUG");
        if (withPath)
            cfg.SetProperty("path", m_dir.string());
        for (const auto& kv : keys)
            cfg.SetProperty(kv.first, kv.second);
        ::testing::internal::CaptureStdout();
        // Initial must succeed. Its printed notices are returned so that MaxSizeSetting can
        // compare them.
        EXPECT_EQ(dev.Initial(&cfg), 0);
        return ::testing::internal::GetCapturedStdout();
    }

    // A day folder is named by date under the test folder. The default date matches the clock's
    // starting day.
    fs::path Day(const char* date = "2013-05-07") const { return m_dir / date; }

    fs::path m_dir;
};

TEST_F(FileLogTest, WritesStampedLinesIntoTheDayFolder)
{
    ClockedFileDev dev;
    Init(dev, {});
    ASSERT_EQ(dev.Open(), 0);
    // E_NOTICE is not among the enabled levels, so that line is skipped. The line number is
    // printed as given, even when negative, and an empty text still ends with the space after the
    // place.
    dev.Log("Comm::CCommHandler::Init", 42, E_ERROR, "黄金 ok");
    dev.Log("X::f", 1, E_NOTICE, "not enabled");
    dev.now += 1;
    dev.Log("X::f", -3, E_DEBUG, "");
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"),
              "2013-05-07 10:15:00 E_ERROR Comm::CCommHandler::Init:42 黄金 ok\n"
              "2013-05-07 10:15:01 E_DEBUG X::f:-3 \n");
}

// No line waits in a buffer: each is in the file when Log returns, so a
// crash right after it loses nothing.
TEST_F(FileLogTest, EveryLineIsInTheFileWhenLogReturns)
{
    ClockedFileDev dev;
    Init(dev, {});
    ASSERT_EQ(dev.Open(), 0);
    dev.Log("X::f", 1, E_DEBUG, "first");
    // The file is read before the next Log call, so the line must already be on disk.
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"), "2013-05-07 10:15:00 E_DEBUG X::f:1 first\n");
    dev.Log("X::f", 2, E_ERROR, "second");
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"),
              "2013-05-07 10:15:00 E_DEBUG X::f:1 first\n"
              "2013-05-07 10:15:00 E_ERROR X::f:2 second\n");
}

TEST_F(FileLogTest, BaseFolderFromPath)
{
    char cwd[2048];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // With no usable path, the base folder is "log/" under the working directory.
    const std::string here = std::string(cwd) + "/log/";
    const struct {
        const char* path;  // nullptr: key absent
        std::string base;
    } cases[] = {
        {nullptr, here},
        {"", here},
        {"\\//\\", here},
        {"logs\\//", "logs/"},
        {"D:\\logs\\\\//", "D:/logs/"},
    };
    // Backslashes become slashes, and any run of separators at the end becomes one slash. A path
    // that is empty or only separators falls back to the working directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(absent)");
        ClockedFileDev dev;
        Keys keys;
        if (c.path)
            keys.emplace_back("path", c.path);
        Init(dev, keys, false);
        EXPECT_EQ(dev.BaseFolder(), c.base);
    }
}

TEST_F(FileLogTest, DefaultFolderAndMissingFoldersAreCreated)
{
    char cwd[2048];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The working directory moves into the test folder so that the default "log" folder is created
    // there. A path of one space falls back to that default, as an empty one does.
    ASSERT_EQ(::chdir(m_dir.c_str()), 0);
    {
        ClockedFileDev dev;
        Init(dev, {{"path", " "}}, false);
        dev.Open();
        dev.Log("T::f", 1, E_ERROR, "x");
    }
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_TRUE(fs::exists(m_dir / "log" / "2013-05-07" / "LogDef.log"));
    // The configured base folder does not exist yet either.
    ClockedFileDev dev;
    // Both missing levels, "a" and "b", are created when the device opens.
    Init(dev, {{"path", (m_dir / "a" / "b").string()}}, false);
    dev.Open();
    EXPECT_TRUE(fs::exists(m_dir / "a" / "b" / "2013-05-07" / "LogDef.log"));
}

TEST_F(FileLogTest, FileNamesFromPrefixAndPostfix)
{
    const struct {
        const char* prefix;
        const char* postfix;
        const char* name;
    } cases[] = {
        {nullptr, nullptr, "LogDef.log"},
        {"client", "txt", "client_LogDef.txt"},
        {" client ", " \t", "client_LogDef"},
        {"  ", "log2", "LogDef.log2"},
    };
    // Surrounding whitespace is trimmed. The prefix is joined with '_', and the postfix becomes
    // the extension. An absent postfix gives ".log", a blank one gives no extension, and a blank
    // prefix adds nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClockedFileDev dev;
        Keys keys;
        if (c.prefix)
            keys.emplace_back("prefix", c.prefix);
        if (c.postfix)
            keys.emplace_back("postfix", c.postfix);
        Init(dev, keys);
        // No level key routes E_CRITICAL, so it shows the default file name.
        EXPECT_EQ(dev.RouteOf(E_CRITICAL), c.name);
        dev.Open();
        EXPECT_TRUE(fs::exists(Day() / c.name));
    }
}

TEST_F(FileLogTest, MaxSizeSetting)
{
    const std::string fallback = "日志文件最大尺寸未配置，采用默认值8192KB\n";
    const struct {
        const char* value;  // nullptr: key absent
        std::uint64_t bytes;
        std::string out;
    } cases[] = {
        {nullptr, 8388608, fallback},
        {"0", 8388608, fallback},
        {"102401", 8388608, fallback},
        {"abc", 8388608, fallback},
        {"99999999999999999999999", 8388608, fallback},
        {"102400", 104857600, "日志文件最大尺寸设置为102400KB\n"},
        {" 16kb", 16384, "日志文件最大尺寸设置为16KB\n"},
    };
    // An absent value, 0, anything above 102400, text and an overflowing number all fall back to
    // 8192 KB, which is 8388608 bytes. 102400 KB gives 104857600 bytes, and " 16kb" is read with
    // its space and unit as 16 * 1024.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        ClockedFileDev dev;
        Keys keys;
        if (c.value)
            keys.emplace_back("maxsize", c.value);
        EXPECT_EQ(Init(dev, keys), c.out);
        EXPECT_EQ(dev.MaxSize(), c.bytes);
    }
}

TEST_F(FileLogTest, LevelRoutes)
{
    ClockedFileDev dev;
    // Only level1 to level5 are read because num is 5, so level6 is ignored. "ERROR" is not a
    // level name. level4 without a file keeps the default. " err " is trimmed, so E_DEBUG shares
    // err.log with E_ERROR.
    Init(dev, {{"num", "5"},
               {"level1", "E_ERROR"}, {"file1", "err"},
               {"level2", "E_DEBUG"}, {"file2", " err "},
               {"level3", "ERROR"}, {"file3", "bad"},
               {"level4", "E_NOTICE"},
               {"level5", "E_WARNING"}, {"file5", "warn"},
               {"level6", "E_SYSINFO"}, {"file6", "beyond"}});
    EXPECT_EQ(dev.RouteOf(E_ERROR), "err.log");
    EXPECT_EQ(dev.RouteOf(E_DEBUG), "err.log");
    EXPECT_EQ(dev.RouteOf(E_WARNING), "warn.log");
    for (VELL_LOG_LEVEL l : {E_CRITICAL, E_NOTICE, E_SYSINFO, E_STATICS})
        EXPECT_EQ(dev.RouteOf(l), "LogDef.log");

    // Open creates every routed file, including warn.log, even though E_WARNING is not enabled and
    // nothing is written to it.
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, "e");
    dev.Log("T::f", 2, E_DEBUG, "d");
    dev.Log("T::f", 3, E_WARNING, "routed but not enabled");
    EXPECT_EQ(Names(Day()), (std::set<std::string>{"LogDef.log", "err.log", "warn.log"}));
    EXPECT_EQ(Lines(Day() / "err.log").size(), 2u);
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"), "");
    EXPECT_EQ(ReadFile(Day() / "warn.log"), "");
}

// Each line below is 128 bytes: 8 of them fill 1 KB exactly.
std::string Text128(int i)
{
    // Each line is a 19-character stamp, this 16-character head, the text and a newline, so the
    // text is 128 - 19 - 16 - 1 = 92 characters, padded with dots.
    const std::string head = " E_ERROR T::f:1 ";
    std::string t = std::to_string(i);
    t.resize(128 - 19 - head.size() - 1, '.');
    return t;
}

// Folders and files the device makes are owner-only whatever the umask; a
// day folder and a log file found with wider rights are narrowed, while the
// base folder the user chose keeps its rights.
TEST_F(FileLogTest, FilesAndFoldersAreOwnerOnly)
{
    // The mask keeps the permission bits, including setuid, setgid and sticky, so any extra bit
    // would show.
    auto mode = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    // A umask of 0 means any narrowing comes from the device, not from the process mask. The old
    // mask is restored at the end.
    const mode_t umaskWas = ::umask(0);
    {
        const fs::path base = m_dir / "a" / "b";
        ClockedFileDev dev;
        // The clock is set one second before midnight so that the next second opens a new day
        // folder.
        dev.now = LocalTime(2013, 5, 7, 23, 59, 59);
        Init(dev, {{"path", base.string()}, {"maxsize", "1"}, {"num", "1"}, {"level1", "E_DEBUG"}, {"file1", "dbg"}},
             false);
        dev.Open();
        // Nine 128-byte lines make 1152 bytes, over the 1024-byte limit, so the file rolls.
        for (int i = 0; i < 9; ++i)  // rolls LogDef.log over
            dev.Log("T::f", 1, E_ERROR, Text128(i).c_str());
        dev.now += 1;
        dev.Log("T::f", 1, E_ERROR, "new day");
        for (const fs::path& folder : {m_dir / "a", base, base / "2013-05-07", base / "2013-05-08"})
            EXPECT_EQ(mode(folder), 0700u) << folder;
        for (const fs::path& file : {base / "2013-05-07" / "LogDef.log", base / "2013-05-07" / "LogDef_235959.log",
                                     base / "2013-05-07" / "dbg.log", base / "2013-05-08" / "LogDef.log"})
            EXPECT_EQ(mode(file), 0600u) << file;
    }
    fs::create_directories(Day());
    std::ofstream(Day() / "LogDef.log") << "earlier\n";
    ::chmod(m_dir.c_str(), 0755);
    ::chmod(Day().c_str(), 0755);
    ::chmod((Day() / "LogDef.log").c_str(), 0644);
    ClockedFileDev dev;
    Init(dev, {});
    dev.Open();
    // The chosen base folder keeps 0755, while the day folder and the file it found are narrowed
    // to owner-only.
    EXPECT_EQ(mode(m_dir), 0755u);
    EXPECT_EQ(mode(Day()), 0700u);
    EXPECT_EQ(mode(Day() / "LogDef.log"), 0600u);
    ::umask(umaskWas);
}

TEST_F(FileLogTest, RollingNeverReplacesAFile)
{
    ClockedFileDev dev;
    Init(dev, {{"maxsize", "1"}});
    dev.Open();
    int n = 0;
    // The counter n runs across calls, so every text is numbered uniquely and its file can be
    // traced.
    auto write = [&](int count) {
        for (int i = 0; i < count; ++i)
            dev.Log("T::f", 1, E_ERROR, Text128(n++).c_str());
    };
    write(8);  // exactly 1024 bytes: no roll
    EXPECT_EQ(Names(Day()), (std::set<std::string>{"LogDef.log"}));
    write(1);  // 1152 > 1024: rolled
    write(9);  // rolled again within the same second
    write(9);
    dev.now += 1;
    write(9);
    // Tracing the writes: the ninth line pushes the file over 1024 bytes and it is renamed with
    // its time, 101500. The next two rolls in the same second take _1 and _2. After the clock
    // steps, the fourth roll is named 101501, and 3 lines stay in LogDef.log.
    write(3);
    EXPECT_EQ(Names(Day()), (std::set<std::string>{"LogDef.log", "LogDef_101500.log", "LogDef_101500_1.log",
                                                    "LogDef_101500_2.log", "LogDef_101501.log"}));
    EXPECT_EQ(Lines(Day() / "LogDef_101500.log").size(), 9u);
    EXPECT_EQ(Lines(Day() / "LogDef_101500_1.log").size(), 9u);
    EXPECT_EQ(Lines(Day() / "LogDef_101500_2.log").size(), 9u);
    EXPECT_EQ(Lines(Day() / "LogDef_101501.log").size(), 9u);
    EXPECT_EQ(Lines(Day() / "LogDef.log").size(), 3u);
    // The first 9 lines are 0 to 8 and the next 9 are 9 to 17, so _2 starts with text 18.
    // substr(19) skips the stamp.
    EXPECT_EQ(Lines(Day() / "LogDef_101500_2.log").front().substr(19, 20), " E_ERROR T::f:1 18..");
}

TEST_F(FileLogTest, ExistingFileSizeCountsAtOpen)
{
    fs::create_directories(Day());
    std::ofstream(Day() / "LogDef.log", std::ios::binary) << std::string(1000, 'x');
    ClockedFileDev dev;
    Init(dev, {{"maxsize", "1"}});
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, Text128(0).c_str());
    // The 1000 existing bytes count toward the limit. One 128-byte line makes 1128, over 1024, so
    // the file rolls at once.
    EXPECT_EQ(ReadFile(Day() / "LogDef_101500.log").size(), 1128u);
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"), "");
}

TEST_F(FileLogTest, NewDayMovesEveryFile)
{
    ClockedFileDev dev;
    dev.now = LocalTime(2013, 5, 7, 23, 59, 59);
    Init(dev, {{"num", "1"}, {"level1", "E_DEBUG"}, {"file1", "dbg"}});
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, "before");
    dev.now += 1;
    dev.Log("T::f", 2, E_ERROR, "after");
    EXPECT_EQ(ReadFile(Day() / "LogDef.log"), "2013-05-07 23:59:59 E_ERROR T::f:1 before\n");
    // The first line of the new day goes into the 2013-05-08 folder, and the earlier line stays in
    // the old one.
    EXPECT_EQ(ReadFile(Day("2013-05-08") / "LogDef.log"), "2013-05-08 00:00:00 E_ERROR T::f:2 after\n");
    // Every route's file moves to the new day, including dbg.log, which has not been written to.
    EXPECT_EQ(Names(Day("2013-05-08")), (std::set<std::string>{"LogDef.log", "dbg.log"}));
    // CurrentFolder ends with a slash.
    EXPECT_EQ(dev.CurrentFolder(), Day("2013-05-08").string() + "/");
}

TEST_F(FileLogTest, TextLengthLimit)
{
    ClockedFileDev dev;
    Init(dev, {});
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, std::string(15259, 'a').c_str());
    dev.Log("T::f", 1, E_ERROR, std::string(15260, 'b').c_str());
    const auto lines = Lines(Day() / "LogDef.log");
    ASSERT_EQ(lines.size(), 1u);
    // A text of 15259 characters is written whole, while one of 15260 is dropped completely rather
    // than cut. So the single line is 19 + 16 + 15259 bytes.
    EXPECT_EQ(lines[0].size(), 19 + std::string(" E_ERROR T::f:1 ").size() + 15259);
}

TEST_F(FileLogTest, UnwritableFolderIsReportedAndLinesDropped)
{
    // The base path is a regular file, so no day folder can be made under it.
    const fs::path blocker = m_dir / "file";
    std::ofstream(blocker) << "x";
    ClockedFileDev dev;
    Init(dev, {{"path", blocker.string()}});
    ::testing::internal::CaptureStdout();
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, "dropped");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The report gives the full path of the file and the errno, and the line itself is lost.
    EXPECT_EQ(out, "日志文件:" + blocker.string() + "/2013-05-07/LogDef.log 打开失败, ERRNO:20\n");
}

TEST_F(FileLogTest, CloseClosesAndTheNextLineReopens)
{
    ClockedFileDev dev;
    Init(dev, {});
    dev.Open();
    dev.Log("T::f", 1, E_ERROR, "one");
    dev.Close();
    // Close leaves the written line in the file. The next Log reopens the file and appends to it,
    // and after Finish, Log writes nothing.
    EXPECT_EQ(Lines(Day() / "LogDef.log").size(), 1u);
    dev.Log("T::f", 1, E_ERROR, "two");
    dev.Finish();
    EXPECT_EQ(Lines(Day() / "LogDef.log").size(), 2u);
    dev.Log("T::f", 1, E_ERROR, "after finish: no route");
    EXPECT_EQ(Lines(Day() / "LogDef.log").size(), 2u);
}

TEST_F(FileLogTest, ThreadsRollingTogetherLoseNothing)
{
    ClockedFileDev dev;
    // The limit is 8 KB, so four threads writing concurrently roll the file many times.
    Init(dev, {{"maxsize", "8"}});
    dev.Open();
    constexpr int kThreads = 4, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&dev, t] {
            for (int i = 0; i < kLines; ++i)
                dev.Log("T::f", t, E_ERROR, ("thread " + std::to_string(t) + " line " + std::to_string(i)).c_str());
        });
    for (auto& th : threads)
        th.join();
    // Every line once, none torn; every rolled-over file went over the limit.
    std::set<std::string> seen;
    std::size_t lines = 0, files = 0, bytes = 0;
    for (const auto& e : fs::directory_iterator(Day())) {
        ++files;
        const std::size_t size = fs::file_size(e.path());
        bytes += size;
        // The live LogDef.log may still be under the limit, but each rolled file was renamed only
        // after going over it.
        if (e.path().filename() != "LogDef.log") {
            EXPECT_GT(size, 8u * 1024) << e.path();
        }
        for (const std::string& l : Lines(e.path())) {
            ++lines;
            // The stamp is cut off and every text is unique, so the set stays as large as the line
            // count only if no line is duplicated or torn.
            seen.insert(l.substr(19));
        }
    }
    std::size_t expectedBytes = 0;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLines; ++i)
            expectedBytes += std::string("2013-05-07 10:15:00 E_ERROR T::f:0 thread 0 line \n").size() +
                             std::to_string(i).size();
    EXPECT_EQ(lines, static_cast<std::size_t>(kThreads * kLines));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
    EXPECT_EQ(bytes, expectedBytes);
    // Rolled files hold only a little over 8 KB, so the file count must exceed the total bytes
    // divided by 9 KB. That shows rolling kept happening.
    EXPECT_GT(files, bytes / (9 * 1024));
}

// Through the logger: Finish writes out what the device still buffers.
TEST_F(FileLogTest, LoggerFinishWritesBufferedLines)
{
    CConfigImpl cfg;
    // Keys under "file." configure the device named by "file.device".
    cfg.SetProperty("type", "file");
    cfg.SetProperty("file.device", "file");
    cfg.SetProperty("file.level", "E_NOTICE");
    cfg.SetProperty("file.path", m_dir.string());
    cfg.SetProperty("file.prefix", "client");
    // The logger is a process-wide singleton. Each test initialises it, starts it and finishes it.
    CLogger* log = CSingleton<CLogger>::Instance();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(log->Initial(&cfg), 0);
    log->Start();
    for (int i = 0; i < 100; ++i)
        log->Log("T::f", i, E_NOTICE, 0, "line %d", i);
    // Finish comes before the files are read so that lines the device still holds reach the disk.
    log->Finish();
    ::testing::internal::GetCapturedStdout();
    std::size_t lines = 0;
    // The logger stamps with the real clock, so every day folder is searched.
    for (const auto& day : fs::directory_iterator(m_dir))
        lines += Lines(day.path() / "client_LogDef.log").size();
    EXPECT_EQ(lines, 100u);
}

// A text holding a line break, as a server may send one, is one line of
// the file, never a second well-formed line.
TEST_F(FileLogTest, ALineBreakInATextWritesOneLine)
{
    CConfigImpl cfg;
    cfg.SetProperty("type", "file");
    cfg.SetProperty("file.device", "file");
    cfg.SetProperty("file.level", "E_ERROR");
    cfg.SetProperty("file.path", m_dir.string());
    CLogger* log = CSingleton<CLogger>::Instance();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(log->Initial(&cfg), 0);
    log->Start();
    log->Log("T::f", 5, E_ERROR, 0, "message %s", "坏\n2026-12-15 00:00:00 E_CRITICAL:forged line\r\n");
    log->Finish();
    ::testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    for (const auto& day : fs::directory_iterator(m_dir))
        for (const auto& l : Lines(day.path() / "LogDef.log"))
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u);
    // The line break and carriage return come out as the two characters backslash and n, and
    // backslash and r, so the text stays on one line and no raw '\r' is left.
    EXPECT_NE(lines[0].find(" E_ERROR T::f:5 message 坏\\n2026-12-15 00:00:00 E_CRITICAL:forged line\\r\\n"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[0].find('\r'), std::string::npos);
}

}  // namespace

