// Input form of the gold fuzz targets that need a key=value packet: the
// first line is the command id, every further line "key=value" (a line
// without "=" is a key with an empty value).  Lines end at LF.
#pragma once

#include "CPairPacket.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline void FillPairs(const uint8_t* data, size_t size, CPairPacket& packet)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t pos = 0;
    bool first = true;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (first) {
            packet.SetCmdID(line);
            first = false;
        } else if (!line.empty()) {
            const std::size_t eq = line.find('=');
            if (eq == std::string::npos)
                packet.AddParameter(line, std::string());
            else
                packet.AddParameter(line.substr(0, eq), line.substr(eq + 1));
        }
        pos = end + 1;
    }
}
