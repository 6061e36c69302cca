// CTradeBaseDlg - a list page with a trade-input band below the list.
//
// List top: m_nListTop (10); list height: client height - band height -
// list top - 36, 27 less with the paging bar shown; band height
// m_nTradeBandHeight (230).  A page may change both in its OnInitDialog.
// The trade label "交易信息" sits at (20, H - band) 200 x 30; the band picture
// "TradeBK.bmp" is painted into (10, H - band, w - 10, H - band + 100), the
// title band as CListBaseDlg, the paging band into
// (10, H - band - 32, w - 10, H - band - 5).
//
// Low screens: on the first resize while the screen is lower than 768
// pixels (after OnInitDialog, so the controls exist), the controls that
// GetMovableControls names move up by the difference (same size); this
// happens once per page.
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
    // The ids of the controls to move up on low screens; none in the base.
    virtual void GetMovableControls(std::vector<int>& ids);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    int m_nListTop = 10;
    bool m_bMovedOnce = false;
    bool m_bInitialised = false;   // the template's controls exist
    CGuiLabel m_lblTrade;
    int m_nTradeBandHeight = 230;
    CPicture m_picTradeBand;
};
