// Helpers of the communication core's tests: run-time RSA keys and a
// self-signed certificate, a temporary folder, and a loopback listener with
// deadline-bounded reads for the small fake servers the tests run.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace commtest {

// Deleter that lets Pkey release keys through EVP_PKEY_free.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

inline Pkey MakeRsaKey(unsigned bits = 1024)
{
    // Returns an empty Pkey if any step fails, since key stays null unless keygen succeeds. The
    // context is freed on every path.
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
    EVP_PKEY* key = nullptr;
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, static_cast<int>(bits)) == 1)
        EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    return Pkey(key);
}

// Writes a self-signed PEM certificate of `key` to `path`; false on failure.
inline bool WriteCertificate(EVP_PKEY* key, const std::string& path)
{
    X509* x = X509_new();
    if (!x)
        return false;
    // The value 2 is the zero-based X.509 version number, which means a v3 certificate.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from now until 365 days later.
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24 * 365);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("front"), -1, -1, 0);
    // The issuer is set to the subject, which makes the certificate self-signed by key.
    X509_set_issuer_name(x, name);
    bool ok = X509_sign(x, key, EVP_sha256()) > 0;
    // The file is opened only after signing succeeds. True needs both the signature and the PEM
    // write.
    FILE* f = ok ? std::fopen(path.c_str(), "wb") : nullptr;
    ok = f && PEM_write_X509(f, x) == 1;
    if (f)
        std::fclose(f);
    X509_free(x);
    return ok;
}

// Each instance makes its own folder, and the path ends in '/', so Write and callers can append
// plain file names. The folder and its contents are removed on destruction, with any error
// ignored.
class TempDir {
public:
    TempDir()
    {
        char tmpl[] = "/tmp/quorin-comm-XXXXXX";
        const char* p = ::mkdtemp(tmpl);
        m_path = p ? p : "/tmp";
        m_path += "/";
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    // Does nothing if the file cannot be opened, so a test finds out only when it reads the file.
    void Write(const std::string& name, const std::string& text) const
    {
        FILE* f = std::fopen((m_path + name).c_str(), "wb");
        if (f) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
    }

private:
    std::string m_path;
};

// The zeroed address asks for port 0 on loopback, so the kernel picks a free port; getsockname
// then reads that port back for Port.
class Listener {
public:
    Listener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_fd, 8);
        socklen_t len = sizeof sa;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len);
        m_port = ntohs(sa.sin_port);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return m_port; }

    // Returns -1 when no connection arrives within the wait; otherwise it returns accept4's
    // result.
    int Accept(std::chrono::milliseconds within = std::chrono::milliseconds(3000))
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(within.count())) <= 0)
            return -1;
        return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Reads exactly n bytes (empty on time-out or close).
inline std::string ReadN(int fd, std::size_t n, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
{
    std::string out;
    // One deadline covers all reads, so the whole read takes at most within, however many recv
    // calls it needs.
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (out.size() < n) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return std::string();
        char buf[4096];
        // Asks for at most the bytes still missing, so bytes of a following frame stay in the
        // socket.
        const ssize_t r = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
        // A close or an error discards whatever part was already read.
        if (r <= 0)
            return std::string();
        out.append(buf, static_cast<std::size_t>(r));
    }
    return out;
}

// Reads one frame whose first 8 bytes are the decimal length of the rest.
inline std::string ReadFrame(int fd, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
{
    // Example: a head of "00000012" reads 12 more bytes and returns 20 in total. Each of the two
    // reads gets its own full wait.
    std::string head = ReadN(fd, 8, within);
    if (head.size() != 8)
        return std::string();
    const std::size_t n = std::strtoul(head.c_str(), nullptr, 10);
    std::string rest = ReadN(fd, n, within);
    if (rest.size() != n)
        return std::string();
    return head + rest;
}

inline bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed peer fail here instead of raising SIGPIPE. The
        // loop resends whatever a partial send left.
        const ssize_t w = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

// True when the peer closed (end of stream) within the time.
inline bool PeerClosed(int fd, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char c;
        // Data bytes still waiting are read and thrown away one at a time until end of stream (0)
        // or an error.
        const ssize_t r = ::recv(fd, &c, 1, 0);
        if (r <= 0)
            return true;
    }
}

} // namespace commtest

#include "Config.h"
#include "Logger.h"
#include "Subscriber.h"

#include <mutex>
#include <vector>

namespace commtest {

// Captures every log line of the process logger (a publishing device is
// added on first use).  Lines read "YYYY-MM-DD HH:MM:SS LEVEL:text".
class LogCapture : public CSubscriber {
public:
    static LogCapture& Instance()
    {
        // Built once, on the first call, and never deleted, so it outlives the logger it is
        // registered with. The logger is configured with a capture device at every level, started,
        // and then given this subscriber.
        static LogCapture* capture = [] {
            auto* c = new LogCapture();
            CConfigImpl cfg;
            cfg.SetProperty("type", "capture");
            cfg.SetProperty("capture.device", "netlog");
            cfg.SetProperty("capture.level",
                            "E_CRITICAL, E_ERROR, E_WARNING, E_NOTICE, E_SYSINFO, E_PROINFO, E_APPINFO, E_DEBUG");
            CLogger* logger = CSingleton<CLogger>::Instance();
            logger->Initial(&cfg);
            logger->Start();
            logger->RegisterNetLog(c);
            return c;
        }();
        return *capture;
    }
    void Notify(const std::string& line) override
    {
        // The logger may call Notify from its own thread, so every access to the lines takes the
        // lock.
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.push_back(line);
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Returns a copy, so Contains can search without holding the lock.
        return m_lines;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_lines.clear();
    }
    bool Contains(const std::string& text)
    {
        // Matches text anywhere within a line.
        for (const std::string& l : Lines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

} // namespace commtest
