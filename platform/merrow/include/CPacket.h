// CPacket: the abstract packet that the communication framework moves around.
// Encode gives the packet's bytes (pointer valid until the packet changes or
// is encoded again; nullptr and count 0 when the packet cannot be encoded),
// Decode reads bytes back (0 on success, -1 when they are malformed, in which
// case the packet is left empty), GetCmdID names the packet.  Formats:
// MerrowFormat.h.  Not thread-safe: one packet belongs to one thread at a time.
#pragma once

#include <string>

class CPacket {
public:
    CPacket() = default;
    CPacket(const CPacket&) = default;
    CPacket& operator=(const CPacket&) = default;
    virtual ~CPacket() = default;

    virtual const char* Encode(unsigned int& len) = 0;
    virtual int Decode(const char* data, unsigned int len) = 0;
    virtual std::string GetCmdID() const = 0;
};
