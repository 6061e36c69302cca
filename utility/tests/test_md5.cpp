// MD5 against the RFC 1321 test suite, against OpenSSL on random data, and
// the incremental interface against the one-shot one.
#include "MD5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Reference digest from OpenSSL's one-shot EVP call, as lowercase hex with the high nibble first,
// to compare with MD5::ToMD5's string form.
std::string opensslMd5Hex(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // EVP_Digest returns 1 on success and sets len to 16 for MD5.
    EXPECT_EQ(1, EVP_Digest(data.data(), data.size(), digest, &len, EVP_md5(), nullptr));
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Fills n bytes from the generator; a fixed seed gives every run the same data.
std::string randomBytes(std::mt19937& rng, size_t n)
{
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xff);
    return s;
}

}  // namespace

TEST(MD5, Rfc1321TestSuite)
{
    struct Case {
        const char* text;
        const char* digest;
    } const cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The string overload returns the 32-character lowercase hex digest.
        EXPECT_EQ(c.digest, MD5::ToMD5(c.text, static_cast<unsigned int>(std::strlen(c.text))));
    }
}

TEST(MD5, DigestsExactlyTheGivenBytes)
{
    // Embedded zero bytes count; bytes past the length do not.
    const char data[] = {'a', 'b', 'c', '\0', 'x'};
    // All four bytes, including the zero, must be hashed, and the trailing 'x' must be ignored.
    EXPECT_EQ(opensslMd5Hex(std::string(data, 4)), MD5::ToMD5(data, 4));
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", MD5::ToMD5(data, 3));

    unsigned char raw[16];
    // The raw overload writes 16 bytes, the same digest as the hex string for "abc".
    MD5::ToMD5(raw, reinterpret_cast<const unsigned char*>("abc"), 3);
    const unsigned char expected[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                        0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(0, std::memcmp(raw, expected, 16));
}

TEST(MD5, MatchesOpenSslOnRandomData)
{
    std::mt19937 rng(1321);
    // Every length around the padding boundaries, then larger ones.
    std::vector<size_t> lengths;
    // MD5 pads to 56 bytes modulo 64 before the 8-byte length, so lengths 0 to 130 cross 55/56 and
    // 119/120, where an extra block is needed.
    for (size_t n = 0; n <= 130; ++n)
        lengths.push_back(n);
    for (size_t n : {1000u, 4095u, 4096u, 65537u})
        lengths.push_back(n);
    for (size_t n : lengths) {
        std::string data = randomBytes(rng, n);
        std::string hex = MD5::ToMD5(data.data(), static_cast<unsigned int>(n));
        ASSERT_EQ(opensslMd5Hex(data), hex) << "length " << n;
        ASSERT_EQ(32u, hex.size());
    }
}

TEST(MD5, PiecewiseUpdatesMatchOneCall)
{
    std::mt19937 rng(7);
    const std::string data = randomBytes(rng, 3000);
    unsigned char whole[16];
    MD5::ToMD5(whole, reinterpret_cast<const unsigned char*>(data.data()), 3000);

    for (int trial = 0; trial < 50; ++trial) {
        MD5_CTX ctx;
        MD5::MD5Init(&ctx);
        size_t pos = 0;
        while (pos < data.size()) {
            // Piece sizes from 0 to 149 bytes, clamped to what remains, so partial blocks are
            // buffered across calls.
            size_t piece = std::min<size_t>(rng() % 150, data.size() - pos);  // zero-length pieces too
            MD5::MD5Update(&ctx, reinterpret_cast<const unsigned char*>(data.data()) + pos,
                           static_cast<unsigned int>(piece));
            pos += piece;
        }
        unsigned char digest[16];
        // Each trial starts from a fresh context, so every trial must equal the one-call digest.
        MD5::MD5Final(digest, &ctx);
        ASSERT_EQ(0, std::memcmp(whole, digest, 16)) << "trial " << trial;
    }
}

TEST(MD5, FinalClearsTheState)
{
    MD5_CTX ctx;
    MD5::MD5Init(&ctx);
    MD5::MD5Update(&ctx, reinterpret_cast<const unsigned char*>("secret password"), 15);
    unsigned char digest[16];
    MD5::MD5Final(digest, &ctx);
    // Final must zero the whole context, so no message bytes or state remain in it.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&ctx);
    for (size_t i = 0; i < sizeof ctx; ++i)
        ASSERT_EQ(0, bytes[i]) << "byte " << i;
}
