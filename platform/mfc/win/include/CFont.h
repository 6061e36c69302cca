// A font, created from a point size or a LOGFONT, that CDC::SelectObject
// and the windows' SetFont use.
//
// Face names are GBK bytes.  Faces the program asks for are mapped to the
// installed CJK faces: "宋体", "新宋体", "SimSun", "黑体", "Tahoma", "Arial",
// "MS Sans Serif" and any unknown face to "WenQuanYi Micro Hei";
// "FixedSys", "Courier New" and any face with FIXED_PITCH to
// "WenQuanYi Micro Hei Mono".  "Go Mono", a face whose I, l, 1 and O, 0
// differ in their strokes (a slashed zero; serifs on I, a tail on l, a
// flag on 1), is used itself when installed (else it is an unknown face).
// GetLogFont returns the face as asked.
//
// Height: lfHeight < 0 is the character height in pixels of the device,
// > 0 the cell height (ascent + descent), 0 the default 12 pixels.
// CreatePointFont takes tenths of a point and converts with the vertical
// resolution of the given device context (96 dpi without one), so a
// 10-point font on a 600-dpi printer is 83 pixels high.
#pragma once

#include <QFont>

#include "CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
public:
    CFont() = default;

    bool CreateFontIndirect(const LOGFONT* lf);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight,
                    unsigned char italic, unsigned char underline, unsigned char strikeOut,
                    unsigned char charSet, unsigned char outPrecision,
                    unsigned char clipPrecision, unsigned char quality,
                    unsigned char pitchAndFamily, const char* faceName);
    /// pointSize in tenths of a point (100 = 10 pt).
    bool CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    /// lf->lfHeight in tenths of a point.
    bool CreatePointFontIndirect(const LOGFONT* lf, CDC* dc = nullptr);
    /// Fills *lf with the description; false (lf untouched) without a font.
    bool GetLogFont(LOGFONT* lf) const;

    operator HFONT() const;
    /// The Qt font (the default font when none was created).
    QFont qfont() const;
    /// A CFont that owns a copy of the font described by q (used by windows
    /// to hand out their current font).
    void SetFromQFont(const QFont& q);

    static QFont MakeQFont(const LOGFONT& lf);
    static void DescribeQFont(const QFont& q, LOGFONT* lf);
    /// The installed face used for a requested GBK face name.
    static QString MapFace(const char* faceName, int pitchAndFamily = 0);
    /// Whether the face (GBK name) is installed with an upright style of
    /// this weight, give or take 100 (FW_BOLD: its own bold, not a bold
    /// made up from the regular style).
    static bool IsFaceInstalled(const char* faceName, int weight);
    /// The font of a handle (the default font for null).
    static QFont QFontOf(HFONT h);
};
