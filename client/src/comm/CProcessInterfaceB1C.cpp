/*
 * Login requests are RSA-encrypted with the public key of a PEM certificate read from disk on
 * every send, and answers go to the shared short-route decoder after the session id is reset. The
 * application folder is one process-wide string guarded by a mutex. SetAppFolder writes it and
 * Init reads it, so SetAppFolder must run before Init for the certificate path to include the
 * folder. The three deleters let unique_ptr close the file and free the certificate and key on
 * every early return.
 */
#include "CProcessInterfaceB1C.h"

#include "CPacket.h"
#include "Config.h"
#include "Logger.h"
#include "SessionInfo.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

std::mutex g_folderLock;
std::string g_appFolder;

struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

const char* const kWhere = "CProcessInterfaceB1C::SendRequest";

} // namespace

CProcessInterfaceB1C::CProcessInterfaceB1C()
    : CProcessInterfaceShort(ShortFrame::ERoute::B1C, "CProcessInterfaceB1C"), m_certFile("server.crt")
{
}

void CProcessInterfaceB1C::SetAppFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> g(g_folderLock);
    g_appFolder = folder;
}

std::string CProcessInterfaceB1C::AppFolder()
{
    std::lock_guard<std::mutex> g(g_folderLock);
    return g_appFolder;
}

int CProcessInterfaceB1C::Init(CConfig* node)
{
    CTcpShortProcess::Init(node);
    std::string name;
    if (node)
        node->GetProperty("public_key", name);
    // A folder without a trailing slash or backslash gets a '/', so "app" and "x.crt" give
    // "app/x.crt". An empty folder leaves the name as it was read.
    std::string folder = AppFolder();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder.push_back('/');
    m_certFile = folder + name;
    return 0;
}

int CProcessInterfaceB1C::SendRequest(CPacket& request)
{
    CLogger* log = CSingleton<CLogger>::Instance();
    std::unique_ptr<FILE, FileClose> file(std::fopen(m_certFile.c_str(), "rb"));
    if (!file)
        return log->Log(kWhere, __LINE__, E_ERROR, -1, "open certificate %s failed", m_certFile.c_str());
    std::unique_ptr<X509, X509Free> cert(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    if (!cert)
        return log->Log(kWhere, __LINE__, E_ERROR, -1, "read certificate %s failed", m_certFile.c_str());
    std::unique_ptr<EVP_PKEY, PkeyFree> key(X509_get_pubkey(cert.get()));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return log->Log(kWhere, __LINE__, E_ERROR, -1, "certificate %s has no RSA key", m_certFile.c_str());

    unsigned int len = 0;
    const char* data = request.Encode(len);
    if (data == nullptr)
        return Refuse("SendRequest", __LINE__, ShortFrame::EError::BadPacket);
    std::string frame;
    const ShortFrame::EError e =
        ShortFrame::EncodeRequest(ShortFrame::ERoute::B1C, Keys(), std::string_view(data, len), frame, key.get());
    // The key and certificate are freed here, before the network send, instead of at the end of
    // the scope. Only the finished frame is needed from this point on.
    key.reset();
    cert.reset();
    if (e != ShortFrame::EError::None)
        return Refuse("SendRequest", __LINE__, e);
    return SendFrame(frame);
}

int CProcessInterfaceB1C::OnRecvReply(const char* data, std::size_t len, CPacket& answer)
{
    // Resetting the id before the shared decode means the Keys() call inside the base OnRecvReply
    // already sees the built-in session id.
    sessionInfo.sessionId = commKeys.builtInSessionId;
    return CProcessInterfaceShort::OnRecvReply(data, len, answer);
}
