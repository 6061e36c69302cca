// Base64, DES and two-key triple DES; see CEncode.h.
//
// DES is table driven: the initial and final permutations are eight byte
// lookups each, and the round function reads eight tables that combine each
// S-box with the permutation P.  The round keys are stored in the order the
// round function consumes them: with x = R rotated right by 3 and y = R
// rotated left by 1, the expansion's eight 6-bit groups are the bytes
// (masked to 6 bits) of x (groups 1, 3, 5, 7) and y (groups 2, 4, 6, 8).
// Triple DES runs the initial permutation once and the final one once; the
// permutations between the three passes cancel.
#include "CEncode.h"

#include <array>
#include <cstring>
#include <mutex>

namespace {

// ---- FIPS 46 tables (1-based bit numbers, bit 1 = most significant) ----

constexpr unsigned char kIP[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Read only by makeTables, which folds P into the sp tables, so the round function never permutes
// bits at run time.
constexpr unsigned char kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                  2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// genkeys_r fills C from the first 28 entries and D from the last 28; no entry is a multiple of 8,
// so the low bit of each key byte never reaches the schedule.
constexpr unsigned char kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// Entries number the 56 bits of the rotated C||D value, not the 64-bit key; 48 of the 56 are
// picked for each round key.
constexpr unsigned char kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
                                    23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
                                    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
                                    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// Left rotations per round; they add up to 28, so C and D are back at their starting values after
// round 16.
constexpr unsigned char kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Indexed [box][row][column]; makeTables takes the row from the outer two bits of a 6-bit group
// and the column from the middle four.
constexpr unsigned char kS[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// ---- Derived lookup tables, built at compile time ----

struct DesTables {
    // Each sp entry already has its box's 4 output bits at their positions after P, so OR-ing
    // eight lookups gives the whole round-function output.
    uint32_t sp[8][64];     // S-box i followed by P, indexed by the 6-bit group
    uint64_t ip[8][256];    // initial permutation, by input byte position and value
    uint64_t fp[8][256];    // final permutation, likewise
};

// Evaluated at compile time into kT; the loops cost nothing at run time.
constexpr DesTables makeTables()
{
    DesTables t{};
    for (int i = 0; i < 8; ++i) {
        for (int v = 0; v < 64; ++v) {
            // Example: v = 33 (binary 100001) gives row (2 & 2) | 1 = 3 and column (33 >> 1) & 15
            // = 0.
            int row = ((v >> 4) & 2) | (v & 1);
            int col = (v >> 1) & 15;
            // Box i's four output bits are bits 4i+1..4i+4 of the S output, that is a shift of 28
            // - 4i: box 0 in the top nibble, box 7 in the bottom one.
            uint32_t pre = uint32_t(kS[i][row][col]) << (28 - 4 * i);
            uint32_t out = 0;
            // Output bit j takes input bit kP[j-1]; a 1-based bit n sits at shift 32 - n.
            for (int j = 1; j <= 32; ++j)
                if ((pre >> (32 - kP[j - 1])) & 1u)
                    out |= 1u << (32 - j);
            t.sp[i][v] = out;
        }
    }
    // Input bit k of IP goes to the output position j with IP[j] = k; input
    // bit k of the final permutation (IP's inverse) goes to position IP[k].
    int ipDest[65] = {};
    for (int j = 1; j <= 64; ++j)
        ipDest[kIP[j - 1]] = j;
    for (int b = 0; b < 8; ++b) {
        for (int v = 0; v < 256; ++v) {
            uint64_t ip = 0, fp = 0;
            // m counts from the byte's most significant bit, so k = 8b + m + 1 matches the 1-based
            // numbering of the tables.
            for (int m = 0; m < 8; ++m) {
                if (!(v & (0x80 >> m)))
                    continue;
                int k = 8 * b + m + 1;
                // IP output bit j holds input bit kIP[j-1], so input bit k lands at ipDest[k].
                ip |= uint64_t(1) << (64 - ipDest[k]);
                // The final permutation is IP's inverse, so input bit k lands at position kIP[k-1]
                // directly.
                fp |= uint64_t(1) << (64 - kIP[k - 1]);
            }
            t.ip[b][v] = ip;
            t.fp[b][v] = fp;
        }
    }
    return t;
}

// Holds the 8x64 sp words and two 8x256 permutation tables, about 34 KB of constant data shared by
// every call.
constexpr DesTables kT = makeTables();

// n must lie in 1..31, since a shift by 32 is undefined; function_rk passes only 3 and 1.
inline uint32_t rotr32(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
inline uint32_t rotl32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Initial permutation of a block into its two halves.
inline void do_ip(const unsigned char* in, uint32_t& l, uint32_t& r)
{
    // Each byte's table sets bits at disjoint output positions, so OR-ing the eight lookups
    // assembles the full permuted block.
    uint64_t v = kT.ip[0][in[0]] | kT.ip[1][in[1]] | kT.ip[2][in[2]] | kT.ip[3][in[3]] |
                 kT.ip[4][in[4]] | kT.ip[5][in[5]] | kT.ip[6][in[6]] | kT.ip[7][in[7]];
    // The upper 32 bits are L0 and the lower 32 bits are R0.
    l = uint32_t(v >> 32);
    r = uint32_t(v);
}

// Final permutation of the pre-output (l || r) into a block.
inline void do_fp(uint32_t l, uint32_t r, unsigned char* out)
{
    // Splits l||r into eight bytes, byte 0 being the top of l, mirroring the indexing of do_ip.
    uint64_t v = kT.fp[0][l >> 24] | kT.fp[1][(l >> 16) & 0xff] | kT.fp[2][(l >> 8) & 0xff] |
                 kT.fp[3][l & 0xff] | kT.fp[4][r >> 24] | kT.fp[5][(r >> 16) & 0xff] |
                 kT.fp[6][(r >> 8) & 0xff] | kT.fp[7][r & 0xff];
    // Writes big-endian: out[0] receives the most significant byte of v.
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(v);
        v >>= 8;
    }
}

// The DES round function: expansion, key mixing, S-boxes and P.
inline uint32_t function_rk(uint32_t r, uint32_t ka, uint32_t kb)
{
    // ka and kb are the two words genkeys_r stores per round, already grouped byte-wise to match x
    // and y, so one XOR each mixes four key groups.
    uint32_t x = rotr32(r, 3) ^ ka;
    uint32_t y = rotl32(r, 1) ^ kb;
    // The mask drops each byte's top two bits, which belong to the neighbouring groups in the
    // rotated word.
    return kT.sp[0][(x >> 24) & 63] | kT.sp[2][(x >> 16) & 63] | kT.sp[4][(x >> 8) & 63] |
           kT.sp[6][x & 63] | kT.sp[1][(y >> 24) & 63] | kT.sp[3][(y >> 16) & 63] |
           kT.sp[5][(y >> 8) & 63] | kT.sp[7][y & 63];
}

// Sixteen rounds on (l, r); afterwards l, r hold the pre-output halves
// (R16, L16), ready for the final permutation or the next pass.
template <bool Decrypt>
inline void rounds(const uint32_t* k, uint32_t& l, uint32_t& r)
{
    // Decrypt is a template argument, so each instantiation keeps only one loop.
    if (!Decrypt) {
#pragma GCC unroll 8
        // Each pass runs two rounds with four key words and swaps the roles of l and r instead of
        // the values; eight passes give rounds 0..15.
        for (int i = 0; i < 32; i += 4) {
            l ^= function_rk(r, k[i], k[i + 1]);
            r ^= function_rk(l, k[i + 2], k[i + 3]);
        }
    } else {
#pragma GCC unroll 8
        // Round keys run backwards: i = 30 uses round 15 (words 30, 31), then round 14 (28, 29);
        // the last pass, i = 2, ends with round 0 (0, 1).
        for (int i = 30; i > 0; i -= 4) {
            l ^= function_rk(r, k[i], k[i + 1]);
            r ^= function_rk(l, k[i - 2], k[i - 1]);
        }
    }
    // The loops alternate roles without the final swap; swapping here yields (R16, L16).
    uint32_t t = l;
    l = r;
    r = t;
}

// Rotation of a 28-bit key half held in the low bits.
inline uint32_t rotate(uint32_t half, int n)
{
    // The mask keeps 28 bits; for example rotate(0x8000000, 1) moves bit 27 around to bit 0,
    // giving 0x0000001.
    return ((half << n) | (half >> (28 - n))) & 0x0fffffffu;
}

// Null, shorter or longer keys are refused; exactly 16 characters before the terminator are
// required.
bool validKey(const char* key) { return key && std::strlen(key) == 16; }

// Rounds up to whole 8-byte blocks: 9 gives 16, 8 stays 8, 0 stays 0; callers bound n by
// kMaxCipherBytes before calling.
int roundUp8(int n) { return (n + 7) / 8 * 8; }

// Guards g_passwordKey for SetPasswordKey, PasswordKey and currentPasswordKey.
std::mutex g_keyMutex;
// Sixteen key characters plus terminator, used by the password functions until SetPasswordKey
// replaces them.
char g_passwordKey[17] = "7315926048317592";

// Copies the 16 key bytes under the lock so a concurrent SetPasswordKey cannot hand out half of
// each key; no terminator is copied, so callers add one when they need a C string.
void currentPasswordKey(unsigned char out[16])
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    std::memcpy(out, g_passwordKey, 16);
}

}  // namespace

CEncode::~CEncode() = default;

// ---- Settings ----

int CEncode::SetPasswordKey(const char* key)
{
    // A rejected key leaves the current key unchanged.
    if (!validKey(key))
        return -1;
    std::lock_guard<std::mutex> lock(g_keyMutex);
    // Copies 17 bytes: validKey guarantees key[16] is the terminator.
    std::memcpy(g_passwordKey, key, 17);
    return 0;
}

std::string CEncode::PasswordKey()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    return std::string(g_passwordKey, 16);
}

// ---- DES ----

void CEncode::genkeys_r(const unsigned char key[8], KeySchedule* schedule)
{
    // Packs the key big-endian, so key[0] holds bits 1..8.
    uint64_t k64 = 0;
    for (int i = 0; i < 8; ++i)
        k64 = (k64 << 8) | key[i];
    uint32_t c = 0, d = 0;
    for (int i = 0; i < 28; ++i) {
        // Bit n of k64 sits at shift 64 - n; C takes PC1 entries 1..28 and D entries 29..56.
        c = (c << 1) | uint32_t((k64 >> (64 - kPC1[i])) & 1);
        d = (d << 1) | uint32_t((k64 >> (64 - kPC1[i + 28])) & 1);
    }
    // Rotations accumulate: each round rotates the result of the previous one.
    for (int round = 0; round < 16; ++round) {
        c = rotate(c, kShifts[round]);
        d = rotate(d, kShifts[round]);
        uint64_t cd = (uint64_t(c) << 28) | d;  // bit 1 of CD at position 55
        uint64_t sub = 0;                      // 48 bits, bit 1 at position 47
        for (int j = 0; j < 48; ++j)
            sub = (sub << 1) | ((cd >> (56 - kPC2[j])) & 1);
        uint32_t g[8];
        // g[0] is group 1, the top six bits of the 48-bit key.
        for (int i = 0; i < 8; ++i)
            g[i] = uint32_t((sub >> (42 - 6 * i)) & 63);
        // Groups 1, 3, 5, 7 go into the word mixed with x and groups 2, 4, 6, 8 into the one mixed
        // with y, one group per byte, as function_rk expects.
        schedule->k[2 * round] = (g[0] << 24) | (g[2] << 16) | (g[4] << 8) | g[6];
        schedule->k[2 * round + 1] = (g[1] << 24) | (g[3] << 16) | (g[5] << 8) | g[7];
    }
}

// Mode 0 encrypts; any other value decrypts.
void CEncode::cipher_r(const KeySchedule* schedule, const unsigned char in[8], unsigned char out[8],
                       int mode)
{
    uint32_t l, r;
    do_ip(in, l, r);
    if (mode == 0)
        rounds<false>(schedule->k, l, r);
    else
        rounds<true>(schedule->k, l, r);
    do_fp(l, r, out);
}

namespace {
// The schedule shared by genkeys and cipher (not thread-safe, by contract).
uint32_t g_sharedSchedule[32];
}  // namespace

void CEncode::genkeys(const unsigned char key[8])
{
    // Built on the stack and then copied, so the shared schedule is replaced with one memcpy.
    KeySchedule ks;
    genkeys_r(key, &ks);
    std::memcpy(g_sharedSchedule, ks.k, sizeof ks.k);
}

void CEncode::cipher(const unsigned char in[8], unsigned char out[8], int mode)
{
    KeySchedule ks;
    // Works on a copy of whatever key the last genkeys call set.
    std::memcpy(ks.k, g_sharedSchedule, sizeof ks.k);
    cipher_r(&ks, in, out, mode);
}

// ---- Triple DES ----

void CEncode::_3des_genkeys_r(const unsigned char key[16], KeySchedule3* schedule)
{
    // Two-key triple DES: K1 is the first 8 key bytes and K2 the last 8.
    genkeys_r(key, &schedule->k1);
    genkeys_r(key + 8, &schedule->k2);
}

void CEncode::_3des_cipher_r(const KeySchedule3* schedule, const unsigned char in[8],
                             unsigned char out[8], int mode)
{
    uint32_t l, r;
    do_ip(in, l, r);
    // Encryption is E(K1), D(K2), E(K1); decryption reverses it. Each rounds call leaves (R16,
    // L16), exactly what the next pass needs, since the final and initial permutations between
    // passes would cancel.
    if (mode == 0) {
        rounds<false>(schedule->k1.k, l, r);
        rounds<true>(schedule->k2.k, l, r);
        rounds<false>(schedule->k1.k, l, r);
    } else {
        rounds<true>(schedule->k1.k, l, r);
        rounds<false>(schedule->k2.k, l, r);
        rounds<true>(schedule->k1.k, l, r);
    }
    do_fp(l, r, out);
}

// Encrypts one 8-byte block in place with a freshly derived schedule.
void CEncode::_3DES_encode(const unsigned char key[16], unsigned char block[8])
{
    KeySchedule3 ks;
    _3des_genkeys_r(key, &ks);
    _3des_cipher_r(&ks, block, block, 0);
}

void CEncode::_3DES_decode(const unsigned char key[16], unsigned char block[8])
{
    KeySchedule3 ks;
    _3des_genkeys_r(key, &ks);
    _3des_cipher_r(&ks, block, block, 1);
}

// Fills 16 bytes: the first 8 are data under the key, the last 8 are data's bitwise complement
// under the same key.
void CEncode::PBOC(const unsigned char key[16], const unsigned char data[8], unsigned char out[16])
{
    KeySchedule3 ks;
    _3des_genkeys_r(key, &ks);
    unsigned char inverted[8];
    // The complement is taken before any write to out, so data may share storage with out's first
    // half.
    for (int i = 0; i < 8; ++i)
        inverted[i] = static_cast<unsigned char>(~data[i]);
    _3des_cipher_r(&ks, data, out, 0);
    _3des_cipher_r(&ks, inverted, out + 8, 0);
}

// The first half is data under K1||K2, the second half data under the halves swapped, K2||K1; data
// itself is left unchanged.
void CEncode::OWF2(const unsigned char key[16], const unsigned char data[8], unsigned char out[16])
{
    unsigned char swapped[16];
    std::memcpy(swapped, key + 8, 8);
    std::memcpy(swapped + 8, key, 8);
    unsigned char first[8], second[8];
    std::memcpy(first, data, 8);
    std::memcpy(second, data, 8);
    _3DES_encode(key, first);
    _3DES_encode(swapped, second);
    std::memcpy(out, first, 8);
    std::memcpy(out + 8, second, 8);
}

// ---- Buffers ----

namespace {

template <typename Fn>
void forEachBlock(unsigned char* data, int length, Fn&& fn)
{
    // Example: length 10 gives full = 8; the block at 0 is done in place, and bytes 8..9 plus six
    // zero bytes go through last.
    int full = length / 8 * 8;
    for (int off = 0; off < full; off += 8)
        fn(data + off, data + off);
    if (full < length) {
        unsigned char last[8] = {};
        std::memcpy(last, data + full, size_t(length - full));
        fn(last, last);
        // All 8 enciphered bytes are written back, so data must have room for roundUp8(length)
        // bytes.
        std::memcpy(data + full, last, 8);
    }
}

}  // namespace

// Unlike encryptchar, the key is not length-checked and must point to 16 bytes, and the last block
// is ciphered directly in data.
void CEncode::rmt_encode(const char* key, char* data, int length)
{
    if (!key || !data || length < 1)
        return;
    KeySchedule3 ks;
    _3des_genkeys_r(reinterpret_cast<const unsigned char*>(key), &ks);
    unsigned char* p = reinterpret_cast<unsigned char*>(data);
    // Example: length 9 gives 2 blocks, so 16 bytes of data are read and overwritten.
    int blocks = length / 8 + (length % 8 != 0);
    for (int i = 0; i < blocks; ++i)
        _3des_cipher_r(&ks, p + 8 * i, p + 8 * i, 0);
}

void CEncode::rmt_decode(const char* key, char* data, int length)
{
    if (!key || !data || length < 1)
        return;
    KeySchedule3 ks;
    _3des_genkeys_r(reinterpret_cast<const unsigned char*>(key), &ks);
    unsigned char* p = reinterpret_cast<unsigned char*>(data);
    int blocks = length / 8 + (length % 8 != 0);
    for (int i = 0; i < blocks; ++i)
        _3des_cipher_r(&ks, p + 8 * i, p + 8 * i, 1);
}

int CEncode::encryptchar(char* data, int& length, const char* key)
{
    // Capacity INT32_MAX means the caller vouches that data holds the padded length plus the
    // terminator.
    return encryptchar(data, length, INT32_MAX, key);
}

int CEncode::encryptchar(char* data, int& length, int capacity, const char* key)
{
    if (!data || !validKey(key))
        return -1;
    // Zero or negative length yields the empty text and returns 0; only one byte of capacity is
    // needed.
    if (length <= 0) {
        if (capacity < 1)
            return -1;
        data[0] = '\0';
        length = 0;
        return 0;
    }
    if (length > kMaxCipherBytes)
        return -1;
    const int rounded = roundUp8(length);
    // Example: length 10 rounds to 16, so capacity must be at least 17 for the terminator.
    if (capacity < rounded + 1)
        return -1;
    KeySchedule3 ks;
    _3des_genkeys_r(reinterpret_cast<const unsigned char*>(key), &ks);
    forEachBlock(reinterpret_cast<unsigned char*>(data), length,
                 [&ks](const unsigned char* in, unsigned char* out) { _3des_cipher_r(&ks, in, out, 0); });
    // Ciphertext may itself contain zero bytes, so callers must use the returned length, not
    // strlen.
    data[rounded] = '\0';
    length = rounded;
    return rounded;
}

int CEncode::unencryptchar(char* data, int& length, const char* key)
{
    if (length > kMaxCipherBytes)
        return -1;
    // Length is checked first so length + 1 cannot overflow; a negative length only needs room for
    // the empty result.
    return unencryptchar(data, length, length < 0 ? 1 : length + 1, key);
}

int CEncode::unencryptchar(char* data, int& length, int capacity, const char* key)
{
    if (!data || !validKey(key))
        return -1;
    if (length <= 0) {
        if (capacity < 1)
            return -1;
        data[0] = '\0';
        length = 0;
        return 0;
    }
    if (length > kMaxCipherBytes)
        return -1;
    const int rounded = roundUp8(length);
    // Decrypts in a local area, so data need only hold length bytes plus the shorter result.
    unsigned char work[kMaxCipherBytes + 1];
    std::memcpy(work, data, size_t(length));
    // Pads to whole blocks plus one extra zero byte; for length 10, bytes 10..15 are deciphered as
    // zero ciphertext.
    std::memset(work + length, 0, size_t(rounded - length) + 1);
    KeySchedule3 ks;
    _3des_genkeys_r(reinterpret_cast<const unsigned char*>(key), &ks);
    for (int off = 0; off < rounded; off += 8)
        _3des_cipher_r(&ks, work + off, work + off, 1);
    // The plaintext ends at the first zero byte; encryptchar's zero padding ends it, and any text
    // with an embedded zero is cut there.
    const int textLen = int(strnlen(reinterpret_cast<const char*>(work), size_t(rounded)));
    if (capacity < textLen + 1)
        return -1;
    std::memcpy(data, work, size_t(textLen));
    data[textLen] = '\0';
    length = textLen;
    return textLen;
}

// ---- Base64 ----

char CEncode::ENC64(int value)
{
    // Masking with 63 means any int maps to some alphabet character.
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return alphabet[value & 63];
}

int CEncode::DEC64(unsigned char c)
{
    // Returns -1 for any byte outside the alphabet, including '='.
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    return -1;
}

int CEncode::enbase64(const char* data, int length, char* out)
{
    return enbase64(data, length, out, INT32_MAX);
}

int CEncode::enbase64(const char* data, int length, char* out, int outSize)
{
    if (!out || outSize < 1)
        return -1;
    // Null data or a nonpositive length still writes the empty text, so out must be non-null.
    if (length < 1 || !data) {
        out[0] = '\0';
        return 0;
    }
    // Keeps (length + 2) / 3 * 4 below INT32_MAX.
    if (length > (INT32_MAX / 4) * 3 - 3)
        return -1;
    // Example: 5 bytes need (7 / 3) * 4 = 8 characters, so outSize must be at least 9.
    const int needed = (length + 2) / 3 * 4;
    if (outSize < needed + 1)
        return -1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    int o = 0;
    int i = 0;
    // ENC64 masks each value, so shifting v alone selects each 6-bit group.
    for (; i + 3 <= length; i += 3) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out[o++] = ENC64(int(v >> 18));
        out[o++] = ENC64(int(v >> 12));
        out[o++] = ENC64(int(v >> 6));
        out[o++] = ENC64(int(v));
    }
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and "=".
    if (length - i == 1) {
        uint32_t v = uint32_t(p[i]) << 16;
        out[o++] = ENC64(int(v >> 18));
        out[o++] = ENC64(int(v >> 12));
        out[o++] = '=';
        out[o++] = '=';
    } else if (length - i == 2) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
        out[o++] = ENC64(int(v >> 18));
        out[o++] = ENC64(int(v >> 12));
        out[o++] = ENC64(int(v >> 6));
        out[o++] = '=';
    }
    out[o] = '\0';
    return o;
}

int CEncode::unbase64(const char* text, int length, char* out)
{
    return unbase64(text, length, out, INT32_MAX);
}

int CEncode::unbase64(const char* text, int length, char* out, int outSize)
{
    // Null or empty input returns 0, the same as an empty decode.
    if (!text || !out || length < 1)
        return 0;
    // Only trailing '=' are removed; a byte outside the alphabet elsewhere is not rejected but
    // decodes as 63, because val masks DEC64's -1.
    while (length > 0 && text[length - 1] == '=')
        --length;
    const int groups = length / 4;
    const int rest = length % 4;
    // Example: 6 characters give one group plus rest 2, so 4 bytes; a single leftover character
    // (rest 1) yields no byte.
    const int bytes = groups * 3 + (rest == 3 ? 2 : rest == 2 ? 1 : 0);
    // No terminator is written, so outSize only needs to cover the decoded bytes.
    if (outSize < bytes)
        return -1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    auto val = [](unsigned char c) { return uint32_t(DEC64(c)) & 63u; };
    int o = 0;
    int i = 0;
    for (int g = 0; g < groups; ++g, i += 4) {
        uint32_t v = (val(p[i]) << 18) | (val(p[i + 1]) << 12) | (val(p[i + 2]) << 6) | val(p[i + 3]);
        out[o++] = char(v >> 16);
        out[o++] = char(v >> 8);
        out[o++] = char(v);
    }
    if (rest == 2) {
        uint32_t v = (val(p[i]) << 18) | (val(p[i + 1]) << 12);
        out[o++] = char(v >> 16);
    } else if (rest == 3) {
        uint32_t v = (val(p[i]) << 18) | (val(p[i + 1]) << 12) | (val(p[i + 2]) << 6);
        out[o++] = char(v >> 16);
        out[o++] = char(v >> 8);
    }
    return o;
}

// ---- Password texts ----

int CEncode::Pwd3DesBase64Enc(const char* text, char* out, int outSize)
{
    if (!text || !out)
        return -1;
    // The bounded scan catches over-long or unterminated text without reading more than
    // kMaxCipherBytes + 1 bytes.
    const size_t len = strnlen(text, size_t(kMaxCipherBytes) + 1);
    if (len > size_t(kMaxCipherBytes))
        return -1;
    const int rounded = roundUp8(int(len));
    // Example: 10 characters round to 16 bytes, encoding to 24 characters plus the terminator, so
    // outSize must be at least 25.
    const int needed = (rounded + 2) / 3 * 4 + 1;
    if (outSize < needed)
        return -1;
    char work[kMaxCipherBytes + 1];
    // Copied without its terminator; encryptchar pads with zeros and writes the terminator at the
    // rounded length.
    std::memcpy(work, text, len);
    char key[17];
    currentPasswordKey(reinterpret_cast<unsigned char*>(key));
    // Terminated so validKey inside encryptchar sees exactly 16 characters.
    key[16] = '\0';
    int n = int(len);
    // Empty text stays at n = 0, so the output is the empty string and 0 is returned.
    if (encryptchar(work, n, int(sizeof work), key) < 0)
        return -1;
    return enbase64(work, n, out, outSize);
}

int CEncode::PwdBase64Dec3Des(const char* base64, char* out, int outSize)
{
    if (!base64 || !out)
        return -1;
    // Anything longer than this decodes to more than the work area holds.
    const size_t limit = size_t(kMaxCipherBytes) / 3 * 4 + 8;
    const size_t len = strnlen(base64, limit + 1);
    if (len > limit)
        return -1;
    char work[kMaxCipherBytes + 1];
    int n = unbase64(base64, int(len), work, kMaxCipherBytes);
    // Ciphertext must come in whole 8-byte blocks; an empty decode (n = 0) passes and gives the
    // empty text.
    if (n < 0 || n % 8 != 0)
        return -1;
    char key[17];
    currentPasswordKey(reinterpret_cast<unsigned char*>(key));
    key[16] = '\0';
    int textLen = unencryptchar(work, n, int(sizeof work), key);
    if (textLen < 0 || outSize < textLen + 1)
        return -1;
    // Copies the terminator unencryptchar wrote as well.
    std::memcpy(out, work, size_t(textLen) + 1);
    return textLen;
}

void CEncode::EncodePass(const char* password, char* out)
{
    // Uses the current time, so the same password encodes differently from one call to the next.
    EncodePass(password, out, std::time(nullptr));
}

void CEncode::EncodePass(const char* password, char* out, std::time_t now)
{
    if (!out)
        return;
    unsigned char block[8] = {};
    // Keeps at most 6 password bytes, zero-filled when shorter; later characters are ignored.
    for (int i = 0; password && i < 6 && password[i]; ++i)
        block[i] = static_cast<unsigned char>(password[i]);
    const uint64_t seconds = static_cast<uint64_t>(now);
    // Bytes 6 and 7 hold the low 16 bits of now, low byte first; decoding discards them.
    block[6] = static_cast<unsigned char>(seconds & 0xff);
    block[7] = static_cast<unsigned char>((seconds >> 8) & 0xff);
    unsigned char key[16];
    currentPasswordKey(key);
    _3DES_encode(key, block);
    // 8 bytes encode to 12 characters ending in one '=', plus the terminator: out must hold 13
    // bytes.
    enbase64(reinterpret_cast<const char*>(block), 8, out, 13);
}

bool CEncode::decodePassBytes(const char* encoded, unsigned char pass[6])
{
    // The first 11 characters alone carry all 8 bytes (two groups plus a rest of 3), so the
    // trailing '=' is not required.
    if (!encoded || strnlen(encoded, 11) < 11)
        return false;
    unsigned char block[8] = {};
    if (unbase64(encoded, 11, reinterpret_cast<char*>(block), 8) < 0)
        return false;
    unsigned char key[16];
    currentPasswordKey(key);
    _3DES_decode(key, block);
    // Only the password bytes are kept; the time bytes 6 and 7 are dropped.
    std::memcpy(pass, block, 6);
    return true;
}

// out must hold 7 bytes; on failure all 7 are zeroed, and a password shorter than 6 reads back as
// the shorter string thanks to its zero padding.
void CEncode::DecodePass(const char* encoded, char* out)
{
    if (!out)
        return;
    unsigned char pass[6] = {};
    if (!decodePassBytes(encoded, pass)) {
        std::memset(out, 0, 7);
        return;
    }
    std::memcpy(out, pass, 6);
    out[6] = '\0';
}

// Compares only the 6 password bytes, so encodings of one password made at different times match;
// any decoding failure gives 0.
int CEncode::CheckPass(const char* encoded1, const char* encoded2)
{
    unsigned char a[6], b[6];
    if (!decodePassBytes(encoded1, a) || !decodePassBytes(encoded2, b))
        return 0;
    return std::memcmp(a, b, 6) == 0 ? 1 : 0;
}

int CEncode::CheckPassB(const char* encoded, const char* password)
{
    unsigned char a[6];
    if (!decodePassBytes(encoded, a))
        return 0;
    unsigned char b[6] = {};
    // Pads or truncates like EncodePass, so "abcdefgh" matches an encoding of "abcdef".
    for (int i = 0; password && i < 6 && password[i]; ++i)
        b[i] = static_cast<unsigned char>(password[i]);
    return std::memcmp(a, b, 6) == 0 ? 1 : 0;
}
