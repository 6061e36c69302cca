// ShortFrame: the frame codec of the short request routes B1C to B6C, for
// both directions (the client's process interfaces and the simulated front
// end use the same functions, so both sides always agree).
//
// Frame (requests and answers alike):
//   bytes 0-7   length of everything after these 8 bytes, 8 ASCII digits ("%08d")
//   byte  8     flag (binary): 1 RSA request, 2 gzip answer,
//               3 3DES with the built-in key, 4 3DES answer with the session key
//   bytes 9-18  session id, exactly 10 bytes (B1C requests: 10 blanks)
//   bytes 19-   payload
// A frame is accepted only when the length field is all digits, the value is
// at least 11 (the whole 19-byte head), the whole frame is at most kMaxFrame
// bytes and the count given matches the length field exactly.
//
// Payloads:
//   requests   the packet library's encoding without its first 8 bytes
//              (kPacketSkip), RSA-encrypted in 100-byte blocks with PKCS #1
//              v1.5 padding (flag 1, B1C) or DES-EDE3-CBC with PKCS #5 padding
//              (flag 3, B2C B3C B4C B6C).
//   answers    flag 2: a gzip stream of the whole encoding (any route but B1C);
//              flag 3/4: DES-EDE3-CBC of the encoding without its first 8 bytes
//              on B2C, B3C and B4C, of the whole encoding on B1C and B6C.
// Decoding an answer gives the bytes to hand to the packet decoder: 8 zero
// bytes are put in front of the plaintext of a B2C/B3C/B4C 3DES answer, and
// for B4C byte 21 of that buffer (the header field flagB) reads "2".
//
// Keys: a 3DES key is used as its first 24 bytes and an IV as its first 8;
// shorter ones are refused (EError::BadKey / BadIv), never read past.
// Decryption must end in valid padding (BadPadding otherwise).  gzip answers
// inflate into a growing buffer up to `cap` bytes and must end exactly at the
// end of the gzip stream (TooLong for more output than the cap or bytes after
// the stream, BadGzip for a broken or cut stream).
//
// Key choice of the client (RouteKeys):
//   requests   B1C: RSA, session id 10 blanks.
//              B2C, B3C: key = sessionKey when not empty, else ifaceKey; IV =
//              ifaceIv; session id = sessionId when not empty, else
//              ifaceSessionId.
//              B4C, B6C: key = sessionKey, session id = sessionId, IV = ifaceIv.
//              B5C: no frame (EError::NoRoute).
//   answers    B1C: flag 3 builtInKey, flag 4 sessionKey, IV builtInIv; any
//              other flag is refused (BadFlag).
//              B2C, B3C: flag 3 builtInKey; flag 4 sessionKey when not empty,
//              else ifaceKey; IV ifaceIv.
//              B4C, B6C: flag 3 builtInKey; flag 4 sessionKey; IV ifaceIv.
//              Flag 2 gzip on B2C, B3C, B4C, B6C; any other flag: BadFlag.
//
// Every function is stateless and thread-safe; nothing is logged here (the
// callers log the EError's text, ErrorText, never keys or payloads).
#pragma once

#include <openssl/types.h>

#include <cstddef>
#include <string>
#include <string_view>

class ShortFrame {
public:
    static constexpr std::size_t kLenDigits = 8;
    static constexpr std::size_t kSessionIdSize = 10;
    static constexpr std::size_t kHeadSize = 19;
    static constexpr std::size_t kMaxFrame = 16u * 1024u * 1024u;
    static constexpr std::size_t kKeySize = 24;
    static constexpr std::size_t kIvSize = 8;
    static constexpr std::size_t kRsaBlock = 100;
    static constexpr std::size_t kPacketSkip = 8;
    static constexpr std::size_t kB4CPatchOffset = 21;

    enum Flag : unsigned char { kFlagRsa = 1, kFlagGzip = 2, kFlagDesBuiltIn = 3, kFlagDesSession = 4 };

    enum class ERoute { B1C = 1, B2C, B3C, B4C, B5C, B6C };

    enum class EError {
        None = 0,
        ShortFrame,     // fewer bytes than the 19-byte head
        BadLength,      // length field not all digits, below 11, or not matching the count
        TooLong,        // frame, inflated answer or gzip stream over its cap
        BadSessionId,   // a session id that is not exactly 10 bytes
        BadKey,         // 3DES key shorter than 24 bytes
        BadIv,          // IV shorter than 8 bytes
        BadPadding,     // decryption did not end in valid padding (or a ragged ciphertext)
        BadGzip,        // inflate failed or the stream was cut short
        BadFlag,        // a flag this route does not accept
        NoRsaKey,       // no RSA public/private key given
        Crypto,         // the cipher library refused an operation
        NoRoute,        // B5C carries nothing
        BadPacket,      // the packet encoding is shorter than its 8 leading bytes
    };

    // The keys and ids that decide how a route frames and reads (see above).
    struct RouteKeys {
        std::string builtInKey;
        std::string builtInIv;
        std::string ifaceKey;
        std::string ifaceIv;
        std::string ifaceSessionId;
        std::string sessionKey;
        std::string sessionId;
    };

    // A parsed frame: the flag, the session id and the payload (a view into
    // the bytes given to Parse).
    struct Parsed {
        unsigned char flag = 0;
        std::string sessionId;
        std::string_view payload;
    };

    static const char* ErrorText(EError e);

    // ---- frame level ----
    // Head and payload into one frame.
    static EError Build(unsigned char flag, std::string_view sessionId, std::string_view payload,
                        std::string& frame);
    // Checks a whole frame (see the header comment) and splits it.
    static EError Parse(const char* data, std::size_t len, Parsed& out);
    // The whole frame size announced by the first 8 bytes (n >= 8), checked
    // as Parse checks it.
    static EError Measure(const char* data, std::size_t n, std::size_t& total);

    // ---- ciphers and compression ----
    static EError DesEncrypt(std::string_view key, std::string_view iv, std::string_view plain, std::string& out);
    static EError DesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher, std::string& out);
    // Public-key encryption in kRsaBlock-byte blocks, each padded with PKCS #1
    // v1.5; the blocks' ciphertexts are concatenated.
    static EError RsaEncrypt(EVP_PKEY* publicKey, std::string_view plain, std::string& out);
    // The reverse with the private key: the input is cut into blocks of the
    // modulus size.
    static EError RsaDecrypt(EVP_PKEY* privateKey, std::string_view cipher, std::string& out);
    static EError Gzip(std::string_view plain, std::string& out);
    static EError Gunzip(std::string_view stream, std::string& out, std::size_t cap = kMaxFrame);

    // ---- client side ----
    // `packet` is the whole packet encoding; its first kPacketSkip bytes are
    // left out.  B1C needs `rsaKey` (the server certificate's public key).
    static EError EncodeRequest(ERoute route, const RouteKeys& keys, std::string_view packet, std::string& frame,
                                EVP_PKEY* rsaKey = nullptr);
    // The bytes to hand to the packet decoder (see the header comment).
    static EError DecodeAnswer(ERoute route, const RouteKeys& keys, const char* frame, std::size_t len,
                               std::string& packet);

    // ---- front-end side ----
    // Decrypts a request frame: flag 1 with `rsaKey` (private), flag 3 with
    // key and iv.  `packet` receives kPacketSkip zero bytes followed by the
    // plaintext, ready for the packet decoder; `parsed` the head.
    static EError DecodeRequest(const char* frame, std::size_t len, std::string_view key, std::string_view iv,
                                EVP_PKEY* rsaKey, std::string& packet, Parsed* parsed = nullptr);
    // Frames an answer on `route` with `flag` (2, 3 or 4): `packet` is the
    // whole packet encoding, cut or kept as the route expects.  Key and iv are
    // those the client will use for that flag (ignored for flag 2).
    static EError EncodeAnswer(ERoute route, unsigned char flag, std::string_view key, std::string_view iv,
                               std::string_view sessionId, std::string_view packet, std::string& frame);
};
