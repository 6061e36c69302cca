/*
 * Base for the skinned dialogs. It paints a white background, hands the same white brush to its
 * controls, makes a bold font, and loads button pictures from the current scheme's skin folder.
 * The Create and Skin helpers expect OnInitDialog to have made the brush and the font first.
 * TemplateControls records the controls below a line and BandBottom measures how far they reach.
 * Esc and Enter key messages are swallowed, Cancel destroys the window, and the object deletes
 * itself once its window is gone, so it has to live on the heap.
 */
#include "CBaseDlg.h"

#include "AppPaths.h"
#include "CDC.h"
#include "CGuiBitmapButton.h"
#include "CGuiLabel.h"
#include "CGuiLabelMul.h"

#include <algorithm>
#include <cstring>

namespace {
// The title colour follows the skin scheme; pure red marks the transparent pixels of button
// pictures.
constexpr COLORREF kTitleYellow = RGB(234, 85, 3);
constexpr COLORREF kTitleBlue = RGB(4, 113, 180);
constexpr COLORREF kTransparentRed = RGB(255, 0, 0);

// A skin picture as a free-standing bitmap handle, or null when it cannot
// be read (no message: button pictures stay empty).
HBITMAP LoadSkinBitmap(const char* fileName)
{
    // A null or empty name gives no bitmap, and the button then shows no picture.
    if (fileName == nullptr || *fileName == '\0')
        return nullptr;
    return static_cast<HBITMAP>(
        ::LoadImage(nullptr, CBaseDlg::SkinFile(fileName), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}
} // namespace

BEGIN_MESSAGE_MAP(CBaseDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CBaseDlg::~CBaseDlg() = default;   // the brush and the font go with their objects

COLORREF CBaseDlg::TitleColor()
{
    return IsYellowSkin() ? kTitleYellow : kTitleBlue;
}

CString CBaseDlg::SkinFile(const char* fileName)
{
    return SkinFolder() + fileName;
}

void CBaseDlg::CreateBoldFont(int height)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof(lf));
    if (CFont* font = GetFont())
        font->GetLogFont(&lf);
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    // The memset left the last byte zero and strncpy copies at most size-1 bytes, so the face name
    // stays terminated.
    std::strncpy(lf.lfFaceName, "宋体", sizeof(lf.lfFaceName) - 1);
    // The old font is released first, so a second call replaces it.
    m_boldFont.DeleteObject();
    m_boldFont.CreateFontIndirect(&lf);
}

void CBaseDlg::CreateTitleLabel(UINT nID, CGuiLabel& label, const char* text)
{
    // The rectangle is only a placeholder; the caller positions the label. m_boldFont must already
    // exist, so call this after OnInitDialog.
    label.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10, 10), this, nID);
    label.SetWindowText(text);
    label.SetFont(&m_boldFont);
    label.SetTextColor(TitleColor());
}

void CBaseDlg::CreateBitmapButton(UINT nID, CGuiBitmapButton& button, const char* pictureFile, const char* text)
{
    button.Create(text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 16, 16), this, nID);
    button.LoadBitmaps(SkinFile(pictureFile));
    button.SizeToContent();
}

void CBaseDlg::SkinBitmapButton(CGuiBitmapButton& button, const char* normalFile, const char* selectedFile,
                                COLORREF selectedTextColor, COLORREF normalTextColor)
{
    button.m_crSelectedText = selectedTextColor;
    button.m_crNormalText = normalTextColor;
    button.LoadBitmaps(SkinFile(normalFile), SkinFile(selectedFile));
    button.SizeToContent();
    button.Invalidate();
}

void CBaseDlg::SkinPictureButton(CButtonST& button, const char* hoverFile, const char* normalFile, COLORREF text)
{
    button.SetColor(BTNST_COLOR_FG_IN, text);
    button.SetColor(BTNST_COLOR_FG_OUT, text);
    // The hover picture comes first, then the normal one; red pixels in both are drawn
    // transparent.
    button.SetBitmaps(LoadSkinBitmap(hoverFile), kTransparentRed, LoadSkinBitmap(normalFile), kTransparentRed);
    button.SetAlign(ST_ALIGN_OVERLAP);
    button.DrawTransparent();
    button.SizeToContent();
}

void CBaseDlg::SkinButton(CButtonST& button)
{
    SkinPictureButton(button, "Btn2.bmp", "Btn.bmp", RGB(255, 255, 255));
}

void CBaseDlg::SkinButtonImages(CButtonST& button, const char* hoverFile, const char* normalFile)
{
    SkinPictureButton(button, hoverFile, normalFile, RGB(0, 0, 0));
}

void CBaseDlg::SkinRefreshButton(CButtonST& button)
{
    button.SetWindowText("  刷新");
    SkinPictureButton(button, "BtnRefresh2.bmp", "BtnRefresh.bmp", RGB(255, 255, 255));
}

void CBaseDlg::SkinQueryButton(CButtonST& button)
{
    button.SetWindowText("  查询");
    SkinPictureButton(button, "BtnQuery2.bmp", "BtnQuery.bmp", RGB(255, 255, 255));
}

std::vector<CBaseDlg::Placed> CBaseDlg::TemplateControls(int fromY)
{
    std::vector<Placed> controls;
    // Walks the direct children in z-order, keeping each one that starts at or below fromY
    // together with its client rectangle at that moment.
    for (CWnd* c = GetWindow(GW_CHILD); c != nullptr; c = c->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        c->GetWindowRect(&r);
        ScreenToClient(&r);
        if (r.top >= fromY)
            controls.push_back({c->GetSafeHwnd(), r});
    }
    return controls;
}

int CBaseDlg::BandBottom(const std::vector<Placed>& controls, int ownBottom)
{
    constexpr int kMargin = 10;
    int bottom = ownBottom;
    for (const Placed& p : controls) {
        // Controls that were destroyed or hidden are skipped. The rectangle is read again because
        // the control may have moved since TemplateControls; for example, ownBottom 200 and a
        // visible control ending at 230 give 240.
        if (!::IsWindow(p.hWnd) || !(::GetWindowLong(p.hWnd, GWL_STYLE) & WS_VISIBLE))
            continue;
        CRect r;
        ::GetWindowRect(p.hWnd, &r);
        ScreenToClient(&r);
        bottom = std::max(bottom, int(r.bottom) + kMargin);
    }
    return bottom;
}

BOOL CBaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The brush is made again on each init, so OnEraseBkgnd and OnCtlColor never use a stale one.
    m_bkBrush.DeleteObject();
    m_bkBrush.CreateSolidBrush(RGB(255, 255, 255));
    CreateBoldFont(14);
    return TRUE;
}

void CBaseDlg::OnCancel()
{
    // Cancel destroys the window instead of ending a modal loop; PostNcDestroy then deletes the
    // object.
    DestroyWindow();
}

BOOL CBaseDlg::PreTranslateMessage(MSG* pMsg)
{
    // Both the key-down and key-up messages are consumed, so the dialog's default and cancel
    // handling never sees Esc or Enter.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CBaseDlg::PreSubclassWindow()
{
    ModifyStyle(0, WS_CLIPSIBLINGS);
    CDialog::PreSubclassWindow();
}

void CBaseDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object is gone after this line, so nothing may touch its members afterwards.
    delete this;
}

BOOL CBaseDlg::OnEraseBkgnd(CDC* pDC)
{
    // Before OnInitDialog has made the brush, the default erase is used.
    if (pDC == nullptr || m_bkBrush.GetSafeHandle() == nullptr)
        return CDialog::OnEraseBkgnd(pDC);
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &m_bkBrush);
    return TRUE;
}

HBRUSH CBaseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base result is discarded: every control type gets the white dialog brush.
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_bkBrush;
}
