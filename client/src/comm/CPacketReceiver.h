// CommHandler::CPacketReceiver: receives every packet that the broadcast
// connection delivers (other than its login and heartbeat), on the
// connection's selector thread.  Registered with the communication handler
// (RegisterReceiver); not owned by it.  The packet lives only during the call.
#pragma once

class CPacket;

namespace CommHandler {

class CPacketReceiver {
public:
    CPacketReceiver() = default;
    CPacketReceiver(const CPacketReceiver&) = delete;
    CPacketReceiver& operator=(const CPacketReceiver&) = delete;
    virtual ~CPacketReceiver() = default;

    virtual int OnRecvPacket(CPacket& packet) = 0;
};

} // namespace CommHandler
