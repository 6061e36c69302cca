#include "PacketHead.h"

namespace merrow {

// Converts between the 84-byte header, which has a zero after each field, and its 72 wire bytes by
// walking the twelve field widths.
void EncodeHead(const char* head84, char* out72)
{
    for (std::size_t w : kHeadFieldWidths) {
        std::memcpy(out72, head84, w);
        out72 += w;
        head84 += w + 1;
    }
}

void DecodeHead(const char* in72, char* head84)
{
    for (std::size_t w : kHeadFieldWidths) {
        std::memcpy(head84, in72, w);
        head84[w] = '\0';
        in72 += w;
        head84 += w + 1;
    }
}

} // namespace merrow
