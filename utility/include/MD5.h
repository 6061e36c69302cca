// MD5: the MD5 message digest of RFC 1321, as a set of static functions.
//
// The class has no data; every call works on its own MD5_CTX (the two ToMD5
// forms keep theirs on the stack), so any thread may digest at any time.
//
// MD5_CTX holds the four 32-bit state words, the message length in bits as
// two 32-bit words (low word first) and a 64-byte input buffer: 88 bytes.
// MD5Final writes the digest (state words low byte first) and then clears
// the whole context to zero bytes.
//
// The text form of ToMD5 digests exactly `length` bytes (no terminating zero
// needed or included) and returns 32 lower-case hexadecimal characters.
#pragma once

#include "HobrinExport.h"

#include <cstdint>
#include <string>

struct MD5_CTX {
    uint32_t state[4];
    uint32_t count[2];
    unsigned char buffer[64];
};
static_assert(sizeof(MD5_CTX) == 88, "MD5_CTX layout");

class HOBRIN_API MD5 {
public:
    MD5() = default;
    MD5(const MD5&) = default;
    // Nothing to copy: the class has no data.
    MD5& operator=(const MD5&) { return *this; }

    static void MD5Init(MD5_CTX* context);
    static void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen);
    static void MD5Final(unsigned char digest[16], MD5_CTX* context);

    static void ToMD5(unsigned char digest[16], const unsigned char* data, unsigned int len);
    static std::string ToMD5(const char* text, unsigned int len);
    static std::string ToMD5(const std::string& text);

    // 0x80 followed by 63 zero bytes.
    static const unsigned char PADDING[64];

private:
    static void MD5Transform(uint32_t state[4], const unsigned char block[64]);
    static void Encode(unsigned char* output, const uint32_t* input, unsigned int len);
    static void Decode(uint32_t* output, const unsigned char* input, unsigned int len);
    static void MD5_memcpy(unsigned char* output, const unsigned char* input, unsigned int len);
    static void MD5_memset(unsigned char* output, int value, unsigned int len);
    static std::string bytesToHexString(const unsigned char* bytes, unsigned int count);
};
