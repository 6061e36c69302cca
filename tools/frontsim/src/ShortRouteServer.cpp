/*
 * Runs one route's simulated server. The listener calls Serve for each connection, and Serve reads
 * a single length-prefixed frame. Unless a raw answer is set, the frame is decoded by its flag,
 * recorded, and waiters are woken. The handler for its command key then runs, a fault is applied
 * and the framed answer is written. m_lock guards the fault, the raw answer, the request log and
 * the failure count. The shared KeySet is copied under the caller's m_keysLock before each decode
 * or encode, so a key change by another thread applies from the next frame on.
 */
#include "frontsim/ShortRouteServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace frontsim {

namespace {

// Timeout for each of the two reads of a request frame: the length digits and then the rest.
constexpr std::chrono::milliseconds kReadWithin{10000};

// DES-EDE3-CBC over `plain` padded with zero bytes (at least one), so the
// last byte can never be valid padding.
std::string DesWithBadPadding(const std::string& key, const std::string& iv, std::string plain)
{
    // At least one zero byte is always added. For example, 13 bytes get 3 zeros (16 total) and 16
    // bytes get 8 zeros (24 total).
    plain.append(8 - plain.size() % 8, '\0');
    // One spare block of room for EncryptFinal, although with padding off it writes nothing more.
    std::string out(plain.size() + 8, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    // Padding is turned off because the input is already a whole number of blocks. A short key or
    // IV, or any failed step, gives an empty result, and FrameAnswer then drops the answer.
    bool ok = ctx != nullptr && key.size() >= 24 && iv.size() >= 8 &&
              EVP_EncryptInit_ex(ctx, EVP_des_ede3_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                 reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                                reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::string();
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

// The interface values the client holds for a route: B2C and B4C read key
// and IV from their nodes, the others keep the built-in ones.
bool ReadsNodeKeys(ERoute r)
{
    return r == ERoute::B2C || r == ERoute::B4C;
}

} // namespace

ShortRouteServer::ShortRouteServer(ERoute route, const HandlerTable& handlers, const KeySet& keys,
                                   std::mutex& keysLock, EVP_PKEY* rsaKey)
    : m_route(route), m_handlers(handlers), m_keys(keys), m_keysLock(keysLock), m_rsaKey(rsaKey),
      m_listener([this](Connection& c) { Serve(c); })
{
}

ShortRouteServer::~ShortRouteServer()
{
    Stop();
}

int ShortRouteServer::Start()
{
    return m_listener.Start();
}

void ShortRouteServer::Stop()
{
    m_listener.Stop();
}

void ShortRouteServer::SetFault(const Fault& f)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_fault = f;
}

void ShortRouteServer::SetRawAnswer(const std::string& bytes)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_raw = !bytes.empty();
    m_rawAnswer = bytes;
}

std::vector<ShortRequest> ShortRouteServer::Requests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

int ShortRouteServer::RequestCount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<int>(m_requests.size());
}

int ShortRouteServer::FailureCount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_failures;
}

void ShortRouteServer::ClearRecords()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_requests.clear();
    m_failures = 0;
}

bool ShortRouteServer::WaitRequests(int count, std::chrono::milliseconds within) const
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, within, [&] { return static_cast<int>(m_requests.size()) >= count; });
}

bool ShortRouteServer::ReadRequest(Connection& c, std::string& frame)
{
    frame.assign(ShortFrame::kLenDigits, '\0');
    // The fixed-width length prefix is read first, and Measure turns it into the total frame size
    // including the prefix.
    if (!c.ReadExact(frame.data(), frame.size(), kReadWithin))
        return false;
    std::size_t total = 0;
    if (ShortFrame::Measure(frame.data(), frame.size(), total) != ShortFrame::EError::None)
        return false;
    frame.resize(total);
    // Reads the remainder in place after the prefix, so frame ends up holding the whole frame.
    return c.ReadExact(frame.data() + ShortFrame::kLenDigits, total - ShortFrame::kLenDigits, kReadWithin);
}

bool ShortRouteServer::DecodeFrame(const std::string& frame, ShortRequest& req) const
{
    ShortFrame::Parsed head;
    if (ShortFrame::Parse(frame.data(), frame.size(), head) != ShortFrame::EError::None)
        return false;
    KeySet k;
    {
        std::lock_guard<std::mutex> g(m_keysLock);
        k = m_keys;
    }
    std::string packet;
    // Stays BadFlag for any flag other than RSA or built-in DES, so such frames are rejected.
    ShortFrame::EError e = ShortFrame::EError::BadFlag;
    if (head.flag == ShortFrame::kFlagRsa) {
        e = ShortFrame::DecodeRequest(frame.data(), frame.size(), "", "", m_rsaKey, packet, &head);
        if (e == ShortFrame::EError::None && req.packet.Decode(packet.data(), static_cast<unsigned>(packet.size())) != 0)
            e = ShortFrame::EError::BadPacket;
    } else if (head.flag == ShortFrame::kFlagDesBuiltIn) {
        const std::string iv = ReadsNodeKeys(m_route) ? k.routeIv : k.builtInIv;
        // Keys are tried in order: session key, then the route key (B2C/B4C) or built-in key, then
        // built-in key. The first key that both decrypts and yields a decodable packet wins. A
        // decrypt that succeeds with an unusable packet counts as BadPacket, and the next key is
        // tried.
        const std::string candidates[] = {k.sessionKey, ReadsNodeKeys(m_route) ? k.routeKey : k.builtInKey,
                                          k.builtInKey};
        for (const std::string& key : candidates) {
            e = ShortFrame::DecodeRequest(frame.data(), frame.size(), key, iv, nullptr, packet, &head);
            if (e == ShortFrame::EError::None &&
                req.packet.Decode(packet.data(), static_cast<unsigned>(packet.size())) == 0)
                break;
            if (e == ShortFrame::EError::None)
                e = ShortFrame::EError::BadPacket;
        }
    }
    if (e != ShortFrame::EError::None)
        return false;
    // These fields are filled only after a successful decode, so a rejected frame leaves req
    // without route data.
    req.route = m_route;
    req.flag = head.flag;
    req.sessionId = head.sessionId;
    req.frame = frame;
    return true;
}

std::string ShortRouteServer::FrameAnswer(ShortAnswer& a) const
{
    KeySet k;
    {
        std::lock_guard<std::mutex> g(m_keysLock);
        k = m_keys;
    }
    const EFault f = a.fault.kind;
    // The return code is overwritten before encoding, so the fault shows inside the encrypted
    // packet.
    if (f == EFault::Hjer02)
        a.SetReturnCode("HJER02");
    unsigned int n = 0;
    const char* p = a.packet.Encode(n);
    const std::string enc(p ? p : "", p ? n : 0);

    // A handler may choose the flag itself. Otherwise the answer uses built-in DES, and the gzip
    // faults force gzip whatever the handler chose.
    int flag = a.flag != 0 ? a.flag : ShortFrame::kFlagDesBuiltIn;
    if (f == EFault::GzipCut || f == EFault::GzipTrailing)
        flag = ShortFrame::kFlagGzip;
    if (f == EFault::UnknownFlag)
        flag = 9;
    // Unless the handler decided, the leading kPacketSkip bytes are kept for gzip and for B1C and
    // B6C and stripped on other routes. An encoding shorter than kPacketSkip becomes empty.
    const bool keep = a.keepLeading.value_or(flag == ShortFrame::kFlagGzip || m_route == ERoute::B1C ||
                                             m_route == ERoute::B6C);
    const std::string plain = keep ? enc : enc.substr(std::min<std::size_t>(ShortFrame::kPacketSkip, enc.size()));
    // Only B2C and B4C use the route IV, so they encrypt with the same IV that DecodeFrame uses
    // for their requests.
    const std::string iv = (m_route == ERoute::B1C || !ReadsNodeKeys(m_route)) ? k.builtInIv : k.routeIv;

    std::string payload;
    if (flag == ShortFrame::kFlagGzip) {
        if (ShortFrame::Gzip(plain, payload) != ShortFrame::EError::None)
            return std::string();
        // GzipCut halves the compressed data, and GzipTrailing appends bytes after a complete
        // stream.
        if (f == EFault::GzipCut)
            payload.resize(payload.size() / 2);
        else if (f == EFault::GzipTrailing)
            payload += "trailing bytes";
    } else if (flag == ShortFrame::kFlagDesBuiltIn || flag == ShortFrame::kFlagDesSession) {
        // The session-key flag is honoured only when a handler sets it, since the default is
        // built-in DES.
        const std::string& key = flag == ShortFrame::kFlagDesBuiltIn ? k.builtInKey : k.sessionKey;
        if (f == EFault::BadPadding)
            payload = DesWithBadPadding(key, iv, plain);
        else if (ShortFrame::DesEncrypt(key, iv, plain, payload) != ShortFrame::EError::None)
            return std::string();
        if (payload.empty())
            return std::string();
    } else {
        // The unknown flag 9 goes out as the unencrypted packet.
        payload = plain;
    }

    std::string frame;
    // Frames always carry the built-in session id, whatever session id the request had.
    if (ShortFrame::Build(static_cast<unsigned char>(flag), k.builtInSessionId, payload, frame) !=
        ShortFrame::EError::None)
        return std::string();
    switch (f) {
    // Overwrites the fourth character of the length prefix with a non-digit.
    case EFault::BadLengthText: frame[3] = 'x'; break;
    case EFault::LengthTooSmall: std::memcpy(frame.data(), "00000005", 8); break;
    case EFault::LengthTooLarge: std::memcpy(frame.data(), "99999999", 8); break;
    default: break;
    }
    return frame;
}

// Handles exactly one request per connection and returns without reading again.
void ShortRouteServer::Serve(Connection& c)
{
    std::string frame;
    if (!ReadRequest(c, frame)) {
        // A read cut short by Stop is not counted as a failure, while timeouts and bad lengths
        // are.
        if (!c.Stopping()) {
            std::lock_guard<std::mutex> g(m_lock);
            ++m_failures;
        }
        return;
    }
    std::string raw;
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_raw)
            raw = m_rawAnswer;
    }
    // A raw answer replaces the whole exchange: the request is neither decoded nor recorded, so
    // RequestCount and WaitRequests ignore it.
    if (!raw.empty()) {
        c.WriteAll(raw);
        return;
    }
    ShortRequest req;
    if (!DecodeFrame(frame, req)) {
        std::lock_guard<std::mutex> g(m_lock);
        ++m_failures;
        return;
    }

    ShortAnswer ans;
    {
        const tagReqHead rh = req.Head();
        tagRspHead head;
        // The answer header starts as a byte copy of the first sizeof(tagRspHead) bytes of the
        // request header, and its return code is then reset to spaces.
        std::memcpy(&head, &rh, sizeof head);
        ans.packet.SetHeader(head);
        ans.SetReturnCode("");
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The request is logged and waiters are woken before the handler runs, so WaitRequests can
        // return while the handler is still working.
        m_requests.push_back(req);
    }
    m_cv.notify_all();
    // With no handler for the command key, the answer goes out with the copied header and a blank
    // return code.
    if (HandlerTable::Handler h = m_handlers.Find(req.CommandKey()))
        h(req, ans);
    // A fault set by the handler wins. The server-wide fault applies only when the handler left
    // None.
    if (ans.fault.kind == EFault::None) {
        std::lock_guard<std::mutex> g(m_lock);
        ans.fault = m_fault;
    }

    switch (ans.fault.kind) {
    case EFault::Delay:
        // If the pause is cut short (Pause returns false), nothing is written.
        if (!c.Pause(ans.fault.delay))
            return;
        break;
    case EFault::Close:
        // Close returns without writing, leaving the client with no answer.
        return;
    case EFault::Reset:
        c.Reset();
        return;
    case EFault::Garbage:
        c.WriteAll(std::string("<html>this is no frame of ours, just some bytes of garbage</html>"));
        return;
    default:
        break;
    }
    const std::string out = FrameAnswer(ans);
    // A framing or encryption failure sends nothing rather than a partial frame.
    if (out.empty())
        return;
    if (ans.fault.kind == EFault::CutFrame)
        c.WriteAll(out.data(), out.size() / 2);
    else
        c.WriteAll(out);
}

} // namespace frontsim
