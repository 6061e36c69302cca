// CGLKHFXPGDlg - the risk assessment result (template 196, "评估结果"): asks
// the server once when it opens (D008) and shows the rating (1474), the
// assessment and expiry dates (1274) and the explanation (1333); button 1029
// "重新评估" posts 0x401 with item 22 to the management page, which opens
// the questionnaire in its place.
//
// QueryResult: not sent: "D008 : 连接服务器失败！", labels empty, false;
// "YY0025": "你尚没有做过风险评估！请点击下面的按钮进行评估。" only; another
// refusal: the server's message, labels empty; accepted: the texts of
// ManageForms::ResultTexts, with the warning "您的风险评估有效期已到，请重新评估！"
// first when the assessment has expired.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiLabel.h"
#include "CGuiLabelMul.h"
#include "CModifyBaseDlg.h"

class CGLKHFXPGDlg : public CModifyBaseDlg {
public:
    enum { IDD = 196 };

    CGLKHFXPGDlg();
    ~CGLKHFXPGDlg() override;

    CString GetTitle() override { return "评估结果"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool QueryResult();
    const CString& GetRatingText() const { return m_strRating; }
    const CString& GetDatesText() const { return m_strDates; }
    const CString& GetExplanationText() const { return m_strExplanation; }

protected:
    afx_msg void OnReassess();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void ShowTexts();

    CGuiLabel m_lblRating;
    CGuiLabel m_lblDates;
    CGuiLabelMul m_lblExplanation;
    CButtonST m_btnReassess;
    CString m_strRating;
    CString m_strDates;
    CString m_strExplanation;
};
