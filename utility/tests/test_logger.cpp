/*
 * Exercises the process-wide logger end to end: building devices from config keys, the start/stop
 * gate, per-device level masks, publishing to subscribers, and how texts are cut and escaped. It
 * also covers logging from several threads while the logger is reconfigured, at process exit, and
 * after exit. Every fixture test shares the one singleton logger, feeds keys through its own
 * config, and relies on TearDown calling Finish so the next test starts with no devices. Console
 * output is checked by capturing standard output around each call. Net-log output is checked
 * through a collecting subscriber, whose lines start with a 19-character stamp.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Config.h"
#include "ConsoleLogDev.h"
#include "FileLogDev.h"
#include "Logger.h"
#include "NetLogDev.h"
#include "Subscriber.h"
#include "ConsoleText.h"

namespace fs = std::filesystem;

// Devices are handled through CLogDevice, so its destructor must be virtual; each concrete device
// must be neither copy-constructible nor copy-assignable.
static_assert(std::has_virtual_destructor_v<CLogDevice>);
static_assert(!std::is_copy_constructible_v<CConsoleLogDev> && !std::is_copy_assignable_v<CConsoleLogDev>);
static_assert(!std::is_copy_constructible_v<CNetLogDev> && !std::is_copy_assignable_v<CNetLogDev>);
static_assert(!std::is_copy_constructible_v<CFileLogDev> && !std::is_copy_assignable_v<CFileLogDev>);

// What the library prints is compared below as the program's own GBK text:
// the terminal here takes GBK, so nothing is converted on the way out.
static const bool kGbkConsole = (SetConsoleCodeset("GB18030"), true);

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// True when text starts with a "YYYY-MM-DD HH:MM:SS" stamp.
bool HasStamp(const std::string& text)
{
    // Each 'd' must be a digit and every other character must match exactly; the pattern is 19
    // characters, which is why the tests strip a stamp with substr(19).
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() < sizeof pattern - 1)
        return false;
    // sizeof pattern counts the terminating zero, so the loop stops at index 18; the size check
    // above guarantees text[i] exists.
    for (std::size_t i = 0; i + 1 < sizeof pattern; ++i) {
        // The cast to unsigned char keeps isdigit defined for GBK bytes above 0x7F.
        const bool ok = pattern[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                          : text[i] == pattern[i];
        if (!ok)
            return false;
    }
    return true;
}

// Keeps every line a net-log device publishes, in arrival order, so tests can count and compare
// them.
struct Collector : CSubscriber {
    void Notify(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

class LoggerTest : public ::testing::Test {
protected:
    // The logger outlives each test object, so its devices are dropped here; without this the next
    // test's Initial would start from this test's devices.
    void TearDown() override { m_log->Finish(); }

    // Keys add to the fixture's config, which persists across calls within one test; the result is
    // Initial's return, -1 when there is no type key and 0 otherwise in the cases below.
    int Init(const Keys& keys)
    {
        for (const auto& kv : keys)
            m_cfg.SetProperty(kv.first, kv.second);
        return m_log->Initial(&m_cfg);
    }

    // Runs fn with standard output captured and returns what it printed.
    template <class F>
    static std::string Captured(F fn)
    {
        ::testing::internal::CaptureStdout();
        fn();
        return ::testing::internal::GetCapturedStdout();
    }

    // The same pointer on every call, as SingletonIsOneObject checks; the fixture does not own it.
    CLogger* m_log = CSingleton<CLogger>::Instance();
    CConfigImpl m_cfg;
};

TEST_F(LoggerTest, SingletonIsOneObject)
{
    EXPECT_NE(m_log, nullptr);
    EXPECT_EQ(CSingleton<CLogger>::Instance(), m_log);
    // A fresh or finished logger stays stopped until Start is called.
    EXPECT_TRUE(m_log->IsStopped());
}

TEST_F(LoggerTest, InitialReportsEveryDevice)
{
    // Each case gives the keys, Initial's return, the device count afterwards and the exact text
    // printed while configuring.
    const struct {
        const char* name;
        Keys keys;
        int result;
        std::size_t devices;
        std::string out;
    } cases[] = {
        {"no type", {{"c.device", "console"}}, -1, 0, "日志配置项错误\n"},
        {"blank type", {{"type", " , "}}, 0, 0,
         "2个日志设备\n日志设备\n目前不支持类型为的日志设备\n日志设备\n目前不支持类型为的日志设备\n"},
        {"two devices",
         {{"type", "console, net"},
          {"console.device", "console"},
          {"console.level", "E_ERROR"},
          {"net.device", "netlog"},
          {"net.level", "E_ERROR"}},
         0, 2, "2个日志设备\n日志设备console\n日志设备net\n"},
        {"missing device key", {{"type", "x"}}, 0, 0, "1个日志设备\n日志设备x\n目前不支持类型为的日志设备\n"},
        {"unknown device", {{"type", "x"}, {"x.device", "syslog"}}, 0, 0,
         "1个日志设备\n日志设备x\n目前不支持类型为syslog的日志设备\n"},
        {"no level", {{"type", "c"}, {"c.device", "console"}}, 0, 1,
         "1个日志设备\n日志设备c\n日志级别配置错误\n日志设备c初始化失败\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh config per case keeps keys from earlier cases out, and the Finish below clears
        // the devices before the next case.
        CConfigImpl cfg;
        for (const auto& kv : c.keys)
            cfg.SetProperty(kv.first, kv.second);
        int result = 0;
        EXPECT_EQ(Captured([&] { result = m_log->Initial(&cfg); }), c.out);
        EXPECT_EQ(result, c.result);
        // The no-level case shows that a device whose level setup failed is still kept, while a
        // blank, missing or unknown device kind is dropped.
        EXPECT_EQ(m_log->DeviceCount(), c.devices);
        m_log->Finish();
    }
}

TEST_F(LoggerTest, DeviceWithoutLevelsStaysSilent)
{
    // The device exists with an empty level mask, so none of the levels 0 to 8 reaches it and only
    // Start's own line is printed.
    Captured([&] { Init({{"type", "c"}, {"c.device", "console"}}); });
    EXPECT_EQ(Captured([&] {
                  m_log->Start();
                  for (int level = 0; level < 9; ++level)
                      m_log->Log("T::f", 1, static_cast<VELL_LOG_LEVEL>(level), "x");
              }),
              "启动日志\n");
}

TEST(LogDeviceLevels, LevelListSelectsExactNames)
{
    const struct {
        const char* list;
        // Bit n of the expected mask stands for level value n.
        std::uint32_t bits;
    } cases[] = {
        {"E_ERROR, E_DEBUG", (1u << 1) | (1u << 7)},
        {"e_error", 0},
        {"E_ERROR,E_ERRORS, E_UNKNOWN", 1u << 1},
        {"E_CRITICAL,E_WARNING,E_NOTICE,E_SYSINFO,E_PROINFO,E_APPINFO,E_STATICS", 0x17d},
    };
    // Names match whole and case-sensitively: 'e_error' and 'E_ERRORS' select nothing, and
    // E_UNKNOWN adds no bit. E_ERROR is bit 1 and E_DEBUG is bit 7, and the other seven names fill
    // bits 0, 2, 3, 4, 5, 6 and 8, giving 0x17d.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        CConfigImpl cfg;
        cfg.SetProperty("level", std::string(c.list));
        CConsoleLogDev dev(nullptr);
        EXPECT_EQ(dev.Initial(&cfg), 0);
        EXPECT_EQ(dev.EnabledLevels(), c.bits);
        // Values outside the mask in either direction report disabled.
        EXPECT_FALSE(dev.IsLevelEnabled(40));
        EXPECT_FALSE(dev.IsLevelEnabled(-1));
    }
    EXPECT_STREQ(CLogDevice::LevelString(9), "E_UNKNOWN");
    EXPECT_EQ(CLogDevice::LevelValue("E_STATICS"), E_STATICS);
    // A name without the E_ prefix maps to 9, the value LevelString renders as E_UNKNOWN.
    EXPECT_EQ(static_cast<int>(CLogDevice::LevelValue("STATICS")), 9);
}

TEST_F(LoggerTest, ConsoleLinesAndStartStop)
{
    Captured([&] { Init({{"type", "c"}, {"c.device", "console"}, {"c.level", "E_NOTICE, E_ERROR"}}); });
    // The overload taking a code returns that code even when the logger is stopped and nothing is
    // written.
    EXPECT_EQ(m_log->Log("T::f", 7, E_NOTICE, -2, "dropped while stopped"), -2);
    EXPECT_EQ(Captured([&] { m_log->Start(); }), "启动日志\n");
    // A second Start on a running logger prints nothing.
    EXPECT_EQ(Captured([&] { m_log->Start(); }), "");

    // Only the E_NOTICE call appears: E_DEBUG is outside the mask and 40 is no level; its format
    // arguments are expanded before writing.
    const std::string out = Captured([&] {
        EXPECT_EQ(m_log->Log("T::f", 7, E_NOTICE, -2, "%s %d", "x", 5), -2);
        m_log->Log("T::f", 8, E_DEBUG, "not enabled");
        m_log->Log("T::f", 9, static_cast<VELL_LOG_LEVEL>(40), "no such level");
    });
    ASSERT_TRUE(HasStamp(out)) << out;
    // A console line is the stamp, a space, the level name, a space, the text and a newline.
    EXPECT_EQ(out.substr(19), " E_NOTICE x 5\n");

    m_log->Stop();
    // After Stop the gate is closed, so even an enabled level prints nothing.
    EXPECT_EQ(Captured([&] { m_log->Log("T::f", 10, E_ERROR, "held back"); }), "");
}

// Callers ask before they build a costly text (the broadcast connection
// prints whole packets at E_PROINFO): the answer follows the devices' levels
// and the gate.
TEST_F(LoggerTest, IsLevelOnFollowsTheDevicesAndTheGate)
{
    // Device bad has no level key and so enables nothing; the union of the other devices is
    // E_NOTICE and E_ERROR.
    Captured([&] {
        Init({{"type", "c, n, bad"},
              {"c.device", "console"},
              {"c.level", "E_NOTICE"},
              {"n.device", "netlog"},
              {"n.level", "E_ERROR"},
              {"bad.device", "console"}});
    });
    EXPECT_FALSE(m_log->IsLevelOn(E_ERROR));   // not started
    Captured([&] { m_log->Start(); });
    EXPECT_TRUE(m_log->IsLevelOn(E_ERROR));
    EXPECT_TRUE(m_log->IsLevelOn(E_NOTICE));
    // Every other level, the unknown value 9 and out-of-range values are off because no device
    // enables them.
    for (int level : {0, 2, 4, 5, 6, 7, 8, 9, 31, 40, -1})
        EXPECT_FALSE(m_log->IsLevelOn(static_cast<VELL_LOG_LEVEL>(level))) << level;
    m_log->Stop();
    EXPECT_FALSE(m_log->IsLevelOn(E_ERROR));
    m_log->Finish();
    // After Finish no devices are left, so Start opens the gate yet every level stays off.
    Captured([&] { m_log->Start(); });
    EXPECT_FALSE(m_log->IsLevelOn(E_ERROR));   // no devices left
}

TEST_F(LoggerTest, PublishesToSubscribers)
{
    Collector a, b;
    // With no net-log device configured there is nothing to register with, so this fails.
    EXPECT_FALSE(m_log->RegisterNetLog(&a));
    Captured([&] { Init({{"type", "n"}, {"n.device", "netlog"}, {"n.level", "E_ERROR"}}); });
    Captured([&] { m_log->Start(); });

    EXPECT_TRUE(m_log->RegisterNetLog(&a));
    // Registering a again still succeeds, yet a receives each line once, as the count of 2 below
    // shows.
    EXPECT_TRUE(m_log->RegisterNetLog(&a));
    EXPECT_TRUE(m_log->RegisterNetLog(&b));
    m_log->Log("T::f", 1, E_ERROR, "x");
    // E_NOTICE is outside the device's mask, so no subscriber receives it.
    m_log->Log("T::f", 2, E_NOTICE, "not enabled");
    m_log->UnRegisterNetLog(&b);
    // Unregistering a subscriber that is no longer registered is allowed.
    m_log->UnRegisterNetLog(&b);
    m_log->Log("T::f", 3, E_ERROR, "y");

    ASSERT_EQ(a.lines.size(), 2u);
    ASSERT_TRUE(HasStamp(a.lines[0]));
    // A published line is the stamp, a space, the level, a colon and the text, with no trailing
    // newline.
    EXPECT_EQ(a.lines[0].substr(19), " E_ERROR:x");
    EXPECT_EQ(a.lines[1].substr(19), " E_ERROR:y");
    // b saw only the first line, having been removed before the third call.
    ASSERT_EQ(b.lines.size(), 1u);

    // The publishing device goes with Finish.
    m_log->Finish();
    // Finish removes the net-log device, so registration fails again.
    EXPECT_FALSE(m_log->RegisterNetLog(&a));
}

TEST_F(LoggerTest, LongTextIsCut)
{
    Collector sub;
    Captured([&] { Init({{"type", "n"}, {"n.device", "netlog"}, {"n.level", "E_ERROR"}}); });
    Captured([&] { m_log->Start(); });
    m_log->RegisterNetLog(&sub);
    const std::string big(20000, 'z');
    // A 20000-byte text is cut to kMaxText - 1 bytes, the same as logging exactly that prefix, so
    // both lines must match after the stamp.
    m_log->Log("T::f", 1, E_ERROR, 0, "%s", big.c_str());
    m_log->Log("T::f", 1, E_ERROR, 0, "%s", big.substr(0, CLogger::kMaxText - 1).c_str());
    ASSERT_EQ(sub.lines.size(), 2u);
    // 19 stamp bytes, the ' E_ERROR:' prefix, then kMaxText - 1 text bytes.
    EXPECT_EQ(sub.lines[0].size(), 19 + std::string(" E_ERROR:").size() + CLogger::kMaxText - 1);
    EXPECT_EQ(sub.lines[0].substr(19), sub.lines[1].substr(19));
}

// What a device is handed for a text: control characters and backslashes
// escaped, so a server's text can neither start a forged line nor drive the
// terminal; GBK characters (trail bytes 0x40-0xFE, 0x5C among them) and
// GB18030 four-byte ones untouched.
TEST_F(LoggerTest, TextsAreEscapedIntoOneLine)
{
    Collector sub;
    Captured([&] { Init({{"type", "n"}, {"n.device", "netlog"}, {"n.level", "E_ERROR"}}); });
    Captured([&] { m_log->Start(); });
    m_log->RegisterNetLog(&sub);
    const struct {
        const char* name;
        std::string text;
        std::string written;
    } cases[] = {
        {"forged line", "坏\n2026-12-15 00:00:00 E_CRITICAL:forged line",
         "坏\\n2026-12-15 00:00:00 E_CRITICAL:forged line"},
        {"other controls", "a\r\tb\x1b[31mc\x7f\x01", "a\\r\\tb\\x1b[31mc\\x7f\\x01"},
        {"backslash doubled", "C:\\dir\\n", "C:\\\\dir\\\\n"},
        {"plain and GBK unchanged", "order 1 filled 黄金行情", "order 1 filled 黄金行情"},
        {"GBK trail bytes", "\x95\x5c\x81\x40\xfe\xfe\x81\x80", "\x95\x5c\x81\x40\xfe\xfe\x81\x80"},
        {"GB18030 four bytes", "\x81\x30\x81\x30\n", "\x81\x30\x81\x30\\n"},
        {"lone lead bytes", "\x81\n\xfe", "\x81\\n\xfe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sub.lines.clear();
        // The text goes once as the plain message and once through a %s format; both paths must
        // escape the same way.
        m_log->Log("T::f", 1, E_ERROR, c.text.c_str());
        m_log->Log("T::f", 1, E_ERROR, 0, "%s", c.text.c_str());
        ASSERT_EQ(sub.lines.size(), 2u);
        EXPECT_EQ(sub.lines[0].substr(19), " E_ERROR:" + c.written);
        EXPECT_EQ(sub.lines[1], sub.lines[0]);
    }

    // Escapes that grow a text past the longest are cut whole: an escape or a
    // double-byte character that does not fit is left out.
    const std::size_t room = CLogger::kMaxText - 1;
    // head escapes to room - 1 bytes (2 for the newline plus room - 3 z's), leaving one byte. An
    // escaped newline needs 2 bytes, the double-byte character needs 2 and the escaped ESC needs
    // 4, so each tail is dropped whole.
    const std::string head = "\n" + std::string(room - 3, 'z');
    const std::string headWritten = "\\n" + std::string(room - 3, 'z');
    for (const std::string& tail : {std::string("\n"), std::string("坏"), std::string("\x1b")}) {
        sub.lines.clear();
        m_log->Log("T::f", 1, E_ERROR, (head + tail).c_str());
        ASSERT_EQ(sub.lines.size(), 1u);
        EXPECT_TRUE(sub.lines[0].substr(19) == " E_ERROR:" + headWritten);
    }
    sub.lines.clear();
    // Each newline escapes to 2 bytes, so only room / 2 of them fit; with an odd room the last
    // byte stays unused.
    m_log->Log("T::f", 1, E_ERROR, std::string(room, '\n').c_str());
    ASSERT_EQ(sub.lines.size(), 1u);
    std::string breaks;
    for (std::size_t i = 0; i < room / 2; ++i)
        breaks += "\\n";
    EXPECT_TRUE(sub.lines[0].substr(19) == " E_ERROR:" + breaks);
}

// Finish, Initial and Start while other threads keep logging: the devices
// are never destroyed under a writer.
TEST_F(LoggerTest, ReconfigureWhileThreadsLog)
{
    // The process id in the directory name keeps concurrent runs from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("hobrin_lograce_" + std::to_string(::getpid()));
    const Keys keys = {{"type", "f, n"},          {"f.device", "file"},
                       {"f.level", "E_ERROR"},    {"f.path", dir.string()},
                       {"f.maxsize", "1"},        {"n.device", "netlog"},
                       {"n.level", "E_ERROR"}};
    // stop ends the writers; logged counts their calls and also supplies the number each line
    // carries.
    std::atomic<bool> stop{false};
    std::atomic<long> logged{0};
    Captured([&] {
        Init(keys);
        m_log->Start();
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t)
            writers.emplace_back([&] {
                while (!stop.load()) {
                    // The writers reach the logger through the singleton, so every call races
                    // Finish, Initial and Start on the same object.
                    CSingleton<CLogger>::Instance()->Log("T::w", 1, E_ERROR, 0, "line %ld", logged.load());
                    ++logged;
                }
            });
        // Every writer is running before the reconfiguring starts, so the
        // rounds really race them (on a busy machine threads start late).
        const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Wait for at least four logged lines, bounded by 30 seconds, before reconfiguring.
        while (logged.load() < 4 && std::chrono::steady_clock::now() < ceiling)
            std::this_thread::yield();
        // Twenty rounds of tearing down and rebuilding the devices while the writers keep calling
        // Log.
        for (int round = 0; round < 20; ++round) {
            m_log->Finish();
            Init(keys);
            m_log->Start();
        }
        stop = true;
        for (auto& w : writers)
            w.join();
    });
    // Only a positive count is checked; the test passes by finishing without a crash or hang.
    EXPECT_GT(logged.load(), 0);
    m_log->Finish();
    fs::remove_all(dir);
}

// The process ends while threads keep logging to every kind of device: the
// logger is finished at exit without a crash and without a hang.
TEST_F(LoggerTest, ProcessExitWhileThreadsLog)
{
    const fs::path dir = fs::temp_directory_path() / ("hobrin_logexit_" + std::to_string(::getpid()));
    // The body runs in a child process and must end with code 0, so exiting while writers are
    // inside Log must neither crash nor hang.
    EXPECT_EXIT(
        {
            Captured([&] {
                // The file and net-log devices take the writers' E_ERROR lines, while the console
                // device enables only E_CRITICAL and so stays quiet.
                Init({{"type", "f, n, c"}, {"f.device", "file"}, {"f.level", "E_ERROR"},
                      {"f.path", dir.string()}, {"f.maxsize", "1"}, {"n.device", "netlog"},
                      {"n.level", "E_ERROR"}, {"c.device", "console"}, {"c.level", "E_CRITICAL"}});
                m_log->Start();
            });
            // Never destroyed: it must outlive the threads that notify it.
            struct Counter : CSubscriber {
                void Notify(const std::string&) override { ++count; }
                std::atomic<long> count{0};
            };
            static Counter* const sub = new Counter;
            m_log->RegisterNetLog(sub);
            std::atomic<int> running{0};
            for (int t = 0; t < 4; ++t)
                std::thread([&running] {
                    // Each thread counts itself before its endless loop, so exit comes only once
                    // all four are logging.
                    ++running;
                    for (long i = 0;; ++i)
                        CSingleton<CLogger>::Instance()->Log("T::w", 1, E_ERROR, 0, "line %ld", i);
                }).detach();
            while (running.load() < 4)
                std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove_all(dir);
}

}  // namespace

// A caller that logs after the exit handler ran (a handler registered before
// the logger was made runs after it) finds the same logger, finished and
// stopped for good.
TEST(LoggerExit, LateCallersFindAStoppedLogger)
{
    // The threadsafe style runs the child as a fresh run of the binary, so the exit handler below
    // is registered before that process first makes the logger.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = fs::temp_directory_path() / ("hobrin_loglate_" + std::to_string(::getpid()));
    EXPECT_EXIT(
        {
            static CLogger* first = nullptr;
            static CConfigImpl* cfg = new CConfigImpl;
            std::atexit([] {
                // Runs after the logger's own exit handler, since exit handlers run in reverse
                // order of registration.
                CLogger* late = CSingleton<CLogger>::Instance();
                // The late caller must get the same object, stopped and holding no devices.
                const bool stopped = late == first && late->IsStopped() && late->DeviceCount() == 0;
                // After exit the logger stays shut: Initial returns -1, and Start returns 0 but
                // leaves it stopped; the Log call below must not crash.
                const bool stays = late->Initial(cfg) == -1 && late->Start() == 0 && late->IsStopped();
                late->Log("T::late", 1, E_ERROR, 0, "after exit");
                // _Exit skips the remaining exit handlers; code 3 means every check held and 4
                // means one failed.
                std::_Exit(stopped && stays ? 3 : 4);
            });
            first = CSingleton<CLogger>::Instance();
            cfg->SetProperty("type", "f");
            cfg->SetProperty("f.device", "file");
            cfg->SetProperty("f.level", "E_ERROR");
            cfg->SetProperty("f.path", dir.string());
            first->Initial(cfg);
            first->Start();
            first->Log("T::early", 1, E_ERROR, 0, "before exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    // Removes whatever the file device wrote in the child.
    fs::remove_all(dir);
}
