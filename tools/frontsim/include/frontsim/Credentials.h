// Credentials: the front end's RSA key pair and its self-signed X.509
// certificate, made at run time and never stored in the source tree.
//
// Shared() makes one kSharedBits-bit pair and certificate (subject and issuer
// "CN=frontsim", valid from one day ago for ten years, SHA-256 signature) the
// first time it is called in a process and hands out the same object
// afterwards (key generation is the slow part of a test's set-up, hence the
// modest size: the blocks of the login route need at least 111 bytes of
// modulus, and every test program makes its own pair).
// WriteCertificate writes the certificate as PEM ("-----BEGIN CERTIFICATE-----")
// to a file; WritePrivateKey the key as unencrypted PKCS #8 PEM, readable by
// the owner only (mode 0600).  Both return 0 or -1.  PublicKey/PrivateKey
// stay owned by the object.
//
// Threading: Shared is safe on any thread; the keys are only read afterwards.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace frontsim {

class Credentials {
public:
    static constexpr int kSharedBits = 1024;

    static std::shared_ptr<const Credentials> Shared();
    // A fresh pair of the given size (tests of other certificates).
    static std::shared_ptr<const Credentials> Make(int bits);

    Credentials(const Credentials&) = delete;
    Credentials& operator=(const Credentials&) = delete;
    ~Credentials();

    EVP_PKEY* PrivateKey() const { return m_key; }
    EVP_PKEY* PublicKey() const { return m_key; }   // the pair serves both ways
    X509* Certificate() const { return m_cert; }
    std::string CertificatePem() const;

    int WriteCertificate(const std::string& path) const;
    int WritePrivateKey(const std::string& path) const;

private:
    Credentials() = default;
    EVP_PKEY* m_key = nullptr;
    X509* m_cert = nullptr;
};

} // namespace frontsim
