// CGLHJQYDlg - gold sign-up (template 198, "黄金签约"), a sign-up page
// (SignUpPage: manager number 1401, manager name 1402, bank account 1207,
// submit 1029 "确定签约").
//
// Shows the customer's name (1243), branch number (1088), ID type name
// (1235) and number (1254), the customer level (1256) and the opening fee
// (1240, "<fee> 元") from the session and the bank; the customer types the
// gold trading code (1238, max 10), mobile (1244, num 11), phone (1093,
// phone 20), e-mail (1264, max 30), zip code (1239, num 6) and address
// (1231, max 60).  The two gold passwords (1086, 1252), the level list
// (1160) and the query buttons (1259, 1263) stay hidden.
//
// Opening: the session's values, the manager check, then the level query
// E012 (whatever the check gave) and, when it found a level, the fee query
// E011; otherwise the fee shown stays empty.
// QueryLevel(): E012 with the manager's branch code on the gold handler;
//   only the first level of the answer is kept (list 1160, index 0, shown
//   in 1256).  Not sent: "E012 : 连接服务器失败！"; refused: the server's
//   message; both give false with an empty list.
// QueryFee() (also on a new level choice): no level: "获取客户级别失败"
//   (focus 1160); else E011 with branch and level code; accepted: the fee
//   value (two decimals) and "<fee> 元".
// Trading code typed: "0.00 元" shown, the fee value unchanged (the request
//   carries the E011 fee).
// Manager number leaving: check passed -> level and fee queries (no level:
//   fee shown empty); failed -> level list, level, fee and manager name
//   emptied.
// Submit: already signed (session): "已经签约成功" (success icon); the
//   checks (SignUpChecks::CheckGold); the trading-password window; E010 on
//   the gold handler.  Accepted: the session's gold sign-up is marked
//   (account = the bank account, currency empty, business account = the
//   trading code the bank gave), the button is disabled and the receipt
//   "黄金签约" shown (one receipt window at a time; WM_USER+2 from it clears
//   the pointer).
//
// Threading: user-interface thread only; the requests block it.
#pragma once

#include "CComboBox.h"
#include "GoldSignUpPkt.h"
#include "ReportLine.h"
#include "SignUpPage.h"

#include <vector>

class CReportDlg;

class CGLHJQYDlg : public SignUpPage {
public:
    enum { IDD = 198 };

    CGLHJQYDlg();
    ~CGLHJQYDlg() override;

    CString GetTitle() override { return "黄金签约"; }
    BOOL OnInitDialog() override;

    bool QueryLevel();
    void QueryFee();
    CString GetSelectedLevelCode();
    bool CheckInput();
    void Submit();
    void OnManagerNoKillFocus() override;

    const CString& FeeValue() const { return m_strFeeValue; }
    const std::vector<GoldSignUpPkt::tagLevel>& Levels() const { return m_levels; }
    CReportDlg* Receipt() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowReceipt(const GoldSignUpPkt::tagRsp1010& answer);

    afx_msg void OnSubmit();
    afx_msg void OnQueryFee();
    afx_msg void OnQueryLevel();
    afx_msg void OnTradeCodeChanged();
    afx_msg LRESULT OnReceiptClosed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CTranHandler* GoldHandler() const;
    void EmptyLevels();

    CFilterEdit m_editTradeCode;
    CFilterEdit m_editMobile;
    CFilterEdit m_editPhone;
    CFilterEdit m_editEmail;
    CFilterEdit m_editZip;
    CFilterEdit m_editAddress;
    CFilterEdit m_editPassword;
    CFilterEdit m_editFundPassword;
    CComboBox m_comboLevel;
    CGuiLabel m_labels[17];
    CGuiLabel m_values[7];

    CString m_strName;
    CString m_strBranchNo;
    CString m_strCertType;
    CString m_strCertNo;
    CString m_strLevel;
    CString m_strTradeCode;
    CString m_strFee;
    CString m_strMobile;
    CString m_strPhone;
    CString m_strEmail;
    CString m_strZip;
    CString m_strAddress;
    CString m_strPassword;
    CString m_strFundPassword;

    std::vector<GoldSignUpPkt::tagLevel> m_levels;
    CString m_strFeeValue;
    CReportDlg* m_pReport = nullptr;
    HWND m_hReport = nullptr;
    std::vector<ReportLine> m_reportLines;
};
