// The demo data set: the loader's generic section and key API over a UTF-8
// ini file turned into GBK, the shipped data set's customers, and the program
// running with it.
#include "frontsim/DemoData.h"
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

TEST(DemoDataLoad, SectionsKeysAndGbkValues)
{
    DemoData d;
    ASSERT_EQ(d.LoadText("; a comment = with an equals sign\n"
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
                         "business=1101\n"),
              0);
    EXPECT_EQ(d.Sections(), (std::vector<std::string>{"customer.001", "bank", "Customer.002", "customer.001.signup.1"}));
    EXPECT_EQ(d.SectionsWithPrefix("customer."),
              (std::vector<std::string>{"customer.001", "Customer.002", "customer.001.signup.1"}));
    EXPECT_EQ(d.Keys("customer.001"), (std::vector<std::string>{"user_id", "Name", "empty"}));
    EXPECT_EQ(d.Get("CUSTOMER.001", "USER_ID"), "demo01");
    EXPECT_EQ(d.Get("customer.001", "name"), mfc::Utf8ToGbk("张三"));
    EXPECT_EQ(d.Get("customer.001", "name").size(), 4u) << "two GBK characters";
    EXPECT_TRUE(d.Has("customer.001", "empty"));
    EXPECT_EQ(d.Get("customer.001", "empty", "def"), "");
    EXPECT_EQ(d.Get("customer.001", "missing", "def"), "def");
    EXPECT_EQ(d.Get("nosuch", "user_id", "def"), "def");
    EXPECT_FALSE(d.Has("bank", "user_id"));

    EXPECT_EQ(d.Load("/nonexistent/demo.ini"), -1);
}

TEST(DemoDataShipped, EveryGateHasACustomer)
{
    const auto d = DemoData::Default();
    ASSERT_NE(d, nullptr) << DemoData::DefaultPath();
    std::set<std::string> users;
    for (const std::string& s : d->SectionsWithPrefix("customer.")) {
        if (s.find(".signup.") != std::string::npos)
            continue;
        SCOPED_TRACE(s);
        for (const char* key : {"user_id", "password", "trading_password", "cert_type", "cert_no", "customer_no"})
            EXPECT_FALSE(d->Get(s, key).empty()) << key;
        EXPECT_TRUE(users.insert(d->Get(s, "user_id")).second) << "user ids are unique";
    }
    EXPECT_EQ(users, (std::set<std::string>{"demo01", "demo02", "demo03"}));

    std::multiset<std::string> businesses;
    for (const std::string& s : d->SectionsWithPrefix("customer.001.signup."))
        businesses.insert(d->Get(s, "business"));
    EXPECT_EQ(businesses, (std::multiset<std::string>{"0601", "0802", "0802", "1101", "1201"}));
    EXPECT_TRUE(d->SectionsWithPrefix("customer.002.signup.").empty());
    EXPECT_LT(d->Get("customer.002", "risk_expiry"), "20250101") << "an expired assessment";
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
    std::ifstream ini(app + "/Config.ini", std::ios::binary);
    const std::string config((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::filesystem::remove_all(app);

    EXPECT_NE(text.find("user demo01 123456 654321 " + mfc::GbkToUtf8("张三") + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("user demo02 "), std::string::npos) << text;
    EXPECT_NE(config.find("IFB1C.ip=127.0.0.2\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("IFB1C.ip1=127.0.0.1\r\n"), std::string::npos) << config;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
