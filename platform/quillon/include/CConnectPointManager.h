// CConnectPointManager: receives what the asynchronous connection points
// deliver: Forward(packet, key of the point) on the point's I/O thread.
#pragma once

class CPacket;

class CConnectPointManager {
public:
    virtual ~CConnectPointManager() = default;
    virtual int Forward(CPacket& packet, const unsigned& key) = 0;
};
