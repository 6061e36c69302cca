// CHJHYGGCHXXXDlg - one member bulletin in full (template 171 "查看公告详情")
// over the picture "查看公告详情.bmp": title (label 1036), publish time
// (label 1037), content (read-only multi-line edit 1143), "关闭" (1063).
//
// SetBulletin(title, time, content) before DoModal: the content is decoded
// with DecodeBulletinText (URL-encoded UTF-8 to GBK).  The caption labels
// 1170, 1171 and 1369 are right-aligned.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiEdit.h"
#include "CGuiLabel.h"
#include "CPopupBaseDlg.h"

class CHJHYGGCHXXXDlg : public CPopupBaseDlg {
public:
    enum { IDD = 171, IDC_CLOSE = 1063 };
    explicit CHJHYGGCHXXXDlg(CWnd* pParent = nullptr);

    void SetBulletin(const CString& title, const CString& time, const CString& content);
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetTime() const { return m_strTime; }
    const CString& GetContent() const { return m_strContent; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    CString m_strTime;
    CString m_strContent;
    CGuiLabel m_labels[3];
    CGuiEdit m_editContent;
    CButtonST m_btnClose;
};
