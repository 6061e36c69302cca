// The short-route frame codec: head checks, ciphers, gzip, and the key and
// form each route uses in both directions.
#include "ShortFrame.h"

#include "CTradePacket.h"
#include "CommTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using EError = ShortFrame::EError;
using ERoute = ShortFrame::ERoute;

const std::string kBuiltKey = "913857306158029471630583";
const std::string kBuiltIv = "90418263";
const std::string kIfaceKey = "111111111122222222223333";
const std::string kIfaceIv = "44445555";
const std::string kIfaceSid = "IFACESID01";
const std::string kSessKey = "abcdefghijklmnopqrstuvwx";
const std::string kSessSid = "SESSION_ID";

// The built-in and interface keys are always filled in, but the session key and id only when
// loggedIn. An empty session key therefore stands for a route used before login.
ShortFrame::RouteKeys Keys(bool loggedIn)
{
    ShortFrame::RouteKeys k;
    k.builtInKey = kBuiltKey;
    k.builtInIv = kBuiltIv;
    k.ifaceKey = kIfaceKey;
    k.ifaceIv = kIfaceIv;
    k.ifaceSessionId = kIfaceSid;
    if (loggedIn) {
        k.sessionKey = kSessKey;
        k.sessionId = kSessSid;
    }
    return k;
}

// A trade packet's whole encoding with flagB "1" and a body.
std::string PacketBytes(const std::string& body = "BODY-0123456789")
{
    // The header is zeroed, then given a serial, flagA, a command key and flagB 1. The answer
    // tests check flagB after decoding.
    tagReqHead h;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.serialNo, "0000000a", 8);
    std::memcpy(h.flagA, "1", 1);
    std::memcpy(h.commandKey, "A003", 4);
    std::memcpy(h.flagB, "1", 1);
    CTradePacket p;
    p.SetHeader(h);
    p.SetBody(body.data(), static_cast<unsigned>(body.size()));
    unsigned len = 0;
    const char* data = p.Encode(len);
    return std::string(data, len);
}

// Builds a frame by hand from an eight-character length text, one flag byte, the session id and
// the payload, so heads that Build would refuse can be made.
std::string Frame(const std::string& len8, unsigned char flag, const std::string& sid, const std::string& payload)
{
    return len8 + std::string(1, static_cast<char>(flag)) + sid + payload;
}

TEST(ShortFrameHead, BuildThenParseGivesFlagSessionAndPayload)
{
    std::string frame;
    ASSERT_EQ(ShortFrame::Build(3, "0123456789", "payload", frame), EError::None);
    // The length counts the bytes after its own eight digits: 1 flag byte + 10 session-id bytes +
    // 7 payload bytes = 18.
    EXPECT_EQ(frame.substr(0, 8), "00000018");
    ShortFrame::Parsed p;
    ASSERT_EQ(ShortFrame::Parse(frame.data(), frame.size(), p), EError::None);
    EXPECT_EQ(p.flag, 3);
    EXPECT_EQ(p.sessionId, "0123456789");
    EXPECT_EQ(p.payload, "payload");
}

TEST(ShortFrameHead, RefusesBadHeads)
{
    struct Case {
        const char* name;
        std::string frame;
        EError expect;
    };
    // The length must be all digits, at least 11 (flag plus session id), and equal to the bytes
    // that follow. For example, 00000011 followed by a flag, the ten-byte id and x describes 12
    // bytes, so it is refused.
    const std::string sid(10, 'S');
    const Case cases[] = {
        {"fewer bytes than the head", std::string("00000011") + '\3' + "123456789", EError::ShortFrame},
        {"eight bytes only", "00000000", EError::ShortFrame},
        {"blank in length", Frame("0000 011", 3, sid, ""), EError::BadLength},
        {"sign in length", Frame("-0000011", 3, sid, ""), EError::BadLength},
        {"length below the head", Frame("00000010", 3, sid, "x"), EError::BadLength},
        {"length says more than given", Frame("00000013", 3, sid, "x"), EError::BadLength},
        {"length says less than given", Frame("00000011", 3, sid, "xy"), EError::BadLength},
        {"length over the cap", Frame("99999999", 3, sid, ""), EError::TooLong},
        {"just over 16 MiB", Frame("16777209", 3, sid, ""), EError::TooLong},
    };
    for (const Case& c : cases) {
        ShortFrame::Parsed p;
        EXPECT_EQ(ShortFrame::Parse(c.frame.data(), c.frame.size(), p), c.expect) << c.name;
    }
    // Measure reads only the length text and adds the eight digits back: 16777208 + 8 equals
    // kMaxFrame, so 16777209 is one over the cap.
    std::size_t total = 0;
    EXPECT_EQ(ShortFrame::Measure("16777208", 8, total), EError::None);
    EXPECT_EQ(total, ShortFrame::kMaxFrame);
}

// The session id must be exactly ten bytes, and the output stays empty when it is refused.
TEST(ShortFrameHead, SessionIdMustBeTenBytes)
{
    std::string frame;
    EXPECT_EQ(ShortFrame::Build(3, "123456789", "", frame), EError::BadSessionId);
    EXPECT_EQ(ShortFrame::Build(3, "12345678901", "", frame), EError::BadSessionId);
    EXPECT_TRUE(frame.empty());
}

// 11 plain bytes give 16 cipher bytes, two eight-byte blocks with padding. Key bytes past 24 and
// IV bytes past 8 are ignored, so both calls give the same ciphertext.
TEST(ShortFrameDes, RoundTripUsesOnlyFirst24KeyBytesAnd8IvBytes)
{
    std::string c1, c2, plain;
    ASSERT_EQ(ShortFrame::DesEncrypt(kBuiltKey, kBuiltIv, "hello world", c1), EError::None);
    EXPECT_EQ(c1.size(), 16u);
    ASSERT_EQ(ShortFrame::DesEncrypt(kBuiltKey + "EXTRA", kBuiltIv + "X", "hello world", c2), EError::None);
    EXPECT_EQ(c1, c2);
    ASSERT_EQ(ShortFrame::DesDecrypt(kBuiltKey, kBuiltIv, c1, plain), EError::None);
    EXPECT_EQ(plain, "hello world");
}

// A short key or IV is refused before any work is done, and out is cleared even then. A wrong key
// or a cut or empty ciphertext is reported as BadPadding.
TEST(ShortFrameDes, ShortKeysAndBadCiphertextsAreRefused)
{
    std::string out = "stale";
    EXPECT_EQ(ShortFrame::DesEncrypt(kBuiltKey.substr(0, 23), kBuiltIv, "x", out), EError::BadKey);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ShortFrame::DesEncrypt("", kBuiltIv, "x", out), EError::BadKey);
    EXPECT_EQ(ShortFrame::DesEncrypt(kBuiltKey, "1234567", "x", out), EError::BadIv);
    EXPECT_EQ(ShortFrame::DesDecrypt(kBuiltKey.substr(0, 10), kBuiltIv, std::string(16, 'a'), out), EError::BadKey);

    std::string cipher;
    ASSERT_EQ(ShortFrame::DesEncrypt(kBuiltKey, kBuiltIv, "some answer text", cipher), EError::None);
    EXPECT_EQ(ShortFrame::DesDecrypt(kSessKey, kBuiltIv, cipher, out), EError::BadPadding) << "wrong key";
    EXPECT_EQ(ShortFrame::DesDecrypt(kBuiltKey, kBuiltIv, cipher.substr(0, 13), out), EError::BadPadding);
    EXPECT_EQ(ShortFrame::DesDecrypt(kBuiltKey, kBuiltIv, "", out), EError::BadPadding);
}

// The 300000-byte input, above 128 KiB, must come back whole. The optional third argument caps the
// output: an equal size is accepted, while one byte less gives TooLong and an empty out.
TEST(ShortFrameGzip, InflatesWholeStreamsOnly)
{
    std::string big(300000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 % 251);
    std::string gz, out;
    ASSERT_EQ(ShortFrame::Gzip(big, gz), EError::None);
    ASSERT_EQ(ShortFrame::Gunzip(gz, out), EError::None);
    EXPECT_EQ(out, big) << "longer than 128 KiB and still whole";

    EXPECT_EQ(ShortFrame::Gunzip(gz, out, big.size()), EError::None) << "exactly at the cap";
    EXPECT_EQ(ShortFrame::Gunzip(gz, out, big.size() - 1), EError::TooLong);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ShortFrame::Gunzip(gz.substr(0, gz.size() - 5), out), EError::BadGzip) << "cut trailer";
    EXPECT_EQ(ShortFrame::Gunzip(gz.substr(0, gz.size() / 2), out), EError::BadGzip) << "cut data";
    // Trailing bytes after a complete stream are reported as TooLong, not BadGzip.
    EXPECT_EQ(ShortFrame::Gunzip(gz + "junk", out), EError::TooLong) << "bytes after the stream";
    EXPECT_EQ(ShortFrame::Gunzip("not a gzip stream", out), EError::BadGzip);
    EXPECT_EQ(ShortFrame::Gunzip("", out), EError::BadGzip);

    ASSERT_EQ(ShortFrame::Gzip("", gz), EError::None);
    // An empty stream inflates to nothing and so fits a cap of zero.
    EXPECT_EQ(ShortFrame::Gunzip(gz, out, 0), EError::None) << "an empty stream at a zero cap";
    EXPECT_TRUE(out.empty());
}

// Plain text is split into blocks of at most 100 bytes, and each block becomes one modulus-sized
// block. So 201 bytes give (201 + 99) / 100 = 3 blocks of ciphertext.
TEST(ShortFrameRsa, SplitsIntoHundredByteBlocks)
{
    auto key = commtest::MakeRsaKey(1024);
    ASSERT_TRUE(key);
    const std::size_t modulus = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    for (std::size_t n : {std::size_t(1), std::size_t(100), std::size_t(200), std::size_t(201)}) {
        const std::string plain(n, 'p');
        std::string cipher, back;
        ASSERT_EQ(ShortFrame::RsaEncrypt(key.get(), plain, cipher), EError::None);
        EXPECT_EQ(cipher.size(), modulus * ((n + 99) / 100)) << n;
        ASSERT_EQ(ShortFrame::RsaDecrypt(key.get(), cipher, back), EError::None);
        EXPECT_EQ(back, plain);
    }
    std::string out;
    EXPECT_EQ(ShortFrame::RsaEncrypt(nullptr, "x", out), EError::NoRsaKey);
    auto small = commtest::MakeRsaKey(512);
    ASSERT_TRUE(small);
    // A 512-bit key has a 64-byte modulus, too small for a block, and it is refused the same way
    // as a null key.
    EXPECT_EQ(ShortFrame::RsaEncrypt(small.get(), "x", out), EError::NoRsaKey) << "block does not fit the modulus";
    // A ciphertext that is not a whole number of modulus-sized blocks is refused as BadPadding.
    EXPECT_EQ(ShortFrame::RsaDecrypt(key.get(), std::string(modulus + 1, 'c'), out), EError::BadPadding);
}

TEST(ShortFrameRequest, LoginRouteIsRsaWithBlankSessionId)
{
    auto key = commtest::MakeRsaKey(1024);
    ASSERT_TRUE(key);
    // The 300-byte body spans several RSA blocks.
    const std::string packet = PacketBytes(std::string(300, 'b'));
    std::string frame, decoded;
    ASSERT_EQ(ShortFrame::EncodeRequest(ERoute::B1C, Keys(false), packet, frame, key.get()), EError::None);
    // Before login, B1C encrypts with RSA and sends ten blanks as its session id.
    EXPECT_EQ(static_cast<unsigned char>(frame[8]), ShortFrame::kFlagRsa);
    EXPECT_EQ(frame.substr(9, 10), std::string(10, ' '));
    ShortFrame::Parsed p;
    ASSERT_EQ(ShortFrame::DecodeRequest(frame.data(), frame.size(), "", "", key.get(), decoded, &p), EError::None);
    EXPECT_EQ(decoded.substr(8), packet.substr(8)) << "the 8 leading bytes are left out";
    EXPECT_EQ(ShortFrame::EncodeRequest(ERoute::B1C, Keys(false), packet, frame, nullptr), EError::NoRsaKey);
}

// B2C and B3C use the interface key and id before login and the session key and id after it. B4C
// and B6C require a login, and B5C has no request form. Every accepted request carries
// kFlagDesBuiltIn and uses the interface IV.
TEST(ShortFrameRequest, KeyAndSessionIdByRouteAndLogin)
{
    struct Case {
        ERoute route;
        bool loggedIn;
        EError expect;
        std::string key;
        std::string sid;
    };
    const Case cases[] = {
        {ERoute::B2C, false, EError::None, kIfaceKey, kIfaceSid},
        {ERoute::B2C, true, EError::None, kSessKey, kSessSid},
        {ERoute::B3C, false, EError::None, kIfaceKey, kIfaceSid},
        {ERoute::B3C, true, EError::None, kSessKey, kSessSid},
        {ERoute::B4C, true, EError::None, kSessKey, kSessSid},
        {ERoute::B6C, true, EError::None, kSessKey, kSessSid},
        {ERoute::B4C, false, EError::BadSessionId, "", ""},
        {ERoute::B6C, false, EError::BadSessionId, "", ""},
        {ERoute::B5C, true, EError::NoRoute, "", ""},
    };
    const std::string packet = PacketBytes();
    for (const Case& c : cases) {
        std::string frame, decoded;
        ASSERT_EQ(ShortFrame::EncodeRequest(c.route, Keys(c.loggedIn), packet, frame), c.expect)
            << static_cast<int>(c.route) << " login " << c.loggedIn;
        if (c.expect != EError::None)
            continue;
        EXPECT_EQ(static_cast<unsigned char>(frame[8]), ShortFrame::kFlagDesBuiltIn);
        EXPECT_EQ(frame.substr(9, 10), c.sid);
        // Decoding with the case's own key and the interface IV shows which key the encoder
        // picked.
        ASSERT_EQ(ShortFrame::DecodeRequest(frame.data(), frame.size(), c.key, kIfaceIv, nullptr, decoded),
                  EError::None);
        EXPECT_EQ(decoded.substr(8), packet.substr(8));
    }
    // a session key without a session id: the id is refused, not padded
    ShortFrame::RouteKeys k = Keys(true);
    // A five-character session id is refused, not padded to ten.
    k.sessionId = "SHORT";
    std::string frame;
    EXPECT_EQ(ShortFrame::EncodeRequest(ERoute::B6C, k, packet, frame), EError::BadSessionId);
    // a session id but no key yet
    k = Keys(false);
    k.sessionId = kSessSid;
    // A session id is present but the session key is still empty, so the request is refused for
    // its key.
    EXPECT_EQ(ShortFrame::EncodeRequest(ERoute::B4C, k, packet, frame), EError::BadKey);
}

TEST(ShortFrameAnswer, KeyAndFormByRouteAndFlag)
{
    // Flag 3 is DES with the built-in key, and flag 4 is DES with the session key, or with the
    // interface key on B2C and B3C before login. Flag 2 is gzip without a cipher. B1C uses the
    // built-in IV, and the other routes use the interface IV.
    struct Case {
        ERoute route;
        unsigned char flag;
        bool loggedIn;
        std::string serverKey;   // what the front end encrypts with
        std::string serverIv;
        EError expect;
    };
    const Case cases[] = {
        {ERoute::B1C, 3, false, kBuiltKey, kBuiltIv, EError::None},
        {ERoute::B1C, 4, true, kSessKey, kBuiltIv, EError::None},
        {ERoute::B1C, 4, false, "", kBuiltIv, EError::BadKey},          // no session key before the login
        {ERoute::B2C, 3, true, kBuiltKey, kIfaceIv, EError::None},
        {ERoute::B2C, 4, false, kIfaceKey, kIfaceIv, EError::None},     // the interface's key stands in
        {ERoute::B2C, 4, true, kSessKey, kIfaceIv, EError::None},
        {ERoute::B3C, 4, false, kIfaceKey, kIfaceIv, EError::None},
        {ERoute::B4C, 3, true, kBuiltKey, kIfaceIv, EError::None},
        {ERoute::B4C, 4, true, kSessKey, kIfaceIv, EError::None},
        {ERoute::B4C, 4, false, "", kIfaceIv, EError::BadKey},
        {ERoute::B6C, 3, true, kBuiltKey, kIfaceIv, EError::None},
        {ERoute::B6C, 4, true, kSessKey, kIfaceIv, EError::None},
        {ERoute::B2C, 2, false, "", "", EError::None},
        {ERoute::B3C, 2, false, "", "", EError::None},
        {ERoute::B4C, 2, true, "", "", EError::None},
        {ERoute::B6C, 2, true, "", "", EError::None},
    };
    const std::string packet = PacketBytes();
    for (const Case& c : cases) {
        // A case expected to fail still needs some key to build its frame, so the session key is
        // used, which the decoder cannot match before login.
        const std::string key = c.serverKey.empty() ? kSessKey : c.serverKey;
        std::string frame, decoded;
        ASSERT_EQ(ShortFrame::EncodeAnswer(c.route, c.flag, key, c.serverIv, kSessSid, packet, frame), EError::None);
        EXPECT_EQ(ShortFrame::DecodeAnswer(c.route, Keys(c.loggedIn), frame.data(), frame.size(), decoded), c.expect)
            << static_cast<int>(c.route) << " flag " << int(c.flag);
        if (c.expect != EError::None)
            continue;
        CTradePacket answer;
        ASSERT_EQ(answer.Decode(decoded.data(), static_cast<unsigned>(decoded.size())), 0);
        tagRspHead h;
        answer.GetHeader(h);
        // Only B4C answers that were not gzipped come out with flagB set to 2. All others keep the
        // 1 the packet was built with.
        const bool patched = c.route == ERoute::B4C && c.flag != ShortFrame::kFlagGzip;
        EXPECT_STREQ(h.flagB, patched ? "2" : "1") << static_cast<int>(c.route) << " flag " << int(c.flag);
        EXPECT_STREQ(h.commandKey, "A003");
        EXPECT_EQ(answer.GetBody(), "BODY-0123456789");
    }
}

TEST(ShortFrameAnswer, RefusedForms)
{
    const std::string packet = PacketBytes();
    std::string frame, decoded;
    // gzip is never accepted on the login route
    std::string gz;
    ASSERT_EQ(ShortFrame::Gzip(packet, gz), EError::None);
    ASSERT_EQ(ShortFrame::Build(ShortFrame::kFlagGzip, kSessSid, gz, frame), EError::None);
    // B1C refuses the gzip frame, while the same frame decodes on B2C.
    EXPECT_EQ(ShortFrame::DecodeAnswer(ERoute::B1C, Keys(true), frame.data(), frame.size(), decoded), EError::BadFlag);
    EXPECT_EQ(ShortFrame::DecodeAnswer(ERoute::B2C, Keys(true), frame.data(), frame.size(), decoded), EError::None);
    // unknown flags fail on every route
    for (unsigned char flag : {0, 1, 5, 0x33}) {
        ASSERT_EQ(ShortFrame::Build(flag, kSessSid, "12345678", frame), EError::None);
        for (ERoute r : {ERoute::B1C, ERoute::B2C, ERoute::B4C, ERoute::B6C})
            EXPECT_EQ(ShortFrame::DecodeAnswer(r, Keys(true), frame.data(), frame.size(), decoded), EError::BadFlag)
                << int(flag);
    }
    // an answer encrypted with another key fails instead of decoding garbage
    ASSERT_EQ(ShortFrame::EncodeAnswer(ERoute::B6C, 3, kSessKey, kIfaceIv, kSessSid, packet, frame), EError::None);
    // The frame is encrypted with the session key under flag 3, which B6C decrypts with the
    // built-in key, so the padding check fails and decoded is left empty.
    EXPECT_EQ(ShortFrame::DecodeAnswer(ERoute::B6C, Keys(true), frame.data(), frame.size(), decoded),
              EError::BadPadding);
    EXPECT_TRUE(decoded.empty());
    // a head only
    ASSERT_EQ(ShortFrame::Build(3, kSessSid, "", frame), EError::None);
    // A frame with only a head has an empty payload, which under flag 3 is an empty ciphertext and
    // is refused as BadPadding.
    EXPECT_EQ(ShortFrame::DecodeAnswer(ERoute::B2C, Keys(true), frame.data(), frame.size(), decoded),
              EError::BadPadding);
    EXPECT_EQ(ShortFrame::DecodeAnswer(ERoute::B5C, Keys(true), frame.data(), frame.size(), decoded), EError::NoRoute);
}

} // namespace
