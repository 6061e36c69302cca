// CHJMMXGDlg - the gold password-change page (template 172): old password
// 1040, new password 1041, confirmation 1204 (password edits, any
// character, 16 at most) and "确定" 1029.
//
// The class is abstract: IsLoginPassword chooses the password changed, the
// login (exchange) password in CHJDLMMXGDlg, the fund password in
// CHJZJMMXGDlg.  "确定" (OnSubmit) checks the entries, sends "2022" with the
// digests of the old and new password (GoldPasswordChange.h) and, on
// success, empties the three edits; a refusal or a failed send keeps them so
// that the customer can correct and resubmit.  The clear texts read from
// the edits are overwritten in memory after every submit.
//
// Made by the gold business page for its items 12 (login) and 13 (fund);
// deletes itself when its window is destroyed.  Threading: user-interface
// thread only.
#pragma once

#include "CBaseDlg.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"

class CTranHandler;

class CHJMMXGDlg : public CBaseDlg {
public:
    enum { IDD = 172 };

    CHJMMXGDlg();
    ~CHJMMXGDlg() override;

    void SetHandler(CTranHandler* handler) { m_pHandler = handler; }
    void OnSubmit();

    virtual bool IsLoginPassword() const = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void WipeEntries();

    CTranHandler* m_pHandler;
    CFilterEdit m_editOld;
    CFilterEdit m_editNew;
    CFilterEdit m_editConfirm;
    CString m_strOld;
    CString m_strNew;
    CString m_strConfirm;
};

// The login-password variant.
class CHJDLMMXGDlg : public CHJMMXGDlg {
public:
    bool IsLoginPassword() const override { return true; }
};

// The fund-password variant.
class CHJZJMMXGDlg : public CHJMMXGDlg {
public:
    bool IsLoginPassword() const override { return false; }
};
