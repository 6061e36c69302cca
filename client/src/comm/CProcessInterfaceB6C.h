// CProcessInterfaceB6C: the 3DES route of the fund, wealth-management,
// custody and management requests.  Init reads nothing: the IV is the
// built-in one; requests take the session key and id (set by the login).
// Answers: flag 2 gzip, flag 3 built-in key, flag 4 session key; the
// decrypted plaintext is the whole packet encoding.  See ShortFrame.h.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB6C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB6C();
};
