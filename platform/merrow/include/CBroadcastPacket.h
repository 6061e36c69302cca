// CBroadcastPacket: a packet of the long broadcast connection: a command id
// (the api name, such as "ConnectTest"; empty for a packet built empty) and
// key=value parameters.  Encode gives 8 digits of the length of what follows
// and a pair block (MerrowFormat.h); Decode takes the same whole frame, the 8
// digits included, and refuses a length that does not match the count.
// Constructible from any pair packet (command id and parameters are copied).
#pragma once

#include "CPairPacket.h"

#include <string>

class CBroadcastPacket : public CPairPacket {
public:
    CBroadcastPacket() = default;
    explicit CBroadcastPacket(const std::string& cmdId) : CPairPacket(cmdId) {}
    explicit CBroadcastPacket(const char* cmdId) : CPairPacket(std::string(cmdId ? cmdId : "")) {}
    explicit CBroadcastPacket(const CPairPacket& other) : CPairPacket(other) {}
    CBroadcastPacket(const CBroadcastPacket&) = default;
    CBroadcastPacket& operator=(const CBroadcastPacket&) = default;

    const char* Encode(unsigned int& len) override;
    int Decode(const char* data, unsigned int len) override;
};
