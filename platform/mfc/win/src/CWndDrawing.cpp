// The drawing side of CWnd: fonts and device contexts of a window.
#include <map>
#include <memory>

#include <QWidget>

#include "CClientDC.h"
#include "CFont.h"
#include "CWnd.h"

namespace {
/// The CFont objects GetFont hands out, one per window, refreshed on every call.
std::map<HWND, std::unique_ptr<CFont>>& windowFonts()
{
    static std::map<HWND, std::unique_ptr<CFont>> fonts;
    return fonts;
}
}  // namespace

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    if (!m_pWidget || !pFont)
        return;
    m_pWidget->setFont(pFont->qfont());
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*pFont)), bRedraw);
    if (bRedraw)
        m_pWidget->update();
}

CFont* CWnd::GetFont() const
{
    if (!m_pWidget || !m_hWnd)
        return nullptr;
    auto& fonts = windowFonts();
    if (fonts.size() > 256)
        for (auto it = fonts.begin(); it != fonts.end();)
            it = ::IsWindow(it->first) ? std::next(it) : fonts.erase(it);
    auto& slot = fonts[m_hWnd];
    if (!slot)
        slot = std::make_unique<CFont>();
    slot->SetFromQFont(m_pWidget->font());
    return slot.get();
}

CDC* CWnd::GetDC()
{
    return m_pWidget ? new CClientDC(this) : nullptr;
}

CDC* CWnd::GetWindowDC()
{
    return m_pWidget ? new CWindowDC(this) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    delete pDC;
    return 1;
}
