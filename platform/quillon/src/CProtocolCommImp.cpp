/*
 * Link bookkeeping for a communication object. It records one current process, watched for input
 * on the shared selector, and forwards received packets to its bound connect point. ProcessClosed
 * and DropProcess both clear that process under m_procLock and stop watching its socket. Only
 * ProcessClosed also runs the process's close path and closes its socket.
 */
#include "CProtocolCommImp.h"

#include "CAppProcess.h"
#include "CConnectPointAsyn.h"
#include "CProtocolProcess.h"
#include "CSelectorIo.h"

#include <poll.h>

int CProtocolCommImp::RegisterAio(CProtocolProcess* process)
{
    if (!process || process->SocketID() < 0 || !process->IoHandler())
        return -1;
    std::lock_guard<std::recursive_mutex> g(m_procLock);
    // The process is recorded only after the watch succeeds, so a failed registration changes
    // nothing.
    if (GetSelector()->Watch(process->SocketID(), POLLIN, process->IoHandler()) != 0)
        return -1;
    m_process = process;
    return 0;
}

int CProtocolCommImp::SendData(const char* data, std::size_t len)
{
    std::lock_guard<std::recursive_mutex> g(m_procLock);
    CAppProcess* app = dynamic_cast<CAppProcess*>(m_process);
    return app ? app->SendData(data, len) : -1;
}

int CProtocolCommImp::OnRecvPacket(CPacket& packet)
{
    return m_point ? m_point->OnRecvPacket(packet) : -1;
}

void CProtocolCommImp::OnProcessClose(CProtocolProcess* process)
{
    if (process)
        process->OnClose();
}

int CProtocolCommImp::OnNmQuery(std::vector<CNMO>&)
{
    return -1;
}

CSelectorIo* CProtocolCommImp::GetSelector()
{
    // Every communication object uses the same selector instance.
    return CSelectorIo::Instance();
}

CProtocolProcess* CProtocolCommImp::CurrentProcess()
{
    std::lock_guard<std::recursive_mutex> g(m_procLock);
    return m_process;
}

void CProtocolCommImp::ProcessClosed(CProtocolProcess* process)
{
    {
        std::lock_guard<std::recursive_mutex> g(m_procLock);
        // Only the current process is closed. Clearing it under the lock makes a second call for
        // the same process return here.
        if (!process || process != m_process)
            return;
        m_process = nullptr;
    }
    if (process->SocketID() >= 0)
        GetSelector()->Unwatch(process->SocketID());
    OnLinkDown();
    // OnProcessClose is virtual, and the client's override adds a reconnect. The socket is closed
    // last.
    OnProcessClose(process);
    process->CloseSocket();
}

void CProtocolCommImp::DropProcess()
{
    CProtocolProcess* process = nullptr;
    {
        std::lock_guard<std::recursive_mutex> g(m_procLock);
        process = m_process;
        m_process = nullptr;
    }
    if (process && process->SocketID() >= 0)
        GetSelector()->Unwatch(process->SocketID());
    // Unlike ProcessClosed, this neither runs the process's OnClose nor closes its socket.
    OnLinkDown();
}
