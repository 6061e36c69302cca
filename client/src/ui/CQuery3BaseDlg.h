// CQuery3BaseDlg - a page with two fixed bands and no list: "查询条件" at
// (20, 15) 100 x 30 over "query_bk2.bmp" painted into (10, 10, w - 10, 54),
// and "查询结果" at (20, 70) 200 x 30 over "TradeBK.bmp" painted into
// (10, 65, w - 10, 165).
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
};
