// The demo data set: the loader's generic section and key API over a UTF-8
// ini file turned into GBK, the shipped data set's customers, and the program
// running with it.
#include "frontsim/DemoData.h"
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FrontSim.h"
#include "frontsim/ManageAnswers.h"

#include "GbkText.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace frontsim;
using namespace std::chrono_literals;

namespace {

// Section and key lookups ignore case: "CUSTOMER.001" and "USER_ID" find what was written as
// "customer.001" and "user_id". Sections and Keys still list names as first spelled, in file
// order, and comment lines starting with ';' or '#' are skipped even when they hold an '='.
TEST(DemoDataLoad, SectionsKeysAndGbkValues)
{
    DemoData d;
    // Literals here are GBK; the data file is UTF-8.
    ASSERT_EQ(d.LoadText(mfc::GbkToUtf8("; a comment = with an equals sign\n"
                         "[customer.001]\n"
                         "; inside a section\n"
                         "# another comment\n"
                         "user_id = demo01\n"
                         "Name=张三\n"
                         "empty=\n"
                         "[bank]\n"
                         "bank_no=0001\n"
                         "[Customer.002]\n"
                         "user_id=demo02\n"
                         "[customer.001.signup.1]\n"
                         "business=1101\n")),
              0);
    EXPECT_EQ(d.Sections(), (std::vector<std::string>{"customer.001", "bank", "Customer.002", "customer.001.signup.1"}));
    // The prefix match ignores case too, so "Customer.002" is listed under "customer.". A section
    // that only starts with another name, such as "customer.001.signup.1", is also listed.
    EXPECT_EQ(d.SectionsWithPrefix("customer."),
              (std::vector<std::string>{"customer.001", "Customer.002", "customer.001.signup.1"}));
    EXPECT_EQ(d.Keys("customer.001"), (std::vector<std::string>{"user_id", "Name", "empty"}));
    EXPECT_EQ(d.Get("CUSTOMER.001", "USER_ID"), "demo01");
    EXPECT_EQ(d.Get("customer.001", "name"), "张三");
    // Get hands back GBK bytes: two characters at two bytes each make 4. The UTF-8 text in the
    // file held 6.
    EXPECT_EQ(d.Get("customer.001", "name").size(), 4u) << "two GBK characters";
    EXPECT_TRUE(d.Has("customer.001", "empty"));
    // A key written with nothing after '=' exists, so Get returns "" rather than the default. The
    // default comes back only for a missing key (next line) or a missing section.
    EXPECT_EQ(d.Get("customer.001", "empty", "def"), "");
    EXPECT_EQ(d.Get("customer.001", "missing", "def"), "def");
    EXPECT_EQ(d.Get("nosuch", "user_id", "def"), "def");
    EXPECT_FALSE(d.Has("bank", "user_id"));

    // Load reports failure with -1 and keeps a message in Error that carries the system's reason
    // text for the path.
    EXPECT_EQ(d.Load("/nonexistent/demo.ini"), -1);
    EXPECT_EQ(d.Error(), "cannot read the demo data /nonexistent/demo.ini: No such file or directory");
    EXPECT_EQ(d.Get("bank", "bank_no"), "0001") << "a refused load keeps the data";
}

// The loader strips a leading UTF-8 byte order mark and takes "\r\n", "\n" or a lone "\r" as a
// line end. It drops keys that come before any section and trims blanks around names and values.
// Matching quotes around a value are removed, the first value of a repeated key is the one kept,
// and a section named again under another case adds to the first.
TEST(DemoDataLoad, TheProfileSyntaxInOnePass)
{
    DemoData d;
    // The lone "\r" after the k1 line ends it, so "bare" is a key of its own with no '=' and an
    // empty value.
    ASSERT_EQ(d.LoadText("\xEF\xBB\xBFignored=before any section\r\n"
                         "[ a ]\r\n"
                         "  k1 = ' quoted '  \r"
                         "bare\n"
                         "k1=second value is not taken\n"
                         "[b]\n"
                         "x=1\n"
                         "[A]\n"
                         "k2=\"\"\n"
                         "K3=\t\xF0\x9F\x98\x80\n"),   // a character GBK cannot hold
              0)
        << d.Error();
    EXPECT_EQ(d.Sections(), (std::vector<std::string>{"a", "b"})) << "a section named twice is one";
    EXPECT_EQ(d.Keys("a"), (std::vector<std::string>{"k1", "bare", "k2", "K3"}));
    // Only the surrounding blanks and the quotes go; the spaces inside the quotes stay.
    EXPECT_EQ(d.Get("a", "k1"), " quoted ");
    EXPECT_TRUE(d.Has("a", "bare"));
    EXPECT_EQ(d.Get("a", "bare", "def"), "");
    EXPECT_EQ(d.Get("a", "k2", "def"), "");
    // The tab after '=' is trimmed. The emoji has no GBK form and comes out as a single "?".
    EXPECT_EQ(d.Get("a", "k3"), "?");
    EXPECT_FALSE(d.Has("a", "ignored"));

    // Set finds "k1" whatever case it is given in, so the key count stays 4. A section that does
    // not yet exist is added after all the others.
    d.Set("a", "K1", "changed");
    d.Set("c", "new", "v");
    EXPECT_EQ(d.Get("a", "k1"), "changed");
    EXPECT_EQ(d.Keys("a").size(), 4u);
    EXPECT_EQ(d.Sections().back(), "c");
    EXPECT_EQ(d.Get("C", "NEW"), "v");
}

// Each case first loads good text, to show that a refused LoadText leaves the earlier data in
// place. Lines are counted with "\r\n" and a lone "\r" each as one line break.
TEST(DemoDataLoad, RefusesWhatIsNotTextNamingTheLine)
{
    struct Case {
        std::string text;
        const char* error;
    };
    // The explicit length (17) is needed because the text holds a NUL byte, which would otherwise
    // end the string literal.
    const Case cases[] = {
        {std::string("[s]\nk=v\nname=a\0b\n", 17), "the demo text, line 3: a NUL byte (not a text file)"},
        {std::string("\0\x01\x02", 3), "the demo text, line 1: a NUL byte (not a text file)"},
        {"[s]\r\nk=\x07\r\n", "the demo text, line 2: the control character 0x07 (not a text file)"},
        {"[s]\rk=\x7F", "the demo text, line 2: the control character 0x7F (not a text file)"},
        {"[s]\nname=\xD5\xC5\n", "the demo text, line 2: bytes that are not UTF-8 text"},   // GBK
        {"[s]\nk=\xE5\xBC\n", "the demo text, line 2: bytes that are not UTF-8 text"},      // cut short
        {"[s]\nk=\xC0\xAF\n", "the demo text, line 2: bytes that are not UTF-8 text"},      // overlong
        {"[s]\nk=\xED\xA0\x80\n", "the demo text, line 2: bytes that are not UTF-8 text"},  // surrogate
        {"[s]\nk=\xF4\x90\x80\x80\n", "the demo text, line 2: bytes that are not UTF-8 text"},
        {"[s]\nk=\x80\n", "the demo text, line 2: bytes that are not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        DemoData d;
        ASSERT_EQ(d.LoadText("[kept]\nk=v\n"), 0);
        EXPECT_EQ(d.LoadText(c.text), -1);
        EXPECT_EQ(d.Error(), c.error);
        EXPECT_EQ(d.Get("kept", "k"), "v");
    }

    // From a file, the message names the file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("frontsim-nul-" + std::to_string(::getpid()))).string();
    std::ofstream(path, std::ios::binary) << std::string("[s]\n\n\0", 6);
    DemoData d;
    EXPECT_EQ(d.Load(path), -1);
    EXPECT_EQ(d.Error(), "the demo data " + path + ", line 3: a NUL byte (not a text file)");
    std::filesystem::remove(path);
}

// A file that cannot be read is named with the system's reason.  A file
// without read permission stops only a user who is not root; the process's
// own memory file reads as an input/output error for anyone.
TEST(DemoDataLoad, SaysWhyAFileCannotBeRead)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("frontsim-unreadable-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string locked = (folder / "locked.ini").string();
    std::ofstream(locked) << "[s]\nk=v\n";
    // With no permission bits left, only a process that ignores them, such as one running as root,
    // can open the file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    struct Case {
        std::string path;
        const char* reason;
    };
    std::vector<Case> cases = {
        {(folder / "missing.ini").string(), "No such file or directory"},
        {folder.string(), "Is a directory"},
        {"/proc/self/mem", "Input/output error"},
    };
    if (::geteuid() != 0)
        cases.push_back({locked, "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DemoData d;
        EXPECT_EQ(d.Load(c.path), -1);
        // Every unreadable path gives the same message shape: "cannot read the demo data <path>:
        // <system reason>".
        EXPECT_EQ(d.Error(), "cannot read the demo data " + c.path + ": " + c.reason);
    }
    std::filesystem::remove_all(folder);
}

// A layer over a data set reads through to it and keeps its own changes;
// copying the layer copies only them.
TEST(DemoDataLayer, ReadsThroughAndKeepsItsOwnChanges)
{
    auto base = std::make_shared<DemoData>();
    ASSERT_EQ(base->LoadText("[a]\nk1=1\nk2=2\n[b]\nx=1\n"), 0);
    // Over returns a new layer that points at base. Every Set below writes only to the layer.
    const auto layer = DemoData::Over(base);
    layer->Set("A", "K2", "changed");
    layer->Set("a", "k3", "new");
    layer->Set("c", "y", "v");
    EXPECT_EQ(layer->Get("a", "k1"), "1");
    EXPECT_EQ(layer->Get("a", "k2"), "changed");
    EXPECT_EQ(layer->Get("b", "x"), "1");
    EXPECT_TRUE(layer->Has("c", "y"));
    EXPECT_EQ(layer->Keys("a"), (std::vector<std::string>{"k1", "k2", "k3"})) << "the base's order, new keys after";
    EXPECT_EQ(layer->Sections(), (std::vector<std::string>{"a", "b", "c"}));
    // The prefix is matched without regard to case, and only "a" starts with it.
    EXPECT_EQ(layer->SectionsWithPrefix("A"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(base->Get("a", "k2"), "2") << "the base is never written";
    EXPECT_FALSE(base->Has("c", "y"));

    // Copying takes the layer's own changes, so the copy still sees k2 changed. Later Sets on the
    // copy leave the layer as it was.
    DemoData copy = *layer;
    copy.Set("a", "k1", "copy");
    EXPECT_EQ(copy.Get("a", "k1"), "copy");
    EXPECT_EQ(layer->Get("a", "k1"), "1");
    EXPECT_EQ(copy.Get("a", "k2"), "changed");
}

// The front end reads its data file once, however many parts take from it.
TEST(DemoDataLoad, TheFrontEndReadsItsFileOnce)
{
    DemoFrontEnd front(DemoFrontEnd::Options{true, std::string(), false, nullptr, std::string()});
    // FilesRead counts for the whole process, so the test compares a difference rather than an
    // absolute value.
    const unsigned before = DemoData::FilesRead();
    ASSERT_EQ(front.Load(), "");
    EXPECT_EQ(DemoData::FilesRead() - before, 1u);
}

// A megabyte of many small sections: what a reader that went over the file
// again for every key could not load in an hour.  Timed only by the test's
// own time-out; the load times are a benchmark's matter.
TEST(DemoDataLoad, AMegabyteFileLoadsInOnePass)
{
    // Each section holds ten lines of about 31 bytes: "key0", the 16 'v's and the 9 UTF-8 bytes of
    // the three characters. With its header a section is about 325 bytes, so roughly 3,200
    // sections fill the megabyte.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("frontsim-large-" + std::to_string(::getpid()))).string();
    std::string text;
    int sections = 0;
    const std::string value = "=" + std::string(16, 'v') + mfc::GbkToUtf8("中文值") + "\n";
    while (text.size() < (1u << 20)) {
        text += "[section." + std::to_string(++sections) + "]\n";
        for (int k = 0; k < 10; ++k)
            text += "key" + std::to_string(k) + value;
    }
    std::ofstream(path, std::ios::binary) << text;
    DemoData d;
    const unsigned before = DemoData::FilesRead();
    const int loaded = d.Load(path);
    // The file is removed before the assertion, so a failed load does not leave it in the
    // temporary folder.
    std::filesystem::remove(path);
    ASSERT_EQ(loaded, 0) << d.Error();
    EXPECT_EQ(DemoData::FilesRead() - before, 1u);
    EXPECT_EQ(static_cast<int>(d.Sections().size()), sections);
    // Get yields GBK, and the literal here is GBK as well, matching the value that was written in
    // UTF-8.
    EXPECT_EQ(d.Get("section." + std::to_string(sections), "key9"), std::string(16, 'v') + "中文值");
}

TEST(DemoDataShipped, EveryGateHasACustomer)
{
    // Default may be null, and then the failure message shows the path it tried.
    const auto d = DemoData::Default();
    ASSERT_NE(d, nullptr) << DemoData::DefaultPath();
    std::set<std::string> users;
    for (const std::string& s : d->SectionsWithPrefix("customer.")) {
        // Sign-up sections share the "customer." prefix but are not customers, so they are
        // skipped.
        if (s.find(".signup.") != std::string::npos)
            continue;
        SCOPED_TRACE(s);
        for (const char* key : {"user_id", "password", "trading_password", "cert_type", "cert_no", "customer_no"})
            EXPECT_FALSE(d->Get(s, key).empty()) << key;
        EXPECT_TRUE(users.insert(d->Get(s, "user_id")).second) << "user ids are unique";
    }
    EXPECT_EQ(users, (std::set<std::string>{"demo01", "demo02", "demo03", "demo04"}));

    std::multiset<std::string> businesses;
    for (const std::string& s : d->SectionsWithPrefix("customer.001.signup."))
        businesses.insert(d->Get(s, "business"));
    // A multiset, because business 0802 is signed up twice.
    EXPECT_EQ(businesses, (std::multiset<std::string>{"0601", "0802", "0802", "1101", "1201"}));
    EXPECT_TRUE(d->SectionsWithPrefix("customer.002.signup.").empty());
    // Dates are eight-digit YYYYMMDD strings, so comparing them as text orders them by date.
    EXPECT_LT(d->Get("customer.002", "risk_expiry"), "20250101") << "an expired assessment";
    EXPECT_EQ(d->Get("customer.002", "answer.D009"), "") << "a trading password that signs up";
    EXPECT_EQ(d->Get("customer.004", "answer.D009").substr(0, 7), "YY4940|") << "money moved elsewhere";
    // This pins Md5Hex to the standard MD5 of "123456", the password that the demo users print.
    EXPECT_EQ(Md5Hex("123456"), "e10adc3949ba59abbe56e057f20f883e");
}

TEST(DemoDataProgram, PrintsTheDemoUsersAndTheDownAddress)
{
    const std::string app =
        (std::filesystem::temp_directory_path() / ("frontsim-demo-" + std::to_string(::getpid()))).string();
    const frontsim_test::ProgramRun run = frontsim_test::StartProgram({"--demo", "--first-address-down", app});
    const pid_t pid = run.pid;
    ASSERT_GT(pid, 0);
    const std::string& text = run.output;
    // Config.ini is read while the program still runs, before the signal and before the folder is
    // removed.
    std::ifstream ini(app + "/Config.ini", std::ios::binary);
    const std::string config((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    ::kill(pid, SIGTERM);
    // An exit status of 0 after SIGTERM means the program ends normally on that signal.
    const int status = frontsim_test::WaitExit(pid);
    std::filesystem::remove_all(app);

    // The program prints names as UTF-8, while the data set holds them as GBK.
    EXPECT_NE(text.find("user demo01 123456 654321 " + mfc::GbkToUtf8("张三") + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("user demo02 "), std::string::npos) << text;
    EXPECT_NE(text.find("user demo04 123456 654321 " + mfc::GbkToUtf8("赵六") + "\n"), std::string::npos) << text;
    EXPECT_NE(config.find("IFB1C.ip=127.0.0.2\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("IFB1C.ip1=127.0.0.1\r\n"), std::string::npos) << config;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
