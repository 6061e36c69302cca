// CProcessInterfaceB2C: a 3DES route of the gold business.  Init(node) reads
// "3DesKey", "3DesIV" and "SessionID" (a missing key leaves that string
// empty, so it must be configured).  Before the login the interface's key
// and session id frame the requests, after it the session key and id;
// answers: flag 2 gzip, flag 3 built-in key, flag 4 session key (the
// interface's key while there is none).  See CProcessInterfaceShort and
// ShortFrame.h.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB2C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB2C();
    int Init(CConfig* node) override;
};
