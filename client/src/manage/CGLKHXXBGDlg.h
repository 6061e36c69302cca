// CGLKHXXBGDlg - customer information (template 199, "客户信息查询"): the
// customer's name, document type and number (disabled edits), and the
// contact data (address 1231, zip code 1239, phone 1093, e-mail 1264,
// mobile 1244) with the change request D004 behind button 1029.
//
// The template keeps the contact fields and the submit button hidden and
// read-only; ShowContactFields(true) shows them and makes them editable
// (the mobile only for a customer with gold sign-up).  Submit: the checks
// (ManageForms::CheckContact, error prompt, focus), "确认提交更改？", the
// trading-password window (anything but OK ends silently), then D004 on the
// management handler.  A customer without gold sign-up sends the session's
// mobile unchanged.  Not sent: "D004 : 连接服务器失败！"; refused: the
// server's message; accepted: the session's address, zip code, phone,
// mobile and e-mail become the page's, then "客户信息修改成功".
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "CModifyBaseDlg.h"
#include "ManageForms.h"

class CGLKHXXBGDlg : public CModifyBaseDlg {
public:
    enum { IDD = 199 };

    CGLKHXXBGDlg();
    ~CGLKHXXBGDlg() override;

    CString GetTitle() override { return "客户信息查询"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ShowContactFields(bool show);
    bool CheckInput();
    void Submit();

protected:
    afx_msg void OnSubmit();
    DECLARE_MESSAGE_MAP()

private:
    ManageForms::ContactEntries ReadEntries();

    CFilterEdit m_editAddress;
    CFilterEdit m_editZip;
    CFilterEdit m_editPhone;
    CFilterEdit m_editEmail;
    CFilterEdit m_editMobile;
    CGuiLabel m_labels[8];
    CButtonST m_btnSubmit;
    bool m_bGoldSigned = false;
};
