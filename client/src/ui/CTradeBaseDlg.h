// CTradeBaseDlg - a list page with a trade-input band below the list.
//
// List top: m_nListTop (10); list height: client height - band height -
// list top - 36, 27 less with the paging bar shown; band height
// m_nTradeBandHeight (230).  A page may change both in its OnInitDialog
// (before calling this base's).  The trade label "交易信息" sits at
// (20, H - band) 200 x 30; the title band as CListBaseDlg, the paging band
// into (10, H - band - 32, w - 10, H - band - 5).
//
// The band's controls move with the band at any size.  They are the
// template's controls whose top lies in the band (the lowest band-height
// pixels of the template), taken when the page starts, and those
// GetMovableControls names; on every size change each keeps the distance
// from the band's top that the template gives it (it moves by the page's
// height minus the template's).  This generalises the old rule for low
// screens, which moved the listed controls up once by 768 minus the screen
// height: that kept them on the band for one page height only, and left
// them behind on a taller page.  The page is never laid out lower than its
// template (its pane scrolls instead), so they only ever move down.
//
// The band picture "TradeBK.bmp" is painted from the band's top down, at
// least 100 pixels and 10 pixels past the lowest shown band control, so
// the band's frame holds the whole form (CPicture::DrawBand keeps its
// title strip as drawn).
//
// Threading: user-interface thread only.
#pragma once

#include "CListBaseDlg.h"

#include <vector>

class CTradeBaseDlg : public CListBaseDlg {
public:
    explicit CTradeBaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CTradeBaseDlg() override;

    int GetListTop() override;
    int GetListHeight(int clientHeight) override;
    // Controls that move with the trade band besides those the template
    // puts in it; none in the base.
    virtual void GetMovableControls(std::vector<int>& ids);
    // Where the trade band's picture is painted (client coordinates).
    CRect GetTradeBandRect();

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    int m_nListTop = 10;
    bool m_bInitialised = false;   // the template's controls exist
    CGuiLabel m_lblTrade;
    int m_nTradeBandHeight = 230;
    CPicture m_picTradeBand;

private:
    void MoveBandControls(int cy);

    std::vector<Placed> m_bandControls;   // where the template put them
    int m_nTemplateHeight = 0;
};
