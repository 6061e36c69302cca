// CHJWTSHBDlg - STAND-IN for the order panel with its two tabs (template
// 144), the content page of the gold tree's item 2.  The panel itself
// replaces this file.  It deletes itself when its window is destroyed.
#pragma once

#include "CBaseDlg.h"

class CHJWTSHBDlg : public CBaseDlg {
public:
    enum { IDD = 144 };
    CHJWTSHBDlg() : CBaseDlg(IDD) {}
};
