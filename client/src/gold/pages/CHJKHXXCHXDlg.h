// CHJKHXXCHXDlg - the customer-information page of the gold business page's
// navigation item 11 (template 149): an empty page with no controls and no
// behaviour of its own.  The page's tree has no such item, so only a caller
// that asks for item 11 opens it.
//
// Created by the gold business page; deletes itself when its window is
// destroyed.  Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "GoldAccountResource.h"

class CHJKHXXCHXDlg : public CBaseDlg {
public:
    enum { IDD = GA_IDD_CUSTOMER_INFO };

    CHJKHXXCHXDlg() : CBaseDlg(IDD) {}
};
