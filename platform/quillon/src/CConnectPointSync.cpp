#include "CConnectPointSync.h"

#include "CTcpShortComm.h"
#include "CTcpShortProcess.h"

// Runs one short exchange end to end. A failed connect returns -1 before the process is touched,
// with the connection's GetLastError telling why; otherwise the connection is always closed
// afterwards, whatever SendPacket returned.
int CConnectPointSync::Exchange(CTcpShortComm& comm, CTcpShortProcess& process, CPacket& request,
                                CPacket& answer, unsigned int timeoutSeconds)
{
    if (comm.Connect() != 0)
        return -1;
    process.SetComm(&comm);
    int r = process.SendPacket(request, answer, timeoutSeconds);
    comm.DisConnect();
    return r;
}
