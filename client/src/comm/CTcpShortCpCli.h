// CTcpShortCpCli<T>: a short connection point of the communication handler:
// one route (B1C to B6C) with its process interface T (owned) and one short
// TCP connection (embedded).
//
// Init(node): configures the connection from the node ("ip", "port"; -1 when
//   they are refused -- a port that is not 1-65535 in digits, an address that
//   does not resolve -- and the point is then unconfigured: its requests fail
//   with -1 and never reach the server of an earlier Init), replaces the
//   process interface with a new T, keeps the node, runs T::Init(node) (its
//   result is not used) and gives T the connection; 0.
// SendPacket(request, answer, timeout in seconds): -1 (logged) without a
//   process interface or when the connect fails; otherwise T's exchange,
//   after which the connection is closed whatever the result, which is
//   returned unchanged (0 success).
// SetProxy: handed to the connection.  Finish: disconnect, drop T.
// Threading: one exchange at a time, on the caller's (user-interface) thread.
#pragma once

#include "CConnectPointSync.h"
#include "CPacket.h"
#include "CTcpShortComm.h"
#include "Logger.h"

#include <memory>
#include <new>
#include <string>

class CConfig;

template <class T>
class CTcpShortCpCli : public CConnectPointSync {
public:
    CTcpShortCpCli() = default;
    ~CTcpShortCpCli() override { Finish(); }

    int Init(CConfig* node) override
    {
        m_process.reset();
        m_node = nullptr;
        if (m_comm.Init(node) != 0)
            return -1;
        m_process.reset(new (std::nothrow) T());
        if (!m_process)
            return -1;
        m_node = node;
        m_process->Init(node);
        m_process->SetComm(&m_comm);
        return 0;
    }

    void Finish() override
    {
        m_comm.DisConnect();
        m_process.reset();
    }

    int SendPacket(CPacket& request, CPacket& answer, unsigned int timeout) override
    {
        if (!m_process)
            return CSingleton<CLogger>::Instance()->Log("CTcpShortCpCli::SendPacket", __LINE__, E_ERROR, -1,
                                                        "%s not sent: its route is not configured",
                                                        request.GetCmdID().c_str());
        if (m_comm.Connect() != 0) {
            m_comm.DisConnect();
            return CSingleton<CLogger>::Instance()->Log("CTcpShortCpCli::SendPacket", __LINE__, E_ERROR, -1,
                                                        "connect %s:%d failed: %s", m_comm.Host().c_str(),
                                                        m_comm.Port(), quillon::ErrorText(m_comm.GetLastError()));
        }
        const int result = m_process->SendPacket(request, answer, timeout);
        m_comm.DisConnect();
        return result;
    }

    int SetProxy(int type, const std::string& address, int port, const std::string& user,
                 const std::string& password) override
    {
        return m_comm.SetProxy(type, address, port, user, password);
    }

    T* Process() const { return m_process.get(); }
    CConfig* Node() const { return m_node; }
    CTcpShortComm& Comm() { return m_comm; }

private:
    std::unique_ptr<T> m_process;
    CConfig* m_node = nullptr;
    CTcpShortComm m_comm;
};
