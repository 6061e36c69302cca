// CBaseDlg - the base of the business pages: a modeless child dialog with
// a white background and a bold title font, which swallows Esc and Enter
// and deletes itself when its window is destroyed.
//
// Construction and life
//   The constructor takes the placeholder template 104 and no parent; a
//   page makes its window with Create(its own template, parent).  A page is
//   allocated with new; DestroyWindow (from its owner, or OnCancel) ends it,
//   and PostNcDestroy deletes the object, so the owner only drops its
//   pointer.  Never put a page on the stack.
//
// Behaviour
//   PreSubclassWindow     adds WS_CLIPSIBLINGS
//   PreTranslateMessage   key-down and key-up of Esc or Enter are eaten
//   OnInitDialog          white brush, bold font of height 14
//   OnCancel              destroys the window
//   WM_CTLCOLOR           the framework's colouring, then the white brush,
//                         so every control shows the page's background;
//                         the transparent labels (CGuiLabel, CGuiLabelMul),
//                         which paint only their text, get a hollow brush
//                         so the band picture behind them stays visible
//   WM_ERASEBKGND         the client area filled with the white brush
//
// Skinned buttons: the pictures are files of the current skin folder
// (SkinFolder(), AppPaths.h); a picture that cannot be loaded leaves the
// button without it, without a message.
//   SkinButton            CButtonST, white text, "Btn.bmp" / "Btn2.bmp"
//                         (mouse over), pure red transparent, caption over
//                         the picture, sized to the picture
//   SkinButtonImages      the same with black text and the given pictures
//                         (hover file first, normal file second)
//   SkinRefreshButton     "  刷新", "BtnRefresh.bmp" / "BtnRefresh2.bmp"
//   SkinQueryButton       "  查询", "BtnQuery.bmp" / "BtnQuery2.bmp"
//   CreateTitleLabel      a CGuiLabel child with the bold font and the
//                         skin's title colour
//   CreateBitmapButton    a CGuiBitmapButton child with the skin picture,
//                         sized to it
//   SkinBitmapButton      two pictures and two text colours for a
//                         CGuiBitmapButton, sized to the normal picture
//
// Skin title colour: yellow RGB(234, 85, 3), blue RGB(4, 113, 180).
//
// Bands and their controls (used by the page bases that paint bands):
//   TemplateControls(fromY)  the page's controls as its template placed
//                            them (client coordinates), those whose top is
//                            at fromY or lower; taken in OnInitDialog
//                            before a base adds controls of its own
//   BandBottom(...)          where a band's picture ends: at least its own
//                            bottom, and 10 pixels below the lowest of the
//                            band's shown controls, so a band's frame holds
//                            every control the page places on it
//
// Threading: user-interface thread only.
#pragma once

#include "CBrush.h"
#include "CButtonST.h"
#include "CDialog.h"
#include "CFont.h"
#include "CListCtrlBase.h"

#include <vector>

class CGuiLabel;
class CGuiBitmapButton;

class CBaseDlg : public CDialog, public CListCtrlBase {
public:
    static constexpr UINT kPlaceholderTemplate = 104;

    explicit CBaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CBaseDlg() override;
    CBaseDlg(const CBaseDlg&) = delete;
    CBaseDlg& operator=(const CBaseDlg&) = delete;

    // The title colour of the current skin scheme.
    static COLORREF TitleColor();
    // Full path (program form) of a picture of the current skin folder.
    static CString SkinFile(const char* fileName);

    void CreateBoldFont(int height);
    CFont* GetBoldFont() { return &m_boldFont; }
    CBrush* GetBackgroundBrush() { return &m_bkBrush; }

    void CreateTitleLabel(UINT nID, CGuiLabel& label, const char* text);
    void CreateBitmapButton(UINT nID, CGuiBitmapButton& button, const char* pictureFile, const char* text);
    void SkinBitmapButton(CGuiBitmapButton& button, const char* normalFile, const char* selectedFile,
                          COLORREF selectedTextColor, COLORREF normalTextColor);
    void SkinButton(CButtonST& button);
    void SkinButtonImages(CButtonST& button, const char* hoverFile, const char* normalFile);
    void SkinRefreshButton(CButtonST& button);
    void SkinQueryButton(CButtonST& button);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;
    void PostNcDestroy() override;

protected:
    // A control of the page's template and where the template put it.
    struct Placed {
        HWND hWnd;
        CRect rect;
    };
    std::vector<Placed> TemplateControls(int fromY = 0);
    int BandBottom(const std::vector<Placed>& controls, int ownBottom);

    // Gives a CButtonST two skin pictures (pure red transparent), the
    // caption over them, the text colour, and its picture size.
    void SkinPictureButton(CButtonST& button, const char* hoverFile, const char* normalFile, COLORREF text);


    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CBrush m_bkBrush;
    CFont m_boldFont;
};
