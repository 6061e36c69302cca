// MD5 digest (RFC 1321).  The four rounds are written out step by step so the
// compiler keeps the state in registers; blocks are read straight from the
// caller's input when the buffer is empty.
#include "MD5.h"

#include <cstring>

// Only the first byte is set to 0x80 and the remaining 63 are zero-initialised, so each padding
// run MD5Final feeds in starts with a single 1 bit followed by zero bits.
const unsigned char MD5::PADDING[64] = {0x80};

namespace {

// Every call in this file passes a shift between 4 and 23, so neither shift amount reaches 32.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Assembles a word from bytes least significant first, whatever the host byte order: bytes 01 02
// 03 04 give 0x04030201.
inline uint32_t load32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

// MD5_F takes the bits of y where x is 1 and of z where x is 0, and MD5_G takes x where z is 1 and
// y elsewhere; the xor forms compute these choices in fewer operations than the and/or forms.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
// Expands to two statements without braces and evaluates its arguments more than once, so it is
// only used on plain variables, as a statement of its own.
#define MD5_STEP(f, a, b, c, d, x, s, ac)          \
    (a) += f((b), (c), (d)) + (x) + uint32_t(ac);  \
    (a) = rotl((a), (s)) + (b);

// Must run before the first MD5Update; count holds the total message length in bits as a 64-bit
// value split into a low word count[0] and a high word count[1].
void MD5::MD5Init(MD5_CTX* context)
{
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
}

void MD5::MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen)
{
    // Byte offset of pending data in buffer: the bit count divided by 8, modulo 64. After 70 bytes
    // count[0] is 560, and 560 >> 3 = 70, & 63 = 6.
    unsigned int index = (context->count[0] >> 3) & 0x3F;
    uint32_t bits = uint32_t(inputLen) << 3;
    // Unsigned addition wraps, so a sum smaller than the added value means a carry into the high
    // word.
    if ((context->count[0] += bits) < bits)
        context->count[1]++;
    // The shift above drops the top three bits of inputLen; they are added to the high word here.
    // inputLen 0x20000000 gives bits 0 and adds 1 to count[1].
    context->count[1] += uint32_t(inputLen) >> 29;

    unsigned int partLen = 64 - index;
    unsigned int i = 0;
    // Trace with index 6 and inputLen 200: partLen is 58, the buffer is completed and hashed,
    // blocks at 58 and 122 are hashed straight from input, the loop stops at i = 186, and 14 bytes
    // go to buffer[0].
    if (inputLen >= partLen) {
        MD5_memcpy(&context->buffer[index], input, partLen);
        MD5Transform(context->state, context->buffer);
        for (i = partLen; i + 63 < inputLen; i += 64)
            MD5Transform(context->state, &input[i]);
        index = 0;
    }
    // When the input does not complete the buffer, i stays 0 and all of it is appended at index.
    MD5_memcpy(&context->buffer[index], &input[i], inputLen - i);
}

void MD5::MD5Final(unsigned char digest[16], MD5_CTX* context)
{
    unsigned char bits[8];
    // The length is captured before padding, because the MD5Update calls below advance count.
    Encode(bits, context->count, 8);
    unsigned int index = (context->count[0] >> 3) & 0x3f;
    // Pads to 56 modulo 64 so the 8 length bytes end a block: index 55 needs 1 byte, index 56
    // needs 64, index 60 needs 60; at least one byte is always added, so the 0x80 marker is always
    // written.
    unsigned int padLen = (index < 56) ? (56 - index) : (120 - index);
    MD5Update(context, PADDING, padLen);
    MD5Update(context, bits, 8);
    // The four state words are written least significant byte first, giving the 16-byte digest.
    Encode(digest, context->state, 16);
    // The whole context is wiped, so it must pass through MD5Init again before any further use.
    MD5_memset(reinterpret_cast<unsigned char*>(context), 0, sizeof(*context));
}

// One-shot digest of len bytes, using a context on the stack.
void MD5::ToMD5(unsigned char digest[16], const unsigned char* data, unsigned int len)
{
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, data, len);
    MD5Final(digest, &ctx);
}

std::string MD5::ToMD5(const char* text, unsigned int len)
{
    unsigned char digest[16];
    ToMD5(digest, reinterpret_cast<const unsigned char*>(text), len);
    // Yields 32 lowercase hex characters.
    return bytesToHexString(digest, 16);
}

std::string MD5::ToMD5(const std::string& text)
{
    return ToMD5(text.data(), static_cast<unsigned int>(text.size()));
}

// Hashes one 64-byte block into state; the block is read bytewise through load32, so it needs no
// alignment.
void MD5::MD5Transform(uint32_t state[4], const unsigned char block[64])
{
    // Works on copies so that state still holds the chaining value added back at the end.
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = load32(block + 4 * i);

    // Four rounds of 16 steps, each step rotating the roles of a, d, c, b; the message words are
    // taken in order in round 1, as (1+5i) mod 16 in round 2, (5+3i) mod 16 in round 3 and 7i mod
    // 16 in round 4.
    MD5_STEP(MD5_F, a, b, c, d, x[0], 7, 0xd76aa478)
    MD5_STEP(MD5_F, d, a, b, c, x[1], 12, 0xe8c7b756)
    MD5_STEP(MD5_F, c, d, a, b, x[2], 17, 0x242070db)
    MD5_STEP(MD5_F, b, c, d, a, x[3], 22, 0xc1bdceee)
    MD5_STEP(MD5_F, a, b, c, d, x[4], 7, 0xf57c0faf)
    MD5_STEP(MD5_F, d, a, b, c, x[5], 12, 0x4787c62a)
    MD5_STEP(MD5_F, c, d, a, b, x[6], 17, 0xa8304613)
    MD5_STEP(MD5_F, b, c, d, a, x[7], 22, 0xfd469501)
    MD5_STEP(MD5_F, a, b, c, d, x[8], 7, 0x698098d8)
    MD5_STEP(MD5_F, d, a, b, c, x[9], 12, 0x8b44f7af)
    MD5_STEP(MD5_F, c, d, a, b, x[10], 17, 0xffff5bb1)
    MD5_STEP(MD5_F, b, c, d, a, x[11], 22, 0x895cd7be)
    MD5_STEP(MD5_F, a, b, c, d, x[12], 7, 0x6b901122)
    MD5_STEP(MD5_F, d, a, b, c, x[13], 12, 0xfd987193)
    MD5_STEP(MD5_F, c, d, a, b, x[14], 17, 0xa679438e)
    MD5_STEP(MD5_F, b, c, d, a, x[15], 22, 0x49b40821)

    MD5_STEP(MD5_G, a, b, c, d, x[1], 5, 0xf61e2562)
    MD5_STEP(MD5_G, d, a, b, c, x[6], 9, 0xc040b340)
    MD5_STEP(MD5_G, c, d, a, b, x[11], 14, 0x265e5a51)
    MD5_STEP(MD5_G, b, c, d, a, x[0], 20, 0xe9b6c7aa)
    MD5_STEP(MD5_G, a, b, c, d, x[5], 5, 0xd62f105d)
    MD5_STEP(MD5_G, d, a, b, c, x[10], 9, 0x02441453)
    MD5_STEP(MD5_G, c, d, a, b, x[15], 14, 0xd8a1e681)
    MD5_STEP(MD5_G, b, c, d, a, x[4], 20, 0xe7d3fbc8)
    MD5_STEP(MD5_G, a, b, c, d, x[9], 5, 0x21e1cde6)
    MD5_STEP(MD5_G, d, a, b, c, x[14], 9, 0xc33707d6)
    MD5_STEP(MD5_G, c, d, a, b, x[3], 14, 0xf4d50d87)
    MD5_STEP(MD5_G, b, c, d, a, x[8], 20, 0x455a14ed)
    MD5_STEP(MD5_G, a, b, c, d, x[13], 5, 0xa9e3e905)
    MD5_STEP(MD5_G, d, a, b, c, x[2], 9, 0xfcefa3f8)
    MD5_STEP(MD5_G, c, d, a, b, x[7], 14, 0x676f02d9)
    MD5_STEP(MD5_G, b, c, d, a, x[12], 20, 0x8d2a4c8a)

    MD5_STEP(MD5_H, a, b, c, d, x[5], 4, 0xfffa3942)
    MD5_STEP(MD5_H, d, a, b, c, x[8], 11, 0x8771f681)
    MD5_STEP(MD5_H, c, d, a, b, x[11], 16, 0x6d9d6122)
    MD5_STEP(MD5_H, b, c, d, a, x[14], 23, 0xfde5380c)
    MD5_STEP(MD5_H, a, b, c, d, x[1], 4, 0xa4beea44)
    MD5_STEP(MD5_H, d, a, b, c, x[4], 11, 0x4bdecfa9)
    MD5_STEP(MD5_H, c, d, a, b, x[7], 16, 0xf6bb4b60)
    MD5_STEP(MD5_H, b, c, d, a, x[10], 23, 0xbebfbc70)
    MD5_STEP(MD5_H, a, b, c, d, x[13], 4, 0x289b7ec6)
    MD5_STEP(MD5_H, d, a, b, c, x[0], 11, 0xeaa127fa)
    MD5_STEP(MD5_H, c, d, a, b, x[3], 16, 0xd4ef3085)
    MD5_STEP(MD5_H, b, c, d, a, x[6], 23, 0x04881d05)
    MD5_STEP(MD5_H, a, b, c, d, x[9], 4, 0xd9d4d039)
    MD5_STEP(MD5_H, d, a, b, c, x[12], 11, 0xe6db99e5)
    MD5_STEP(MD5_H, c, d, a, b, x[15], 16, 0x1fa27cf8)
    MD5_STEP(MD5_H, b, c, d, a, x[2], 23, 0xc4ac5665)

    MD5_STEP(MD5_I, a, b, c, d, x[0], 6, 0xf4292244)
    MD5_STEP(MD5_I, d, a, b, c, x[7], 10, 0x432aff97)
    MD5_STEP(MD5_I, c, d, a, b, x[14], 15, 0xab9423a7)
    MD5_STEP(MD5_I, b, c, d, a, x[5], 21, 0xfc93a039)
    MD5_STEP(MD5_I, a, b, c, d, x[12], 6, 0x655b59c3)
    MD5_STEP(MD5_I, d, a, b, c, x[3], 10, 0x8f0ccc92)
    MD5_STEP(MD5_I, c, d, a, b, x[10], 15, 0xffeff47d)
    MD5_STEP(MD5_I, b, c, d, a, x[1], 21, 0x85845dd1)
    MD5_STEP(MD5_I, a, b, c, d, x[8], 6, 0x6fa87e4f)
    MD5_STEP(MD5_I, d, a, b, c, x[15], 10, 0xfe2ce6e0)
    MD5_STEP(MD5_I, c, d, a, b, x[6], 15, 0xa3014314)
    MD5_STEP(MD5_I, b, c, d, a, x[13], 21, 0x4e0811a1)
    MD5_STEP(MD5_I, a, b, c, d, x[4], 6, 0xf7537e82)
    MD5_STEP(MD5_I, d, a, b, c, x[11], 10, 0xbd3af235)
    MD5_STEP(MD5_I, c, d, a, b, x[2], 15, 0x2ad7d2bb)
    MD5_STEP(MD5_I, b, c, d, a, x[9], 21, 0xeb86d391)

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// len counts output bytes and is expected to be a multiple of 4; each word is written least
// significant byte first, so 0x67452301 becomes 01 23 45 67.
void MD5::Encode(unsigned char* output, const uint32_t* input, unsigned int len)
{
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i] & 0xff);
        output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
        output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
        output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
    }
}

// Inverse of Encode: len input bytes become len/4 words through load32.
void MD5::Decode(uint32_t* output, const unsigned char* input, unsigned int len)
{
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4)
        output[i] = load32(input + j);
}

// A length of 0 returns without passing either pointer to memcpy.
void MD5::MD5_memcpy(unsigned char* output, const unsigned char* input, unsigned int len)
{
    if (len)
        std::memcpy(output, input, len);
}

// value is narrowed to unsigned char before each write.
void MD5::MD5_memset(unsigned char* output, int value, unsigned int len)
{
    // volatile writes: the clearing of a digest state must not be optimised away.
    volatile unsigned char* p = output;
    for (unsigned int i = 0; i < len; ++i)
        p[i] = static_cast<unsigned char>(value);
}

// The high nibble comes first in each pair, so byte 0xa5 becomes "a5"; out is sized to 2 * count
// characters before it is filled.
std::string MD5::bytesToHexString(const unsigned char* bytes, unsigned int count)
{
    static const char digits[] = "0123456789abcdef";
    std::string out(count * 2, '\0');
    for (unsigned int i = 0; i < count; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return out;
}
