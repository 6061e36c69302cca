/*
 * Encodes and decodes the length-prefixed frames of the short routes for both the client and the
 * simulated front end, wrapping the payload in RSA, 3DES or gzip as route and flag require. Build,
 * Measure and Parse handle the 19-byte head. Des and RsaBlocks in the anonymous namespace do the
 * cipher work behind the public wrappers, and Gzip and Gunzip do the compression. EncodeRequest
 * and DecodeAnswer are the client's pair and DecodeRequest and EncodeAnswer the front end's. Each
 * pair picks key, IV and session id from its arguments, drops or restores the packet's 8 leading
 * bytes, then calls the frame and cipher layers. The encoding and cipher functions clear their
 * output string before any check, so a failure leaves it empty rather than partly filled.
 */
#include "ShortFrame.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using EError = ShortFrame::EError;
using ERoute = ShortFrame::ERoute;

// Deleters for the OpenSSL contexts, so every early error return in Des and RsaBlocks still frees
// the context it created.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// DES-EDE3-CBC fetched from the default provider once for the process: the
// implicit fetch behind EVP_des_ede3_cbc() looks the provider up again on
// every initialisation, a tenth of the cost of a whole request's cipher work.
// The fetched cipher is freed at exit, before the library's own clean-up
// (registered earlier, so run later).
const EVP_CIPHER* Des3Cbc()
{
    static const struct Fetched {
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr);
        ~Fetched() { EVP_CIPHER_free(cipher); }
    } fetched;
    // If the fetch failed and left null, this falls back to the implicitly fetched cipher, so 3DES
    // still works, only at the slower per-call lookup.
    return fetched.cipher != nullptr ? fetched.cipher : EVP_des_ede3_cbc();
}

// Shared 3DES-CBC worker. EVP_CipherInit_ex reads exactly 24 key bytes and 8 IV bytes from the
// pointers, so shorter inputs are refused first. Longer ones contribute only their leading bytes.
EError Des(bool encrypt, std::string_view key, std::string_view iv, std::string_view in, std::string& out)
{
    out.clear();
    if (key.size() < ShortFrame::kKeySize)
        return EError::BadKey;
    if (iv.size() < ShortFrame::kIvSize)
        return EError::BadIv;
    // The size cap also keeps the int cast of in.size() for EVP_CipherUpdate in range.
    if (in.size() > ShortFrame::kMaxFrame)
        return EError::TooLong;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return EError::Crypto;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), Des3Cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        return EError::Crypto;
    // Encryption can add up to one 8-byte padding block: a 16-byte plaintext becomes 24 bytes (a
    // full block of padding), and a 19-byte one also becomes 24. The 16 spare bytes cover that.
    std::string buf(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(buf.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return EError::Crypto;
    // On decryption a failing final step means the last block's PKCS #5 padding was invalid, which
    // a wrong key or IV usually produces. That is why it reports BadPadding rather than Crypto.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        return encrypt ? EError::Crypto : EError::BadPadding;
    // The length is what update and final wrote together. The buffer is swapped in only here, so
    // out stays empty on every failure path.
    buf.resize(static_cast<std::size_t>(n1 + n2));
    out.swap(buf);
    return EError::None;
}

// Runs PKCS #1 v1.5 RSA block by block and appends each block's result. Encryption reads kRsaBlock
// bytes of plaintext per block; decryption reads one modulus-sized ciphertext block at a time.
EError RsaBlocks(bool encrypt, EVP_PKEY* pkey, std::string_view in, std::string& out)
{
    out.clear();
    if (pkey == nullptr || EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA)
        return EError::NoRsaKey;
    const int modulus = EVP_PKEY_get_size(pkey);
    // PKCS #1 v1.5 adds at least 11 bytes, so a 100-byte block needs a modulus of at least 111
    // bytes. A 1024-bit key (128 bytes) qualifies; a 512-bit key (64 bytes) gets NoRsaKey.
    if (modulus <= 0 || (encrypt && static_cast<std::size_t>(modulus) < ShortFrame::kRsaBlock + 11))
        return EError::NoRsaKey;
    PkeyCtx ctx(EVP_PKEY_CTX_new(pkey, nullptr));
    if (!ctx)
        return EError::Crypto;
    if ((encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return EError::Crypto;
    // Example: 250 plaintext bytes with a 128-byte modulus encrypt as blocks of 100, 100 and 50,
    // giving 384 bytes. Decrypting those 384 bytes steps by 128 and yields the 250 again.
    const std::size_t step = encrypt ? ShortFrame::kRsaBlock : static_cast<std::size_t>(modulus);
    // Ciphertext that is not a whole number of modulus-sized blocks cannot be RsaEncrypt output.
    // Empty input passes this check and skips the loop, returning an empty result with None.
    if (!encrypt && in.size() % step != 0)
        return EError::BadPadding;
    std::string result;
    std::string block(static_cast<std::size_t>(modulus), '\0');
    for (std::size_t pos = 0; pos < in.size(); pos += step) {
        const std::size_t n = std::min(step, in.size() - pos);
        // outLen is reset on each pass because the previous call overwrote it with the size
        // actually written.
        std::size_t outLen = block.size();
        const auto* src = reinterpret_cast<const unsigned char*>(in.data() + pos);
        auto* dst = reinterpret_cast<unsigned char*>(block.data());
        const int rc = encrypt ? EVP_PKEY_encrypt(ctx.get(), dst, &outLen, src, n)
                               : EVP_PKEY_decrypt(ctx.get(), dst, &outLen, src, n);
        if (rc != 1)
            return encrypt ? EError::Crypto : EError::BadPadding;
        result.append(block.data(), outLen);
    }
    out.swap(result);
    return EError::None;
}

// The routes whose requests use 3DES. EncodeAnswer allows gzip answers only on these, so a B1C
// answer is never gzip.
bool IsDesRoute(ERoute r)
{
    return r == ERoute::B2C || r == ERoute::B3C || r == ERoute::B4C || r == ERoute::B6C;
}

// Answers of these routes leave out the packet's 8 leading bytes under 3DES.
bool SkipsPrefix(ERoute r)
{
    return r == ERoute::B2C || r == ERoute::B3C || r == ERoute::B4C;
}

} // namespace

// Fixed texts for logging. A value outside the enumerators falls through to the final "unknown".
const char* ShortFrame::ErrorText(EError e)
{
    switch (e) {
    case EError::None: return "ok";
    case EError::ShortFrame: return "frame shorter than its head";
    case EError::BadLength: return "bad frame length";
    case EError::TooLong: return "over the size cap";
    case EError::BadSessionId: return "session id is not 10 bytes";
    case EError::BadKey: return "3DES key shorter than 24 bytes";
    case EError::BadIv: return "3DES IV shorter than 8 bytes";
    case EError::BadPadding: return "decryption failed (padding)";
    case EError::BadGzip: return "gzip stream broken or cut";
    case EError::BadFlag: return "flag not accepted on this route";
    case EError::NoRsaKey: return "no RSA key";
    case EError::Crypto: return "cipher operation failed";
    case EError::NoRoute: return "route carries nothing";
    case EError::BadPacket: return "packet encoding too short";
    }
    return "unknown";
}

// The length field counts flag, session id and payload. Example: a 24-byte payload gives
// "00000035" and a 43-byte frame.
ShortFrame::EError ShortFrame::Build(unsigned char flag, std::string_view sessionId, std::string_view payload,
                                     std::string& frame)
{
    frame.clear();
    if (sessionId.size() != kSessionIdSize)
        return EError::BadSessionId;
    // Capping the payload at kMaxFrame minus the head keeps the length below 10^8. It therefore
    // always fits the 8 digits written below, and the frame never exceeds what Measure accepts.
    if (payload.size() > kMaxFrame - kHeadSize)
        return EError::TooLong;
    // snprintf needs room for its terminating NUL; only the 8 digits are appended to the frame.
    char len[kLenDigits + 1];
    std::snprintf(len, sizeof len, "%08zu", payload.size() + 1 + kSessionIdSize);
    frame.reserve(kHeadSize + payload.size());
    frame.append(len, kLenDigits);
    frame.push_back(static_cast<char>(flag));
    frame.append(sessionId);
    frame.append(payload);
    return EError::None;
}

// Reads only the length field, so a stream reader can call it once 8 bytes have arrived and learn
// the whole frame's size before Parse. Eight digits cannot overflow size_t; "00000035" gives a
// total of 43.
ShortFrame::EError ShortFrame::Measure(const char* data, std::size_t n, std::size_t& total)
{
    if (data == nullptr || n < kLenDigits)
        return EError::ShortFrame;
    std::size_t value = 0;
    for (std::size_t i = 0; i < kLenDigits; ++i) {
        const char c = data[i];
        if (c < '0' || c > '9')
            return EError::BadLength;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    // Below 11 the frame could not even hold its own flag and session id.
    if (value < kHeadSize - kLenDigits)
        return EError::BadLength;
    if (value + kLenDigits > kMaxFrame)
        return EError::TooLong;
    total = value + kLenDigits;
    return EError::None;
}

// Needs exactly one whole frame: trailing extra bytes give BadLength rather than being ignored.
ShortFrame::EError ShortFrame::Parse(const char* data, std::size_t len, Parsed& out)
{
    if (data == nullptr || len < kHeadSize)
        return EError::ShortFrame;
    std::size_t total = 0;
    const EError e = Measure(data, len, total);
    if (e != EError::None)
        return e;
    if (total != len)
        return EError::BadLength;
    out.flag = static_cast<unsigned char>(data[kLenDigits]);
    out.sessionId.assign(data + kLenDigits + 1, kSessionIdSize);
    // The session id is copied, but payload views the caller's buffer. So data must stay alive and
    // unchanged while the Parsed is in use.
    out.payload = std::string_view(data + kHeadSize, len - kHeadSize);
    return EError::None;
}

ShortFrame::EError ShortFrame::DesEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                          std::string& out)
{
    return Des(true, key, iv, plain, out);
}

ShortFrame::EError ShortFrame::DesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher,
                                          std::string& out)
{
    // CBC ciphertext is whole 8-byte blocks, and PKCS #5 padding makes it at least one block, so
    // empty or ragged input is refused without calling OpenSSL. Key and IV are checked first so
    // the error matches what Des would report.
    if (cipher.size() % 8 != 0 || cipher.empty()) {
        out.clear();
        if (key.size() < kKeySize)
            return EError::BadKey;
        if (iv.size() < kIvSize)
            return EError::BadIv;
        return EError::BadPadding;
    }
    return Des(false, key, iv, cipher, out);
}

ShortFrame::EError ShortFrame::RsaEncrypt(EVP_PKEY* publicKey, std::string_view plain, std::string& out)
{
    return RsaBlocks(true, publicKey, plain, out);
}

ShortFrame::EError ShortFrame::RsaDecrypt(EVP_PKEY* privateKey, std::string_view cipher, std::string& out)
{
    return RsaBlocks(false, privateKey, cipher, out);
}

ShortFrame::EError ShortFrame::Gzip(std::string_view plain, std::string& out)
{
    out.clear();
    z_stream zs{};
    // windowBits 31 (15 plus 16) selects the gzip wrapper rather than raw zlib, matching Gunzip.
    // deflateBound plus slack sizes the buffer for the whole stream, so a single Z_FINISH call
    // must reach Z_STREAM_END; anything else is BadGzip.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return EError::BadGzip;
    std::string buf(deflateBound(&zs, static_cast<uLong>(plain.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = reinterpret_cast<Bytef*>(buf.data());
    zs.avail_out = static_cast<uInt>(buf.size());
    const int rc = deflate(&zs, Z_FINISH);
    // The produced length is read before deflateEnd releases the stream state.
    const std::size_t produced = buf.size() - zs.avail_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return EError::BadGzip;
    buf.resize(produced);
    out.swap(buf);
    return EError::None;
}

ShortFrame::EError ShortFrame::Gunzip(std::string_view stream, std::string& out, std::size_t cap)
{
    out.clear();
    z_stream zs{};
    // Accepts only gzip-wrapped streams (windowBits 31). The output buffer starts at 4096 bytes
    // and doubles, clamped to cap.
    if (inflateInit2(&zs, 31) != Z_OK)
        return EError::BadGzip;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    zs.avail_in = static_cast<uInt>(stream.size());
    std::string buf;
    std::size_t used = 0;
    int rc = Z_OK;
    EError result = EError::None;
    for (;;) {
        // When the buffer is full it either grows, or at the cap probes one more byte to tell an
        // exact fit from an overflow.
        if (used == buf.size()) {
            if (buf.size() >= cap) {
                // Full at the cap: the stream may still end here without output.
                char probe;
                zs.next_out = reinterpret_cast<Bytef*>(&probe);
                zs.avail_out = 1;
                rc = inflate(&zs, Z_NO_FLUSH);
                if (rc == Z_STREAM_END && zs.avail_out == 1)
                    break;
                // If the probe wrote a byte, the output exceeds cap (TooLong). No byte and no
                // stream end means the input is broken or cut (BadGzip).
                const bool grew = zs.avail_out == 0;
                result = (grew && (rc == Z_OK || rc == Z_STREAM_END)) ? EError::TooLong : EError::BadGzip;
                break;
            }
            // Example: with a cap of 10000 the sizes run 4096, 8192, then 10000.
            buf.resize(std::min(cap, std::max<std::size_t>(4096, buf.size() * 2)));
        }
        zs.next_out = reinterpret_cast<Bytef*>(buf.data() + used);
        zs.avail_out = static_cast<uInt>(buf.size() - used);
        rc = inflate(&zs, Z_NO_FLUSH);
        used = buf.size() - zs.avail_out;
        if (rc == Z_STREAM_END)
            break;
        // When the buffer is full instead, the loop comes round and grows it. Empty input takes
        // this path on the first pass, so an empty stream is BadGzip.
        if (rc == Z_BUF_ERROR && zs.avail_out != 0) {
            result = EError::BadGzip;   // no more input, stream not ended: cut
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            result = EError::BadGzip;
            break;
        }
    }
    if (result == EError::None && zs.avail_in != 0)
        result = EError::TooLong;       // bytes after the end of the stream
    // Runs on every path after a successful inflateInit2, including the error ones, so the
    // stream's memory is always released.
    inflateEnd(&zs);
    if (result != EError::None)
        return result;
    buf.resize(used);
    out.swap(buf);
    return EError::None;
}

// Drops the packet's first 8 bytes and encrypts the rest. B1C uses RSA with a blank session id.
// The other routes use 3DES under flag 3, whichever key is chosen.
ShortFrame::EError ShortFrame::EncodeRequest(ERoute route, const RouteKeys& keys, std::string_view packet,
                                             std::string& frame, EVP_PKEY* rsaKey)
{
    frame.clear();
    if (route == ERoute::B5C)
        return EError::NoRoute;
    if (packet.size() < kPacketSkip)
        return EError::BadPacket;
    const std::string_view plain = packet.substr(kPacketSkip);
    std::string payload;
    if (route == ERoute::B1C) {
        const EError e = RsaEncrypt(rsaKey, plain, payload);
        if (e != EError::None)
            return e;
        return Build(kFlagRsa, std::string(kSessionIdSize, ' '), payload, frame);
    }
    std::string_view key, sid;
    if (route == ERoute::B2C || route == ERoute::B3C) {
        // Only B2C and B3C fall back to the interface key and id when the session values are
        // empty. On B4C and B6C empty session values fail, with BadSessionId or with BadKey from
        // Des.
        key = keys.sessionKey.empty() ? std::string_view(keys.ifaceKey) : std::string_view(keys.sessionKey);
        sid = keys.sessionId.empty() ? std::string_view(keys.ifaceSessionId) : std::string_view(keys.sessionId);
    } else {
        key = keys.sessionKey;
        sid = keys.sessionId;
    }
    // The session id is checked before encrypting, so a bad id costs no cipher work; the key
    // length is checked inside Des.
    if (sid.size() != kSessionIdSize)
        return EError::BadSessionId;
    const EError e = DesEncrypt(key, keys.ifaceIv, plain, payload);
    if (e != EError::None)
        return e;
    return Build(kFlagDesBuiltIn, sid, payload, frame);
}

ShortFrame::EError ShortFrame::DecodeAnswer(ERoute route, const RouteKeys& keys, const char* frame,
                                            std::size_t len, std::string& packet)
{
    packet.clear();
    if (route == ERoute::B5C)
        return EError::NoRoute;
    Parsed p;
    EError e = Parse(frame, len, p);
    if (e != EError::None)
        return e;
    // B1C answers use the built-in IV, are never gzip and carry the whole encoding, so no prefix
    // is restored.
    if (route == ERoute::B1C) {
        if (p.flag != kFlagDesBuiltIn && p.flag != kFlagDesSession)
            return EError::BadFlag;
        const std::string& key = p.flag == kFlagDesBuiltIn ? keys.builtInKey : keys.sessionKey;
        return DesDecrypt(key, keys.builtInIv, p.payload, packet);
    }
    // A gzip answer carries the whole encoding, so its inflated bytes go to the packet decoder
    // unchanged.
    if (p.flag == kFlagGzip)
        return Gunzip(p.payload, packet);
    if (p.flag != kFlagDesBuiltIn && p.flag != kFlagDesSession)
        return EError::BadFlag;
    std::string_view key;
    if (p.flag == kFlagDesBuiltIn)
        key = keys.builtInKey;
    else if ((route == ERoute::B2C || route == ERoute::B3C) && keys.sessionKey.empty())
        key = keys.ifaceKey;
    else
        key = keys.sessionKey;
    std::string plain;
    e = DesDecrypt(key, keys.ifaceIv, p.payload, plain);
    if (e != EError::None)
        return e;
    // B6C answers carry the whole encoding. B2C to B4C get 8 zero bytes in front to restore the
    // length of the bytes the sender left out.
    if (!SkipsPrefix(route)) {
        packet.swap(plain);
        return EError::None;
    }
    packet.assign(kPacketSkip, '\0');
    packet.append(plain);
    // Example: a 40-byte plaintext becomes a 48-byte buffer, and byte 21 (plaintext byte 13) is
    // overwritten with '2'. A buffer of 21 bytes or fewer is left unchanged.
    if (route == ERoute::B4C && packet.size() > kB4CPatchOffset)
        packet[kB4CPatchOffset] = '2';
    return EError::None;
}

// The front-end counterpart of EncodeRequest. It takes no route, accepts flag 1 (RSA) or flag 3
// (3DES) and refuses flags 2 and 4 with BadFlag. The frame's session id is not compared with
// anything.
ShortFrame::EError ShortFrame::DecodeRequest(const char* frame, std::size_t len, std::string_view key,
                                             std::string_view iv, EVP_PKEY* rsaKey, std::string& packet,
                                             Parsed* parsed)
{
    packet.clear();
    Parsed p;
    EError e = Parse(frame, len, p);
    if (e != EError::None)
        return e;
    std::string plain;
    if (p.flag == kFlagRsa)
        e = RsaDecrypt(rsaKey, p.payload, plain);
    else if (p.flag == kFlagDesBuiltIn)
        e = DesDecrypt(key, iv, p.payload, plain);
    else
        e = EError::BadFlag;
    if (e != EError::None)
        return e;
    // EncodeRequest always drops the 8 leading bytes, so 8 zero bytes are always restored here.
    packet.assign(kPacketSkip, '\0');
    packet.append(plain);
    // parsed is filled only on success, and its payload views frame, so frame must outlive it.
    if (parsed != nullptr)
        *parsed = p;
    return EError::None;
}

// The front-end counterpart of DecodeAnswer. The flag, not the route, selects gzip or 3DES, and
// key and IV are used as given.
ShortFrame::EError ShortFrame::EncodeAnswer(ERoute route, unsigned char flag, std::string_view key,
                                            std::string_view iv, std::string_view sessionId,
                                            std::string_view packet, std::string& frame)
{
    frame.clear();
    if (route == ERoute::B5C)
        return EError::NoRoute;
    std::string payload;
    EError e = EError::None;
    if (flag == kFlagGzip) {
        // Gzip compresses the whole encoding, including its first 8 bytes, which DecodeAnswer
        // passes on unchanged. B1C is refused because DecodeAnswer rejects flag 2 there.
        if (!IsDesRoute(route))
            return EError::BadFlag;
        e = Gzip(packet, payload);
    } else if (flag == kFlagDesBuiltIn || flag == kFlagDesSession) {
        std::string_view plain = packet;
        // Mirrors DecodeAnswer: B2C to B4C drop the leading 8 bytes that the receiver refills with
        // zeros, while B1C and B6C encrypt the whole packet.
        if (SkipsPrefix(route)) {
            if (packet.size() < kPacketSkip)
                return EError::BadPacket;
            plain = packet.substr(kPacketSkip);
        }
        e = DesEncrypt(key, iv, plain, payload);
    } else {
        return EError::BadFlag;
    }
    if (e != EError::None)
        return e;
    // Build checks the session id length only after encryption, so a bad id is reported after the
    // cipher work is done.
    return Build(flag, sessionId, payload, frame);
}
