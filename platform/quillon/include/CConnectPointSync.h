// CConnectPointSync: base of the short (synchronous) connection points.  A
// point owns its connection and process; Init configures them from a node,
// SendPacket(request, answer, timeout in seconds) connects, exchanges and
// disconnects on the caller's thread (0 on success), SetProxy passes proxy
// settings to the connection, Finish releases what Init made.  The virtual
// operations of the base fail (-1) or do nothing; Exchange is the blocking
// exchange a point's SendPacket is made of: connect (-1 when that fails,
// nothing sent), let the process exchange within the time-out, disconnect,
// and return the process's result.
#pragma once

#include <string>

class CConfig;
class CPacket;
class CTcpShortComm;
class CTcpShortProcess;

class CConnectPointSync {
public:
    CConnectPointSync() = default;
    CConnectPointSync(const CConnectPointSync&) = delete;
    CConnectPointSync& operator=(const CConnectPointSync&) = delete;
    virtual ~CConnectPointSync() = default;

    virtual int Init(CConfig*) { return -1; }
    virtual void Finish() {}
    virtual int SendPacket(CPacket&, CPacket&, unsigned int) { return -1; }
    virtual int SetProxy(int, const std::string&, int, const std::string&, const std::string&) { return -1; }

    static int Exchange(CTcpShortComm& comm, CTcpShortProcess& process, CPacket& request, CPacket& answer,
                        unsigned int timeoutSeconds);
};
