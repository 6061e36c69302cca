// A picture file (BMP, or anything Qt reads) that pages paint as a band or
// a background: Load, Draw, width and height in pixels (the picture's own
// size at 96 dpi).
//
// A file that cannot be opened is reported in a system message box captioned
// "CPicture Error": "图片无法读取：" with the file's local path, and on the next
// line the system's text for the error ("No such file or directory",
// "Permission denied", "Invalid argument" for a file that is no picture),
// through the services interface, so tests capture it; it leaves the picture empty;
// drawing an empty picture paints nothing.  User-interface thread only.
#pragma once

#include <QImage>

class CDC;
struct tagRECT;

class CPicture {
public:
    CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    /// Loads a file (GBK path in the program's form); false (and a message
    /// box) when it cannot be read.
    bool Load(const char* path);
    /// Loads without any message (for callers that stay silent on failure).
    bool LoadQuiet(const char* path);
    void UnLoad();
    bool IsLoaded() const { return !m_image.isNull(); }

    /// Draws the picture stretched into (x, y, w, h).
    bool Draw(CDC* dc, int x, int y, int w, int h) const;
    bool Draw(CDC* dc, const tagRECT* rect) const;
    /// Draws it at its own size with its top-left corner at (x, y).
    bool Draw(CDC* dc, int x = 0, int y = 0) const;
    /// Draws it as a band into rect, without stretching: along each side the
    /// picture's two halves keep their size and its middle line repeats
    /// between them (a larger rectangle), or the halves are cut short in
    /// the middle (a smaller one).  A title strip, an accent bar and a
    /// frame stay as drawn at any size; the body grows.
    bool DrawBand(CDC* dc, const tagRECT* rect) const;

    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    mutable QImage m_band;   // the last band drawn, kept for the next paint at that size
};
