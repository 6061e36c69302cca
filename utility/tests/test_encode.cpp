// CEncode: DES and triple DES against published known-answer vectors and
// against OpenSSL on random data; Base64 against RFC 4648; the buffer and
// password functions' results, their failure paths and their capacity checks.
#include "CEncode.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Reaches the block-level routines that the class keeps private.
struct CEncodeTestPeer {
    // Builds its own key schedule on the stack through genkeys_r and runs one 8-byte block through
    // cipher_r, so no state carries over between calls. Mode 0 encrypts; the known-answer test
    // decrypts with mode 1.
    static Bytes des(const Bytes& key, const Bytes& block, int mode)
    {
        CEncode::KeySchedule ks;
        CEncode::genkeys_r(key.data(), &ks);
        Bytes out(8);
        CEncode::cipher_r(&ks, block.data(), out.data(), mode);
        return out;
    }
    // genkeys and cipher take no schedule argument, so the schedule they use is kept inside the
    // class. genkeys must run before cipher, and each call here re-keys that shared schedule.
    static Bytes desShared(const Bytes& key, const Bytes& block, int mode)
    {
        CEncode::genkeys(key.data());
        Bytes out(8);
        CEncode::cipher(block.data(), out.data(), mode);
        return out;
    }
    // _3DES_encode and _3DES_decode work in place on one 8-byte block with a 16-byte key. The
    // block is copied first, so the caller's bytes stay as they were.
    static Bytes tdes(const Bytes& key16, const Bytes& block, bool encrypt)
    {
        Bytes b = block;
        if (encrypt)
            CEncode::_3DES_encode(key16.data(), b.data());
        else
            CEncode::_3DES_decode(key16.data(), b.data());
        return b;
    }
    // PBOC writes 16 bytes from 8 bytes of data. KeyDerivations expects the two-key encryption of
    // the data followed by the encryption of its bitwise inverse.
    static Bytes pboc(const Bytes& key16, const Bytes& data)
    {
        Bytes out(16);
        CEncode::PBOC(key16.data(), data.data(), out.data());
        return out;
    }
    // KeyDerivations expects OWF2's 16 bytes to be the data encrypted under the key, followed by
    // the data encrypted under the key with its two 8-byte halves swapped.
    static Bytes owf2(const Bytes& key16, const Bytes& data)
    {
        Bytes out(16);
        CEncode::OWF2(key16.data(), data.data(), out.data());
        return out;
    }
};

namespace {

// Reads two hex digits per byte. An odd last digit is dropped because the loop needs i + 1 in
// range, so "0A1" gives {0x0A}. A non-hex pair makes std::stoi throw.
Bytes fromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Keeps the low byte of each draw. The fixed seeds in the tests make this data the same on every
// run.
Bytes randomBytes(std::mt19937& rng, size_t n)
{
    Bytes b(n);
    for (auto& c : b)
        c = static_cast<unsigned char>(rng() & 0xff);
    return b;
}

Bytes concat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// ECB without padding through OpenSSL's EVP interface.
Bytes evpEcb(const EVP_CIPHER* cipher, const Bytes& key, const Bytes& data, bool encrypt)
{
    // The output gets one spare block because EVP may write up to a block more than its input.
    // With padding off and whole 8-byte blocks, n1 + n2 equals the input size. A failed step shows
    // up as a failed expectation rather than an exception, and the buffer is then cut to what was
    // written.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes out(data.size() + 16);
    int n1 = 0, n2 = 0;
    bool ok = ctx && EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_CipherUpdate(ctx, out.data(), &n1, data.data(), int(data.size())) == 1 &&
              EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_TRUE(ok);
    out.resize(size_t(n1 + n2));
    return out;
}

// Two-key EDE through OpenSSL's three-key cipher with K3 = K1.
Bytes evpTdes(const Bytes& key16, const Bytes& data, bool encrypt)
{
    // OpenSSL's ede3 cipher takes 24 key bytes. Repeating the first 8 as K3 gives two-key EDE:
    // encrypt under K1, decrypt under K2, encrypt under K1.
    Bytes key24 = concat(key16, Bytes(key16.begin(), key16.begin() + 8));
    return evpEcb(EVP_des_ede3_ecb(), key24, data, encrypt);
}

// Single DES through the three-key cipher with K1 = K2 = K3.
Bytes evpDes(const Bytes& key8, const Bytes& data, bool encrypt)
{
    // With K1 = K2 = K3, the middle decryption undoes the first encryption, which leaves one DES
    // encryption under key8.
    Bytes key24 = concat(concat(key8, key8), key8);
    return evpEcb(EVP_des_ede3_ecb(), key24, data, encrypt);
}

// Turns bytes into a std::string of the same length, keeping zero bytes, so that in-place char
// buffers can be compared with byte vectors.
std::string str(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

// ---- DES and triple DES ----

TEST(CEncodeDes, KnownAnswerVectors)
{
    // Each row is one 8-byte block in hex: the key, the plaintext and the expected ciphertext.
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } const cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // "Now is t"
        // NIST SP 800-17: variable plaintext, variable key, permutation operation.
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"10316E028C8F3B4A", "0000000000000000", "82DCBAFBDEAB6602"},
        // Parity bits are ignored: 0x00 and 0x01 key bytes give the same key.
        {"0000000000000000", "8000000000000000", "95F8A5E5DD31D900"},
    };
    // Each vector goes through both schedule paths in both directions. It is also run through
    // two-key triple DES with the key repeated, because K1 = K2 collapses EDE to a single
    // encryption.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Bytes key = fromHex(c.key), plain = fromHex(c.plain), cipher = fromHex(c.cipher);
        EXPECT_EQ(cipher, CEncodeTestPeer::des(key, plain, 0));
        EXPECT_EQ(plain, CEncodeTestPeer::des(key, cipher, 1));
        EXPECT_EQ(cipher, CEncodeTestPeer::desShared(key, plain, 0));
        EXPECT_EQ(plain, CEncodeTestPeer::desShared(key, cipher, 7));  // any mode but 0 decrypts
        // Two-key triple DES with K1 = K2 is single DES.
        EXPECT_EQ(cipher, CEncodeTestPeer::tdes(concat(key, key), plain, true));
    }
}

TEST(CEncodeDes, MatchesOpenSslOnRandomKeysAndBlocks)
{
    // 200 random key and block pairs are checked against OpenSSL. ASSERT stops at the first
    // mismatch, and the case index names the failing pair.
    std::mt19937 rng(46);
    for (int i = 0; i < 200; ++i) {
        Bytes key = randomBytes(rng, 8), block = randomBytes(rng, 8);
        Bytes ours = CEncodeTestPeer::des(key, block, 0);
        ASSERT_EQ(evpDes(key, block, true), ours) << "case " << i;
        ASSERT_EQ(block, CEncodeTestPeer::des(key, ours, 1)) << "case " << i;
    }
}

TEST(CEncodeTripleDes, BufferFunctionsMatchOpenSsl)
{
    std::mt19937 rng(67);
    for (int i = 0; i < 60; ++i) {
        Bytes key = randomBytes(rng, 16);
        // rng() % 40 gives 0 to 39, so the data is 8 to 320 bytes, always whole blocks. For
        // example, 5 gives (1 + 5) * 8 = 48.
        Bytes data = randomBytes(rng, 8 * (1 + rng() % 40));
        Bytes expected = evpTdes(key, data, true);

        std::string buf = str(data);
        // rmt_encode and rmt_decode work in place and take the key as chars. Their result must
        // equal OpenSSL's two-key ECB over the whole buffer.
        CEncode::rmt_encode(reinterpret_cast<const char*>(key.data()), buf.data(), int(buf.size()));
        ASSERT_EQ(str(expected), buf) << "case " << i;
        CEncode::rmt_decode(reinterpret_cast<const char*>(key.data()), buf.data(), int(buf.size()));
        ASSERT_EQ(str(data), buf) << "case " << i;

        // The first block is also checked through the single-block routines, in both directions.
        Bytes block(data.begin(), data.begin() + 8);
        ASSERT_EQ(Bytes(expected.begin(), expected.begin() + 8), CEncodeTestPeer::tdes(key, block, true));
        ASSERT_EQ(block, CEncodeTestPeer::tdes(key, Bytes(expected.begin(), expected.begin() + 8), false));
    }
}

TEST(CEncodeTripleDes, RmtEncodeCoversAPartialLastBlockAsAWholeBlock)
{
    const char key[] = "0123456789abcdef";
    // Ten bytes in use round up to two blocks, so rmt_encode encrypts 16 bytes. The six trailing
    // zeros are therefore part of what OpenSSL must match.
    std::string buf = "ABCDEFGHIJ" + std::string(6, '\0');  // 10 bytes used, 2 blocks held
    Bytes expected = evpTdes(Bytes(key, key + 16), Bytes(buf.begin(), buf.end()), true);
    CEncode::rmt_encode(key, buf.data(), 10);
    EXPECT_EQ(str(expected), buf);

    std::string untouched = "abcdefgh";
    // With a length of zero nothing is encrypted, and the buffer keeps its clear text.
    CEncode::rmt_encode(key, untouched.data(), 0);
    EXPECT_EQ("abcdefgh", untouched);
}

TEST(CEncodeTripleDes, KeyDerivations)
{
    std::mt19937 rng(2);
    Bytes key = randomBytes(rng, 16), data = randomBytes(rng, 8);
    Bytes inverted(8);
    for (int i = 0; i < 8; ++i)
        inverted[i] = static_cast<unsigned char>(~data[i]);
    // swapped is key bytes 8 to 15 followed by key bytes 0 to 7, which is the key OWF2's second
    // half is checked against.
    Bytes swapped = concat(Bytes(key.begin() + 8, key.end()), Bytes(key.begin(), key.begin() + 8));

    EXPECT_EQ(concat(evpTdes(key, data, true), evpTdes(key, inverted, true)), CEncodeTestPeer::pboc(key, data));
    EXPECT_EQ(concat(evpTdes(key, data, true), evpTdes(swapped, data, true)), CEncodeTestPeer::owf2(key, data));
}

// ---- encryptchar / unencryptchar ----

TEST(CEncodeBuffer, EncryptcharRoundsUpToWholeBlocks)
{
    const char key[] = "0123456789ABCDEF";
    // The lengths sit just under, on and over block edges, and include 8192. The failure test
    // shows 8193 is rejected.
    for (int len : {1, 3, 7, 8, 9, 16, 17, 100, 8192}) {
        SCOPED_TRACE(len);
        std::string plain(size_t(len), '\0');
        for (int i = 0; i < len; ++i)
            plain[size_t(i)] = char('a' + i % 26);
        // The length rounds up to a whole block: 9 gives (9 + 7) / 8 * 8 = 16, and 8 stays 8.
        const int rounded = (len + 7) / 8 * 8;
        // The buffer holds the rounded length plus one byte, all filled with 'X'. That makes the
        // capacity rounded + 1 and shows that encryptchar writes a zero right after the cipher
        // text.
        std::string buf = plain + std::string(size_t(rounded - len) + 1, 'X');
        int length = len;
        ASSERT_EQ(rounded, CEncode::encryptchar(buf.data(), length, int(buf.size()), key));
        EXPECT_EQ(rounded, length);
        EXPECT_EQ('\0', buf[size_t(rounded)]);
        // The expected cipher text is the plaintext zero-filled to the rounded length and
        // encrypted under two-key ECB.
        Bytes padded(plain.begin(), plain.end());
        padded.resize(size_t(rounded), 0);
        EXPECT_EQ(str(evpTdes(Bytes(key, key + 16), padded, true)), buf.substr(0, size_t(rounded)));

        // The zero fill of the last block drops away on the way back.
        ASSERT_EQ(len, CEncode::unencryptchar(buf.data(), length, key));
        // unencryptchar stops at the first zero byte, so the zero fill is dropped and both the
        // return value and length come back as len.
        EXPECT_EQ(len, length);
        EXPECT_EQ(plain, std::string(buf.c_str()));
    }
}

TEST(CEncodeBuffer, EncryptcharOfNothingGivesAnEmptyText)
{
    char buf[4] = {'a', 'b', 'c', '\0'};
    // Zero and negative lengths both return 0, set length to 0 and write a zero at buf[0]. This
    // three-argument form takes no capacity.
    for (int start : {0, -5}) {
        int length = start;
        EXPECT_EQ(0, CEncode::encryptchar(buf, length, "0123456789ABCDEF"));
        EXPECT_EQ(0, length);
        EXPECT_EQ('\0', buf[0]);
    }
}

TEST(CEncodeBuffer, FailuresLeaveDataAndLengthUntouched)
{
    // Each row has exactly one bad input: a key that is not 16 characters, no key, a capacity that
    // cannot hold the rounded length plus its zero (5 rounds to 8 and needs 9), or a length over
    // 8192.
    struct Case {
        const char* name;
        const char* key;
        int length;
        int capacity;
    } const cases[] = {
        {"key of 15", "0123456789ABCDE", 5, 100},
        {"key of 17", "0123456789ABCDEFG", 5, 100},
        {"no key", nullptr, 5, 100},
        {"capacity without room for the zero", "0123456789ABCDEF", 5, 8},
        {"capacity below a block", "0123456789ABCDEF", 5, 6},
        {"longer than the work area", "0123456789ABCDEF", 8193, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string buf(9100, 'p');
        const std::string before = buf;
        int length = c.length;
        EXPECT_EQ(-1, CEncode::encryptchar(buf.data(), length, c.capacity, c.key));
        EXPECT_EQ(c.length, length);
        EXPECT_EQ(before, buf);
        // When the key and length are valid, decoding is given a capacity of 0 so that the row
        // still fails, this time on capacity. Rows with a bad key or an over-long length keep
        // their own capacity.
        EXPECT_EQ(-1, CEncode::unencryptchar(buf.data(), length, c.key && std::strlen(c.key) == 16 && c.length <= 8192 ? 0 : c.capacity, c.key));
        EXPECT_EQ(c.length, length);
        EXPECT_EQ(before, buf);
    }
}

TEST(CEncodeBuffer, UnencryptcharStopsAtTheFirstZeroByte)
{
    const char key[] = "fedcba9876543210";
    // "ab", zero, "cd" encrypted as one block: only "ab" comes back.
    Bytes plain = {'a', 'b', 0, 'c', 'd', 0, 0, 0};
    // This is one block with a zero at index 2, so decoding must stop after two bytes even though
    // more text follows.
    Bytes cipher = evpTdes(Bytes(key, key + 16), plain, true);
    // The appended zero gives unencryptchar room for its terminator in the three-argument form.
    std::string buf = str(cipher) + '\0';
    int length = 8;
    EXPECT_EQ(2, CEncode::unencryptchar(buf.data(), length, key));
    EXPECT_EQ(2, length);
    EXPECT_STREQ("ab", buf.c_str());

    // A text that fills its block needs capacity for the terminating zero.
    Bytes full = {'1', '2', '3', '4', '5', '6', '7', '8'};
    std::string buf2 = str(evpTdes(Bytes(key, key + 16), full, true));
    const std::string before = buf2;
    length = 8;
    // Eight plain bytes and a terminating zero need 9 bytes, so a capacity of 8 fails and leaves
    // the cipher text in place. With 9 the call succeeds.
    EXPECT_EQ(-1, CEncode::unencryptchar(buf2.data(), length, 8, key));
    EXPECT_EQ(before, buf2);
    buf2 += '\0';
    EXPECT_EQ(8, CEncode::unencryptchar(buf2.data(), length, 9, key));
    EXPECT_EQ("12345678", std::string(buf2.c_str()));
}

// ---- Base64 ----

TEST(CEncodeBase64, Rfc4648Vectors)
{
    // The cases run from empty to six bytes, so every remainder of length mod 3, and hence every
    // padding form, appears.
    struct Case {
        const char* plain;
        const char* encoded;
    } const cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                       {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // out is first filled with 'X' so that STREQ proves enbase64 writes a terminating zero. 16
        // bytes hold the longest 8-character result plus that zero.
        char out[16];
        std::memset(out, 'X', sizeof out);
        const int n = int(std::strlen(c.plain));
        EXPECT_EQ(int(std::strlen(c.encoded)), CEncode::enbase64(c.plain, n, out));
        EXPECT_STREQ(c.encoded, out);
        char back[16];
        // back is not zero-terminated, so it is compared over the n bytes that were returned.
        EXPECT_EQ(n, CEncode::unbase64(c.encoded, int(std::strlen(c.encoded)), back));
        EXPECT_EQ(c.plain, std::string(back, size_t(n)));
    }
}

TEST(CEncodeBase64, DecodingRules)
{
    char out[16];
    // "==" at the end: 3 x groups - 2 bytes.
    EXPECT_EQ(4, CEncode::unbase64("Zm9vYg==", 8, out));
    // A single leftover character gives nothing.
    EXPECT_EQ(3, CEncode::unbase64("Zm9vY", 5, out));
    // Characters outside the alphabet count as all bits set.
    EXPECT_EQ(3, CEncode::unbase64("____", 4, out));
    // Each '_' counts as six set bits, so four of them give 24 set bits, which is three 0xFF
    // bytes.
    EXPECT_EQ(std::string(3, '\xFF'), std::string(out, 3));
    // A group made only of padding characters yields zero bytes.
    EXPECT_EQ(0, CEncode::unbase64("====", 4, out));
}

TEST(CEncodeBase64, SizedFormsCheckTheirOutputFirst)
{
    char out[8];
    std::memset(out, 'X', sizeof out);
    // "foo" encodes to 4 characters and a zero, which is 5 bytes, so a capacity of 4 is refused
    // before anything is written.
    EXPECT_EQ(-1, CEncode::enbase64("foo", 3, out, 4));  // needs 5 with the zero
    EXPECT_EQ(std::string(8, 'X'), std::string(out, 8));
    EXPECT_EQ(4, CEncode::enbase64("foo", 3, out, 5));
    EXPECT_EQ(-1, CEncode::unbase64("Zm9vYmFy", 8, out, 5));
    EXPECT_EQ(std::string("Zm9v") + '\0' + "XXX", std::string(out, 8));
    // An empty input with a capacity of 1 writes only the terminating zero.
    EXPECT_EQ(0, CEncode::enbase64("foo", 0, out, 1));
    EXPECT_STREQ("", out);
}

TEST(CEncodeBase64, RandomRoundTrips)
{
    std::mt19937 rng(64);
    for (int i = 0; i < 200; ++i) {
        Bytes data = randomBytes(rng, rng() % 100);
        // size / 3 * 4 covers the whole groups, and the extra 5 covers one partial group plus the
        // zero. For 4 bytes that is 4 / 3 * 4 + 5 = 9, and the text is 8 characters plus its zero.
        std::string enc(data.size() / 3 * 4 + 5, '\0');
        int n = CEncode::enbase64(reinterpret_cast<const char*>(data.data()), int(data.size()), enc.data(),
                                  int(enc.size()));
        // Every started group of 3 bytes gives 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
        ASSERT_EQ(int((data.size() + 2) / 3 * 4), n);
        // Three spare bytes are allowed for the decoded output, and the vector is then cut to the
        // count that unbase64 returns.
        Bytes back(data.size() + 3);
        int m = CEncode::unbase64(enc.data(), n, reinterpret_cast<char*>(back.data()), int(back.size()));
        back.resize(size_t(m));
        ASSERT_EQ(data, back);
    }
}

// ---- Password texts ----

class CEncodePassword : public ::testing::Test {
protected:
    // The password key is process-wide, so it is reset after each test. Otherwise a test that
    // changes it would break the tests that follow.
    void TearDown() override { CEncode::SetPasswordKey(CEncode::kDefaultPasswordKey); }
};

TEST_F(CEncodePassword, KeyIsASettingWithTheDefault)
{
    // The setting starts at the default key. Rejected keys such as "short" or null return -1 and
    // leave the setting as it was.
    EXPECT_EQ("7315926048317592", CEncode::PasswordKey());
    EXPECT_EQ(-1, CEncode::SetPasswordKey("short"));
    EXPECT_EQ(-1, CEncode::SetPasswordKey(nullptr));
    EXPECT_EQ("7315926048317592", CEncode::PasswordKey());
    EXPECT_EQ(0, CEncode::SetPasswordKey("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ("ABCDEFGHIJKLMNOP", CEncode::PasswordKey());
}

TEST_F(CEncodePassword, TextEncodingUsesThePasswordKey)
{
    char text[] = "hello";
    char out[13];
    // "hello" is zero-filled to one 8-byte block, and Base64 of 8 bytes is 12 characters. out
    // holds 13 bytes so that the zero fits.
    ASSERT_EQ(12, CEncode::Pwd3DesBase64Enc(text, out, 13));
    EXPECT_STREQ("hello", text);  // the input text stays as it was

    Bytes key(CEncode::kDefaultPasswordKey, CEncode::kDefaultPasswordKey + 16);
    // The expected value is the zero-filled block encrypted under the default key and then
    // Base64-encoded.
    Bytes expected = evpTdes(key, Bytes{'h', 'e', 'l', 'l', 'o', 0, 0, 0}, true);
    char expectedB64[16];
    CEncode::enbase64(reinterpret_cast<const char*>(expected.data()), 8, expectedB64);
    EXPECT_STREQ(expectedB64, out);

    char plain[16];
    EXPECT_EQ(5, CEncode::PwdBase64Dec3Des(out, plain, sizeof plain));
    EXPECT_STREQ("hello", plain);

    // Another key does not give the text back.
    CEncode::SetPasswordKey("ABCDEFGHIJKLMNOP");
    // Under another key, decoding may fail or return other bytes. The test only requires that it
    // does not give back "hello" with length 5.
    int n = CEncode::PwdBase64Dec3Des(out, plain, sizeof plain);
    EXPECT_FALSE(n == 5 && std::string(plain) == "hello");
}

TEST_F(CEncodePassword, TextEncodingChecksOutputSizes)
{
    char out[32];
    std::memset(out, 'X', sizeof out);
    // 12 characters plus a zero need 13 bytes, so a capacity of 12 fails without writing.
    EXPECT_EQ(-1, CEncode::Pwd3DesBase64Enc("hello", out, 12));
    EXPECT_EQ(std::string(32, 'X'), std::string(out, 32));
    EXPECT_EQ(0, CEncode::Pwd3DesBase64Enc("", out, 1));
    EXPECT_STREQ("", out);
    // "ninechars" is 9 bytes, which rounds up to 16. Then (16 + 2) / 3 * 4 = 24 characters, plus a
    // zero, needs 25 bytes.
    EXPECT_EQ(24, CEncode::Pwd3DesBase64Enc("ninechars", out, 25));  // 16 bytes -> 24 characters

    char plain[16];
    std::memset(plain, 'Y', sizeof plain);
    // Nine characters need 10 bytes with the zero, so a capacity of 9 fails and plain keeps its
    // 'Y' fill.
    EXPECT_EQ(-1, CEncode::PwdBase64Dec3Des(out, plain, 9));  // 9 characters need 10 bytes
    EXPECT_EQ(std::string(16, 'Y'), std::string(plain, 16));
    EXPECT_EQ(9, CEncode::PwdBase64Dec3Des(out, plain, 10));
    EXPECT_STREQ("ninechars", plain);

    // Base64 that is not whole cipher blocks, and over-long input.
    EXPECT_EQ(-1, CEncode::PwdBase64Dec3Des("Zm9vYmFy", plain, sizeof plain));
    std::string huge(12000, 'A');
    EXPECT_EQ(-1, CEncode::PwdBase64Dec3Des(huge.c_str(), plain, sizeof plain));
    std::string longText(8193, 'a');
    EXPECT_EQ(-1, CEncode::Pwd3DesBase64Enc(longText.c_str(), out, sizeof out));
}

TEST_F(CEncodePassword, EncodedPasswordCarriesTheTime)
{
    char a[13], b[13];
    // The two times differ, so the two encodings of the same password must differ too.
    CEncode::EncodePass("123456", a, std::time_t(1000));
    CEncode::EncodePass("123456", b, std::time_t(1001));
    EXPECT_EQ(12u, std::strlen(a));
    // One 8-byte block is 12 Base64 characters, the last of them a single '='.
    EXPECT_EQ('=', a[11]);
    EXPECT_STRNE(a, b);
    // CheckPass compares two encoded texts by the password each one holds, so encodings made at
    // different times still match.
    EXPECT_EQ(1, CEncode::CheckPass(a, b));

    // The clear block: six password bytes, then the time's two low bytes.
    Bytes key(CEncode::kDefaultPasswordKey, CEncode::kDefaultPasswordKey + 16);
    // The block holds the six password bytes, then the time's lowest byte and the byte above it.
    // 0x51234 gives 0x34 then 0x12, and the 0x5 is dropped.
    Bytes block = evpTdes(key, Bytes{'1', '2', '3', '4', '5', '6', 0x34, 0x12}, true);
    char expected[13];
    CEncode::enbase64(reinterpret_cast<const char*>(block.data()), 8, expected);
    CEncode::EncodePass("123456", a, std::time_t(0x51234));
    EXPECT_STREQ(expected, a);

    char now[13];
    // With no time given, the current time is used, and the result still checks against the
    // password.
    CEncode::EncodePass("123456", now);
    EXPECT_EQ(1, CEncode::CheckPassB(now, "123456"));
}

TEST_F(CEncodePassword, DecodeAndCompare)
{
    char enc7[13], enc3[13], other[13];
    CEncode::EncodePass("abcdefg", enc7, std::time_t(77));
    CEncode::EncodePass("abc", enc3, std::time_t(78));
    CEncode::EncodePass("abcdeX", other, std::time_t(77));

    char out[8];
    // Only six password bytes fit in the block, so "abcdefg" decodes to "abcdef". A shorter
    // password decodes with zeros after it.
    CEncode::DecodePass(enc7, out);
    EXPECT_STREQ("abcdef", out);
    CEncode::DecodePass(enc3, out);
    EXPECT_EQ(0, std::memcmp(out, "abc\0\0\0\0", 7));

    struct Case {
        const char* encoded;
        const char* password;
        int expected;
    } const cases[] = {
        {enc7, "abcdefg", 1}, {enc7, "abcdef", 1}, {enc7, "abcdeX", 0}, {enc3, "abc", 1},
        {enc3, "abcd", 0},    {enc7, "", 0},       {enc7, nullptr, 0},  {"short", "abcdef", 0},
        {nullptr, "abcdef", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password ? c.password : "(null)");
        EXPECT_EQ(c.expected, CEncode::CheckPassB(c.encoded, c.password));
    }
    // other holds "abcdeX" and differs from enc7 in the last stored byte, so the two do not match.
    EXPECT_EQ(0, CEncode::CheckPass(enc7, other));
    EXPECT_EQ(0, CEncode::CheckPass(enc7, "short"));
    // Texts shorter than an encoded password never match, even when they are equal to each other.
    EXPECT_EQ(0, CEncode::CheckPass("abc", "abc"));

    // A too-short encoded text decodes to nothing, never reading past it.
    std::memset(out, 'X', sizeof out);
    // "Zm9v" decodes to 3 bytes, less than a block. out gets seven zeros and its eighth byte keeps
    // its 'X'.
    CEncode::DecodePass("Zm9v", out);
    EXPECT_EQ(0, std::memcmp(out, "\0\0\0\0\0\0\0X", 8));

    // Another key does not accept the password.
    CEncode::SetPasswordKey("ABCDEFGHIJKLMNOP");
    // Under another key, the same encoded text no longer decodes to the password.
    EXPECT_EQ(0, CEncode::CheckPassB(enc7, "abcdefg"));
}
