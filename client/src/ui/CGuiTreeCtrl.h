// CGuiTreeCtrl - the navigation tree of the business pages: a tree that
// stops drawing while an item expands (from the expanding notice to the
// expanded notice, after which the whole tree is repainted) and draws again
// after any scrolling.  The notices still reach the parent.
// Threading: user-interface thread only.
#pragma once

#include "CTreeCtrl.h"

class CGuiTreeCtrl : public CTreeCtrl {
public:
    CGuiTreeCtrl() = default;
    CGuiTreeCtrl(const CGuiTreeCtrl&) = delete;
    CGuiTreeCtrl& operator=(const CGuiTreeCtrl&) = delete;

    /// False between an expanding notice and its expanded notice.
    bool IsDrawing() const { return m_bDrawing; }

protected:
    afx_msg BOOL OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void Redraw(bool on);
    bool m_bDrawing = true;
};
