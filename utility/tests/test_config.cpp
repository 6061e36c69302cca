/*
 * Tests for CConfigImpl. It loads key=value text files into a flat key map, builds child nodes
 * from dotted key prefixes, and reads and writes comma lists. The ConfigFiles fixture gives each
 * test its own temporary folder, writes the exact bytes given, and removes the folder afterwards.
 * All gathers every key of a node into a map for comparison. Children are cached per prefix and
 * keep the keys present when first requested, which several tests check by pointer identity.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <type_traits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Config.h"
#include "ConsoleText.h"

namespace fs = std::filesystem;

// Nodes cannot be copied, and deleting one through a CConfig pointer runs the derived destructor.
static_assert(!std::is_copy_constructible_v<CConfigImpl> && !std::is_copy_assignable_v<CConfigImpl>);
static_assert(std::has_virtual_destructor_v<CConfig>);

// What the library prints is compared below as the program's own GBK text:
// the terminal here takes GBK, so nothing is converted on the way out.
static const bool kGbkConsole = (SetConsoleCodeset("GB18030"), true);

namespace {

class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id plus a per-process counter keeps folders apart between tests and between
        // test processes run at once.
        static std::atomic<int> seq{0};
        m_dir = fs::temp_directory_path() /
                ("hobrin_cfg_" + std::to_string(::getpid()) + "_" + std::to_string(seq++));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& bytes, const std::string& name = "Config.ini")
    {
        const fs::path p = m_dir / name;
        // Binary mode writes the bytes unchanged, so the CR and CRLF cases reach Load as given.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    static std::map<std::string, std::string> All(CConfig& node)
    {
        std::map<std::string, std::string> out;
        for (const std::string& k : node.GetKeys()) {
            std::string v;
            // Every key GetKeys lists must also be readable.
            EXPECT_EQ(node.GetProperty(k, v), 0);
            out[k] = v;
        }
        return out;
    }

    fs::path m_dir;
};

using Pairs = std::map<std::string, std::string>;

TEST_F(ConfigFiles, LoadParsesLines)
{
    // The cases show that the first '=' splits key from value and that blanks around both are
    // trimmed. A '#' starts a comment only at the head of a line, section lines are ignored, and a
    // later duplicate wins. LF, CRLF and a lone CR all end a line.
    const struct {
        const char* text;
        Pairs expected;
    } cases[] = {
        {"a = b = c", {{"a", "b = c"}}},
        {"=x", {{"", "x"}}},
        {"  # k = v\n#k2=v2", {}},
        {"a = 1 # note", {{"a", "1 # note"}}},
        {"[Info]\nSkinStyle=1\n", {{"SkinStyle", "1"}}},
        {"a=1\na=2", {{"a", "2"}}},
        {"a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1\rb=2", {{"a", "1"}, {"b", "2"}}},
        {"\t key \t=\t v a l \t", {{"key", "v a l"}}},
        {"no equals sign\n\n   \n", {}},
        {"a =", {{"a", ""}}},
        {"Q.k = 黄金", {{"Q.k", "黄金"}}},
        // A Ctrl-Z byte does not end the file.
        {"a=1\n\x1a\nb=2", {{"a", "1"}, {"b", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CConfigImpl cfg;
        ASSERT_EQ(cfg.Load(Write(c.text), false), 0);
        EXPECT_EQ(cfg.IsEmpty(), c.expected.empty());
        EXPECT_EQ(All(cfg), c.expected);
    }
}

TEST_F(ConfigFiles, EmptyFileKeepsKeysAndMissingFileFails)
{
    CConfigImpl cfg;
    ASSERT_EQ(cfg.Load(Write("a=1\n"), false), 0);
    // A file holding no pairs still succeeds and leaves the earlier keys in place.
    EXPECT_EQ(cfg.Load(Write("# only a comment\n\n", "empty.ini"), false), 0);
    EXPECT_EQ(All(cfg), (Pairs{{"a", "1"}}));

    CConfig* child = cfg.GetProperties("s");
    // A missing file, a folder, a device and a pipe without a writer (which
    // must not block) all fail alike and leave keys and children in place.
    const std::string fifo = (m_dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {(m_dir / "nope.ini").string(), m_dir.string(), std::string("/dev/null"), fifo}) {
        SCOPED_TRACE(path);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(cfg.Load(path, true), -1);
        // The message is compared as raw bytes, which matches because kGbkConsole makes the
        // console pass text through unconverted.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "打开配置文件失败" + path + "\n");
        EXPECT_EQ(All(cfg), (Pairs{{"a", "1"}}));
        EXPECT_EQ(cfg.GetProperties("s"), child);
    }
}

TEST_F(ConfigFiles, LoadReplacesKeysAndDropsChildrenOnRequest)
{
    CConfigImpl cfg;
    ASSERT_EQ(cfg.Load(Write("s.x=1\nold=1\n"), false), 0);
    CConfig* child = cfg.GetProperties("s");

    // A reload replaces the whole key set, so "old" disappears.
    ASSERT_EQ(cfg.Load(Write("s.x=2\n", "second.ini"), false), 0);
    EXPECT_EQ(All(cfg), (Pairs{{"s.x", "2"}}));
    // Without the drop flag the cached child keeps its snapshot.
    EXPECT_EQ(cfg.GetProperties("s"), child);
    EXPECT_EQ(All(*child), (Pairs{{"x", "1"}}));

    // With the drop flag set, cached children are discarded and a fresh child sees the new value.
    ASSERT_EQ(cfg.Load(Write("s.x=3\n", "third.ini"), true), 0);
    EXPECT_EQ(All(*cfg.GetProperties("s")), (Pairs{{"x", "3"}}));
}

TEST(ConfigTree, ChildrenTakeTheirPrefix)
{
    CConfigImpl root;
    root.SetProperty("logger.type", "console, file");
    root.SetProperty("logger.file.level", "E_ERROR");
    root.SetProperty("logger.", "bare");
    root.SetProperty("loggerx.y", "other");
    root.SetProperty("IFB1C.port", "9001");

    CConfig* logger = root.GetProperties("logger");
    // Child keys lose the prefix and its dot and come back sorted. "logger." has no remainder and
    // "loggerx.y" lacks the dot after the prefix, so neither is included.
    EXPECT_EQ(logger->GetKeys(), (std::vector<std::string>{"file.level", "type"}));
    CConfig* file = logger->GetProperties("file");
    CConfig* dotted = root.GetProperties("logger.file");
    // A nested lookup and a dotted lookup build separate nodes that hold the same keys.
    EXPECT_NE(file, dotted);
    EXPECT_EQ(file->GetKeys(), dotted->GetKeys());
    std::string v;
    EXPECT_EQ(file->GetProperty("level", v), 0);
    EXPECT_EQ(v, "E_ERROR");

    EXPECT_EQ(root.GetProperties(""), &root);
    EXPECT_EQ(root.GetProperties("logger"), logger);
    // An unknown prefix still yields a node, empty and cached like any other.
    CConfig* none = root.GetProperties("IFB2C");
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_EQ(root.GetProperties("IFB2C"), none);

    EXPECT_EQ(root.GetCfgParent(), nullptr);
    EXPECT_EQ(root.GetCfgGlobal(), &root);
    EXPECT_EQ(file->GetCfgParent(), logger);
    EXPECT_EQ(file->GetCfgGlobal(), &root);

    CConfigImpl bare;
    bare.SetProperty("a.b", "1");
    bare.SetProperties("", &bare);  // a node never replaces its keys from itself
    bare.GetProperties("a");
    bare.Clear();
    EXPECT_TRUE(bare.IsEmpty());
    // After Clear, a child requested again reflects the new keys, not those cached before.
    bare.SetProperty("x.y", "1");
    EXPECT_FALSE(bare.GetProperties("x")->IsEmpty());
    EXPECT_TRUE(bare.GetProperties("x")->GetProperties("")->GetCfgGlobal() == &bare);
}

TEST(ConfigTree, ChildIsASnapshotAndEmptyParentCountsEmpty)
{
    CConfigImpl root;
    root.SetProperty("a.k", "1");
    CConfig* a = root.GetProperties("a");
    // The child keeps the value from when it was made, while a prefix first requested afterwards
    // sees the current keys.
    root.SetProperty("a.k", "2");
    root.SetProperty("b.k", "3");
    std::string v;
    a->GetProperty("k", v);
    EXPECT_EQ(v, "1");
    root.GetProperties("b")->GetProperty("k", v);
    EXPECT_EQ(v, "3");

    CConfigImpl parentOnly;
    parentOnly.GetProperties("x");
    // A node whose only content is an empty child reports itself empty.
    EXPECT_TRUE(parentOnly.IsEmpty());
}

TEST(ConfigTree, ConcurrentChildRequestsShareOneNode)
{
    CConfigImpl root;
    // Two hundred keys make building the child slow enough for the threads to overlap.
    for (int i = 0; i < 200; ++i)
        root.SetProperty("n.k" + std::to_string(i), "v");
    std::vector<CConfig*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] { seen[t] = root.GetProperties("n"); });
    for (auto& th : threads)
        th.join();
    for (CConfig* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(seen[0]->GetKeys().size(), 200u);
}

TEST(ConfigValues, ListRead)
{
    const struct {
        const char* value;  // nullptr: key absent
        int result;
        std::vector<std::string> items;
    } cases[] = {
        {"console, file", 0, {"console", "file"}},
        {"a,,b", 0, {"a", "", "b"}},
        {"a,", 0, {"a"}},
        {",", 0, {""}},
        {" \t x \t ", 0, {"x"}},
        {"", -1, {}},
        {nullptr, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        CConfigImpl cfg;
        if (c.value)
            cfg.SetProperty("k", std::string(c.value));
        std::vector<std::string> items{"stale"};
        EXPECT_EQ(cfg.GetProperty("k", items), c.result);
        EXPECT_EQ(items, c.items);
    }
}

TEST(ConfigValues, ReadsWithDefaults)
{
    CConfigImpl cfg;
    cfg.SetProperty("empty", std::string());
    cfg.SetProperty("list", std::string("p, q"));

    std::string v = "stale";
    EXPECT_EQ(cfg.GetProperty("absent", v), -1);
    EXPECT_EQ(v, "");
    // A default is used as given, blanks and all, but only when the key is absent; an existing
    // empty value wins.
    EXPECT_EQ(cfg.GetProperty("absent", v, " d "), 0);
    EXPECT_EQ(v, " d ");
    EXPECT_EQ(cfg.GetProperty("empty", v, "d"), 0);
    EXPECT_EQ(v, "");

    std::vector<std::string> items;
    EXPECT_EQ(cfg.GetProperty("absent", items, " x , y "), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"x", "y"}));
    // A default made only of blanks yields no items and so fails like an empty value.
    EXPECT_EQ(cfg.GetProperty("absent", items, " \t "), -1);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(cfg.GetProperty("list", items, "x"), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"p", "q"}));
}

TEST(ConfigValues, ListWriteJoinsAndSetPropertiesReplaces)
{
    CConfigImpl cfg;
    cfg.SetProperty("k", std::vector<std::string>{" a ", "b"});
    std::string v;
    cfg.GetProperty("k", v);
    // Writing joins items with ", " without trimming them; reading trims them again.
    EXPECT_EQ(v, " a , b");
    std::vector<std::string> items;
    EXPECT_EQ(cfg.GetProperty("k", items), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b"}));

    CConfigImpl source;
    source.SetProperty("x", "1");
    source.SetProperty("y", "2");
    // Copies the source keys under "p." and removes the keys that were there, so "k" is gone. With
    // an empty prefix the copied keys keep their bare names.
    cfg.SetProperties("p", &source);
    EXPECT_EQ(cfg.GetKeys(), (std::vector<std::string>{"p.x", "p.y"}));
    cfg.SetProperties("", &source);
    EXPECT_EQ(cfg.GetKeys(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
