/*
 * Paints a captcha: a field of random colour noise with outlined text on top. MakeNoise turns a
 * seed into a width-by-height buffer of 24-bit colours sprinkled with white specks. NewNoise sizes
 * that buffer to the client area, seeds it from the monotonic clock and asks for a repaint, and
 * SetText stores the text. OnPaint hands the stored size, buffer and text to Draw, which puts the
 * buffer into a bitmap, writes the text over it in a memory DC and copies the result to the
 * screen. Draw paints nothing unless the buffer matches the stored size, so NewNoise has to run
 * once the control has its size.
 */
#include "CCaptchaPicture.h"

#include "CBitmap.h"
#include "CDC.h"
#include "CFont.h"
#include "CPaintDC.h"
#include "CRect.h"
#include "Logger.h"
#include "Services.h"
#include "WinGdi.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>

BEGIN_MESSAGE_MAP(CCaptchaPicture, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::vector<std::uint32_t> CCaptchaPicture::MakeNoise(int width, int height, std::uint32_t seed)
{
    // A non-positive size yields an empty buffer, and Draw then refuses to paint it.
    if (width <= 0 || height <= 0)
        return {};
    // The product is taken in size_t so that a large width times height cannot overflow int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> buffer(pixels, 0);
    std::minstd_rand colours(seed);
    for (std::uint32_t& p : buffer) {
        // Each draw is reduced below 0xFFFFFF, and ANDing two of them can only clear bits, so a
        // noise pixel is never pure white; only the specks below are.
        const std::uint32_t a = static_cast<std::uint32_t>(colours()) % 0xFFFFFFu;
        const std::uint32_t b = static_cast<std::uint32_t>(colours()) % 0xFFFFFFu;
        p = a & b;
    }
    // With a single pixel, pixels - 1 would be zero and the modulo below would divide by zero.
    if (pixels < 2)
        return buffer;
    // This generator takes the same seed as the colour generator, so a given seed always
    // reproduces the same picture, specks included.
    std::minstd_rand spots(seed);
    // About a tenth of the pixels become specks: 100 by 30 gives 3000 pixels, and 2999 * 0.1
    // truncates to 299. Positions may repeat, so fewer distinct pixels can turn white.
    const std::size_t n = static_cast<std::size_t>(static_cast<double>(pixels - 1) * 0.1);
    for (std::size_t i = 0; i < n; ++i)
        buffer[static_cast<std::size_t>(spots()) % (pixels - 1)] = 0xFFFFFFu;
    return buffer;
}

void CCaptchaPicture::NewNoise()
{
    CRect client;
    GetClientRect(&client);
    m_nWidth = client.Width();
    m_nHeight = client.Height();
    // The clock in milliseconds, cut to 32 bits, is the seed, so each call gives new noise.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        mfc::GetServices().Monotonic().time_since_epoch());
    m_pixels = MakeNoise(m_nWidth, m_nHeight, static_cast<std::uint32_t>(ms.count()));
    // FALSE skips erasing the background, because the bitmap covers the whole client area.
    Invalidate(FALSE);
}

void CCaptchaPicture::SetText(const CString& text)
{
    m_strText = text;
    Invalidate(FALSE);
}

void CCaptchaPicture::CreateTextFont(CFont& font)
{
    // A negative height asks for that character height rather than cell height, which the baseline
    // arithmetic in DrawText relies on.
    font.CreateFont(-kCharHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, kFace);
}

bool CCaptchaPicture::CheckFace(const char* face)
{
    if (CFont::IsFaceInstalled(face, FW_BOLD))
        return true;
    static std::set<std::string> reported;
    // The static set reports each missing face once. A null face counts as the empty name, and a
    // repeat returns false without logging.
    if (!reported.insert(face != nullptr ? face : "").second)
        return false;
    const std::string text = std::string("captcha font ") + (face != nullptr ? face : "") +
                             " Bold not found; install the package " + kFacePackage;
    std::fprintf(stderr, "%s\n", text.c_str());
    CSingleton<CLogger>::Instance()->Log("CCaptchaPicture::CheckFace", __LINE__, E_WARNING, 0, "%s", text.c_str());
    return false;
}

void CCaptchaPicture::DrawText(CDC* dc, const CRect& area, const CString& text)
{
    const int count = text.GetLength();
    if (count == 0 || area.Width() <= 0 || area.Height() <= 0)
        return;
    CFont font;
    CreateTextFont(font);
    CFont* oldFont = dc->SelectObject(&font);
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    // The em box runs from the baseline up by (ascent - internal leading)
    // and down by the descent: centred in the picture.
    const int emTop = area.top + (area.Height() - kCharHeight) / 2;
    const int baseline = emTop + (tm.tmAscent - tm.tmInternalLeading);
    // Cells shrink so every character fits: 4 characters in a 100-pixel area give cells of at most
    // 25, and the row is centred.
    const int cell = std::min(kCellWidth, area.Width() / count);
    int left = area.left + (area.Width() - cell * count) / 2;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc->SetTextColor(kOutline);
    const unsigned oldAlign = dc->SetTextAlign(TA_LEFT | TA_BASELINE);
    for (int i = 0; i < count; ++i, left += cell) {
        // Each character is one byte of the string and is drawn on its own.
        const char* ch = text.GetString() + i;
        const CSize size = dc->GetTextExtent(ch, 1);
        const int x = left + (cell - size.cx) / 2;
        // The glyph moved one pixel every way in the outline's colour, then
        // itself on top: every white pixel is ringed by dark ones, so no
        // white speck of the noise touches a stroke.
        dc->SetTextColor(kOutline);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    dc->TextOut(x + dx, baseline + dy, ch, 1);
        dc->SetTextColor(kInk);
        dc->TextOut(x, baseline, ch, 1);
    }
    // Restores the DC's state in reverse order of the changes, the font last.
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
}

void CCaptchaPicture::Draw(CDC* dc, const CRect& area, const std::vector<std::uint32_t>& pixels, const CString& text)
{
    const int width = area.Width();
    const int height = area.Height();
    // A buffer whose length is not width times height is not painted, which guards the 32-bit
    // bitmap made from it below.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height, 1, 32, pixels.data()))
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawText(&memory, CRect(0, 0, width, height), text);
    dc->BitBlt(area.left, area.top, width, height, &memory, 0, 0, SRCCOPY);
    // The old bitmap goes back into the memory DC before the local bitmap is destroyed.
    memory.SelectObject(old);
}

void CCaptchaPicture::OnPaint()
{
    CPaintDC dc(this);
    // Paints at the origin with the size recorded by NewNoise, not the current client rectangle.
    Draw(&dc, CRect(0, 0, m_nWidth, m_nHeight), m_pixels, m_strText);
}
