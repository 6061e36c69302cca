// Test helper: a short-connection process that sends a broadcast packet's
// encoding (8-digit length layout) and decodes the answer frame the same way.
#pragma once

#include "CBroadcastPacket.h"
#include "CTcpShortComm.h"
#include "CTcpShortProcess.h"
#include "Config.h"

#include <string>

class ShortTestProcess : public CTcpShortProcess {
public:
    int SendRequest(CPacket& request) override
    {
        unsigned len = 0;
        const char* data = request.Encode(len);
        return data && SendData(data, len) >= 0 ? 1 : -1;
    }
    int OnRecvReply(const char* data, std::size_t len, CPacket& answer) override
    {
        return answer.Decode(data, static_cast<unsigned>(len)) == 0 ? 1 : -1;
    }
    tagPacketLayout GetPacketLayout() const override { return layout; }

    tagPacketLayout layout;
};

inline std::string PongFrame(const std::string& value)
{
    CBroadcastPacket pong("pong");
    pong.AddParameter("echo", value);
    unsigned len = 0;
    const char* data = pong.Encode(len);
    return std::string(data, len);
}

// Reads one request frame and answers it with "pong" echoing its "value".
inline bool ServeOneEcho(int fd)
{
    std::string frame = LoopbackServer::ReadFrame(fd);
    CBroadcastPacket ping;
    if (ping.Decode(frame.data(), static_cast<unsigned>(frame.size())) != 0)
        return false;
    std::string value;
    ping.GetParameterVal("value", value);
    return LoopbackServer::Write(fd, PongFrame(value));
}

inline void ConfigureNode(CConfigImpl& node, const std::string& ip, int port)
{
    node.SetProperty("ip", ip);
    node.SetProperty("port", std::to_string(port));
}
