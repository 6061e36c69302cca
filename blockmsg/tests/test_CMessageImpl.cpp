// Keyed message: setters and getters of every field type, hex reading, copy
// rules and the one-line text form.
#include "CMessageImpl.h"

#include "Config.h"
#include "Logger.h"
#include "Subscriber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

using namespace std::string_literals;

namespace {

// A message class that is not a CMessageImpl at all.
class ForeignMessage : public CMessage {
public:
    // Getters report every key absent and setters store nothing, so this message carries no fields
    // and is not a CMessageImpl.
    int GetField(int, std::uint32_t&) const override { return -1; }
    int GetField(int, std::uint16_t&) const override { return -1; }
    int GetField(int, std::string&) const override { return -1; }
    int SetField(int, std::uint32_t) override { return 0; }
    int SetField(int, std::uint16_t) override { return 0; }
    int SetField(int, const std::string&) override { return 0; }
    int GetBinaryField(int, std::string&) const override { return -1; }
    int SetBinaryField(int, const std::string&) override { return 0; }
    int Copy(const CMessage&, bool) override { return 0; }
    int Erase(int) override { return -1; }
    void Clear() override {}
    std::uint32_t Size() const override { return 0; }
    std::vector<int> GetKeys() const override { return {}; }
    std::string ToString() const override { return {}; }
    int FromString(const std::string&, char, char) override { return 0; }
};

// Adds nothing to CMessageImpl, so only its dynamic type differs.
class DerivedMessage : public CMessageImpl {};

TEST(MessageFields, SettersStoreTypeValueAndText)
{
    CMessageImpl m;
    EXPECT_EQ(0, m.SetField(1, std::uint32_t{0x1F}));
    EXPECT_EQ(0, m.SetField(2, std::uint16_t{0x1F}));
    EXPECT_EQ(0, m.SetField(3, "a\0b"s));
    EXPECT_EQ(0, m.SetBinaryField(4, "a\0\xFF"s));
    EXPECT_EQ(0, m.SetField(5, 'l', "1f"));
    EXPECT_EQ(0, m.SetField(6, 'n', "12345"));
    EXPECT_EQ(0, m.SetField(7, 'x', "ab\0cd"s));
    EXPECT_EQ(0, m.SetField(8, 'b', "\0\x01"s));
    // Each field prints as a four-hex-digit key, '=', a type letter and the value. 'l' holds 32
    // bits as eight digits, 'n' holds 16 bits as four, 's' holds text cut at its first NUL, and
    // 'b' holds bytes as hex. The typed setters keep the given text under the given letter, so 'l'
    // "1f" stays "1f".
    EXPECT_EQ("0001=l0000001F&0002=n001F&0003=sa&0004=b6100FF&0005=l1f&0006=n12345&0007=xab&0008=b0001",
              m.ToString());

    std::string s;
    EXPECT_EQ(0, m.GetField(3, s));
    EXPECT_EQ("a", s);
    EXPECT_EQ(0, m.GetField(4, s));
    EXPECT_EQ("6100FF", s);  // binary through the string getter: hex digits
    EXPECT_EQ(0, m.GetBinaryField(4, s));
    EXPECT_EQ("a\0\xFF"s, s);
    EXPECT_EQ(0, m.GetField(4, 'b', s));
    EXPECT_EQ("a\0\xFF"s, s);
    EXPECT_EQ(0, m.GetField(4, 's', s));
    EXPECT_EQ("6100FF", s);
    // The binary getter of a number field gives its hex digits.
    EXPECT_EQ(0, m.GetBinaryField(1, s));
    EXPECT_EQ("0000001F", s);

    // Every setter replaces the field whole.
    m.SetField(4, std::uint16_t{7});
    EXPECT_EQ(0, m.GetField(4, s));
    EXPECT_EQ("0007", s);
    EXPECT_EQ(8u, m.Size());
}

TEST(MessageFields, NumberGetters)
{
    CMessageImpl m;
    m.SetField(1, std::uint32_t{0x12345});
    m.SetField(2, "  -1");
    m.SetField(6, 'n', "12345");
    m.SetBinaryField(3, "ff");

    // v16 expects the low 16 bits of the same reading: 0x12345 gives 0x2345.
    struct Case {
        int key;
        std::uint32_t v32;
        std::uint16_t v16;
    } cases[] = {
        {1, 0x12345u, 0x2345},
        {2, 0xFFFFFFFFu, 0xFFFF},   // text field: hex reading of its text
        {6, 0x12345u, 0x2345},      // typed 'n' keeps all 32 bits of its reading
        {3, 0xFFu, 0xFF},           // binary field: hex reading of its bytes
    };
    for (const Case& c : cases) {
        std::uint32_t v32 = 0;
        std::uint16_t v16 = 0;
        EXPECT_EQ(0, m.GetField(c.key, v32)) << c.key;
        EXPECT_EQ(0, m.GetField(c.key, v16)) << c.key;
        EXPECT_EQ(c.v32, v32) << c.key;
        EXPECT_EQ(c.v16, v16) << c.key;
    }
}

TEST(MessageFields, AbsentKey)
{
    CMessageImpl m;
    m.SetField(1, "x");
    std::uint32_t v32 = 77;
    std::uint16_t v16 = 77;
    std::string s = "old";
    std::string b = "old";
    // On a miss, the number getters leave their outputs at 77, while the string and binary getters
    // clear theirs.
    EXPECT_EQ(-1, m.GetField(9, v32));
    EXPECT_EQ(-1, m.GetField(9, v16));
    EXPECT_EQ(77u, v32);
    EXPECT_EQ(77u, v16);
    EXPECT_EQ(-1, m.GetField(9, s));
    EXPECT_EQ(-1, m.GetBinaryField(9, b));
    EXPECT_EQ("", s);
    EXPECT_EQ("", b);
    EXPECT_EQ(-1, m.Erase(9));
    EXPECT_EQ(0, m.Erase(1));
    // A second Erase of the same key finds nothing.
    EXPECT_EQ(-1, m.Erase(1));
    EXPECT_EQ(0u, m.Size());
}

TEST(MessageFields, KeysInAscendingSignedOrder)
{
    CMessageImpl m;
    for (int k : {300, -5, 0, 7, -70000})
        m.SetField(k, std::uint16_t{1});
    // Keys come back in signed order, so negatives come first.
    EXPECT_EQ((std::vector<int>{-70000, -5, 0, 7, 300}), m.GetKeys());
    EXPECT_EQ(5u, m.Size());
    m.Clear();
    EXPECT_EQ(0u, m.Size());
    EXPECT_TRUE(m.GetKeys().empty());
}

// ReadHex skips leading whitespace, takes an optional sign and 0x, and stops at the first non-hex
// character. A minus negates modulo 2^32, so "-10" gives 0xFFFFFFF0. Readings beyond 32 bits give
// all ones under either sign, and "0xZ" has no digits, so it gives 0.
TEST(MessageHex, Reading)
{
    struct Case {
        std::string text;
        std::uint32_t value;
    } cases[] = {
        {"", 0},
        {"zz", 0},
        {"1f", 0x1F},
        {"  \t\n1F", 0x1F},
        {"+1F", 0x1F},
        {"-1", 0xFFFFFFFFu},
        {"-10", 0xFFFFFFF0u},
        {"0x1A", 0x1A},
        {"0X1a", 0x1A},
        {"0xZ", 0},
        {"12G3", 0x12},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"100000000", 0xFFFFFFFFu},   // beyond 32 bits
        {"-100000000", 0xFFFFFFFFu},
        {"0000000000000001", 1},      // leading zeros are no overflow
        {"1\0" "2"s, 1},               // stops at a NUL
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, CMessageImpl::ReadHex(c.text)) << c.text;
}

// Publishes the logger's lines to a test subscriber.
class LineCatcher : public CSubscriber {
public:
    // Collects each line the logger publishes, in order.
    void Notify(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

TEST(MessageCopy, OverwriteFlag)
{
    CMessageImpl src;
    src.SetField(1, "new1");
    src.SetField(2, std::uint16_t{2});
    src.SetBinaryField(3, "\x01"s);

    CMessageImpl keep;
    keep.SetField(1, "old1");
    keep.SetField(9, "old9");
    // Without overwrite, key 1 keeps "old1" while keys 2 and 3 are added; under both flags, key 9,
    // which the source lacks, stays.
    EXPECT_EQ(0, keep.Copy(src, false));
    EXPECT_EQ("0001=sold1&0002=n0002&0003=b01&0009=sold9", keep.ToString());

    CMessageImpl over;
    over.SetField(1, "old1");
    over.SetField(9, "old9");
    EXPECT_EQ(0, over.Copy(src, true));
    EXPECT_EQ("0001=snew1&0002=n0002&0003=b01&0009=sold9", over.ToString());

    EXPECT_EQ(0, over.Copy(over, true));  // self copy changes nothing
    EXPECT_EQ("0001=snew1&0002=n0002&0003=b01&0009=sold9", over.ToString());
}

TEST(MessageCopy, OtherClasses)
{
    CConfigImpl cfg;
    // The logger publishes through "netlog", so its lines reach subscribers registered with
    // RegisterNetLog.
    cfg.SetProperty("type", "pub");
    cfg.SetProperty("pub.device", "netlog");
    cfg.SetProperty("pub.level", "E_CRITICAL");
    CLogger* logger = CSingleton<CLogger>::Instance();
    ASSERT_NE(nullptr, logger);
    ASSERT_EQ(0, logger->Initial(&cfg));
    logger->Start();
    LineCatcher catcher;
    ASSERT_TRUE(logger->RegisterNetLog(&catcher));

    CMessageImpl target;
    target.SetField(1, "t");

    // Exactly CMessageImpl: no log line.
    CMessageImpl plain;
    plain.SetField(2, "p");
    target.Copy(plain, true);
    EXPECT_TRUE(catcher.lines.empty());

    // A derived class: logged, then copied as usual.
    DerivedMessage derived;
    derived.SetField(3, "d");
    EXPECT_EQ(0, target.Copy(derived, true));
    ASSERT_EQ(1u, catcher.lines.size());
    // "YYYY-MM-DD HH:MM:SS", then the level and the text.
    ASSERT_EQ(19 + std::string(" E_CRITICAL:CMessage类型不符").size(), catcher.lines[0].size());
    EXPECT_EQ(" E_CRITICAL:CMessage类型不符", catcher.lines[0].substr(19));
    EXPECT_EQ("0001=st&0002=sp&0003=sd", target.ToString());

    // No CMessageImpl at all: logged, bad_cast, nothing copied.
    ForeignMessage foreign;
    // The source is logged and then rejected with std::bad_cast before any field is copied.
    EXPECT_THROW(target.Copy(foreign, true), std::bad_cast);
    ASSERT_EQ(2u, catcher.lines.size());
    EXPECT_EQ(" E_CRITICAL:CMessage类型不符", catcher.lines[1].substr(19));
    EXPECT_EQ("0001=st&0002=sp&0003=sd", target.ToString());

    // The logger is a singleton that outlives this test, so it must drop its pointer to the local
    // catcher before the catcher goes away.
    logger->UnRegisterNetLog(&catcher);
    logger->Finish();
}

TEST(MessageCopy, CopyConstructorAndAssignment)
{
    CMessageImpl src;
    src.SetField(1, 'x', "custom");
    src.SetField(2, std::uint32_t{5});

    CMessageImpl copy(src);
    EXPECT_EQ(src.ToString(), copy.ToString());

    CMessageImpl assigned;
    assigned.SetField(7, "gone");
    assigned = src;
    // Unlike Copy, assignment replaces the whole field set, so key 7 goes.
    EXPECT_EQ(src.ToString(), assigned.ToString());  // fields the source lacks are removed
    assigned = assigned;
    EXPECT_EQ(src.ToString(), assigned.ToString());

    CMessage* base = new CMessageImpl(src);  // deleting through the interface is safe
    EXPECT_EQ(2u, base->Size());
    delete base;
}

TEST(MessageText, ToString)
{
    CMessageImpl m;
    EXPECT_EQ("", m.ToString());
    m.SetField(1, "a b");
    m.SetField(2, std::uint16_t{31});
    m.SetBinaryField(18, "\x01\xFF"s);
    // A space is written as '+', and key 18 prints as 0012.
    EXPECT_EQ("0001=sa+b&0002=n001F&0012=b01FF", m.ToString());

    CMessageImpl wide;
    wide.SetField(0x12345, "k");
    wide.SetField(-1, "n");
    wide.SetField(3, "&=%\x01\xB0");
    // '&', '=', '%' and non-printing bytes are written as %XX in upper case. Key -1 prints as
    // FFFFFFFF and sorts first; keys wider than four digits print all their digits.
    EXPECT_EQ("FFFFFFFF=sn&0003=s%26%3D%25%01%B0&12345=sk", wide.ToString());
}

TEST(MessageText, RoundTripEveryType)
{
    CMessageImpl m;
    m.SetField(0, "plain");
    m.SetField(1, "中文 & = % + ? / :;<>@#\"\t\r\n\x7F~");
    m.SetField(2, std::uint16_t{0});
    m.SetField(3, std::uint16_t{0xFFFF});
    m.SetField(4, std::uint32_t{0});
    m.SetField(5, std::uint32_t{0xFFFFFFFFu});
    m.SetBinaryField(6, std::string("\0\x01\x7F\x80\xFF&=", 7));
    m.SetBinaryField(7, "");
    m.SetField(8, "");
    m.SetField(0xFFFF, "last");

    const std::string text = m.ToString();
    CMessageImpl back;
    back.SetField(99, "dropped by FromString");
    // FromString clears the message first, so key 99 is gone and the text reads back the same.
    ASSERT_EQ(0, back.FromString(text, '&', '='));
    EXPECT_EQ(text, back.ToString());
    for (int key : m.GetKeys()) {
        std::string a, b;
        m.GetBinaryField(key, a);
        back.GetBinaryField(key, b);
        EXPECT_EQ(a, b) << key;
    }

    CMessageImpl custom;
    // Separators are parameters; the result always prints with '&' and '='.
    ASSERT_EQ(0, custom.FromString("0001:sA|0002:n1F|0003:b00", '|', ':'));
    EXPECT_EQ("0001=sA&0002=n001F&0003=b00", custom.ToString());
}

// A key is exactly four characters read as hex, so "0x10" is key 16 and "00&1" is key 0. 'n' keeps
// the low 16 bits: "12345" gives 2345. Unknown letters, a negative key, an odd number of hex
// digits, or non-hex bytes give -1. The fields read before the failing one are kept.
TEST(MessageText, FromStringCases)
{
    struct Case {
        std::string text;
        int result;
        std::string kept;  // ToString of what was read
    } cases[] = {
        {"", 0, ""},
        {"0001=s", 0, "0001=s"},
        {"0001=b", 0, "0001=b"},
        {"0001=sA", 0, "0001=sA"},
        {"0001=l1f", 0, "0001=l0000001F"},
        {"0001=l", 0, "0001=l00000000"},
        {"0001=n12345", 0, "0001=n2345"},
        {"0001=b0aFf", 0, "0001=b0AFF"},
        {"0001=sa%00b", 0, "0001=sa"},              // a decoded NUL ends the text
        {"0001=sx=y", 0, "0001=sx%3Dy"},           // key separators inside the value
        {"0002=sB&0001=sA", 0, "0001=sA&0002=sB"},
        {"0001=sA&0001=sB", 0, "0001=sB"},
        {"00&1=sA", 0, "0000=sA"},                 // field separators count as key characters
        {"0x10=sA", 0, "0010=sA"},
        {"0001=x12", -1, ""},
        {"001=sA", -1, ""},
        {"00001=sA", -1, ""},
        {"-001=sA", -1, ""},                       // negative key
        {"0001=sA&", -1, "0001=sA"},
        {"0001=sA&0002", -1, "0001=sA"},
        {"0001=sA&0002=", -1, "0001=sA"},
        {"0001=sA&&0002=sB", -1, "0001=sA"},
        {"0001=&0002=sA", -1, ""},
        {"0001", -1, ""},
        {"=", -1, ""},
        {"&", -1, ""},
        {"0001=b0", -1, ""},                       // odd number of hex digits
        {"0001=b0G", -1, ""},
        {"0001=bZZ", -1, ""},
        {"0001=b 1", -1, ""},
        {"0001=sA&0002=b123&0003=sC", -1, "0001=sA"},
    };
    for (const Case& c : cases) {
        CMessageImpl m;
        // Field 500 shows that every case, failing or not, starts from a cleared message.
        m.SetField(500, "cleared first");
        EXPECT_EQ(c.result, m.FromString(c.text, '&', '=')) << c.text;
        EXPECT_EQ(c.kept, m.ToString()) << c.text;
    }
}

TEST(MessageText, KeyAboveFourDigitsDoesNotReadBack)
{
    CMessageImpl m;
    m.SetField(0x10000, "x");
    CMessageImpl back;
    // ToString prints key 0x10000 with five digits, which FromString refuses, so nothing is read.
    EXPECT_EQ(-1, back.FromString(m.ToString(), '&', '='));
    EXPECT_EQ(0u, back.Size());
}

}  // namespace
