/*
 * Framing, decoding and the exchange itself are replaced with stubs. SendRequest and OnRecvReply
 * return 0 without touching the packets, and SendPacket logs an error and returns -1.
 */
#include "CProcessInterfaceB5C.h"

#include "Logger.h"

CProcessInterfaceB5C::CProcessInterfaceB5C() : CProcessInterfaceShort(ShortFrame::ERoute::B5C, "CProcessInterfaceB5C")
{
}

int CProcessInterfaceB5C::SendRequest(CPacket&)
{
    return 0;
}

int CProcessInterfaceB5C::OnRecvReply(const char*, std::size_t, CPacket&)
{
    return 0;
}

int CProcessInterfaceB5C::SendPacket(CPacket&, CPacket&, unsigned int)
{
    return CSingleton<CLogger>::Instance()->Log("CProcessInterfaceB5C::SendPacket", __LINE__, E_ERROR, -1, "%s",
                                                "B5C carries no request");
}
