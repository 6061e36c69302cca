// CTradePacket: a trade packet of the short request routes: the request or
// answer header (PacketHead.h), a fixed-width body and key=value parameters
// (those of CPairPacket).  GetCmdID is the header's commandKey (up to its
// first zero byte).  GetBody(buf, n) copies min(n, body size) bytes, leaves the
// rest of buf untouched and returns the count copied; GetBody() returns the
// whole body.  SetBody refuses bodies over 99999999 bytes (-1).  Encoding:
// 72 header bytes (the first 8 are `reserved`, left out of short frames), 8
// digits of body length, body, parameters (MerrowFormat.h).  Decoding needs
// the whole encoding, the 8 leading bytes included (callers that received a
// frame without them put any 8 bytes in front).
#pragma once

#include "CPairPacket.h"
#include "PacketHead.h"

#include <string>

class CTradePacket : public CPairPacket {
public:
    CTradePacket();

    const char* Encode(unsigned int& len) override;
    int Decode(const char* data, unsigned int len) override;
    std::string GetCmdID() const override;

    void SetHeader(const tagReqHead& head);
    void SetHeader(const tagRspHead& head);
    void GetHeader(tagReqHead& head) const;
    void GetHeader(tagRspHead& head) const;

    int SetBody(const char* data, unsigned int len);
    int GetBody(char* buf, unsigned int len) const;
    std::string GetBody() const { return m_body; }
    unsigned int GetBodyLength() const { return static_cast<unsigned int>(m_body.size()); }

private:
    char m_head[84];
    std::string m_body;
};
