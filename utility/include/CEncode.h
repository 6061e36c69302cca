// CEncode: Base64, DES and two-key triple DES over byte buffers, the
// triple-DES + Base64 encoding of short texts and of six-character
// passwords, and two key-derivation helpers.
//
// DES is FIPS 46 (parity bits of the key ignored).  Triple DES is the
// two-key EDE form: a 16-byte key K, K1 = bytes 0-7, K2 = bytes 8-15;
// encryption E(K1, D(K2, E(K1, block))), decryption its inverse.  Every
// buffer operation is ECB: each 8-byte block on its own.  Base64 is the
// standard alphabet of RFC 4648 with "=" padding and no line breaks.
//
// Password key: the functions without a key argument (Pwd3DesBase64Enc,
// PwdBase64Dec3Des, EncodePass, DecodePass, CheckPass, CheckPassB) use the
// library's password key, a setting of exactly 16 characters whose default
// is kDefaultPasswordKey.  SetPasswordKey changes it for the whole process;
// texts encoded under one key decode only under the same key.
//
// Encoded password: 8 bytes = the first 6 characters of the password (zero
// bytes after a shorter one), then the low and second-lowest byte of the
// calendar time in seconds; triple-DES encrypted with the password key and
// written as 12 Base64 characters (the last one "=") plus a terminating zero.
//
// Buffers and capacities:
// - Every function that takes an output size checks it before writing
//   anything and returns -1, leaving every caller buffer untouched, when the
//   result would not fit.  The forms without a size rely on the sizes stated
//   beside them.
// - encryptchar / unencryptchar handle at most kMaxCipherBytes bytes
//   (the data rounded up to whole blocks); longer data gives -1 untouched.
// - Pwd3DesBase64Enc does not change its input text: the ciphertext is
//   built in a work area of its own.
//
// Threading: the password key is guarded; every operation keeps its key
// schedules in its own call, so all of them may run on several threads.
#pragma once

#include "HobrinExport.h"

#include <cstdint>
#include <ctime>
#include <string>

struct CEncodeTestPeer;

class HOBRIN_API CEncode {
public:
    static constexpr const char* kDefaultPasswordKey = "7315926048317592";
    static constexpr int kMaxCipherBytes = 8192;

    CEncode() = default;
    CEncode(const CEncode&) = delete;
    CEncode& operator=(const CEncode&) = delete;
    virtual ~CEncode();

    // The password key setting.  SetPasswordKey returns 0, or -1 (key kept)
    // when the new key is not exactly 16 characters.
    static int SetPasswordKey(const char* key);
    static std::string PasswordKey();

    // Encrypts the NUL-terminated text with the password key (as encryptchar)
    // and writes its Base64 into out.  Returns the Base64 length, or -1 when
    // outSize < 4 * ceil(padded length / 3) + 1 or the text is too long.
    static int Pwd3DesBase64Enc(const char* text, char* out, int outSize);
    // Decodes the Base64 text, decrypts it with the password key and copies
    // the resulting text and its terminating zero into out.  Returns the
    // text's length, or -1 when out cannot hold it, the Base64 does not
    // decode to whole 8-byte blocks, or it is too long.
    static int PwdBase64Dec3Des(const char* base64, char* out, int outSize);

    // Base64 of length bytes, NUL-terminated; returns the character count
    // (0 and an empty text for a length below 1).  out must hold
    // 4 * ceil(length / 3) + 1 bytes; the sized form returns -1 otherwise.
    static int enbase64(const char* data, int length, char* out);
    static int enbase64(const char* data, int length, char* out, int outSize);
    // Decodes length Base64 characters (trailing "=" dropped first; other
    // characters outside the alphabet count as all bits set); returns the
    // byte count, no terminating zero.  out must hold 3 * length / 4 bytes;
    // the sized form returns -1 when the bytes would not fit.
    static int unbase64(const char* text, int length, char* out);
    static int unbase64(const char* text, int length, char* out, int outSize);

    // Two-key triple-DES encryption in place: the data, rounded up to whole
    // blocks (a last partial block zero-padded), followed by a zero byte;
    // length becomes the rounded length, which is returned.  -1, nothing
    // changed, when the key is not exactly 16 characters, the rounded length
    // exceeds kMaxCipherBytes or (sized form) capacity < rounded length + 1.
    // The unsized form needs data to hold rounded length + 1 bytes.
    static int encryptchar(char* data, int& length, const char* key);
    static int encryptchar(char* data, int& length, int capacity, const char* key);
    // The inverse: decrypts the blocks (a last partial block zero-padded) and
    // keeps the text up to the first zero byte, copied back over the data
    // with a terminating zero; length becomes and the result is the text's
    // length.  -1, nothing changed, for a bad key, more than kMaxCipherBytes
    // or (sized form) a text that does not fit capacity.  The unsized form
    // needs data to hold length + 1 bytes.
    static int unencryptchar(char* data, int& length, const char* key);
    static int unencryptchar(char* data, int& length, int capacity, const char* key);

    // Triple-DES ECB in place over ceil(length / 8) whole blocks with a
    // 16-byte key; the buffer must hold those whole blocks.  Nothing for a
    // length below 1.
    static void rmt_encode(const char* key, char* data, int length);
    static void rmt_decode(const char* key, char* data, int length);

    // out receives 12 Base64 characters and a terminating zero (13 bytes).
    // The second form takes the time instead of reading the clock.
    static void EncodePass(const char* password, char* out);
    static void EncodePass(const char* password, char* out, std::time_t now);
    // Decodes the first 11 characters of an encoded password and writes its
    // six password bytes and a terminating zero (7 bytes) into out.  A text
    // shorter than 11 characters gives 7 zero bytes.
    static void DecodePass(const char* encoded, char* out);
    // 1 when both encoded passwords hold the same six password bytes, else 0
    // (also when either is not a valid encoded password).
    static int CheckPass(const char* encoded1, const char* encoded2);
    // 1 when the encoded password holds the first six characters of
    // password (a shorter one counted as padded with zero bytes), else 0.
    static int CheckPassB(const char* encoded, const char* password);

private:
    friend struct CEncodeTestPeer;

    // A DES key schedule: per round two words holding the eight 6-bit round
    // key groups in the order the round function reads them.
    struct KeySchedule {
        uint32_t k[32];
    };
    struct KeySchedule3 {
        KeySchedule k1;
        KeySchedule k2;
    };

    static char ENC64(int value);
    static int DEC64(unsigned char c);

    static void genkeys_r(const unsigned char key[8], KeySchedule* schedule);
    // One DES block; mode 0 encrypts, any other mode decrypts.
    static void cipher_r(const KeySchedule* schedule, const unsigned char in[8],
                         unsigned char out[8], int mode);
    // The same over one schedule shared by the whole process: not for use
    // from two threads at once.
    static void genkeys(const unsigned char key[8]);
    static void cipher(const unsigned char in[8], unsigned char out[8], int mode);

    static void _3des_genkeys_r(const unsigned char key[16], KeySchedule3* schedule);
    // Mode 0: E(K1) D(K2) E(K1); mode 1: D(K1) E(K2) D(K1).
    static void _3des_cipher_r(const KeySchedule3* schedule, const unsigned char in[8],
                               unsigned char out[8], int mode);
    static void _3DES_encode(const unsigned char key[16], unsigned char block[8]);
    static void _3DES_decode(const unsigned char key[16], unsigned char block[8]);

    // Output 0-7: the encryption of data; 8-15: of data with every bit inverted.
    static void PBOC(const unsigned char key[16], const unsigned char data[8], unsigned char out[16]);
    // Output 0-7: the encryption of data under K1K2; 8-15: under K2K1.
    static void OWF2(const unsigned char key[16], const unsigned char data[8], unsigned char out[16]);

    static bool decodePassBytes(const char* encoded, unsigned char pass[6]);
};
