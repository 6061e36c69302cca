/*
 * Creates an RSA key with a self-signed certificate for it and writes both out as PEM. Make
 * generates the key with the requested bit count, and BuildCertificate fills a version-3
 * certificate signed with SHA-256: serial 1, subject and issuer CN "frontsim", valid from one day
 * back for ten years. Shared hands out one such pair, made with kSharedBits, to every caller. The
 * object owns both OpenSSL handles and frees them in its destructor.
 */
#include "frontsim/Credentials.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace frontsim {

namespace {

bool BuildCertificate(EVP_PKEY* key, X509*& out)
{
    X509* x = X509_new();
    if (x == nullptr)
        return false;
    // The version value 2 is X.509 version 3.
    bool ok = X509_set_version(x, 2) == 1 && ASN1_INTEGER_set(X509_get_serialNumber(x), 1) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(x), -24L * 3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(x), 10L * 365 * 24 * 3600) != nullptr &&
              X509_set_pubkey(x, key) == 1;
    if (ok) {
        X509_NAME* name = X509_get_subject_name(x);
        // Copying the subject name into the issuer, and signing with the certificate's own key,
        // makes the certificate self-signed.
        ok = X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                        reinterpret_cast<const unsigned char*>("frontsim"), -1, -1, 0) == 1 &&
             X509_set_issuer_name(x, name) == 1 && X509_sign(x, key, EVP_sha256()) > 0;
    }
    // On any failure the certificate is freed and `out` is left untouched.
    if (!ok) {
        X509_free(x);
        return false;
    }
    out = x;
    return true;
}

} // namespace

Credentials::~Credentials()
{
    X509_free(m_cert);
    EVP_PKEY_free(m_key);
}

std::shared_ptr<const Credentials> Credentials::Make(int bits)
{
    // On failure the half-built object is dropped and its destructor frees whichever handle was
    // set; the OpenSSL free functions accept null.
    std::shared_ptr<Credentials> c(new Credentials());
    c->m_key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (c->m_key == nullptr || !BuildCertificate(c->m_key, c->m_cert))
        return nullptr;
    return c;
}

std::shared_ptr<const Credentials> Credentials::Shared()
{
    static std::mutex lock;
    static std::shared_ptr<const Credentials> shared;
    std::lock_guard<std::mutex> g(lock);
    // A failed Make leaves `shared` empty, so the next call tries again.
    if (!shared)
        shared = Make(kSharedBits);
    return shared;
}

// Returns "" when the memory BIO or the PEM write fails.
std::string Credentials::CertificatePem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr)
        return std::string();
    std::string out;
    if (PEM_write_bio_X509(bio, m_cert) == 1) {
        char* data = nullptr;
        long n = BIO_get_mem_data(bio, &data);
        if (n > 0)
            out.assign(data, static_cast<std::size_t>(n));
    }
    BIO_free(bio);
    return out;
}

int Credentials::WriteCertificate(const std::string& path) const
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return -1;
    int ok = PEM_write_X509(f, m_cert);
    // Returns 0 only when both the write and the close succeed, otherwise -1. A file left by a
    // failed write is not removed.
    return (std::fclose(f) == 0 && ok == 1) ? 0 : -1;
}

int Credentials::WritePrivateKey(const std::string& path) const
{
    // Readable by the owner only, like any private key file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode applies only when open creates the file; an existing file keeps its permissions and
    // is truncated.
    if (fd < 0)
        return -1;
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        ::close(fd);
        return -1;
    }
    int ok = PEM_write_PrivateKey(f, m_key, nullptr, nullptr, 0, nullptr, nullptr);
    // fclose also closes fd, which fdopen handed over to the stream.
    return (std::fclose(f) == 0 && ok == 1) ? 0 : -1;
}

} // namespace frontsim
