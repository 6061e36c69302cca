/*
 * Runs a template dialog as a pop-up, either modal or modeless. OnInitDialog loads the background
 * picture set beforehand, sizes the window so its client area matches that picture, and centres
 * it; OnPaint draws the picture. In modeless use OnOK and OnCancel destroy the window, and
 * PostNcDestroy then deletes the object when self-delete is set.
 */
#include "CPopupBaseDlg.h"

#include "AppPaths.h"

#include "CButtonST.h"
#include "CPaintDC.h"
#include "WinGdi.h"

BEGIN_MESSAGE_MAP(CPopupBaseDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPopupBaseDlg::CPopupBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CPopupBaseDlg::~CPopupBaseDlg()
{
    // Frees the background picture that OnInitDialog loaded.
    m_picture.UnLoad();
}

void CPopupBaseDlg::SetBackground(const CString& fileName)
{
    m_strBackground = fileName;
}

BOOL CPopupBaseDlg::CreateModeless(CWnd* pOwner)
{
    // Falls back to the parent given to the constructor when no owner is passed.
    return Create(m_nIDTemplate, pOwner != nullptr ? pOwner : m_pParentWnd);
}

BOOL CPopupBaseDlg::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_bToolWindow)
        cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CDialog::PreCreateWindow(cs);
}

BOOL CPopupBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_strBackground.IsEmpty())
        return TRUE;

    if (m_picture.Load(m_strBackground)) {
        m_nPicWidth = m_picture.GetWidth();
        m_nPicHeight = m_picture.GetHeight();
        // Size the frame so that the client area is exactly the picture.
        CRect window;
        CRect client;
        GetWindowRect(window);
        GetClientRect(client);
        // The frame size is window minus client: a 300 x 200 window with a 294 x 174 client gives
        // 6 x 26, so a 400 x 250 picture makes the window 406 x 276.
        const int frameWidth = window.Width() - client.Width();
        const int frameHeight = window.Height() - client.Height();
        MoveWindow(window.left, window.top, m_nPicWidth + frameWidth, m_nPicHeight + frameHeight);
    } else {
        // Zero sizes make OnPaint draw nothing, and the window keeps its template size.
        m_nPicWidth = 0;
        m_nPicHeight = 0;
    }
    if (m_bCentre)
        CenterWindow();
    return TRUE;
}

BOOL CPopupBaseDlg::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CPopupBaseDlg::OnOK()
{
    if (IsModal()) {
        CDialog::OnOK();
        return;
    }
    // A modeless window reads its controls into members before it is destroyed.
    UpdateData(TRUE);
    DestroyWindow();
}

void CPopupBaseDlg::OnCancel()
{
    if (IsModal())
        CDialog::OnCancel();
    else
        DestroyWindow();
}

void CPopupBaseDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // Deleting comes last because no member may be touched after it; the object must then have
    // come from new.
    if (m_bSelfDelete)
        delete this;
}

void CPopupBaseDlg::OnPaint()
{
    CPaintDC dc(this);
    if (m_picture.IsLoaded())
        m_picture.Draw(&dc, 0, 0, m_nPicWidth, m_nPicHeight);
}

void CPopupBaseDlg::SkinButton(CButtonST& button, const CString& hoverFile, const CString& normalFile)
{
    const CString folder = SkinFolder();
    HBITMAP hover = static_cast<HBITMAP>(LoadImage(nullptr, folder + hoverFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    HBITMAP normal = static_cast<HBITMAP>(LoadImage(nullptr, folder + normalFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (normal == nullptr && hover == nullptr)
        return;
    // With both pictures the hover one is the first bitmap and the normal one the second; with
    // only one, that one is used alone. Pure red is transparent.
    button.SetBitmaps(hover != nullptr ? hover : normal, RGB(255, 0, 0), hover != nullptr ? normal : nullptr,
                      RGB(255, 0, 0));
    button.SetAlign(ST_ALIGN_OVERLAP);
    button.SizeToContent();
}
