// Feeds arbitrary bytes, in arbitrary pieces, to the frame reader with the
// 8-digit layout and a binary layout; frames must stay inside the stream and
// the cap, and a whole-stream read must agree with a piecewise read.
#include "CFrameReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadAll(const tagPacketLayout& layout, const std::string& bytes, std::size_t piece)
{
    CFrameReader reader(layout);
    std::vector<std::string> frames;
    std::string frame;
    for (std::size_t pos = 0; pos < bytes.size(); pos += piece) {
        reader.Feed(bytes.data() + pos, std::min(piece, bytes.size() - pos));
        while (reader.Next(frame) == CFrameReader::kComplete) {
            if (frame.size() > layout.maxFrame || frame.size() < CFrameReader::HeadBytes(layout))
                std::abort();
            frames.push_back(frame);
        }
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 7;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    tagPacketLayout text;                          // 8 digits, counts what follows
    text.maxFrame = 4096;
    tagPacketLayout binary{2, 1, 0, -3, 3, 0, 4096};
    for (const auto& layout : {text, binary}) {
        if (ReadAll(layout, bytes, piece) != ReadAll(layout, bytes, bytes.size() + 1))
            std::abort();
    }
    return 0;
}
