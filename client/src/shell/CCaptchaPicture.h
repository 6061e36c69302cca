// CCaptchaPicture - the picture control of the login window's captcha: a
// noisy background with the captcha text on it.
//
// NewNoise() fills the pixel buffer (one 32-bit 0x00RRGGBB value a pixel, one
// row per picture line, the control's client size) from a generator seeded
// with the millisecond clock (the services' monotonic clock): every pixel
// gets (r1 mod 0xFFFFFF) AND (r2 mod 0xFFFFFF); then, from the same seed
// again, (pixels - 1) x 0.1 pixels (truncated) at (r mod (pixels - 1)) turn
// white.  A picture of fewer than 2 pixels gets no white noise.
// SetText(text) sets the text drawn in white with a black outline on a
// transparent background; an empty text shows the noise alone.  Both
// repaint the control; the picture is drawn whenever the control paints.
//
// The text (DrawText) has a character height of 20 pixels and a cell 16
// pixels wide for each character, the cells centred side by side in the
// picture (narrower when the picture is too narrow for them), each glyph
// centred in its cell and the font's em box centred vertically.  Each glyph
// is first drawn in black moved by one pixel in each of the eight
// directions, then in white in its place: the strokes carry a black
// outline one pixel wide, so the white specks of the noise never touch
// them.  Glyph and outline lie whole inside their cell, and inside a
// picture at least 22 pixels high.  The face is "Go Mono" in bold, whose
// zero is slashed, whose I has serifs, l a tail and 1 a flag and foot (the
// difference lies in the strokes, not in a dot the noise could hide).
//
// MakeNoise is the buffer itself, for any size and seed; Draw paints
// buffer and text into any device context (the control's painting uses it).
// CreateTextFont makes the font the text is drawn with.
//
// CheckFace(face) tells whether the face is installed with its own bold
// style (start-up checks kFace): where it is not, the text would be drawn
// in some other face whose characters may look alike, so the first check of
// each missing face says "captcha font <face> Bold not found; install the
// package fonts-go" (kFacePackage, the system package that has Go Mono) on
// standard error and in the log (warning level); later checks say nothing.
//
// Threading: user-interface thread only.
#pragma once

#include "CRect.h"
#include "CStatic.h"
#include "WinTypes.h"

#include <cstdint>
#include <vector>

class CFont;

class CCaptchaPicture : public CStatic {
public:
    CCaptchaPicture() = default;
    ~CCaptchaPicture() override = default;
    CCaptchaPicture(const CCaptchaPicture&) = delete;
    CCaptchaPicture& operator=(const CCaptchaPicture&) = delete;

    void NewNoise();
    void SetText(const CString& text);
    const CString& GetText() const { return m_strText; }
    const std::vector<std::uint32_t>& GetPixels() const { return m_pixels; }
    int GetPictureWidth() const { return m_nWidth; }
    int GetPictureHeight() const { return m_nHeight; }

    static std::vector<std::uint32_t> MakeNoise(int width, int height, std::uint32_t seed);
    /// The pixels (area's size, as MakeNoise makes them) with the text on them.
    static void Draw(CDC* dc, const CRect& area, const std::vector<std::uint32_t>& pixels, const CString& text);
    /// The text alone, in white, laid out in area.
    static void DrawText(CDC* dc, const CRect& area, const CString& text);
    static void CreateTextFont(CFont& font);
    static bool CheckFace(const char* face = kFace);

    static constexpr int kCharHeight = 20;
    static constexpr int kCellWidth = 16;
    static constexpr const char* kFace = "Go Mono";
    static constexpr const char* kFacePackage = "fonts-go";
    static constexpr COLORREF kInk = RGB(255, 255, 255);   ///< the strokes
    static constexpr COLORREF kOutline = RGB(0, 0, 0);     ///< their outline

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::uint32_t> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CString m_strText;
};
