// CProtocolCpCli: the broadcast connection's point: a CProtocolConnectPoint
// whose connection object is a CProtocolCommClientImp (with the process
// interface CProcessInterfaceYC).  Finish (or the destructor) destroys it.
#pragma once

#include "CProtocolConnectPoint.h"

class CProtocolCpCli : public CProtocolConnectPoint {
public:
    CProtocolCpCli() = default;
    ~CProtocolCpCli() override;

    CProtocolCommImp* CreateComm() override;
    void DestroyComm(CProtocolCommImp* comm) override;
};
