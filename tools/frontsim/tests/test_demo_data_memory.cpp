// What a data set costs in memory, counted by this program's own operator
// new: loading a file takes a small multiple of its size whatever its shape,
// and the management state neither copies the data set when it starts nor
// when it changes a value.  No times are measured here.
#include "frontsim/DemoData.h"
#include "frontsim/FundAnswers.h"
#include "frontsim/ManageMoreAnswers.h"

#include "GbkText.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void* Counted(std::size_t n)
{
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    const long long live = g_live += static_cast<long long>(::malloc_usable_size(p));
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Uncounted(void* p)
{
    if (p == nullptr)
        return;
    g_live -= static_cast<long long>(::malloc_usable_size(p));
    std::free(p);
}

// The most the program held at once while `run` ran, beyond what it held before.
template <typename Fn>
long long PeakDuring(Fn run)
{
    const long long before = g_live.load();
    g_peak = before;
    run();
    return g_peak.load() - before;
}

std::string Sections(std::size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "[s" + std::to_string(i) + "]\nk=v\n";
    return text;
}

std::string ChineseKeys(std::size_t bytes)
{
    const std::string value = mfc::GbkToUtf8("中文的值");
    std::string text = "[values]\n";
    for (int i = 0; text.size() < bytes; ++i)
        text += "k" + std::to_string(i) + "=" + value + "\n";
    return text;
}

std::string Layout(std::size_t bytes)
{
    const std::string name = mfc::GbkToUtf8("张三");
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        text += "; a customer\n[customer." + n + "]\nuser_id=user" + n + "\npassword=123456\nname=" + name +
                "\naddress=" + mfc::GbkToUtf8("北京市西城区金融大街1号") + "\n[customer." + n +
                ".signup.1]\nbusiness=1101\naccount=6222020200112233445\nlist=0|HJ|1|GOLD0001|\n\n";
    }
    return text;
}

// A fund catalogue of many products.
std::string FundProducts(std::size_t bytes)
{
    const std::string name = mfc::GbkToUtf8("澄屿成长混合");
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        text += "[fund.product." + n + "]\ncode=" + std::to_string(990000 + i % 10000) + "\nname=" + name +
                "\ntype=0\nstate=0\nrisk=3\nnav=12345\ntotal_nav=35678\nmin_first=100000\nmin_add=10000\n"
                "redeem_min=10000\nredeem_max=100000000\nmin_holding=5000\n\n";
    }
    return text;
}

} // namespace

void* operator new(std::size_t n) { return Counted(n); }
void* operator new[](std::size_t n) { return Counted(n); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }

namespace {

using frontsim::DemoData;

TEST(DemoDataMemory, ASmallMultipleOfTheFileWhateverItsShape)
{
    constexpr std::size_t kBytes = 4u << 20;
    struct Shape {
        const char* name;
        std::string (*make)(std::size_t);
    };
    for (const Shape& shape : {Shape{"short sections", Sections}, Shape{"keys with Chinese values", ChineseKeys},
                               Shape{"the shipped layout", Layout}}) {
        SCOPED_TRACE(shape.name);
        const std::string text = shape.make(kBytes);
        auto data = std::make_shared<DemoData>();
        const long long peak = PeakDuring([&] { ASSERT_EQ(data->LoadText(text), 0) << data->Error(); });
        EXPECT_LE(peak, 8 * static_cast<long long>(text.size())) << peak << " bytes for " << text.size();

        // The management state over it: neither its start nor a change copies it.
        std::shared_ptr<frontsim::ManageState> state;
        EXPECT_LE(PeakDuring([&] { state = std::make_shared<frontsim::ManageState>(data); }), 64 << 10);
        EXPECT_LE(PeakDuring([&] {
                      for (int i = 0; i < 100; ++i)
                          state->Set("customer.1", "address", "changed " + std::to_string(i));
                  }),
                  64 << 10);
        EXPECT_EQ(state->Current()->Get("customer.1", "address"), "changed 99");
        EXPECT_NE(data->Get("customer.1", "address"), "changed 99") << "the loaded data set stays";
    }
}

// The fund business reads its catalogue where the data set holds it.
TEST(DemoDataMemory, TheFundCatalogueIsNotCopied)
{
    const std::string text = FundProducts(4u << 20);
    auto data = std::make_shared<DemoData>();
    ASSERT_EQ(data->LoadText(text), 0) << data->Error();
    std::shared_ptr<frontsim::FundState> funds;
    const long long peak = PeakDuring([&] { funds = std::make_shared<frontsim::FundState>(data); });
    EXPECT_LE(peak, static_cast<long long>(text.size())) << peak << " bytes for " << text.size();
}

} // namespace
