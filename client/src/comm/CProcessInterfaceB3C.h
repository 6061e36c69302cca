// CProcessInterfaceB3C: a 3DES route of the gold business, as B2C, but Init
// reads only "SessionID": key and IV stay the built-in ones.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB3C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB3C();
    int Init(CConfig* node) override;
};
