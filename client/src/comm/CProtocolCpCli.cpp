#include "CProtocolCpCli.h"

#include "CProtocolCommClientImp.h"

#include <new>

CProtocolCpCli::~CProtocolCpCli()
{
    Finish();
}

CProtocolCommImp* CProtocolCpCli::CreateComm()
{
    return new (std::nothrow) CProtocolCommClientImp();
}

void CProtocolCpCli::DestroyComm(CProtocolCommImp* comm)
{
    delete comm;
}
