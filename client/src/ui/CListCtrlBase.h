// CListCtrlBase - the second base of the page dialogs (CBaseDlg).  It has
// no members and no code; it marks the page classes as one family.
#pragma once

class CListCtrlBase {
public:
    virtual ~CListCtrlBase() = default;
};
