// CHJUpDlg - STAND-IN for the quotation board (template 130), a child of
// the gold business page.  It has the members the business page calls and
// nothing else; the board itself replaces this file.
//
// LoadBoard() counts its calls (the real board loads its grids there).
// The board deletes itself when its window is destroyed.
#pragma once

#include "CBaseDlg.h"

class CHJUpDlg : public CBaseDlg {
public:
    enum { IDD = 130 };
    CHJUpDlg() : CBaseDlg(IDD) {}
    void LoadBoard() { ++m_nLoads; }
    int GetLoadCount() const { return m_nLoads; }

private:
    int m_nLoads = 0;
};
