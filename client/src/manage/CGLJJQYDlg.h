// CGLJJQYDlg - fund sign-up (template 204, "基金签约"), a sign-up page
// (SignUpPage: manager number 1401, manager name 1402, bank account 1207,
// submit 1029 "提交").
//
// Shows the customer's name (1243), masked bank account and customer type
// (1205, CustomerKindName) from the session; the customer corrects e-mail
// (1264, max 30), phone (1093, phone 15), zip code (1239, num 6), fax (1228,
// phone 15), mobile (1244, num 11), address (1231, max 42), remark (1046,
// max 30) and, for a legal person, enters the legal representative (name
// 1345, ID type 1347, ID number 1349) and the agent (1351, 1353, 1355).  For
// an individual ("01") those six controls and their captions (1344-1355)
// are hidden.  The mail settings (1342, 1340, 1341) and education (1339)
// lists stay hidden; a new mail period refills the period values.
//
// Opening: the ID type lists (legal representative's on its first entry,
// the agent's on the customer's own ID type, else the first), the session's
// values (the agent's name and ID number from the fund sign-up values), then
// the manager check.
// Submit: already signed (session): "已经签约成功" (error icon); the checks
// (SignUpChecks::CheckFund); the manager check; the trading-password window;
// A001 on the fund handler.  Accepted: the session's fund sign-up is marked
// (account = the bank account, currency empty, the fund account (list item
// 3) = the manager's branch code, and for a legal person the agent's name,
// ID type code and number), "基金签约成功" and the button disabled.
//
// Threading: user-interface thread only; the requests block it.
#pragma once

#include "CComboBox.h"
#include "SignUpChecks.h"
#include "SignUpPage.h"

class CGLJJQYDlg : public SignUpPage {
public:
    enum { IDD = 204 };

    CGLJJQYDlg();
    ~CGLJJQYDlg() override;

    CString GetTitle() override { return "基金签约"; }
    BOOL OnInitDialog() override;

    bool CheckInput();
    void Submit();
    void FillIdTypeCombo(CComboBox& combo);
    void SelectIdTypeOfCustomer(CComboBox& combo);
    static CString IdTypeCodeOfName(const CString& name);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSubmit();
    afx_msg void OnMailPeriodChanged();
    DECLARE_MESSAGE_MAP()

private:
    CTranHandler* FundHandler() const;
    CString SelectedName(CComboBox& combo);
    SignUpChecks::FundEntries Entries();

    CFilterEdit m_editEmail;
    CFilterEdit m_editPhone;
    CFilterEdit m_editZip;
    CFilterEdit m_editFax;
    CFilterEdit m_editMobile;
    CFilterEdit m_editAddress;
    CFilterEdit m_editRemark;
    CFilterEdit m_editLegalName;
    CFilterEdit m_editLegalNo;
    CFilterEdit m_editAgentName;
    CFilterEdit m_editAgentNo;
    CComboBox m_comboLegalType;
    CComboBox m_comboAgentType;
    CComboBox m_comboMailWay;
    CComboBox m_comboMailPeriod;
    CComboBox m_comboMailValue;
    CGuiLabel m_labels[22];
    CGuiLabel m_values[3];

    CString m_strName;
    CString m_strKind;
    CString m_strEmail;
    CString m_strPhone;
    CString m_strZip;
    CString m_strFax;
    CString m_strMobile;
    CString m_strAddress;
    CString m_strRemark;
    CString m_strLegalName;
    CString m_strLegalNo;
    CString m_strAgentName;
    CString m_strAgentNo;
};
