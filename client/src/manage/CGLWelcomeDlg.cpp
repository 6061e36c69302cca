#include "CGLWelcomeDlg.h"

#include "CPaintDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CGLWelcomeDlg, CBaseDlg)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CGLWelcomeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();   // white brush, bold font of height 14
    m_picture.LoadQuiet(SkinFile("welcome.bmp"));
    // The size the page has when its business page puts it in the pane is
    // the least it is laid out at.
    CRect rc;
    GetWindowRect(&rc);
    const int cx = std::max<int>(rc.Width(), m_picture.GetWidth());
    const int cy = std::max<int>(rc.Height(), m_picture.GetHeight());
    if (cx != rc.Width() || cy != rc.Height())
        SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CGLWelcomeDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    m_picture.Draw(&dc, &rc);
}
