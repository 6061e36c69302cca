// Icons (WinIcon.h: LoadIcon, DrawIcon), a window's big and small icon
// (WM_SETICON / WM_GETICON), its system menu and the default handling of
// WM_SYSCOMMAND.
#include "CDC.h"
#include "CMenu.h"
#include "CResourceScript.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "IconRecord.h"

#include <QApplication>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <map>
#include <memory>

namespace {

// The size every loaded icon's drawing image is brought to, so DrawIcon always paints icons at 32
// by 32.
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;
// Dynamic widget property names under which IconMessage keeps a window's big and small HICON as a
// quintptr; IconProperty reads them back.
const char* const kBigIconProperty = "mfcBigIcon";
const char* const kSmallIconProperty = "mfcSmallIcon";

// A null icon gives nullptr, which LoadIcon neither caches nor hands out. Otherwise the handle
// keeps the QIcon, for the window icon, and a premultiplied image for drawing.
HICON__* MakeIcon(const QIcon& icon)
{
    if (icon.isNull())
        return nullptr;
    auto* h = new HICON__;
    h->stock = true;   // shared: lives for the process
    h->icon = icon;
    // pixmap may return another size when the icon has no 32-pixel image, e.g. 16x16; the scaling
    // below brings it to exactly 32x32, ignoring aspect ratio.
    h->image = icon.pixmap(kIconSize, kIconSize).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (h->image.size() != QSize(kIconSize, kIconSize))
        h->image = h->image.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return h;
}

// Maps ids 32512 to 32518 onto icons of the application's current QStyle, with three of those ids
// sharing the desktop icon. Any other id, or no style, gives a null icon.
QIcon SystemIcon(UINT id)
{
    QStyle* style = QApplication::style();
    if (!style)
        return QIcon();
    switch (id) {
    case 32513: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 32514: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case 32515: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 32516: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 32512:
    case 32517:
    case 32518: return style->standardIcon(QStyle::SP_DesktopIcon);
    default: return QIcon();
    }
}

// A null icon results when the global resource script names no file for id, or when the file
// yields neither sizes nor a 32-pixel image.
QIcon ResourceIcon(UINT id)
{
    const std::string file = mfc::CResourceScript::Global().IconFile(id);
    if (file.empty())
        return QIcon();
    QIcon icon(QString::fromStdString(file));
    // QIcon defers reading; an unreadable file gives no sizes.
    return icon.availableSizes().isEmpty() && icon.pixmap(kIconSize, kIconSize).isNull() ? QIcon() : icon;
}

// The system menu of a window: a child object of its widget, so it goes
// with the widget.
class SystemMenu : public QObject {
public:
    // Parented to the window's widget, so Qt deletes the menu with the widget. The shortcut lambda
    // holds only the handle and posts SC_KEYMENU, which SysCommandDefault turns into opening this
    // menu.
    explicit SystemMenu(CWnd* wnd) : QObject(wnd->GetQWidget()), m_hWnd(wnd->GetSafeHwnd())
    {
        Build(wnd->GetStyle());
        // Alt+Space opens it, as the title bar's menu would.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), wnd->GetQWidget());
        // WindowShortcut makes Alt+Space fire wherever focus is inside this top-level window, not
        // only on the widget itself.
        shortcut->setContext(Qt::WindowShortcut);
        const HWND self = m_hWnd;
        QObject::connect(shortcut, &QShortcut::activated, this, [self] {
            ::PostMessage(self, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        });
    }

    // Replaces any earlier CMenu with a fresh one, so a revert through GetSystemMenu drops changes
    // made to it. Restore, move and close are always present; size, minimise and maximise follow
    // WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX.
    void Build(DWORD style)
    {
        menu = std::make_unique<CMenu>();
        menu->CreatePopupMenu();
        const bool sizable = style & WS_THICKFRAME;
        menu->AppendMenu(MF_STRING, SC_RESTORE, "还原(&R)");
        menu->AppendMenu(MF_STRING, SC_MOVE, "移动(&M)");
        if (sizable)
            menu->AppendMenu(MF_STRING, SC_SIZE, "大小(&S)");
        if (style & WS_MINIMIZEBOX)
            menu->AppendMenu(MF_STRING, SC_MINIMIZE, "最小化(&N)");
        if (style & WS_MAXIMIZEBOX)
            menu->AppendMenu(MF_STRING, SC_MAXIMIZE, "最大化(&X)");
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, SC_CLOSE, "关闭(&C)\tAlt+F4");
    }

    // The entries that the window's state allows, as the menu opens:
    // restore for a maximised or minimised window, maximise, move and size
    // for a normal one.
    void FollowState(bool zoomed, bool iconic)
    {
        // For a maximised window (zoomed true, iconic false), restore and minimise are enabled,
        // while move, size and maximise are grayed.
        const auto allow = [this](UINT id, bool on) { menu->EnableMenuItem(id, on ? MF_ENABLED : MF_GRAYED); };
        allow(SC_RESTORE, zoomed || iconic);
        allow(SC_MOVE, !zoomed);
        allow(SC_SIZE, !zoomed && !iconic);
        allow(SC_MINIMIZE, !iconic);
        allow(SC_MAXIMIZE, !zoomed);
    }

    // Scans only the widget's direct children and returns the first SystemMenu found;
    // GetSystemMenu creates one only when this finds none.
    static SystemMenu* Of(const QWidget* w)
    {
        if (!w)
            return nullptr;
        for (QObject* child : w->children()) {
            if (auto* m = dynamic_cast<SystemMenu*>(child))
                return m;
        }
        return nullptr;
    }

    std::unique_ptr<CMenu> menu;

private:
    HWND m_hWnd;
};

// No widget, or a widget without the property, gives nullptr.
HICON IconProperty(const QWidget* w, bool big)
{
    if (!w)
        return nullptr;
    const QVariant v = w->property(big ? kBigIconProperty : kSmallIconProperty);
    return v.isValid() ? reinterpret_cast<HICON>(v.value<quintptr>()) : nullptr;
}

} // namespace

// ---- icons -------------------------------------------------------------------

HICON LoadIcon(HINSTANCE, LPCTSTR lpIconName)
{
    // The instance argument is ignored, so standard icons and application icons share one id
    // space.
    if (!lpIconName || !qApp)
        return nullptr;
    UINT id = 0;
    // A MAKEINTRESOURCE value carries the id in its pointer bits. A string name is resolved
    // through the resource script's symbols and keeps only the low 16 bits, e.g. a symbol of
    // 0x10081 gives id 0x0081. An unknown name fails.
    if (IS_INTRESOURCE(lpIconName)) {
        id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpIconName));
    } else if (auto value = mfc::CResourceScript::Global().Symbol(lpIconName)) {
        id = static_cast<UINT>(*value) & 0xFFFF;
    } else {
        return nullptr;
    }
    // Shared handles, one per id, kept for the whole process: the table is
    // never destroyed, so no handle dangles while static objects are torn
    // down and every icon stays reachable to the end.
    static auto* const loaded = new std::map<UINT, HICON__*>;
    // Repeated loads of one id return the same handle pointer.
    auto it = loaded->find(id);
    if (it != loaded->end())
        return it->second;
    // A failed load is not stored, so a later call for the same id tries again.
    HICON__* icon = MakeIcon(id >= 32512 && id <= 32518 ? SystemIcon(id) : ResourceIcon(id));
    if (icon)
        (*loaded)[id] = icon;
    return icon;
}

// Frees nothing and returns TRUE for any handle gdi::iconOf recognises, so handles cached by
// LoadIcon stay valid for other callers.
BOOL DestroyIcon(HICON hIcon)
{
    // Every icon the layer hands out is shared.
    return gdi::iconOf(hIcon) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon)
{
    CDC* dc = CDC::FromHandle(hDC);
    return dc && dc->DrawIcon(x, y, hIcon);
}

// The address of a function-local static gives a stable, non-null module handle, which is shared
// by the instance and resource handle functions.
HINSTANCE AfxGetInstanceHandle()
{
    static int module = 0;
    return &module;
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

// Paints the prepared image at its own size, 32x32 for icons from MakeIcon, with the top-left
// corner at (x, y). It fails for an unknown handle or when there is no painter.
bool CDC::DrawIcon(int x, int y, HICON hIcon)
{
    HICON__* icon = gdi::iconOf(hIcon);
    if (!icon || !painter())
        return false;
    DrawImage(QRect(x, y, icon->image.width(), icon->image.height()), icon->image);
    return true;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource)); }

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const { return ::LoadIcon(AfxGetInstanceHandle(), lpszResourceName); }

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIcon(nullptr, lpszIconName); }

// ---- a window's icons ----------------------------------------------------------

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // Goes through the window's message dispatch, so handlers see WM_SETICON. The result is the
    // previous icon of that size, as returned by IconMessage.
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

// Any wParam other than ICON_BIG counts as the small icon. Without a widget, both messages return
// 0.
LRESULT CWnd::IconMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = m_pWidget;
    if (!w)
        return 0;
    const bool big = wParam == ICON_BIG;
    if (message == WM_GETICON)
        return reinterpret_cast<LRESULT>(IconProperty(w, big));
    const HICON old = IconProperty(w, big);
    auto* icon = reinterpret_cast<HICON>(lParam);
    w->setProperty(big ? kBigIconProperty : kSmallIconProperty,
                   QVariant::fromValue(reinterpret_cast<quintptr>(gdi::iconOf(icon) ? icon : nullptr)));
    // The Qt window icon carries both: the big one at 32 pixels, the small
    // one at 16 (each falls back on the other).
    HICON__* bigIcon = gdi::iconOf(IconProperty(w, true));
    HICON__* smallIcon = gdi::iconOf(IconProperty(w, false));
    QIcon qicon;
    if (bigIcon || smallIcon) {
        // When only one icon is set, it fills both sizes, e.g. a lone big icon supplies both the
        // 32-pixel and the 16-pixel rendering. When neither is set, qicon stays empty and the
        // window icon is cleared.
        const QIcon& b = (bigIcon ? bigIcon : smallIcon)->icon;
        const QIcon& s = (smallIcon ? smallIcon : bigIcon)->icon;
        qicon.addPixmap(b.pixmap(kIconSize, kIconSize));
        qicon.addPixmap(s.pixmap(kSmallIconSize, kSmallIconSize));
    }
    // Only a top-level widget shows a window icon; a child window just keeps the properties for
    // WM_GETICON.
    if (w->isWindow())
        w->setWindowIcon(qicon);
    return reinterpret_cast<LRESULT>(old);
}

// ---- system menu ---------------------------------------------------------------

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    QWidget* w = m_pWidget;
    if (!w || !w->isWindow() || !(GetStyle() & WS_SYSMENU))
        return nullptr;
    SystemMenu* sys = SystemMenu::Of(w);
    // A revert rebuilds an existing menu from the current style and returns nullptr; it never
    // creates a menu.
    if (bRevert) {
        if (sys)
            sys->Build(GetStyle());
        return nullptr;
    }
    if (!sys)
        sys = new SystemMenu(const_cast<CWnd*>(this));
    // Enable states are refreshed on every call, so the returned menu matches the window's current
    // zoomed or minimised state.
    sys->FollowState(IsZoomed(), IsIconic());
    return sys->menu.get();
}

void CWnd::SysCommandDefault(WPARAM wParam, LPARAM)
{
    // Masking with 0xFFF0 drops the low four bits, so a command that carries extra bits there
    // still matches its SC_ value.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessage(WM_CLOSE); break;
    case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(SW_RESTORE); break;
    case SC_KEYMENU: {
        CWnd* top = GetTopLevelParent();
        CMenu* menu = top ? top->GetSystemMenu(FALSE) : nullptr;
        if (!menu)
            break;
        POINT at{0, 0};
        top->ClientToScreen(&at);
        // The handle is saved before the menu runs, and the chosen command is sent only if the
        // window still exists afterwards, because the window may be destroyed while the menu is
        // open.
        const HWND h = top->m_hWnd;
        const int chosen = menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, top);
        if (chosen && ::IsWindow(h))
            top->SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
        break;
    }
    default: break;   // moving and sizing belong to the window manager
    }
}
