// CPromptDlg - the program's one message window (template IDD_PROMPT), and
// ShowPrompt, the way every page shows a message, question or confirmation.
//
// ShowPrompt(text, icon, okOnly, yesNo) runs a prompt box modally and
// returns how it ended: IDOK (1; also the "是" button), IDCANCEL (2) or
// IDNO (7).
//   icon      1 success ("yes.bmp"), 2 error ("no.bmp"), 3 or any other
//             value warning or question ("warn.bmp"), pictures of the skin
//             folder shown 48 x 48 at (17, 10); a picture that cannot be
//             read leaves the place empty without a message
//   flags     none: "确   定" and "取  消"
//             okOnly: "确   定" alone, centred in the window
//             yesNo: "是", "否" and "取  消"
//             both: "是" centred and "否" (callers use yesNo alone)
// The window takes the background "prompt.bmp" of the skin folder, the title
// GetAppTitle(), the text centred and wrapped with 5 pixels between lines, and buttons with the skin's
// "Btn.bmp" / "Btn2.bmp" (mouse over), black transparent, caption over the
// picture, sized to the picture.  Enter presses the default button (OK); Esc
// does nothing (CPopupBaseDlg).
//
// Threading: user-interface thread only.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CGuiLabelMul.h"
#include "CGuiStatic.h"

class CPromptDlg : public CPopupBaseDlg {
public:
    enum { IDD = 251 };
    enum Icon { kIconSuccess = 1, kIconError = 2, kIconWarning = 3 };

    explicit CPromptDlg(CWnd* pParent = nullptr);

    void SetPrompt(const CString& text, int icon, int okOnly, int yesNo);
    const CString& GetText() const { return m_strText; }
    int GetIcon() const { return m_nIcon; }

    // The picture file (name in the skin folder) shown for an icon value.
    static const char* IconFile(int icon);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()

private:
    void SkinPromptButton(CButtonST& button, const char* caption);

    CString m_strText;
    int m_nIcon = kIconWarning;
    int m_bOkOnly = 0;
    int m_bYesNo = 0;

    CGuiStatic m_icon;
    CGuiLabelMul m_label;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
    CButtonST m_btnNo;
};

int ShowPrompt(const CString& text, int icon, int okOnly, int yesNo);
