// CGLWelcomeDlg - the welcome page of the management business (template
// 246, no controls): the skin folder's "welcome.bmp" stretched over the
// whole page, on a white background.
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CPicture.h"

class CGLWelcomeDlg : public CBaseDlg {
public:
    enum { IDD = 246 };

    CGLWelcomeDlg() = default;
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CPicture m_picture;
};
