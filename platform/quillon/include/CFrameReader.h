// CFrameReader: cuts a byte stream into frames by a length layout
// (QuillonDefs.h).  Measure() looks at the start of a buffer and tells how
// long the frame is; Feed()/Next() buffer a stream (the long connection) and
// hand out whole frames.  Every length is checked: a non-digit in a text
// length, a frame shorter than its own length field or than minFrame, or one
// longer than maxFrame (16 MiB by default) is an error, after which the
// reader stays failed until Reset.  Not thread-safe; one reader per stream.
#pragma once

#include "QuillonDefs.h"

#include <cstddef>
#include <string>

class CFrameReader {
public:
    enum { kNeedMore = 0, kComplete = 1, kBad = -1 };

    explicit CFrameReader(const tagPacketLayout& layout = tagPacketLayout()) : m_layout(layout) {}

    // Bytes that must be present before Measure can decide.
    static std::size_t HeadBytes(const tagPacketLayout& layout);
    // kComplete with total set, kNeedMore, or kBad.
    static int Measure(const tagPacketLayout& layout, const char* data, std::size_t n, std::size_t& total);

    void SetLayout(const tagPacketLayout& layout) { m_layout = layout; }
    const tagPacketLayout& Layout() const { return m_layout; }

    void Feed(const char* data, std::size_t n);
    // kComplete with the next frame moved into `frame`, kNeedMore, or kBad.
    int Next(std::string& frame);
    bool Failed() const { return m_failed; }
    std::size_t Buffered() const { return m_buf.size() - m_pos; }
    void Reset();

private:
    tagPacketLayout m_layout;
    std::string m_buf;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
