// CDrawRecorder - a device that keeps what is drawn on it instead of
// showing it: attach it to a CDC (AttachRecorder(dc, &recorder)) and every line, frame
// and text drawn through that DC is appended to ops, in device units of the
// given resolution (GetDeviceCaps(LOGPIXELSX/LOGPIXELSY) answers dpi, so
// point-size fonts take their size for it).  Tests read the layout of a
// drawing from it without pixels.
//
//   Line   (x, y) to (x2, y2) as given to MoveTo/LineTo
//   Frame  Rectangle(x, y, x2, y2)
//   Text   TextOut at (x, y) with the DC's text alignment (align) or
//          DrawText into (x, y)-(x2, y2) with its format (format); the
//          text's GBK bytes and the selected font's pixel height
//   Picture  a picture (CPicture::Draw) or a bitmap (BitBlt, StretchBlt,
//          TransparentBlt) drawn into (x, y)-(x2, y2); the size of the
//          part of the picture drawn there (sourceCx x sourceCy), so a
//          picture shown stretched or shrunk is told from one at its size
// RecordPaints(wnd, recorder) records what a window's own paint handler
// draws: while it is set, every CPaintDC made for wnd draws into the
// recorder instead (nothing shows); null ends it.  A test asks a page where
// it paints its band pictures this way.
// Qt-free; user-interface thread.
#pragma once

#include <string>
#include <vector>

#include "MfcTypes.h"

class CDC;
class CDrawRecorder;

// Keeps what dc draws in recorder instead of drawing it (no painter; the
// DC reports the recorder's resolution and page size).  Null stops.
void AttachRecorder(CDC& dc, CDrawRecorder* recorder);
class CWnd;
void RecordPaints(CWnd* wnd, CDrawRecorder* recorder);

struct CDrawOp {
    enum Kind { Line, Frame, Text, Picture };
    Kind kind = Line;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    unsigned align = 0;   // TA_ flags of TextOut
    unsigned format = 0;  // DT_ flags of DrawText (0 for TextOut)
    bool drawText = false;
    std::string text;
    int fontHeight = 0;
    int sourceCx = 0;     // Picture: the drawn part's own size
    int sourceCy = 0;
};

class CDrawRecorder {
public:
    explicit CDrawRecorder(int dpi = 96) : dpiX(dpi), dpiY(dpi) {}
    int dpiX;
    int dpiY;
    std::vector<CDrawOp> ops;
    int width = 4960;   // page size in device units (HORZRES / VERTRES)
    int height = 7016;

    // The texts in drawing order.
    std::vector<const CDrawOp*> Texts() const
    {
        std::vector<const CDrawOp*> out;
        for (const CDrawOp& op : ops)
            if (op.kind == CDrawOp::Text)
                out.push_back(&op);
        return out;
    }
    // The first text op with exactly this text (null when none).
    const CDrawOp* FindText(const std::string& text) const
    {
        for (const CDrawOp& op : ops)
            if (op.kind == CDrawOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
};
