#include "CProtocolCommClientImp.h"

#include "CNMO.h"
#include "CNetMgr.h"
#include "CProcessInterfaceYC.h"
#include "CSocketIo.h"
#include "Logger.h"
#include "VellDate.h"
#include "VellGuard.h"
#include "VellTime.h"

#include <new>

namespace {

CLogger* Log()
{
    return CSingleton<CLogger>::Instance();
}

} // namespace

CProtocolCommClientImp::CProtocolCommClientImp() = default;

CProtocolCommClientImp::~CProtocolCommClientImp()
{
    Finish();
}

std::string CProtocolCommClientImp::TimeStamp()
{
    return CVellDate::NowToString("-") + " " + CVellTime::NowToString("");
}

int CProtocolCommClientImp::Init(CConfig* node)
{
    m_node = node;
    return CProtocolCommClient::Init(node);
}

CProcessInterfaceYC* CProtocolCommClientImp::Process()
{
    CVellGuard g(m_mutex);
    return m_yc.get();
}

void CProtocolCommClientImp::UpdateItem(const std::string& oid, const std::string& value)
{
    if (m_nmKey.empty())
        return;
    CNetMgr::Instance()->Update(m_nmKey, CNMO(oid, oid + "." + m_nmKey, value, TimeStamp()));
}

int CProtocolCommClientImp::OnConnect(int sock, const std::string& localAddr, int localPort,
                                      const std::string& peerAddr, int peerPort, int flag)
{
    if (GetStage() == STAGE_STOPPING || GetStage() == STAGE_FINISHED) {
        Log()->Log("CProtocolCommClientImp::OnConnect", __LINE__, E_SYSINFO, 0, "%s", "OnConnect but stopped!");
        int fd = sock;
        CSocketIo::Close(fd);
        return -1;
    }
    if (flag == 0) {
        bool created = false;
        CProcessInterfaceYC* yc = nullptr;
        {
            CVellGuard g(m_mutex);
            if (!m_yc) {
                m_yc.reset(new (std::nothrow) CProcessInterfaceYC());
                created = true;
            }
            yc = m_yc.get();
        }
        if (!yc) {
            Log()->Log("CProtocolCommClientImp::OnConnect", __LINE__, E_CRITICAL, 0, "%s", "No mem");
            int fd = sock;
            CSocketIo::Close(fd);
            return CProtocolCommClient::OnConnect(sock, localAddr, localPort, peerAddr, peerPort, flag);
        }
        yc->SetSocketID(sock);
        yc->SetPeerInfo(localAddr, localPort, peerAddr, peerPort);
        yc->Bind(this);
        yc->Init(m_node);
        if (RegisterAio(yc) != 0) {
            yc->CloseSocket();
            CProtocolCommClient::OnConnect(sock, localAddr, localPort, peerAddr, peerPort, flag);
            return -1;
        }
        yc->OnConnect();

        std::string name = yc->GetProcessName();
        if (name.empty())
            name = localAddr + "." + std::to_string(localPort) + "." + peerAddr + "." + std::to_string(peerPort);
        const std::string ts = TimeStamp();
        std::vector<CNMO> items = {
            CNMO("1.1.3.2.1.2", "1.1.3.2.1.2." + name, localAddr, ts),
            CNMO("1.1.3.2.1.3", "1.1.3.2.1.3." + name, std::to_string(localPort), ts),
            CNMO("1.1.3.2.1.4", "1.1.3.2.1.4." + name, peerAddr, ts),
            CNMO("1.1.3.2.1.5", "1.1.3.2.1.5." + name, std::to_string(peerPort), ts),
            CNMO("1.1.3.2.1.6", "1.1.3.2.1.6." + name, "1", ts),
            CNMO("1.1.3.2.1.7", "1.1.3.2.1.7." + name, "0", ts),
            CNMO("1.1.3.2.1.8", "1.1.3.2.1.8." + name, "0", ts),
        };
        m_nmKey = name;
        if (created || !CNetMgr::Instance()->IsRegistered(name)) {
            CNetMgr::Instance()->Register(name, items);
            CNetMgr::Instance()->SetQueryHandler(name, [this](std::vector<CNMO>& out) { return OnNmQuery(out); });
        } else {
            for (const CNMO& item : items)
                CNetMgr::Instance()->Update(name, item);
        }
    }
    return CProtocolCommClient::OnConnect(sock, localAddr, localPort, peerAddr, peerPort, flag);
}

int CProtocolCommClientImp::OnNmQuery(std::vector<CNMO>& items)
{
    CVellGuard g(m_mutex);
    if (!m_yc)
        return -1;
    unsigned long framesIn = 0, bytesIn = 0, packetsOut = 0, bytesOut = 0;
    m_yc->GetFlowStatics(framesIn, bytesIn, packetsOut, bytesOut);
    const std::string ts = TimeStamp();
    for (CNMO& item : items) {
        if (item.GetOid() == "1.1.3.2.1.6")
            item.SetValue(std::to_string(GetConnState()));
        else if (item.GetOid() == "1.1.3.2.1.7")
            item.SetValue(std::to_string(bytesIn));
        else if (item.GetOid() == "1.1.3.2.1.8")
            item.SetValue(std::to_string(bytesOut));
        else
            continue;
        item.SetTimeStamp(ts);
    }
    return 0;
}

void CProtocolCommClientImp::OnProcessClose(CProtocolProcess* process)
{
    CProcessInterfaceYC* yc = dynamic_cast<CProcessInterfaceYC*>(process);
    if (!yc) {
        Log()->Log("CProtocolCommClientImp::OnProcessClose", __LINE__, E_ERROR, 0, "%s", "ProtocolProcess is 0");
        return;
    }
    UpdateItem("1.1.3.2.1.6", "2");
    CProtocolCommClient::OnProcessClose(process);
}

int CProtocolCommClientImp::SendPacket(CPacket& packet)
{
    CVellGuard g(m_mutex);
    if (GetConnState() != 2 && m_yc)
        return m_yc->SendPacket(packet);
    return Log()->Log("CProtocolCommClientImp::SendPacket", __LINE__, E_SYSINFO, -1, "%s",
                      "Connetion has not been established!");
}

void CProtocolCommClientImp::Stop()
{
    CProtocolCommClient::Stop();
    CVellGuard g(m_mutex);
    if (m_yc && m_yc->SocketID() >= 0) {
        Log()->Log("CProtocolCommClientImp::Stop", __LINE__, E_SYSINFO, 0, "ProtocolCommCli closed scoekt:%d",
                   m_yc->SocketID());
        if (m_yc->CloseSocket() != 0)
            Log()->Log("CProtocolCommClientImp::Stop", __LINE__, E_ERROR, 0, "%s", "closesocket err");
    }
}

void CProtocolCommClientImp::Finish()
{
    CProtocolCommClient::Finish();
    std::unique_ptr<CProcessInterfaceYC> yc;
    {
        CVellGuard g(m_mutex);
        yc.swap(m_yc);
    }
    if (!m_nmKey.empty())
        CNetMgr::Instance()->SetQueryHandler(m_nmKey, nullptr);
    if (IsAbandoned())
        (void)yc.release();   // the stuck selector may still be inside it
    yc.reset();
}
