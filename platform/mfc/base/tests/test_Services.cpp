// The services test double and the basic services.
#include "AppFolder.h"
#include "BasicServices.h"
#include "GbkText.h"
#include "LocalPath.h"
#include "TestServicesGTest.h"

#include "TempDir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Builds the ModalInfo that InterceptModal receives, setting only the template id, the caption and
// the optional texts.
mfc::ModalInfo Modal(UINT id, const char* caption, std::vector<std::string> texts = {})
{
    mfc::ModalInfo info;
    info.templateId = id;
    info.caption = caption;
    info.texts = std::move(texts);
    return info;
}

TEST(TestServices, ScriptedModalsAnswerInOrder)
{
    mfc::CGTestServices services;
    // Answers are queued per template id: two for 118 (a fixed IDOK, then a callback) and one for
    // 200. Template 200 is asked first and still gets IDCANCEL, so matching goes by id and not by
    // global order. Within 118, the first call takes IDOK and the second takes the callback, which
    // returns IDNO only for exactly one matching text.
    services.ScriptModal(118, IDOK);
    services.ScriptModal(118, [](const mfc::ModalInfo& info) {
        return info.texts.size() == 1 && info.texts[0] == "确认吗？" ? IDNO : IDCANCEL;
    });
    services.ScriptModal(200, IDCANCEL);
    auto& s = mfc::GetServices();
    EXPECT_EQ(s.InterceptModal(Modal(200, "b")), IDCANCEL);
    EXPECT_EQ(s.InterceptModal(Modal(118, "a")), IDOK);
    EXPECT_EQ(s.InterceptModal(Modal(118, "a", {"确认吗？"})), IDNO);
    ASSERT_EQ(services.Modals().size(), 3u);
    EXPECT_EQ(services.Modals()[2].texts[0], "确认吗？");
    // Each of the three intercepts consumed one scripted answer, so none is left.
    EXPECT_EQ(services.PendingModalAnswers(), 0u);
}

TEST(TestServices, UnexpectedModalFailsWithItsIdAndTexts)
{
    mfc::CTestServices services;
    std::vector<std::string> failures;
    services.SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    services.ScriptModal(5, IDOK);
    // This call uses up the only answer scripted for template 5. The next call has none, so it
    // returns IDCANCEL and reports one failure through the handler.
    EXPECT_EQ(services.InterceptModal(Modal(5, "x")), IDOK);
    EXPECT_EQ(services.InterceptModal(Modal(5, "提示", {"余额不足", "确定"})), IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    const std::string& m = failures[0];
    EXPECT_NE(m.find("template 5"), std::string::npos) << m;
    // The u8 literals are cast so that find searches for their UTF-8 bytes in the failure message.
    EXPECT_NE(m.find(reinterpret_cast<const char*>(u8"提示")), std::string::npos) << m;
    EXPECT_NE(m.find(reinterpret_cast<const char*>(u8"余额不足")), std::string::npos) << m;
    // The failure is also kept in Failures() even though a handler was set.
    EXPECT_EQ(services.Failures().size(), 1u);
}

TEST(TestServices, GTestDoubleTurnsFailuresIntoTestFailures)
{
    // Both blocks end by destroying the double. The first intercepts template 77 with nothing
    // scripted. The second leaves a scripted answer unused, which is reported when the double is
    // destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            mfc::CGTestServices services;
            mfc::ModalInfo info;
            info.templateId = 77;
            mfc::GetServices().InterceptModal(info);
        },
        "template 77");
    EXPECT_NONFATAL_FAILURE(
        {
            mfc::CGTestServices services;
            services.ScriptModal(9, IDOK);
        },
        "never used");
}

TEST(TestServices, CapturesMessageBoxesShellOpensStartsAndExits)
{
    mfc::CGTestServices services;
    auto& s = mfc::GetServices();
    struct {
        UINT type;
        int answer;
    } defaults[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
    };
    // With nothing scripted, the answer comes from the style: the button named by MB_DEFBUTTON2/3,
    // otherwise the first button. For example, MB_YESNO | MB_DEFBUTTON2 gives IDNO.
    for (const auto& d : defaults)
        EXPECT_EQ(s.MessageBox("t", "c", d.type), d.answer) << d.type;
    services.ScriptMessageBox(IDNO);
    EXPECT_EQ(s.MessageBox("初始化Ole出错！", "标题", MB_YESNO), IDNO);
    // Six default boxes plus the scripted one make seven records.
    ASSERT_EQ(services.MessageBoxes().size(), 7u);
    EXPECT_EQ(services.MessageBoxes().back().text, "初始化Ole出错！");
    EXPECT_EQ(services.MessageBoxes().back().caption, "标题");

    EXPECT_TRUE(s.ShellOpen("\\app\\help.chm"));
    // Later opens return false, but each open is still recorded in order, including failed ones.
    services.SetShellOpenResult(false);
    EXPECT_FALSE(s.ShellOpen("http://example.invalid/"));
    EXPECT_EQ(services.ShellOpens(), (std::vector<std::string>{"\\app\\help.chm", "http://example.invalid/"}));

    EXPECT_TRUE(s.StartProcess("qcupdate1", {"1"}));
    ASSERT_EQ(services.ProcessStarts().size(), 1u);
    EXPECT_EQ(services.ProcessStarts()[0].program, "qcupdate1");
    EXPECT_EQ(services.ProcessStarts()[0].args, std::vector<std::string>{"1"});

    // The exit is only recorded, so the test keeps running.
    s.ExitProcess(0);
    EXPECT_EQ(services.Exits(), std::vector<int>{0});

    services.SetScreen(SIZE{1920, 1080}, RECT{0, 0, 1920, 1040});
    services.SetCursorPos(POINT{5, 6});
    EXPECT_EQ(s.ScreenSize().cx, 1920);
    EXPECT_EQ(s.WorkArea().bottom, 1040);
    EXPECT_EQ(s.CursorPos().y, 6);
}

TEST(TestServices, TimersFireInDeadlineOrderAsTheClockMoves)
{
    mfc::CGTestServices services;
    auto& s = mfc::GetServices();
    const auto t0 = s.Monotonic();
    const auto w0 = s.Now();
    std::vector<std::pair<char, long long>> fired;  // timer, ms since t0
    auto at = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(s.Monotonic() - t0).count(); };

    const auto a = s.StartTimer(1000ms, [&] { fired.emplace_back('a', at()); });
    // b is declared first so the callback can capture it by reference and stop its own timer. It
    // is assigned before Advance runs any callback.
    mfc::CServices::TimerId b = 0;
    b = s.StartTimer(1500ms, [&] {
        fired.emplace_back('b', at());
        s.StopTimer(b);  // a one-shot: stops itself
        s.StartTimer(200ms, [&] { fired.emplace_back('c', at()); });
    });
    // a repeats every 1000 ms. b fires at 1500, stops itself and starts c, which repeats every 200
    // ms. The result is a@1000, b@1500, c@1700, c@1900, a@2000; c at 1900 comes before a at 2000
    // by deadline. a and c stay active.
    services.Advance(2000ms);
    const std::vector<std::pair<char, long long>> expected = {{'a', 1000}, {'b', 1500}, {'c', 1700}, {'c', 1900},
                                                              {'a', 2000}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(s.Monotonic() - t0, 2000ms);
    EXPECT_EQ(s.Now() - w0, 2000ms);
    EXPECT_EQ(services.ActiveTimers(), 2u);

    s.StopTimer(a);
    fired.clear();
    // From 2000 to 2250 only c's deadline at 2100 falls inside; its next one is at 2300.
    services.Advance(250ms);
    EXPECT_EQ(fired.size(), 1u);  // only c at 2100
}

TEST(Services, AccessorFallsBackToBasicServices)
{
    mfc::CServices& basic = mfc::GetServices();
    EXPECT_NE(dynamic_cast<mfc::CBasicServices*>(&basic), nullptr);
    {
        mfc::CTestServices double1;
        // The scope installs the double for its lifetime. Afterwards the accessor returns the same
        // basic instance as before.
        mfc::CScopedServices scope(double1);
        EXPECT_EQ(&mfc::GetServices(), &double1);
    }
    EXPECT_EQ(&mfc::GetServices(), &basic);
}

// Waits (briefly) for a file that a started program makes.
bool AppearsSoon(const std::string& path)
{
    // StartProcess returns before the started program writes its file, so this polls 200 times at
    // 5 ms, about one second in all.
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(BasicServices, StartsProgramsWithArgumentsAndNoShell)
{
    TempDir dir;
    mfc::CBasicServices basic;
    // A file name that a shell would split and interpret.
    const std::string odd = dir / "a b;touch x";
    // Arguments are texts, not paths: only their encoding changes.
    EXPECT_TRUE(basic.StartProcess("touch", {mfc::Utf8ToGbk(odd)}));
    // One file with the space and semicolon exists, and no "x" appears in the working directory.
    // So the text reached touch as a single argument with no shell parsing.
    EXPECT_TRUE(AppearsSoon(odd));
    EXPECT_FALSE(std::filesystem::exists("x"));

    // GBK arguments reach the program as UTF-8.
    EXPECT_TRUE(basic.StartProcess("touch", {mfc::Utf8ToGbk(dir.Path()) + "/报表.txt"}));
    // The path was passed in GBK. Finding it under its UTF-8 name shows that StartProcess
    // converted the argument.
    EXPECT_TRUE(AppearsSoon(dir / reinterpret_cast<const char*>(u8"报表.txt")));

    // A bare name is looked for in the application folder first.
    TempDir::Write(dir / "qcupdate1", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/started\"\n");
    // The script must be executable to start. It writes its first argument to "started" next to
    // itself.
    std::filesystem::permissions(dir / "qcupdate1", std::filesystem::perms::owner_all);
    mfc::SetAppFolder(dir.Path());
    EXPECT_TRUE(basic.StartProcess("qcupdate1", {"1"}));
    mfc::SetAppFolder("");
    EXPECT_TRUE(AppearsSoon(dir / "started"));

    // Both a program that does not exist and an empty name make StartProcess return false.
    EXPECT_FALSE(basic.StartProcess("\\no\\such\\program", {}));
    EXPECT_FALSE(basic.StartProcess("", {}));
}

} // namespace
