#include "CGLWelcomeDlg.h"

#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CGLWelcomeDlg, CBaseDlg)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CGLWelcomeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();   // white brush, bold font of height 14
    m_picture.LoadQuiet(SkinFile("welcome.bmp"));
    return TRUE;
}

void CGLWelcomeDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    m_picture.Draw(&dc, &rc);
}
