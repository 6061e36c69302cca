#include "CCaptchaPicture.h"

#include "CBitmap.h"
#include "CDC.h"
#include "CPaintDC.h"
#include "CRect.h"
#include "Services.h"
#include "WinGdi.h"

#include <random>

BEGIN_MESSAGE_MAP(CCaptchaPicture, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::vector<std::uint32_t> CCaptchaPicture::MakeNoise(int width, int height, std::uint32_t seed)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> buffer(pixels, 0);
    std::minstd_rand colours(seed);
    for (std::uint32_t& p : buffer) {
        const std::uint32_t a = static_cast<std::uint32_t>(colours()) % 0xFFFFFFu;
        const std::uint32_t b = static_cast<std::uint32_t>(colours()) % 0xFFFFFFu;
        p = a & b;
    }
    if (pixels < 2)
        return buffer;
    std::minstd_rand spots(seed);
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
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        mfc::GetServices().Monotonic().time_since_epoch());
    m_pixels = MakeNoise(m_nWidth, m_nHeight, static_cast<std::uint32_t>(ms.count()));
    Invalidate(FALSE);
}

void CCaptchaPicture::SetText(const CString& text)
{
    m_strText = text;
    Invalidate(FALSE);
}

void CCaptchaPicture::OnPaint()
{
    CPaintDC dc(this);
    if (m_pixels.empty())
        return;
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(m_nWidth, m_nHeight, 1, 32, m_pixels.data()))
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    if (!m_strText.IsEmpty()) {
        // Height 20 as the character height (the em): the face's cell is the
        // em itself, and the fonts that stand in for it here have taller
        // cells, which would shrink the text to an unreadable size.
        if (m_font.GetSafeHandle() == nullptr)
            m_font.CreateFont(-20, 16, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "新宋体");
        CFont* oldFont = memory.SelectObject(&m_font);
        memory.SetBkMode(TRANSPARENT);
        memory.SetTextColor(RGB(255, 255, 255));
        memory.TextOut(0, 0, m_strText.GetString());
        memory.SelectObject(oldFont);
    }
    dc.BitBlt(0, 0, m_nWidth, m_nHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
