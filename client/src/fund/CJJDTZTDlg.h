// CJJDTZTDlg - plan pause, resume and cancel ("定投暂停/恢复/撤销", template
// 211): the customer's plans (A013, ten a page by start index; dates as
// yyyy-mm-dd), the chosen plan's values and the buttons "暂停" 1103, "恢复"
// 1179, "撤销" 1148, which after the trading password send A007 with "2",
// "3" or "4".
//
// Choosing a row (click or keyboard) fills the eight read-only fields and
// enables the buttons by the plan's state: "正常" all, "暂停" resume and
// cancel, "撤消" or "待确认" none, any other all; a disabled button also
// loses its pictures.  A007 carries the chosen row's cumulative debit
// amount text from byte 289 on.  On success the plans from the first page
// and the receipt, whose "状态:" names the operation done.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "JJTranHandler.h"

class CJJDTZTDlg : public CTradeBaseDlg {
public:
    CJJDTZTDlg();

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    CReportDlg* ReceiptWindow() const { return m_receipt.Window(); }
    CGuiGridCtrl& Grid() { return m_grid; }
    void DoPlanOperation(const char* op);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnRefill();
    afx_msg void OnPause();
    afx_msg void OnResume();
    afx_msg void OnRevoke();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);
    void ChooseRow(int row);
    void EnableOperation(CButtonST& button, bool enable);

    CGuiGridCtrl m_grid;
    CButtonST m_btnPause, m_btnResume, m_btnRevoke;
    CString m_strAgreement, m_strCumulative;
    CString m_strCode, m_strName, m_strFirstDate, m_strFirstAmount, m_strMethod, m_strNextAmount, m_strTerm, m_strState;
    JJTranHandler::IndexPaging m_paging;
    int m_nChosenRow = -1;
    CReceiptHolder m_receipt;
};
