// CProcessInterfaceB1C: the login route.  Requests are RSA-encrypted with the
// public key of the server certificate (flag 1, session id of 10 blanks);
// answers are 3DES (flag 3 with the built-in key, flag 4 with the session
// key; IV the built-in IV); any other answer flag is refused.
//
// Init(node) reads "public_key", the certificate's PEM file name taken
// relative to the application folder (SetAppFolder, set by the
// communication handler); a missing key leaves only the folder, so requests
// fail.  The default before Init is "server.crt".  Every request opens and
// reads the certificate again; a certificate that cannot be read, has no RSA
// key or cannot encrypt the request fails the request (-1), and the
// certificate and key are freed on every path.
// Every answer first sets the process-wide session id to the built-in one.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB1C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB1C();

    int Init(CConfig* node) override;
    int SendRequest(CPacket& request) override;
    int OnRecvReply(const char* data, std::size_t len, CPacket& answer) override;

    const std::string& CertFile() const { return m_certFile; }
    static void SetAppFolder(const std::string& folder);
    static std::string AppFolder();

private:
    std::string m_certFile;
};
