// The simulated front end on its own: the program mode, the Config.ini it
// writes, the certificate it makes, and the proxies' refusals that the
// client's handshakes never provoke.
#include "frontsim/DemoData.h"
#include "frontsim/FrontSim.h"
#include "frontsim/Net.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

using namespace frontsim;
using namespace std::chrono_literals;

namespace {

std::map<std::string, std::string> ReadIni(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

TEST(FrontSimConfig, NodesPointAtTheListenersAndOverridesApply)
{
    FrontSim sim;
    ASSERT_EQ(sim.Start(), 0);
    const std::string app = sim.Folder() + "/app";
    ASSERT_EQ(sim.WriteConfig(app, {{"QUORIN.NETTIMEOUT", "3"}, {"IFB6C.ip", "\x01"}, {"EXTRA.key", "v"}}), 0);
    auto ini = ReadIni(app + "/Config.ini");
    for (ERoute r : {ERoute::B1C, ERoute::B2C, ERoute::B3C, ERoute::B4C, ERoute::B5C, ERoute::B6C})
        EXPECT_EQ(ini[std::string("IF") + RouteName(r) + ".port"], std::to_string(sim.Route(r).Port()));
    EXPECT_EQ(ini["IFYC.port"], std::to_string(sim.Broadcast().Port()));
    EXPECT_EQ(ini["IFB2C.3DesKey"], KeySet::kBuiltInKey);
    EXPECT_EQ(ini["IFB4C.SessionID"], KeySet::kBuiltInSessionId);
    EXPECT_EQ(ini["IFB1C.public_key"], "server.crt");
    EXPECT_EQ(ini["QUORIN.NETTIMEOUT"], "3");
    EXPECT_EQ(ini.count("IFB6C.ip"), 0u);
    EXPECT_EQ(ini["EXTRA.key"], "v");
    // The client's usual levels: no full print of every broadcast.
    EXPECT_NE(ini["logger.file.level"].find("E_ERROR"), std::string::npos);
    for (const char* chatty : {"E_PROINFO", "E_APPINFO", "E_DEBUG"})
        EXPECT_EQ(ini["logger.file.level"].find(chatty), std::string::npos) << chatty;

    // The certificate beside it is the front end's, a self-signed RSA one.
    std::FILE* f = std::fopen((app + "/server.crt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    ASSERT_NE(cert, nullptr);
    EVP_PKEY* key = X509_get0_pubkey(cert);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(EVP_PKEY_get_base_id(key), EVP_PKEY_RSA);
    EXPECT_EQ(EVP_PKEY_eq(key, sim.Creds().PublicKey()), 1);
    EXPECT_EQ(X509_verify(cert, key), 1);
    X509_free(cert);
}

// Config.ini holds the route keys: only its owner may read it, however it
// was before, and the folders made on the way to it (and to the working
// folder) are the owner's only; a folder that was there keeps its mode.
TEST(FrontSimConfig, OwnerOnlyFileAndFolders)
{
    namespace fs = std::filesystem;
    const mode_t oldMask = ::umask(022);
    const fs::path base = fs::temp_directory_path() / ("frontsim-modes-" + std::to_string(::getpid()));
    fs::create_directories(base);
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
    const auto ownerOnly = fs::perms::owner_all;
    const auto ownerReadWrite = fs::perms::owner_read | fs::perms::owner_write;
    {
        FrontSim sim((base / "work" / "here").string());
        ASSERT_EQ(sim.Start(), 0);
        EXPECT_EQ(mode(base / "work"), ownerOnly);
        EXPECT_EQ(mode(base / "work" / "here"), ownerOnly);

        const fs::path app = base / "app" / "inner";
        ASSERT_EQ(sim.WriteConfig(app.string()), 0);
        EXPECT_EQ(mode(base / "app"), ownerOnly);
        EXPECT_EQ(mode(app), ownerOnly);
        EXPECT_EQ(mode(app / "Config.ini"), ownerReadWrite);
        EXPECT_NE(mode(base), ownerOnly) << "a folder that was there keeps its mode";

        fs::permissions(app / "Config.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::others_read);
        ASSERT_EQ(sim.WriteConfig(app.string()), 0);
        EXPECT_EQ(mode(app / "Config.ini"), ownerReadWrite) << "written again, it is the owner's again";
        sim.Stop();
    }
    fs::remove_all(base);
    ::umask(oldMask);
}

TEST(FrontSimProgram, PrintsItsPortsWritesConfigAndStopsOnSigterm)
{
    const std::string app = std::filesystem::temp_directory_path() / ("frontsim-prog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(app);
    const frontsim_test::ProgramRun run = frontsim_test::StartProgram({app});
    const pid_t pid = run.pid;
    ASSERT_GT(pid, 0);
    const std::string& text = run.output;
    std::map<std::string, int> ports;
    std::istringstream lines(text);
    std::string name, ip;
    int port = 0;
    while (lines >> name && name != "ready" && lines >> ip >> port)
        ports[name] = port;

    const auto ini = ReadIni(app + "/Config.ini");
    ::kill(pid, SIGTERM);
    const int status = frontsim_test::WaitExit(pid);
    std::filesystem::remove_all(app);

    ASSERT_NE(text.find("ready\n"), std::string::npos) << text;
    EXPECT_EQ(ports.size(), 10u);
    EXPECT_EQ(ini.at("IFB2C.port"), std::to_string(ports["B2C"]));
    EXPECT_EQ(ini.at("IFYC.port"), std::to_string(ports["YC"]));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A data file that the program must refuse, in a folder of its own.
struct RefusedData {
    std::string dir = std::filesystem::temp_directory_path() / ("frontsim-refused-" + std::to_string(::getpid()));
    std::string path = dir + "/data.ini";
    RefusedData() { std::filesystem::create_directories(dir); }
    ~RefusedData() { std::filesystem::remove_all(dir); }
    void Write(const std::string& bytes) const
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
};

TEST(FrontSimProgram, RefusesAnOversizedDataFile)
{
    RefusedData data;
    data.Write("[GoldSession]\nuser_id=1\n");
    std::filesystem::resize_file(data.path, DemoData::kMaxBytes + 1);   // sparse: costs no disk
    const frontsim_test::ProgramExit run = frontsim_test::RunToExit({"--data", data.path, data.dir});
    ASSERT_NE(run.status, -1) << "still running";
    EXPECT_FALSE(std::filesystem::exists(data.dir + "/Config.ini"));
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
    EXPECT_NE(run.err.find("more than the limit of 16 MiB"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// A file that is not text is refused with its name and the line, and
// nothing of it reaches the lines that the run script reads.
TEST(FrontSimProgram, RefusesADataFileThatIsNotTextNamingTheLine)
{
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 37) & 0xFF);
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"NUL in a name", std::string("[customer.001]\nuser_id=demo01\nname=A\0B\n", 39),
         ", line 3: a NUL byte (not a text file)"},
        {"binary", binary, ", line 1: a NUL byte (not a text file)"},
        {"GBK bytes", "[GoldSession]\n\nuser_name=\xD5\xC5\xC8\xFD\n", ", line 3: bytes that are not UTF-8 text"},
        {"escape", "[GoldSession]\r\nuser_id=\x1B[2J\r\n", ", line 2: the control character 0x1B (not a text file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefusedData data;
        data.Write(c.bytes);
        const frontsim_test::ProgramExit run = frontsim_test::RunToExit({"--data", data.path, data.dir});
        ASSERT_NE(run.status, -1) << "still running";
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
        EXPECT_EQ(run.err, "frontsim: the demo data " + data.path + c.message + "\n");
        EXPECT_EQ(run.out, "") << "no user or ready line";
        EXPECT_FALSE(std::filesystem::exists(data.dir + "/Config.ini"));
    }
}

TEST(FrontSimProgram, SigtermEndsItWhileTheDataLoads)
{
    // The data comes through a pipe that this test holds open: the program
    // is reading it for as long as the test wants.
    RefusedData data;
    ASSERT_EQ(::mkfifo(data.path.c_str(), 0600), 0);
    const frontsim_test::ProgramRun run = frontsim_test::StartProgram({"--data", data.path, data.dir}, 0s);
    ASSERT_GT(run.pid, 0);
    int fd = -1;
    int status = 0;
    bool exited = false;
    // Open for writing succeeds once the program has opened the pipe to read.
    frontsim_test::WaitFor([&] {
        fd = ::open(data.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        exited = fd < 0 && ::waitpid(run.pid, &status, WNOHANG) == run.pid;
        return fd >= 0 || exited;
    });
    ASSERT_FALSE(exited) << "ended before reading: " << status;
    ASSERT_GE(fd, 0) << "never opened the data";
    const std::string part = "[GoldSession]\nuser_id=1\n[filler]\nkey=";
    EXPECT_EQ(::write(fd, part.data(), part.size()), static_cast<ssize_t>(part.size()));
    ::kill(run.pid, SIGTERM);
    status = frontsim_test::WaitExit(run.pid);
    ::close(fd);
    ASSERT_NE(status, -1) << "SIGTERM did not end it";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

// A few bytes to a proxy and its whole reply.  Every refusal ends with the
// proxy closing the connection; the deadline is only a ceiling for a proxy
// that wrongly keeps it open, generous so a busy machine cannot cut a reply.
std::string AskProxy(int port, const std::string& bytes)
{
    const int fd = ConnectTcp("127.0.0.1", port, frontsim_test::kCeiling);
    if (fd < 0)
        return "no connection";
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string reply;
    const auto deadline = std::chrono::steady_clock::now() + frontsim_test::kCeiling;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[256];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return reply;
}

TEST(FrontSimProxies, AnswerWhatTheyCannotServe)
{
    FrontSim sim;
    ASSERT_EQ(sim.Start(), 0);
    // A port nobody listens on.
    int closedPort = 0;
    {
        Listener l([](Connection&) {});
        ASSERT_EQ(l.Start(), 0);
        closedPort = l.Port();
    }
    const std::string p2{static_cast<char>(closedPort >> 8), static_cast<char>(closedPort & 0xFF)};
    const std::string loop("\x7f\x00\x00\x01", 4);

    const int http = sim.Proxy(ProxyServer::EType::Http).Port();
    EXPECT_EQ(AskProxy(http, "GET / HTTP/1.1\r\n\r\n").substr(0, 12), "HTTP/1.1 405");
    EXPECT_EQ(AskProxy(http, "CONNECT 127.0.0.1:" + std::to_string(closedPort) + " HTTP/1.1\r\n\r\n").substr(0, 12),
              "HTTP/1.1 502");

    const int s4 = sim.Proxy(ProxyServer::EType::Socks4).Port();
    EXPECT_EQ(AskProxy(s4, std::string("\x04\x01", 2) + p2 + loop + std::string(1, '\0')).substr(0, 2),
              std::string("\x00\x5B", 2));

    const int s5 = sim.Proxy(ProxyServer::EType::Socks5).Port();
    // Only method 1 (GSSAPI) offered: no acceptable method.
    EXPECT_EQ(AskProxy(s5, std::string("\x05\x01\x01", 3)), std::string("\x05\xFF", 2));
    // Unreachable target: reply code 5; IPv6 address type: 8.
    EXPECT_EQ(AskProxy(s5, std::string("\x05\x01\x00\x05\x01\x00\x01", 7) + loop + p2).substr(2, 2),
              std::string("\x05\x05", 2));
    EXPECT_EQ(AskProxy(s5, std::string("\x05\x01\x00\x05\x01\x00\x04", 7)).substr(2, 2), std::string("\x05\x08", 2));
    // Credentials required but the client offers none.
    sim.Proxy(ProxyServer::EType::Socks5).SetCredentials("u", "p");
    EXPECT_EQ(AskProxy(s5, std::string("\x05\x01\x00", 3)), std::string("\x05\xFF", 2));
    EXPECT_EQ(sim.Proxy(ProxyServer::EType::Socks5).Tunnels(), 0);
}

TEST(FrontSimListener, StopEndsAPausedHandlerAtOnce)
{
    // A pause far past the test's time-out: only an interrupted one ends in time.
    Listener l([](Connection& c) { c.Pause(std::chrono::hours(1)); });
    ASSERT_EQ(l.Start(), 0);
    const int fd = ConnectTcp("127.0.0.1", l.Port(), frontsim_test::kCeiling);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(frontsim_test::WaitFor([&] { return l.Accepted() > 0; }));
    const auto start = std::chrono::steady_clock::now();
    l.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, frontsim_test::kCeiling);
    ::close(fd);
}

} // namespace
