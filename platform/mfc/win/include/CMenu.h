// CMenu - a pop-up menu built in code (CreatePopupMenu, AppendMenu ...) and
// shown at a point with TrackPopupMenu, which sends WM_COMMAND with the
// chosen command to the owner window (or returns it with TPM_RETURNCMD).
//
// Before a menu is shown it is offered to the services interface as a modal
// (mfc::ModalInfo with template id 0, caption "#menu" and the item texts in
// order), so a test answers it with the command id to choose (0: none)
// instead of a menu appearing.  Without an answer a QMenu runs at the point.
//
// User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "CPoint.h"
#include "CWnd.h"

#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_UNCHECKED 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_BITMAP 0x0004
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_OWNERDRAW 0x0100
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800

#define TPM_LEFTALIGN 0x0000
#define TPM_TOPALIGN 0x0000
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

class CBitmap;
class QMenu;

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    BOOL DestroyMenu();
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return RemoveMenu(nPosition, nFlags); }
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // The item's flags (MF_GRAYED, MF_CHECKED, MF_SEPARATOR ...); -1 when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    HMENU GetSafeHmenu() const;
    operator HMENU() const { return GetSafeHmenu(); }

protected:
    struct Item {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        CMenu* popup = nullptr;  // not owned (MF_POPUP: the id is the sub-menu's handle)
        QImage picture;
    };
    /// The index of an item by command (searching sub-menus) or by position; -1 when none.
    int Find(UINT nItem, UINT nFlags) const;
    Item* ItemOf(UINT nItem, UINT nFlags);
    void Build(QMenu* menu) const;

    bool m_created = false;
    std::vector<Item> m_items;
};

/// The menu with pictures beside its items.
class BCMenu : public CMenu {
public:
    /// Appends an item with the picture of the image list entry or bitmap, if any.
    BOOL AppendODMenu(LPCTSTR lpstrText, UINT nFlags = MF_OWNERDRAW, UINT nID = 0, int nIconNormal = -1);
    BOOL AppendODMenu(LPCTSTR lpstrText, UINT nFlags, UINT nID, CBitmap* bmp);
    /// Gives the command's item a picture (and a text when one is passed).
    BOOL ModifyODMenu(LPCTSTR lpstrText, UINT nID, CBitmap* bmp);
    BOOL ModifyODMenu(LPCTSTR lpstrText, UINT nID, int nIconNormal);
};
