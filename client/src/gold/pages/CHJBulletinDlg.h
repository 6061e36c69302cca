// CHJBulletinDlg - one exchange bulletin (template 174 "公告"): title in edit
// 1030, content in the multi-line edit 1143, "关闭".  SetBulletin(title,
// content) before DoModal fills both edits.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"

class CHJBulletinDlg : public CDialog {
public:
    enum { IDD = 174, IDC_TITLE = 1030, IDC_CONTENT = 1143 };
    explicit CHJBulletinDlg(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    void SetBulletin(const CString& title, const CString& content);
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetContent() const { return m_strContent; }

    BOOL OnInitDialog() override;

private:
    CString m_strTitle;
    CString m_strContent;
};
