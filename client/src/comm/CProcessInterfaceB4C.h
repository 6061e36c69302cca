// CProcessInterfaceB4C: a 3DES route of the gold business used after the
// login: requests always take the session key and id, with the IV read by
// Init ("3DesKey", "3DesIV", "SessionID" are read; the key and id read are
// not used for framing).  In a 3DES answer the header's flagB (byte 21 of
// the decoded packet) reads "2".  See ShortFrame.h.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB4C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB4C();
    int Init(CConfig* node) override;
};
