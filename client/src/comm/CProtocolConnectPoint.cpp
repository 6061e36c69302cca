#include "CProtocolConnectPoint.h"

#include "CProtocolCommImp.h"
#include "CProtocolCpMgr.h"
#include "Logger.h"

CProtocolConnectPoint::~CProtocolConnectPoint()
{
    // The derived class's DestroyComm is gone by now; Finish must have run.
}

int CProtocolConnectPoint::Init(CConfig* node)
{
    if (!node)
        return -1;
    m_node = node;
    if (!m_comm)
        m_comm = CreateComm();
    if (!m_comm)
        return -1;
    m_comm->Bind(this);
    return m_comm->Init(node) == 0 ? 0 : -1;
}

int CProtocolConnectPoint::Start()
{
    return m_comm ? m_comm->Start() : -1;
}

void CProtocolConnectPoint::Stop()
{
    if (m_comm)
        m_comm->Stop();
}

void CProtocolConnectPoint::Finish()
{
    if (!m_comm)
        return;
    m_comm->Finish();
    DestroyComm(m_comm);
    m_comm = nullptr;
}

int CProtocolConnectPoint::OnRecvPacket(CPacket& packet)
{
    if (!m_manager)
        return -1;
    ++m_received;
    return m_manager->Forward(packet, m_key);
}

int CProtocolConnectPoint::SendPacket(CPacket& packet)
{
    if (!m_comm)
        return -1;
    ++m_sent;
    return m_comm->SendPacket(packet);
}

void CProtocolConnectPoint::Bind(CConnectPointManager* manager, const unsigned& key)
{
    m_manager = dynamic_cast<CProtocolCpMgr*>(manager);
    m_key = key;
    if (!m_manager)
        CSingleton<CLogger>::Instance()->Log("CProtocolConnectPoint::Bind", __LINE__, E_ERROR, 0, "%s", "cast null");
}
