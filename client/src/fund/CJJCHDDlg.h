// CJJCHDDlg - fund order cancellation ("基金撤单", template 208): today's
// orders (A009, ten a page by start index, kept by the page) and the
// cancellation (A005) of the chosen order, with a receipt.
//
// Choosing a row (click or keyboard) fills name, code, kind, amount text and
// serial number and enables "确认撤销" 1175.  Cancel: without a chosen row the
// system message box "请选择一条要撤销的记录！"; the trading password; A005
// with the serial number; on success the orders from the first page and the
// receipt.  A refused cancellation leaves the list as it was.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "JJTranHandler.h"

class CJJCHDDlg : public CTradeBaseDlg {
public:
    CJJCHDDlg();

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    const std::vector<FundsPkt::tagOrderRow>& Orders() const { return m_orders; }
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    CReportDlg* ReceiptWindow() const { return m_receipt.Window(); }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnCancelOrder();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);
    void ChooseRow(int row);

    CGuiGridCtrl m_grid;
    CButtonST m_btnCancel;
    CString m_strName, m_strCode, m_strKind, m_strAmount, m_strSerial;
    std::vector<FundsPkt::tagOrderRow> m_orders;
    JJTranHandler::IndexPaging m_paging;
    int m_nChosenRow = -1;
    CReceiptHolder m_receipt;
};
