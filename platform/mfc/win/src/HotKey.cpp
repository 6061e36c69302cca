// Hot keys (WinHotKey.h): an application-wide key filter that turns a
// registered key press into a posted WM_HOTKEY.
#include "CWnd.h"
#include "WndInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>

#include <vector>

namespace {

struct HotKey {
    HWND hWnd;
    int id;
    UINT modifiers;   // MOD_ flags without MOD_NOREPEAT
    UINT vk;
    bool noRepeat;
};

UINT ModifierFlags(Qt::KeyboardModifiers mods)
{
    UINT flags = 0;
    if (mods & Qt::AltModifier)
        flags |= MOD_ALT;
    if (mods & Qt::ControlModifier)
        flags |= MOD_CONTROL;
    if (mods & Qt::ShiftModifier)
        flags |= MOD_SHIFT;
    if (mods & Qt::MetaModifier)
        flags |= MOD_WIN;
    return flags;
}

class HotKeyFilter : public QObject {
public:
    static HotKeyFilter& Instance()
    {
        static HotKeyFilter* filter = new HotKeyFilter;   // lives as long as the application
        return *filter;
    }

    std::vector<HotKey> keys;

    // Installed after the input filter, so it sees keys first.
    void Install()
    {
        if (m_installed || !qApp)
            return;
        qApp->installEventFilter(this);
        m_installed = true;
    }

    void DropDeadWindows()
    {
        std::erase_if(keys, [](const HotKey& k) { return !::IsWindow(k.hWnd); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) ||
            !watched->isWidgetType() || keys.empty())
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const UINT vk = WndInput::VirtualKey(ke->key(), ke->modifiers() & Qt::KeypadModifier);
        if (!vk)
            return false;
        const UINT mods = ModifierFlags(ke->modifiers());
        DropDeadWindows();
        for (const HotKey& k : keys) {
            if (k.vk != vk || k.modifiers != mods)
                continue;
            // The key belongs to the hot key: no window sees it (its
            // shortcut check, press or release); only the press posts.
            if (type == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (type == QEvent::KeyPress && !(ke->isAutoRepeat() && k.noRepeat))
                ::PostMessage(k.hWnd, WM_HOTKEY, static_cast<WPARAM>(k.id), MAKELPARAM(k.modifiers, k.vk));
            return true;
        }
        return false;
    }

private:
    HotKeyFilter() = default;
    bool m_installed = false;
};

} // namespace

BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk)
{
    if (!::IsWindow(hWnd) || !vk)
        return FALSE;
    HotKeyFilter& filter = HotKeyFilter::Instance();
    filter.DropDeadWindows();
    const UINT mods = fsModifiers & (MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN);
    for (const HotKey& k : filter.keys) {
        if (k.vk == vk && k.modifiers == mods)
            return FALSE;
    }
    filter.keys.push_back(HotKey{hWnd, id, mods, vk, (fsModifiers & MOD_NOREPEAT) != 0});
    filter.Install();
    return TRUE;
}

BOOL UnregisterHotKey(HWND hWnd, int id)
{
    auto& keys = HotKeyFilter::Instance().keys;
    const size_t before = keys.size();
    std::erase_if(keys, [&](const HotKey& k) { return k.hWnd == hWnd && k.id == id; });
    return keys.size() != before;
}

void CWnd::OnHotKey(UINT, UINT, UINT) { Default(); }
