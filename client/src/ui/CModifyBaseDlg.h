// CModifyBaseDlg - an input page: one band "TradeBK.bmp" painted into
// (10, 10, w - 10, 110) under a title label at (20, 15) 200 x 30 whose text
// is GetTitle() ("信息输入" unless the page says otherwise).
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

    CGuiLabel m_lblTitle;
    CPicture m_picBand;
};
