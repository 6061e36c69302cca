// The request header's setters, the serial numbers and the bank head.
#include "BankHead.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "TranHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Copies n raw bytes, zeros included, so that fixed-width fields can be compared past any
// terminator.
std::string Bytes(const void* p, std::size_t n)
{
    return std::string(static_cast<const char*>(p), n);
}

TEST(ReqHead, DefaultsAfterReset)
{
    // Filling the global with 'x' first shows that ResetReqHead sets every field itself rather
    // than relying on zeroed memory.
    std::memset(&reqHead, 'x', sizeof reqHead);
    ResetReqHead();
    EXPECT_EQ(Bytes(reqHead.reserved, 9), std::string(9, '\0'));
    // serialNo resets to eight blanks followed by a terminator.
    EXPECT_EQ(Bytes(reqHead.serialNo, 9), std::string(8, ' ') + '\0');
    EXPECT_STREQ(reqHead.flagA, "1");
    EXPECT_STREQ(reqHead.commandKey, "    ");
    EXPECT_STREQ(reqHead.flagB, "1");
    EXPECT_STREQ(reqHead.flagC, "21");
    EXPECT_STREQ(reqHead.flagD, "1 ");
    EXPECT_STREQ(reqHead.userIdField, "          ");
    EXPECT_STREQ(reqHead.blank4, "    ");
    EXPECT_STREQ(reqHead.branchId, std::string(12, ' ').c_str());
    EXPECT_STREQ(reqHead.ext1, std::string(10, ' ').c_str());
    EXPECT_STREQ(reqHead.ext2, std::string(10, ' ').c_str());
}

// The setters copy at most the field's width and add no padding. A shorter text overwrites only
// the leading places, so the Clear functions blank a field before a short value can stand alone.
TEST(ReqHead, SettersCopyWithoutPaddingAndNeverPastTheField)
{
    ResetReqHead();
    SetReqHeadUserId("abcdefghij");
    SetReqHeadUserId("ab");
    EXPECT_STREQ(reqHead.userIdField, "abcdefghij") << "no padding: only the first places change";
    SetReqHeadUserId("XY");
    EXPECT_STREQ(reqHead.userIdField, "XYcdefghij");
    ClearReqHeadUserId();
    SetReqHeadUserId("ab");
    EXPECT_STREQ(reqHead.userIdField, "ab        ");

    // flagB is one character wide, so only the 2 is copied, and flagC after it keeps 21.
    SetReqHeadFlagB("2345");
    EXPECT_STREQ(reqHead.flagB, "2") << "flagB takes one character whatever it is given";
    EXPECT_STREQ(reqHead.flagC, "21") << "the next field is untouched";

    // Eighteen digits go into a twelve-place field: the first twelve are kept, and ext1 after it
    // still starts with a blank.
    SetReqHeadBranchId("123456789012345678");
    EXPECT_STREQ(reqHead.branchId, "123456789012");
    EXPECT_EQ(reqHead.ext1[0], ' ');
    SetReqHeadExt2("99");
    EXPECT_STREQ(reqHead.ext2, "99        ");
    SetReqHeadExt2("");
    EXPECT_STREQ(reqHead.ext2, "99        ") << "an empty text changes nothing";

    // A nine-digit serial is cut to the field's eight places, and flagA after it is untouched.
    // GetReqHeadSerialNo returns the field without its blanks: empty after the clear, and 12 for
    // the short value.
    SetReqHeadSerialNo("100000000");
    EXPECT_STREQ(reqHead.serialNo, "10000000");
    EXPECT_STREQ(reqHead.flagA, "1");
    EXPECT_EQ(GetReqHeadSerialNo(), "10000000");
    ClearReqHeadSerialNo();
    EXPECT_EQ(GetReqHeadSerialNo(), "");
    SetReqHeadSerialNo("12");
    EXPECT_EQ(GetReqHeadSerialNo(), "12");
}

// GetRspReturnCode removes blanks from both sides of the ten-byte field.
TEST(ReqHead, ReturnCodeIsTrimmed)
{
    tagRspHead h;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.returnCode, "  HJER02  ", 10);
    EXPECT_EQ(GetRspReturnCode(h), "HJER02");
    std::memcpy(h.returnCode, "HJER02    ", 10);
    EXPECT_EQ(GetRspReturnCode(h), "HJER02");
}

// NextSerialNo adds one to the session counter and returns it as lowercase hex, at least eight
// digits. 0 gives 00000001, and 0xabcdee gives 00abcdef. 0xffffffff gives the nine-digit
// 100000000, which the header field then cuts to 10000000.
TEST(SerialNo, LowercaseHexOfAtLeastEightDigits)
{
    // The counter is global, so it is saved and restored to leave other tests' sequence unchanged.
    const auto saved = sessionInfo.serialCounter;
    sessionInfo.serialCounter = 0;
    EXPECT_EQ(CTranHandler::NextSerialNo(), "00000001");
    sessionInfo.serialCounter = 0xabcdeeull;
    EXPECT_EQ(CTranHandler::NextSerialNo(), "00abcdef");
    sessionInfo.serialCounter = 0xffffffffull;
    const std::string nine = CTranHandler::NextSerialNo();
    EXPECT_EQ(nine, "100000000");
    ResetReqHead();
    SetReqHeadSerialNo(nine);
    EXPECT_STREQ(reqHead.serialNo, "10000000");
    sessionInfo.serialCounter = saved;
}

// tm_mon counts from zero, so 2 shows as month 03 in both date fields. The 7 passed with the clock
// reading appears as 007 after the time in the 20-place field, and every unset field is blanks.
TEST(BankHead, LayoutFromOneClockReading)
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    BankHead h(t, 7);
    h.SetTradeCode("912003");
    h.SetBusinessCode("1201");
    EXPECT_EQ(h.Field(0, 6), "912003");
    EXPECT_EQ(h.Field(6, 106), std::string(106, ' '));
    EXPECT_EQ(h.Field(112, 8), "20240307");
    EXPECT_EQ(h.Field(120, 8), "090503  ");
    EXPECT_EQ(h.Field(128, 20), "090503007" + std::string(11, ' '));
    EXPECT_EQ(h.Field(148, 8), "20240307");
    EXPECT_EQ(h.Field(156, 12), std::string(12, ' '));
    EXPECT_EQ(h.Field(168, 8), "client  ");
    EXPECT_EQ(h.Field(176, 16), std::string(16, ' '));
    EXPECT_EQ(h.Field(192, 4), "8   ");
    EXPECT_EQ(h.Field(196, 4), "1201");
    EXPECT_EQ(BankHead::GetReturnCode(h), "      ");
    EXPECT_EQ(BankHead::GetReturnMessage(h).size(), 100u);
}

// SetBankNo fills only the first four places, at offset 156. SetSessionHeadField blanks the
// eight-place field at 160 first, then copies at most eight characters.
TEST(BankHead, SessionFieldsComeFromTheTemplate)
{
    const BankHead saved = bankHeadTemplate;
    bankHeadTemplate.SetSessionText("session-text");
    bankHeadTemplate.SetBankNo("0123456");
    bankHeadTemplate.SetSessionHeadField("ACCOUNT-LONGER-THAN-8");
    EXPECT_EQ(bankHeadTemplate.Field(156, 4), "0123");
    EXPECT_EQ(bankHeadTemplate.Field(160, 8), "ACCOUNT-");
    bankHeadTemplate.SetSessionHeadField("AB");
    EXPECT_EQ(bankHeadTemplate.Field(160, 8), "AB      ") << "the account field is blanked first";

    BankHead h;
    h.SetTradeCode("900025");
    const std::string before = h.Field(112, 44);
    // CopySessionFields copies the session text and the bank and account fields from the global
    // template into h. The trade code and clock fields stay as they were.
    BankHead::CopySessionFields(h);
    EXPECT_EQ(h.Field(12, 100), "session-text" + std::string(88, ' '));
    EXPECT_EQ(h.Field(156, 12), "0123AB      ");
    EXPECT_EQ(h.Field(0, 6), "900025");
    EXPECT_EQ(h.Field(112, 44), before) << "clock fields stay";

    const BankHead copy = bankHeadTemplate;
    // Copying the template onto itself leaves every byte unchanged.
    BankHead::CopySessionFields(bankHeadTemplate);
    EXPECT_EQ(std::memcmp(copy.data, bankHeadTemplate.data, BankHead::kSize), 0);
    bankHeadTemplate = saved;
}

TEST(SessionInfo, DefaultsAndCustodyList)
{
    SessionInfo fresh;
    EXPECT_EQ(fresh.enabledBusinesses, "0601|0802|1101|1201|0001");
    EXPECT_EQ(fresh.requestTimeout, 60);
    EXPECT_TRUE(fresh.sessionKey.empty());
    // The custody list is global and is restored after the checks. GetCustodyAccount returns null
    // for any index outside 0 to count minus 1, including -1.
    const auto saved = sessionInfo.custodyAccounts;
    sessionInfo.custodyAccounts.clear();
    EXPECT_EQ(GetCustodyAccountCount(), 0);
    EXPECT_EQ(GetCustodyAccount(0), nullptr);
    sessionInfo.custodyAccounts.push_back(CustodyAccount{});
    sessionInfo.custodyAccounts[0].HeadCode = "HC";
    EXPECT_EQ(GetCustodyAccountCount(), 1);
    ASSERT_NE(GetCustodyAccount(0), nullptr);
    EXPECT_EQ(GetCustodyAccount(0)->HeadCode, "HC");
    EXPECT_EQ(GetCustodyAccount(1), nullptr);
    EXPECT_EQ(GetCustodyAccount(-1), nullptr);
    sessionInfo.custodyAccounts = saved;
    CommKeys keys;
    EXPECT_EQ(keys.builtInKey, "913857306158029471630583");
    EXPECT_EQ(keys.builtInIv, "90418263");
    EXPECT_EQ(keys.builtInSessionId, "5820417396");
}

} // namespace
