// CCaptchaPicture - the picture control of the login window's captcha: a
// noisy background with the captcha text on it.
//
// NewNoise() fills the pixel buffer (one 32-bit 0x00RRGGBB value a pixel, one
// row per picture line, the control's client size) from a generator seeded
// with the millisecond clock (the services' monotonic clock): every pixel
// gets (r1 mod 0xFFFFFF) AND (r2 mod 0xFFFFFF); then, from the same seed
// again, (pixels - 1) x 0.1 pixels (truncated) at (r mod (pixels - 1)) turn
// white.  A picture of fewer than 2 pixels gets no white noise.
// SetText(text) sets the text drawn in white on a transparent background;
// an empty text shows the noise alone.  Both repaint the control; the
// picture is drawn whenever the control paints.
//
// The text (DrawText) has a character height of 20 pixels and a cell 16
// pixels wide for each character, the cells centred side by side in the
// picture (narrower when the picture is too narrow for them), each glyph
// centred in its cell and the font's em box centred vertically, so every
// glyph lies whole inside a picture at least 20 pixels high.  The face is
// "DejaVu Sans Mono", whose I, l and 1, O and 0, n and h are told apart
// at a glance (the look-alikes of a CJK face's Latin letters are not).
//
// MakeNoise is the buffer itself, for any size and seed; Draw paints
// buffer and text into any device context (the control's painting uses it).
//
// Threading: user-interface thread only.
#pragma once

#include "CRect.h"
#include "CStatic.h"

#include <cstdint>
#include <vector>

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

    static constexpr int kCharHeight = 20;
    static constexpr int kCellWidth = 16;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::uint32_t> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CString m_strText;
};
