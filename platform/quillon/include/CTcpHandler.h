// CTcpHandler: the virtual base of every TCP process (short and long).  It
// reports the length layout by which the framework reads this process's
// frames (QuillonDefs.h; the default is 8 decimal digits at offset 0 counting
// what follows them: {8, 0, 1, 0, 8}) and measures a frame from its first
// bytes with that layout (GetPacketLength: 1 with `total` set, 0 when more
// bytes are needed, -1 for a length that is refused).
#pragma once

#include "QuillonDefs.h"

#include <cstddef>

class CTcpHandler {
public:
    CTcpHandler() = default;
    CTcpHandler(const CTcpHandler&) = delete;
    CTcpHandler& operator=(const CTcpHandler&) = delete;
    virtual ~CTcpHandler() = default;

    virtual tagPacketLayout GetPacketLayout() const { return tagPacketLayout(); }
    virtual int GetPacketLength(const char* data, std::size_t n, std::size_t& total) const;
};
