/*
 * Measures the total length of a frame from its head bytes, using the packet layout of this
 * handler.
 */
#include "CTcpHandler.h"

#include "CFrameReader.h"

int CTcpHandler::GetPacketLength(const char* data, std::size_t n, std::size_t& total) const
{
    return CFrameReader::Measure(GetPacketLayout(), data, n, total);
}
