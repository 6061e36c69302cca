// CQuery3BaseDlg - a page with two fixed bands and no list: "查询条件" at
// (20, 15) 100 x 30 over "query_bk2.bmp" painted into (10, 10, w - 10, 54),
// and "查询结果" at (20, 70) 200 x 30 over "TradeBK.bmp" painted from
// (10, 65) to w - 10.
//
// The result band holds the results the template places on it: it ends at
// y 165 or 10 pixels below the lowest shown template control that starts
// on it, whichever is lower (CPicture::DrawBand keeps its title strip as
// drawn).
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CGuiLabel.h"
#include "CPicture.h"

class CQuery3BaseDlg : public CBaseDlg {
public:
    explicit CQuery3BaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CQuery3BaseDlg() override;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CPicture m_picCriteriaBand;
    CPicture m_picResultBand;
    CGuiLabel m_lblCriteria;
    CGuiLabel m_lblResult;

private:
    std::vector<Placed> m_resultControls;   // the template's controls on the result band
};
