// CHJCommitDlg - STAND-IN for the order entry window (template 176: contract
// list 1255, quantity edit 1149, refresh button 1170), created once by the
// gold business page, which owns the object.  It has the members the
// business page calls; the order entry itself replaces this file.
//
// OnSelchangeContract and OnRefresh count their calls.
#pragma once

#include "CPopupBaseDlg.h"

class CHJCommitDlg : public CPopupBaseDlg {
public:
    enum { IDD = 176, IDC_CONTRACT = 1255, IDC_QUANTITY = 1149, IDC_REFRESH = 1170 };
    explicit CHJCommitDlg(CWnd* pParent = nullptr) : CPopupBaseDlg(IDD, pParent) {}
    void OnSelchangeContract() { ++m_nContractChanges; }
    void OnRefresh() { ++m_nRefreshes; }
    int GetContractChanges() const { return m_nContractChanges; }
    int GetRefreshes() const { return m_nRefreshes; }

private:
    int m_nContractChanges = 0;
    int m_nRefreshes = 0;
};
