// CJJDQCHYCHPCHXDlg - the holdings query ("当前持有产品查询", template 213):
// the handler's holdings (A011), ten a page by start index, with shares,
// net values, market value, dividend method and fund state.
//
// Threading: user-interface thread only.
#pragma once

#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "JJTranHandler.h"

class CJJDQCHYCHPCHXDlg : public CListBaseDlg {
public:
    CJJDQCHYCHPCHXDlg();

    BOOL OnInitDialog() override;
    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);

    CGuiGridCtrl m_grid;
    JJTranHandler::IndexPaging m_paging;
};
