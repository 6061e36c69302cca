// Each proxy type, with and without credentials, on a short route and on
// the broadcast connection: the exact handshake bytes the proxy received,
// the tunnel to the front end, and refusals.
#include "E2eEnv.h"

#include "CProcessInterfaceYC.h"
#include "CProtocolCommClientImp.h"
#include "CProtocolCpCli.h"
#include "Config.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

using namespace e2e;
using frontsim::ProxyServer;
using namespace std::chrono_literals;

namespace {

// `EVP_EncodeBlock` writes 4 characters per 3 input bytes, rounded up, plus a terminating NUL, and
// no line breaks. For example, 4 input bytes need a 9-byte buffer and give 8 characters; the
// string is cut to the returned length.
std::string Base64(const std::string& in)
{
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Two bytes, high byte first: port 8080 (0x1F90) gives bytes 0x1F, 0x90.
std::string Port2(int port)
{
    return std::string{static_cast<char>((port >> 8) & 0xFF), static_cast<char>(port & 0xFF)};
}

// What a client must send to open a tunnel to 127.0.0.1:port.
std::string ExpectedHandshake(ProxyServer::EType type, const std::string& user, const std::string& password,
                              int port)
{
    // The target is always the loopback address; SOCKS forms carry it as 4 raw bytes, HTTP as
    // text.
    const std::string target = "127.0.0.1:" + std::to_string(port);
    const std::string loopback("\x7f\x00\x00\x01", 4);
    switch (type) {
    case ProxyServer::EType::Http: {
        std::string s = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n";
        if (!user.empty()) {
            const std::string b = Base64(user + ":" + password);
            // With a user, the same Basic value goes into both an Authorization and a
            // Proxy-Authorization header.
            s += "Authorization: Basic " + b + "\r\nProxy-Authorization: Basic " + b + "\r\n";
        }
        return s + "\r\n";
    }
    case ProxyServer::EType::Socks4:
        // SOCKS4 connect: version 4, command 1, port, IPv4 address, then the user id and a NUL; no
        // password is sent.
        return std::string("\x04\x01", 2) + Port2(port) + loopback + user + std::string(1, '\0');
    case ProxyServer::EType::Socks5: {
        // The greeting offers only method 0 (none) without a user, or methods 2 (user/password)
        // and 0 with one. Credentials follow in sub-negotiation version 1, each with a one-byte
        // length. The connect request then has version 5, command 1, reserved 0, address type 1
        // (IPv4), address and port.
        std::string s = user.empty() ? std::string("\x05\x01\x00", 3) : std::string("\x05\x02\x02\x00", 4);
        if (!user.empty())
            s += std::string(1, '\x01') + static_cast<char>(user.size()) + user +
                 static_cast<char>(password.size()) + password;
        return s + std::string("\x05\x01\x00\x01", 4) + loopback + Port2(port);
    }
    }
    return std::string();
}

struct ProxyCase {
    ProxyServer::EType type;
    std::string user;
    std::string password;
};

std::string CaseName(const ProxyCase& c)
{
    // Indexed by the enum's integer value, with Http at 1 and Socks5 at 3, giving names such as
    // "Socks5_Credentials".
    const char* names[] = {"", "Http", "Socks4", "Socks5"};
    return std::string(names[static_cast<int>(c.type)]) + (c.user.empty() ? "_NoCredentials" : "_Credentials");
}

// Each proxy type once without and once with credentials; the SOCKS4 case has a user id but no
// password.
const std::vector<ProxyCase> kCases = {
    {ProxyServer::EType::Http, "", ""},
    // Long enough that the Base64 text passes 72 characters: it must stay one line.
    {ProxyServer::EType::Http, "proxy-user-with-a-rather-long-name-for-the-header", "pa:ss word 密码"},
    {ProxyServer::EType::Socks4, "", ""},
    {ProxyServer::EType::Socks4, "socksuser", ""},
    {ProxyServer::EType::Socks5, "", ""},
    {ProxyServer::EType::Socks5, "user5", "secret5"},
};

class Proxies : public ::testing::TestWithParam<ProxyCase> {
protected:
    void SetUp() override { env.Reset(); }
    void TearDown() override { env.Reset(); }

    ProxyServer& Proxy() { return env.Sim().Proxy(GetParam().type); }

    // Writes the global `proxySettings` that the connections read, pointing them at this case's
    // simulated proxy.
    void UseProxy(const std::string& user, const std::string& password)
    {
        proxySettings.type = static_cast<int>(GetParam().type);
        proxySettings.address = "127.0.0.1";
        proxySettings.port = Proxy().Port();
        proxySettings.user = user;
        proxySettings.password = password;
    }

    // Reopens the short routes, then sends one B2C request; returns `Request`'s result, 0 on
    // success and -1 on failure in these tests.
    int ShortRequest()
    {
        env.OpenShortRoutes();
        BodyReq req;
        req.body = "through the proxy";
        BodyRsp rsp;
        tagRspHead head;
        return env.Request(ERoute::B2C, req, rsp, head);
    }

    // Opens the broadcast connection (through the proxy when one is set).
    void OpenBroadcast()
    {
        // Points the broadcast node at the simulated front end's broadcast port before the
        // connection is opened.
        CConfig* node = env.Comm().GetConfig()->GetProperties("IFYC");
        ASSERT_NE(node, nullptr);
        node->SetProperty("port", std::to_string(env.Sim().Broadcast().Port()));
        ASSERT_EQ(env.Comm().OpenInterfaceYC("127.0.0.1", "e2e-user"), 0);
    }

    void CloseBroadcast()
    {
        // Stops the broadcast connection only if one exists.
        if (CProtocolCpCli* yc = env.Comm().GetYC())
            yc->Stop();
    }

    E2eEnv& env = E2eEnv::Get();
};

TEST_P(Proxies, ShortRouteTunnelsThroughTheProxy)
{
    const ProxyCase& c = GetParam();
    // Proxy and client use the same credentials, so authentication succeeds; an empty user means
    // neither side uses any.
    Proxy().SetCredentials(c.user, c.password);
    UseProxy(c.user, c.password);
    ASSERT_EQ(ShortRequest(), 0);
    const auto records = Proxy().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].tunnelled);
    EXPECT_EQ(records[0].handshake, ExpectedHandshake(c.type, c.user, c.password,
                                                      env.Sim().Route(ERoute::B2C).Port()));
    EXPECT_EQ(records[0].user, c.user);
    // SOCKS4 carries no password, so only the other types record one.
    if (c.type != ProxyServer::EType::Socks4) {
        EXPECT_EQ(records[0].password, c.password);
    }
    // The one request reached the front end through the tunnel.
    EXPECT_EQ(env.Sim().Route(ERoute::B2C).RequestCount(), 1);
}

TEST_P(Proxies, RefusalsFailTheRequest)
{
    const ProxyCase& c = GetParam();
    // The proxy refuses outright.
    Proxy().SetRefuse(true);
    UseProxy(c.user, c.password);
    EXPECT_EQ(ShortRequest(), -1);
    Proxy().SetRefuse(false);
    // Wrong or missing credentials.
    Proxy().SetCredentials("someone-else", "other");
    EXPECT_EQ(ShortRequest(), -1);
    // Neither failure opened a tunnel or let a request reach the front end.
    EXPECT_EQ(Proxy().Tunnels(), 0);
    EXPECT_EQ(env.Sim().Route(ERoute::B2C).RequestCount(), 0);
}

TEST_P(Proxies, BroadcastConnectionLogsInThroughTheProxy)
{
    const ProxyCase& c = GetParam();
    Proxy().SetCredentials(c.user, c.password);
    UseProxy(c.user, c.password);
    OpenBroadcast();
    // Reset left the front end without any connection: this one is ours.
    EXPECT_TRUE(env.Sim().Broadcast().WaitLoggedIn(1, kPatience));
    ASSERT_TRUE(Proxy().WaitRecords(1, kPatience));
    const auto records = Proxy().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].tunnelled);
    EXPECT_EQ(records[0].handshake,
              ExpectedHandshake(c.type, c.user, c.password, env.Sim().Broadcast().Port()));
    // The real target was remembered, the node points at the proxy.
    EXPECT_EQ(proxySettings.targetHost, "127.0.0.1");
    EXPECT_EQ(proxySettings.targetPort, env.Sim().Broadcast().Port());
    CloseBroadcast();
}

TEST_P(Proxies, BroadcastConnectionRetriesARefusingProxy)
{
    const ProxyCase& c = GetParam();
    Proxy().SetRefuse(true);
    UseProxy(c.user, c.password);
    OpenBroadcast();
    // Refused again and again (every 20 ms), never logged in; once the proxy
    // lets it through the connection logs in.
    ASSERT_TRUE(Proxy().WaitRecords(2, kPatience));
    EXPECT_EQ(env.Sim().Broadcast().Logins(), 0);
    EXPECT_EQ(Proxy().Tunnels(), 0);
    Proxy().SetRefuse(false);
    EXPECT_TRUE(env.Sim().Broadcast().WaitLoggedIn(1, kPatience));
    CloseBroadcast();
}

// Test names come from `CaseName`, for example "Http_NoCredentials".
INSTANTIATE_TEST_SUITE_P(Types, Proxies, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
