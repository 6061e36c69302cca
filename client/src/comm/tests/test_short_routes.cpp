// The short routes end to end on loopback: a CTcpShortCpCli with its process
// interface against a small scripted front end in the test.
#include "CProcessInterfaceB1C.h"
#include "CProcessInterfaceB2C.h"
#include "CProcessInterfaceB3C.h"
#include "CProcessInterfaceB4C.h"
#include "CProcessInterfaceB5C.h"
#include "CProcessInterfaceB6C.h"
#include "CTcpShortCpCli.h"
#include "CTradePacket.h"
#include "CommTestSupport.h"
#include "SessionInfo.h"
#include "ShortFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace {

using ERoute = ShortFrame::ERoute;

// The node key is 24 bytes, the length the 3DES key check demands, and the IV is 8 bytes; both
// session ids are 10 characters, the width the tests read at offset 9 of a request frame, after
// the 8-digit length and the 1-byte flag.
const std::string kNodeKey = "222222222233333333334444";
const std::string kNodeIv = "55556666";
const std::string kNodeSid = "NODESID123";
const std::string kSessKey = "SESSIONKEY-0123456789ABC";
const std::string kSessSid = "SESS000001";

// Copies the bytes Encode returns into a string of the length Encode reports through len, so
// callers can compare and slice whole encodings.
std::string Encoded(CTradePacket& p)
{
    unsigned len = 0;
    const char* d = p.Encode(len);
    return std::string(d, len);
}

// The header is zeroed first so every field not set here is the same in each call;
// RequestAsDecrypted relies on that to rebuild the exact bytes the front end should decrypt. The
// body is the fixed 12-byte text.
CTradePacket Request(const char* key)
{
    tagReqHead h;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.commandKey, key, 4);
    std::memcpy(h.flagB, "1", 1);
    CTradePacket p;
    p.SetHeader(h);
    p.SetBody("REQUEST-BODY", 12);
    return p;
}

// The plaintext answer the front end wraps: command key D002, flagB "1" and a 10-character return
// code of six zeros padded with blanks. The body can be swapped to test large answers.
std::string AnswerPacket(const std::string& body = "ANSWER-BODY")
{
    tagRspHead h;
    std::memset(&h, 0, sizeof h);
    std::memcpy(h.commandKey, "D002", 4);
    std::memcpy(h.flagB, "1", 1);
    std::memcpy(h.returnCode, "000000    ", 10);
    CTradePacket p;
    p.SetHeader(h);
    p.SetBody(body.data(), static_cast<unsigned>(body.size()));
    return Encoded(p);
}

// One connection of the fake front end: the request frame it read, whether
// the client closed the connection after the answer.
struct Served {
    std::string request;
    bool clientClosed = false;
};

class ShortRouteTest : public ::testing::Test {
protected:
    // sessionInfo is global, so it is saved here and restored in TearDown; clearing its key and id
    // makes each test start logged out. The node points the client at the loopback listener's port
    // with the node key, IV and session id.
    void SetUp() override
    {
        commtest::LogCapture::Instance().Clear();
        m_saved = sessionInfo;
        sessionInfo.sessionKey.clear();
        sessionInfo.sessionId.clear();
        node.SetProperty("ip", "127.0.0.1");
        node.SetProperty("port", std::to_string(listener.Port()));
        node.SetProperty("3DesKey", kNodeKey);
        node.SetProperty("3DesIV", kNodeIv);
        node.SetProperty("SessionID", kNodeSid);
    }
    void TearDown() override
    {
        // The server thread must be joined before the fixture is destroyed, since destroying a
        // joinable std::thread calls std::terminate.
        if (server.joinable())
            server.join();
        sessionInfo = m_saved;
    }

    // Serves one connection: reads a frame, writes `answer(request)`.
    void Serve(std::function<std::string(const std::string&)> answer)
    {
        // The thread writes into served; the test reads it only after Exchange joins the thread,
        // so the join orders those accesses. answer is captured by copy because the caller's
        // function may not outlive the call.
        server = std::thread([this, answer] {
            const int fd = listener.Accept();
            if (fd < 0)
                return;
            served.request = commtest::ReadFrame(fd);
            // shutdown after writing sends end of stream, so an empty or cut answer ends the
            // client's read instead of leaving it to time out; PeerClosed then records whether the
            // client closed its side.
            commtest::WriteAll(fd, answer(served.request));
            ::shutdown(fd, SHUT_WR);   // a cut or missing answer ends here
            served.clientClosed = commtest::PeerClosed(fd);
            ::close(fd);
        });
    }

    // Runs Init, sends a request with the given command key and a 5-second time-out, then joins
    // the server so served is complete before the test inspects it. Returns what SendPacket
    // returned: 0 on success, -1 in every failure case these tests cover.
    template <class T>
    int Exchange(CTcpShortCpCli<T>& point, CTradePacket& answer, const char* key = "D002")
    {
        EXPECT_EQ(point.Init(&node), 0);
        CTradePacket req = Request(key);
        const int r = point.SendPacket(req, answer, 5);
        if (server.joinable())
            server.join();
        return r;
    }

    commtest::Listener listener;
    CConfigImpl node;
    std::thread server;
    Served served;
    SessionInfo m_saved;
};

std::string Desc(const std::string& frame, const std::string& key, const std::string& iv)
{
    std::string packet;
    // The decode result is dropped; callers compare only the packet text.
    ShortFrame::DecodeRequest(frame.data(), frame.size(), key, iv, nullptr, packet);
    return packet;
}

// What Desc gives for Request(key): its encoding with the 8 leading bytes,
// which requests leave out, as zeros.
std::string RequestAsDecrypted(const char* key = "D002")
{
    CTradePacket p = Request(key);
    // substr(8) drops the leading bytes and 8 NULs take their place, so the result keeps the full
    // encoding's length.
    return std::string(8, '\0') + Encoded(p).substr(8);
}

TEST_F(ShortRouteTest, B2CBeforeLoginUsesTheNodeKeyAndId)
{
    // Before login the B2C request carries the node session id and is encrypted with the node key
    // and IV. The answer is encrypted with the built-in key and the node IV, and the client still
    // has to decode it.
    Serve([](const std::string& req) {
        EXPECT_EQ(req.substr(9, 10), kNodeSid);
        EXPECT_EQ(Desc(req, kNodeKey, kNodeIv), RequestAsDecrypted()) << "encrypted with the node's key";
        std::string frame;
        ShortFrame::EncodeAnswer(ERoute::B2C, 3, commKeys.builtInKey, kNodeIv, kNodeSid, AnswerPacket(), frame);
        return frame;
    });
    CTcpShortCpCli<CProcessInterfaceB2C> point;
    CTradePacket answer;
    ASSERT_EQ(Exchange(point, answer), 0);
    EXPECT_EQ(answer.GetBody(), "ANSWER-BODY");
    // The short route closes the connection after each answer.
    EXPECT_TRUE(served.clientClosed);
}

TEST_F(ShortRouteTest, B6CAfterLoginUsesTheSessionKeyAndGzipAnswers)
{
    sessionInfo.sessionKey = kSessKey;
    sessionInfo.sessionId = kSessSid;
    // 200000 bytes exceeds 131072 (128 KiB), so inflating the flag-2 answer has to produce more
    // than that much output. The answer is only gzipped: its key and IV are empty.
    const std::string big(200000, 'z');   // longer than 128 KiB once inflated
    Serve([&big](const std::string& req) {
        EXPECT_EQ(req.substr(9, 10), kSessSid);
        // After login B6C uses the session id, the session key and the built-in IV.
        EXPECT_EQ(Desc(req, kSessKey, commKeys.builtInIv), RequestAsDecrypted());
        std::string frame;
        ShortFrame::EncodeAnswer(ERoute::B6C, 2, "", "", kSessSid, AnswerPacket(big), frame);
        return frame;
    });
    CTcpShortCpCli<CProcessInterfaceB6C> point;
    CTradePacket answer;
    ASSERT_EQ(Exchange(point, answer), 0);
    EXPECT_EQ(answer.GetBody(), big);
}

TEST_F(ShortRouteTest, B4CAnswerReadsFlagBAsTwo)
{
    sessionInfo.sessionKey = kSessKey;
    sessionInfo.sessionId = kSessSid;
    Serve([](const std::string&) {
        std::string frame;
        // AnswerPacket sets flagB to "1"; the B4C route has to hand the caller a header whose
        // flagB reads "2".
        ShortFrame::EncodeAnswer(ERoute::B4C, 4, kSessKey, kNodeIv, kSessSid, AnswerPacket(), frame);
        return frame;
    });
    CTcpShortCpCli<CProcessInterfaceB4C> point;
    CTradePacket answer;
    ASSERT_EQ(Exchange(point, answer), 0);
    tagRspHead h;
    answer.GetHeader(h);
    EXPECT_STREQ(h.flagB, "2");
}

TEST_F(ShortRouteTest, RefusedAnswersFailAndCloseTheConnection)
{
    struct Case {
        const char* name;
        std::function<std::string()> answer;
    };
    // Wraps a payload in a frame with the given flag and the node id, with no encryption or
    // compression, so each case can break one layer alone.
    auto framed = [](unsigned char flag, const std::string& payload) {
        std::string f;
        ShortFrame::Build(flag, kNodeSid, payload, f);
        return f;
    };
    std::string gz;
    ShortFrame::Gzip(AnswerPacket(), gz);
    const Case cases[] = {
        {"letters in the length", [] { return std::string("0000x011") + '\3' + kNodeSid; }},
        {"length below the head", [] { return std::string("00000005") + "\3abcd"; }},
        {"length over the cap", [] { return std::string("99999999") + '\3' + kNodeSid; }},
        {"unknown flag", [&] { return framed(9, std::string(16, 'a')); }},
        {"wrong key", [&] {
             std::string f;
             ShortFrame::EncodeAnswer(ERoute::B2C, 3, kSessKey, kNodeIv, kNodeSid, AnswerPacket(), f);
             return f;
         }},
        {"ragged ciphertext", [&] { return framed(3, std::string(13, 'a')); }},
        {"cut gzip", [&] { return framed(2, gz.substr(0, gz.size() - 3)); }},
        {"gzip of garbage packet", [&] {
             std::string g;
             ShortFrame::Gzip("garbage", g);
             return framed(2, g);
         }},
        {"closed without answer", [] { return std::string(); }},
        {"cut frame", [&] { return framed(3, std::string(16, 'a')).substr(0, 25); }},
    };
    for (const Case& c : cases) {
        // Served is reset each round because a failed accept leaves it untouched, and the previous
        // round's values would pass the checks.
        served = Served{};
        Serve([&c](const std::string&) { return c.answer(); });
        // A fresh client each round, so no state from the previous failure carries over.
        CTcpShortCpCli<CProcessInterfaceB2C> point;
        CTradePacket answer;
        EXPECT_EQ(Exchange(point, answer), -1) << c.name;
        EXPECT_TRUE(served.clientClosed) << c.name;
    }
}

TEST_F(ShortRouteTest, ShortKeyIsRefusedBeforeAnythingIsSentAndNotLogged)
{
    // A 12-byte key is shorter than 3DES needs. The server reads with a 2-second limit: connected
    // shows the client did connect, and an empty read shows it wrote nothing. The log must give
    // the reason without the key's text.
    node.SetProperty("3DesKey", "SHORTKEY-123");
    bool connected = false;
    server = std::thread([&] {
        const int fd = listener.Accept();
        if (fd < 0)
            return;
        connected = true;
        served.request = commtest::ReadN(fd, 1, std::chrono::milliseconds(2000));
        ::close(fd);
    });
    CTcpShortCpCli<CProcessInterfaceB2C> point;
    CTradePacket answer;
    EXPECT_EQ(Exchange(point, answer), -1);
    EXPECT_TRUE(connected);
    EXPECT_TRUE(served.request.empty()) << "nothing was sent";
    EXPECT_TRUE(commtest::LogCapture::Instance().Contains("3DES key shorter than 24 bytes"));
    EXPECT_FALSE(commtest::LogCapture::Instance().Contains("SHORTKEY"));
}

TEST_F(ShortRouteTest, B1CLoginRouteWithCertificate)
{
    commtest::TempDir dir;
    // A fresh 1024-bit key whose certificate goes into a temporary folder. SetAppFolder makes the
    // relative name "server.crt" resolve there. The stale session id shows that a successful login
    // replaces it.
    auto key = commtest::MakeRsaKey(1024);
    ASSERT_TRUE(key);
    ASSERT_TRUE(commtest::WriteCertificate(key.get(), dir.Path() + "server.crt"));
    CProcessInterfaceB1C::SetAppFolder(dir.Path());
    node.SetProperty("public_key", "server.crt");
    sessionInfo.sessionId = "OLD-ID-123";

    EVP_PKEY* priv = key.get();
    Serve([priv](const std::string& req) {
        std::string packet;
        ShortFrame::Parsed p;
        // The login request is RSA-encrypted with the certificate's key, so only the private key
        // decodes it. Its session id field is 10 blanks rather than the stale id.
        EXPECT_EQ(ShortFrame::DecodeRequest(req.data(), req.size(), "", "", priv, packet, &p), ShortFrame::EError::None);
        EXPECT_EQ(packet, RequestAsDecrypted("D001"));
        EXPECT_EQ(p.flag, ShortFrame::kFlagRsa);
        EXPECT_EQ(p.sessionId, std::string(10, ' '));
        std::string frame;
        ShortFrame::EncodeAnswer(ERoute::B1C, 3, commKeys.builtInKey, commKeys.builtInIv, "          ", AnswerPacket(),
                                 frame);
        return frame;
    });
    CTcpShortCpCli<CProcessInterfaceB1C> point;
    CTradePacket answer;
    ASSERT_EQ(Exchange(point, answer, "D001"), 0);
    EXPECT_EQ(answer.GetBody(), "ANSWER-BODY");
    // A successful B1C answer sets the global session id to the built-in one.
    EXPECT_EQ(sessionInfo.sessionId, commKeys.builtInSessionId);

    // a gzip answer is refused on the login route
    Serve([](const std::string&) {
        std::string frame;
        // Flag 2 is gzip; the login route accepts only the encrypted answer.
        ShortFrame::EncodeAnswer(ERoute::B2C, 2, "", "", "          ", AnswerPacket(), frame);
        return frame;
    });
    EXPECT_EQ(Exchange(point, answer, "D001"), -1);

    // no certificate: nothing is sent, the request fails
    node.SetProperty("public_key", "missing.crt");
    // Starts true, so the check also fails if the thread never gets as far as reading.
    bool sentSomething = true;
    server = std::thread([&] {
        const int fd = listener.Accept();
        if (fd < 0)
            return;
        sentSomething = !commtest::ReadN(fd, 1, std::chrono::milliseconds(2000)).empty();
        ::close(fd);
    });
    EXPECT_EQ(Exchange(point, answer, "D001"), -1);
    EXPECT_FALSE(sentSomething);

    // a key too small for a 100-byte block: the request fails, nothing is sent
    auto small = commtest::MakeRsaKey(512);
    ASSERT_TRUE(small);
    ASSERT_TRUE(commtest::WriteCertificate(small.get(), dir.Path() + "small.crt"));
    node.SetProperty("public_key", "small.crt");
    sentSomething = true;
    server = std::thread([&] {
        const int fd = listener.Accept();
        if (fd < 0)
            return;
        sentSomething = !commtest::ReadN(fd, 1, std::chrono::milliseconds(2000)).empty();
        ::close(fd);
    });
    EXPECT_EQ(Exchange(point, answer, "D001"), -1);
    EXPECT_FALSE(sentSomething);
    // The app folder is static and would otherwise keep pointing into the deleted temporary folder
    // for later tests.
    CProcessInterfaceB1C::SetAppFolder("");
}

TEST_F(ShortRouteTest, ConnectFailureAndTheEmptyRoute)
{
    // The port comes from a listener destroyed at the end of the block, so nothing is expected to
    // listen there and connecting fails.
    int port = 0;
    {
        commtest::Listener gone;
        port = gone.Port();
    }
    node.SetProperty("port", std::to_string(port));
    CTcpShortCpCli<CProcessInterfaceB2C> point;
    CTradePacket answer;
    EXPECT_EQ(Exchange(point, answer), -1);

    CTcpShortCpCli<CProcessInterfaceB5C> b5c;
    node.SetProperty("port", std::to_string(listener.Port()));
    // B5C fails even against the live listener; no Serve runs here.
    EXPECT_EQ(Exchange(b5c, answer), -1);

    CTcpShortCpCli<CProcessInterfaceB2C> never;
    CTradePacket req = Request("D002");
    // SendPacket without Init fails at once.
    EXPECT_EQ(never.SendPacket(req, answer, 1), -1) << "never initialised";
}

TEST_F(ShortRouteTest, InitReadsTheRouteKeys)
{
    CProcessInterfaceB2C b2c;
    // B2C takes key, IV and session id from the node. B3C uses the built-in key and IV but the
    // node's id. B6C takes the built-in IV. With an empty config B4C's key stays empty, and its
    // layout's smallest frame is one head.
    b2c.Init(&node);
    EXPECT_EQ(b2c.Key(), kNodeKey);
    EXPECT_EQ(b2c.Iv(), kNodeIv);
    EXPECT_EQ(b2c.SessionId(), kNodeSid);
    CProcessInterfaceB3C b3c;
    b3c.Init(&node);
    EXPECT_EQ(b3c.Key(), commKeys.builtInKey);
    EXPECT_EQ(b3c.Iv(), commKeys.builtInIv);
    EXPECT_EQ(b3c.SessionId(), kNodeSid);
    CProcessInterfaceB6C b6c;
    b6c.Init(&node);
    EXPECT_EQ(b6c.Iv(), commKeys.builtInIv);
    CConfigImpl empty;
    CProcessInterfaceB4C b4c;
    b4c.Init(&empty);
    EXPECT_EQ(b4c.Key(), "") << "a missing key leaves the string empty";
    EXPECT_EQ(b4c.GetPacketLayout().minFrame, ShortFrame::kHeadSize);
}

} // namespace
