/*
 * Keeps a menu as an in-memory list of items (flags, text, command id or submenu pointer, optional
 * picture) and turns it into a Qt menu only when it is shown. CreatePopupMenu must run before
 * items can be inserted. Items are then edited by position or by command id, and lookups by id
 * also descend into submenus. TrackPopupMenu first offers the item texts to the services' modal
 * interception; otherwise it builds and runs a QMenu, then returns the chosen id or sends it as
 * WM_COMMAND. BCMenu adds pictures loaded from bitmaps onto the same item list.
 */
#include "CMenu.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include "CBitmap.h"
#include "GdiHandles.h"
#include "Services.h"

// An empty tag type: the handle from GetSafeHmenu is this CMenu's own address cast to a pointer to
// it.
struct HMENU__ {};

CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu()
{
    // A second create on a live menu fails and keeps its items.
    if (m_created)
        return FALSE;
    m_created = true;
    m_items.clear();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    // Returns whether the menu was live, so destroying twice gives FALSE the second time.
    const bool had = m_created;
    m_created = false;
    m_items.clear();
    return had;
}

HMENU CMenu::GetSafeHmenu() const
{
    // The handle is the object itself, so it is valid only while this CMenu lives, and it is null
    // before CreatePopupMenu or after DestroyMenu.
    return m_created ? reinterpret_cast<HMENU>(const_cast<CMenu*>(this)) : nullptr;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // UINT(-1) as the position makes InsertMenu append at the end, and MF_BYPOSITION keeps it from
    // searching ids.
    return InsertMenu(UINT(-1), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_created)
        return FALSE;
    Item item;
    // Stored flags drop MF_BYPOSITION, so GetMenuState reports only the item's own state.
    item.flags = nFlags & ~UINT(MF_BYPOSITION);
    item.text = lpszNewItem ? lpszNewItem : "";
    // For a popup, nIDNewItem carries the submenu's CMenu pointer rather than an id; the menu
    // never deletes it.
    if (nFlags & MF_POPUP)
        item.popup = reinterpret_cast<CMenu*>(nIDNewItem);
    else
        item.id = UINT(nIDNewItem);
    // Appending is the default, and an unknown position or id also appends instead of failing:
    // inserting at position 7 into a three-item menu puts the item at index 3.
    int at = int(m_items.size());
    if (nPosition != UINT(-1)) {
        const int found = Find(nPosition, nFlags & MF_BYPOSITION);
        if (found >= 0)
            at = found;
    }
    m_items.insert(m_items.begin() + at, std::move(item));
    return TRUE;
}

int CMenu::Find(UINT nItem, UINT nFlags) const
{
    // Position mode checks only bounds. Id mode matches only plain command items, skipping popups
    // and separators, and with duplicate ids the first one wins.
    if (nFlags & MF_BYPOSITION)
        return nItem < m_items.size() ? int(nItem) : -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!(m_items[i].flags & (MF_POPUP | MF_SEPARATOR)) && m_items[i].id == nItem)
            return int(i);
    return -1;
}

CMenu::Item* CMenu::ItemOf(UINT nItem, UINT nFlags)
{
    const int i = Find(nItem, nFlags);
    if (i >= 0)
        return &m_items[size_t(i)];
    // A by-command miss here searches each submenu in turn, depth first; by-position lookups never
    // leave this menu.
    if (!(nFlags & MF_BYPOSITION))
        for (Item& it : m_items)
            if (it.popup)
                if (Item* sub = it.popup->ItemOf(nItem, nFlags))
                    return sub;
    return nullptr;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    // Unlike Check and Enable, removal looks only in this menu, and a removed submenu is not
    // destroyed.
    const int i = Find(nPosition, nFlags);
    if (i < 0)
        return FALSE;
    m_items.erase(m_items.begin() + i);
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    // Returns the previous check bit (0 or MF_CHECKED), or UINT(-1) when no item matches.
    Item* it = ItemOf(nIDCheckItem, nCheck & MF_BYPOSITION);
    if (!it)
        return UINT(-1);
    const UINT old = it->flags & MF_CHECKED;
    // Only the MF_CHECKED bit of nCheck is applied; its other bits are ignored.
    it->flags = (it->flags & ~UINT(MF_CHECKED)) | (nCheck & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    Item* it = ItemOf(nIDEnableItem, nEnable & MF_BYPOSITION);
    if (!it)
        return UINT(-1);
    // Returns the previous gray/disabled bits, and applies only those bits from nEnable.
    const UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    // Searches this menu only, so an id that lives in a submenu reports UINT(-1).
    const int i = Find(nID, nFlags & MF_BYPOSITION);
    return i >= 0 ? m_items[size_t(i)].flags & ~UINT(MF_BYPOSITION) : UINT(-1);
}

int CMenu::GetMenuItemCount() const
{
    // -1 marks a menu that was never created or has been destroyed.
    return m_created ? int(m_items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || size_t(nPos) >= m_items.size())
        return UINT(-1);
    const Item& it = m_items[size_t(nPos)];
    // Popups report UINT(-1) and separators 0; only command items give their id.
    if (it.flags & MF_POPUP)
        return UINT(-1);
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Only the MF_BYPOSITION bit of nFlags matters here; a missing item yields an empty string and
    // 0.
    const int i = Find(nIDItem, nFlags);
    rString = i >= 0 ? m_items[size_t(i)].text : CString();
    return rString.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (nPos < 0 || size_t(nPos) >= m_items.size())
        return nullptr;
    // Null for a command item or separator.
    return m_items[size_t(nPos)].popup;
}

void CMenu::Build(QMenu* menu) const
{
    for (const Item& it : m_items) {
        if (it.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        // Text is converted from GBK, and every '&' is removed, so "&File" shows as "File" and a
        // doubled "&&" disappears entirely.
        const QString text = gdi::fromGbk(it.text.GetString(), it.text.GetLength()).replace('&', QString());
        // A popup flag without a submenu pointer falls through and becomes an ordinary action.
        if ((it.flags & MF_POPUP) && it.popup) {
            it.popup->Build(menu->addMenu(text));
            continue;
        }
        QAction* a = menu->addAction(text);
        // The command id travels in the action's data, so TrackPopupMenu can read it back from
        // whichever action exec returns.
        a->setData(it.id);
        a->setEnabled(!(it.flags & (MF_GRAYED | MF_DISABLED)));
        if (it.flags & MF_CHECKED) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (!it.picture.isNull())
            a->setIcon(QIcon(QPixmap::fromImage(it.picture)));
    }
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    if (!m_created)
        return FALSE;
    // The services may answer the menu with an id without showing anything; they see the caption
    // "#menu" and every item's text in order.
    mfc::ModalInfo info;
    info.caption = "#menu";
    for (const Item& it : m_items)
        info.texts.emplace_back(it.text.GetString(), size_t(it.text.GetLength()));
    UINT chosen = 0;
    // An intercepted answer is taken directly as the chosen command id.
    if (const std::optional<INT_PTR> answer = mfc::GetServices().InterceptModal(info)) {
        chosen = UINT(*answer);
    } else {
        // exec blocks until the user picks or dismisses; a dismissal leaves chosen at 0.
        QMenu menu(pWnd ? pWnd->GetQWidget() : nullptr);
        Build(&menu);
        if (QAction* a = menu.exec(QPoint(x, y)))
            chosen = a->data().toUInt();
    }
    // With TPM_RETURNCMD the id itself (0 if nothing was chosen) is the result, and no message is
    // sent.
    if (nFlags & TPM_RETURNCMD)
        return BOOL(chosen);
    // WM_COMMAND goes to pWnd only when something was chosen and TPM_NONOTIFY is absent.
    if (chosen && pWnd && !(nFlags & TPM_NONOTIFY))
        pWnd->SendMessage(WM_COMMAND, chosen, 0);
    return TRUE;
}

// ---- BCMenu -------------------------------------------------------------------

BOOL BCMenu::AppendODMenu(LPCTSTR lpstrText, UINT nFlags, UINT nID, int nIconNormal)
{
    // MF_OWNERDRAW is dropped because Qt draws the item from its text and picture.
    if (!AppendMenu(nFlags & ~UINT(MF_OWNERDRAW), nID, lpstrText))
        return FALSE;
    // An icon id of 0 or below means no picture; a bitmap that fails to load still leaves the
    // appended item in place.
    if (nIconNormal > 0) {
        CBitmap bmp;
        if (bmp.LoadBitmap(UINT(nIconNormal)))
            m_items.back().picture = bmp.image();
    }
    return TRUE;
}

BOOL BCMenu::AppendODMenu(LPCTSTR lpstrText, UINT nFlags, UINT nID, CBitmap* bmp)
{
    if (!AppendMenu(nFlags & ~UINT(MF_OWNERDRAW), nID, lpstrText))
        return FALSE;
    if (bmp)
        m_items.back().picture = bmp->image();
    return TRUE;
}

BOOL BCMenu::ModifyODMenu(LPCTSTR lpstrText, UINT nID, CBitmap* bmp)
{
    // The lookup is by command, so items inside submenus are found too.
    Item* it = ItemOf(nID, MF_BYCOMMAND);
    if (!it)
        return FALSE;
    if (lpstrText)
        it->text = lpstrText;
    // Passing no bitmap clears any earlier picture; a null text leaves the text unchanged.
    it->picture = bmp ? bmp->image() : QImage();
    return TRUE;
}

BOOL BCMenu::ModifyODMenu(LPCTSTR lpstrText, UINT nID, int nIconNormal)
{
    CBitmap bmp;
    // A bitmap that fails to load aborts before the item is touched, while an id of 0 or below
    // clears its picture.
    if (nIconNormal > 0 && !bmp.LoadBitmap(UINT(nIconNormal)))
        return FALSE;
    return ModifyODMenu(lpstrText, nID, nIconNormal > 0 ? &bmp : nullptr);
}
