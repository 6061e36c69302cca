// CJJFHFSHBGDlg - dividend method change ("分红方式变更", template 212): the
// holdings (A011, ten a page by start index), the chosen holding's current
// method, the new method combo 1152 and "提交变更" 1150, which after the
// trading password sends A008 and confirms with "分红方式修改成功".
//
// Choosing a row (click or keyboard) loads the holding of the row's code;
// submitting without a chosen holding: "请选择一个要修改分红方式的基金产品".
// The page does not compare the methods and does not re-read the holdings.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "JJTranHandler.h"

class CJJFHFSHBGDlg : public CTradeBaseDlg {
public:
    CJJFHFSHBGDlg();

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    CGuiGridCtrl& Grid() { return m_grid; }
    CComboBox& NewMethodCombo() { return m_comboNew; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnSubmit();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);
    void ChooseRow(int row);

    CGuiGridCtrl m_grid;
    CComboBox m_comboCurrent;
    CComboBox m_comboNew;
    CButtonST m_btnSubmit;
    CString m_strFundCode, m_strFundName, m_strCurrent;
    JJTranHandler::IndexPaging m_paging;
    int m_nChosenRow = -1;
    bool m_bChosen = false;
};
