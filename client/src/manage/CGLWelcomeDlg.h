// CGLWelcomeDlg - the welcome page of the management business (template
// 246, no controls): the skin folder's "welcome.bmp" stretched over the
// whole page, on a white background.  The page is never smaller than the
// picture (nor than its template): the picture is never shown shrunk, and a
// pane smaller than the picture scrolls, as it does for any other page.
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
