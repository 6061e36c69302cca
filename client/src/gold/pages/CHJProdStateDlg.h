// CHJProdStateDlg - the trade state of every contract of the gold handler's
// quotation cache, one list per market (template 249, title
// "合约品种详细行情"): 1173 spot "00", 1174 forward "01", 1175 deferred "02",
// each with the columns "合约名称" and "交易状态" (centred, 70 pixels).
//
// Fill: for every quotation-cache entry in cache order, a row inserted at
// the top of its market's list (so the last entry is on top): the code and
// the code_desc of the b_inst_stat row of its instrument state ("" without
// a state entry or row).  A contract without product entry, or of another
// market, is not listed.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"
#include "CListCtrl.h"

class CHJProdStateDlg : public CDialog {
public:
    enum { IDD = 249 };
    explicit CHJProdStateDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    CListCtrl& MarketList(int market) { return m_lists[market]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CListCtrl m_lists[3];
};
