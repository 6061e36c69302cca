// Code tables and input validators.
#include "CodeTables.h"
#include "Validators.h"

#include "UiTestSupport.h"

namespace {

// Each row pairs a lookup with a code and its expected text. Lookups match case exactly, so "rmb"
// misses. Most unknown codes give an empty text, but CustomerKindName hands an unknown code back
// ("02") and ChannelName answers with the fixed "未定义代码" text.
TEST(CodeTables, KnownAndUnknownCodes)
{
    struct {
        CString (*lookup)(const CString&);
        const char* code;
        const char* text;
    } cases[] = {
        {CurrencyName, "RMB", "人民币"}, {CurrencyName, "CNY", "人民币"}, {CurrencyName, "HKD", "港币"},
        {CurrencyName, "rmb", ""},       {CurrencyName, "EUR", ""},
        {CurrencyCode, "美元", "USD"},   {CurrencyCode, "人民币", "RMB"}, {CurrencyCode, "USD", ""},
        {CustomerKindName, "00", "法人"}, {CustomerKindName, "01", "个人"}, {CustomerKindName, "02", "02"},
        {RiskLevelName, "1", "安稳型"},  {RiskLevelName, "5", "激进型"},  {RiskLevelName, "6", ""},
        {RiskLevelName, "", ""},
        {ChannelName, "0", "管理台"},    {ChannelName, "8", "黄金"},      {ChannelName, "E", "同业合作平台"},
        {ChannelName, "9", "未定义代码"}, {ChannelName, "a", "未定义代码"},
        {CertTypeNameOf, "10", "身份证"}, {CertTypeNameOf, "16", "台湾居民往来大陆通行证或其他有效旅行证件"},
        {CertTypeNameOf, "51", "法人代码证（对应营业执照）"}, {CertTypeNameOf, "60", "政府部门文件"},
        {CertTypeNameOf, "17", ""},      {CertTypeNameOf, "50", ""},
    };
    // The code is streamed into the failure message so that the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(c.lookup(c.code), CString(c.text)) << c.code;
}

// CashRemitName upper-cases the caller's own string in place, as the changed variable shows. "c"
// becomes "C" and maps to 钞, "r" maps to 汇, and "X" gives an empty text.
TEST(CodeTables, CashRemitNameUppersTheCallersCode)
{
    CString code = "c";
    EXPECT_EQ(CashRemitName(code), CString("钞"));
    EXPECT_EQ(code, CString("C"));
    EXPECT_EQ(CashRemitName(CString("r")), CString("汇"));
    EXPECT_EQ(CashRemitName(CString("X")), CString());
}

// Empty text and surrounding blanks pass. max limits the digits after the point, and 0 means no
// limit: "1.234" passes with 0 and fails with 2. A point needs digits on both sides, and a sign, a
// letter or a second point fails.
TEST(Validators, IsValidDecimal)
{
    struct {
        const char* text;
        int max;
        bool ok;
    } cases[] = {
        {"", 2, true},      {"5", 2, true},     {"1.23", 2, true},  {"1.234", 2, false}, {"1.234", 0, true},
        {".5", 2, false},   {".5", 0, false},   {"5.", 2, false},   {"5.", 0, false},    {"1.2.3", 0, false},
        {"1a", 0, false},   {" 1.5 ", 1, true}, {".", 0, false},    {"-1", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDecimal(c.text, c.max), c.ok) << c.text << " " << c.max;
}

// All four checks accept an empty text. IsNumeric only looks at which characters appear, so
// "1.2.3" passes. IsEmail needs exactly one '@' with text on both sides. IsPhone allows digits and
// '-' with no blanks.
TEST(Validators, OthersTable)
{
    struct {
        bool (*check)(const CString&);
        const char* text;
        bool ok;
    } cases[] = {
        {IsNumeric, "", true},          {IsNumeric, " 12.5 ", true},    {IsNumeric, "1.2.3", true},
        {IsNumeric, "12a", false},      {IsNumeric, "一", false},
        {IsEmail, "", true},            {IsEmail, "a@b", true},         {IsEmail, " a@b ", true},
        {IsEmail, "ab", false},         {IsEmail, "@ab", false},        {IsEmail, "ab@", false},
        {IsEmail, "a@b@c", false},
        // 0x81 0x40 is one character whose second byte is '@'
        {IsEmail, "a\x81\x40" "b", false},
        {IsPhone, "", true},            {IsPhone, "010-12345678", true}, {IsPhone, " 010", false},
        {IsPhone, "010+1", false},
        {IsMobileNo, "", true},         {IsMobileNo, "13012345678", true}, {IsMobileNo, "139", true},
        {IsMobileNo, "15312345678", true}, {IsMobileNo, "15412345678", false}, {IsMobileNo, "15512345678", true},
        {IsMobileNo, "18612345678", true}, {IsMobileNo, "16012345678", false}, {IsMobileNo, "185", false},
        {IsMobileNo, "13", false},      {IsMobileNo, "1x3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.ok) << c.text;
}

} // namespace
