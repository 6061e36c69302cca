// CModifyBaseDlg - an input page: one band "TradeBK.bmp" painted from
// (10, 10) to w - 10 under a title label at (20, 15) 200 x 30 whose text
// is GetTitle() ("信息输入" unless the page says otherwise).
//
// The band holds the page's form: it ends at y 110 or 10 pixels below the
// lowest of the template's shown controls, whichever is lower, so a form
// taller than the band's 100 pixels sits inside its frame instead of under
// an empty one (CPicture::DrawBand keeps the band's title strip as drawn).
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CGuiLabel.h"
#include "CPicture.h"

class CModifyBaseDlg : public CBaseDlg {
public:
    explicit CModifyBaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CModifyBaseDlg() override;

    virtual CString GetTitle();
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    // Where the band is painted (client coordinates).
    CRect GetBandRect();

    CGuiLabel m_lblTitle;
    CPicture m_picBand;

private:
    std::vector<Placed> m_formControls;   // the template's controls
};
