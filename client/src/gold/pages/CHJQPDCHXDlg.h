// CHJQPDCHXDlg - the forced-liquidation order query ("强平单查询", template
// 164): contract combo 1255 (a blank first entry and the deferred contracts
// of market "02"), start and end pickers 1221 / 1223 (the gold login's
// exchange date when that is an eight-character date, else today), the
// query button 1071 and the grid 1173 of sixteen 80-pixel columns; three
// criteria rows, no paging bar, the close button 1063 hidden.
//
// "查询(Q)": a start after the end shows "开始时间不能大于结束时间" and keeps
// the grid; otherwise the grid is emptied and "3069" is sent
// (GoldRiskRequests::QueryForcedOrders); its failures show their prompt and
// leave the grid empty; each answer row becomes a grid row
// (GoldRiskForms::ForcedRowCells).
//
// Threading: user-interface thread only.
#pragma once

#include "CQueryBaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"

class CTranHandler;

class CHJQPDCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = 164 };
    static constexpr int kColumnCount = 16;

    CHJQPDCHXDlg();
    ~CHJQPDCHXDlg() override;

    BOOL OnInitDialog() override;
    void SetHandler(CTranHandler* handler) { m_handler = handler; }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbContract;
    CDateTimeCtrl m_dateStart, m_dateEnd;
    CGuiGridCtrl m_grid;
    CButtonST m_btnQuery;
    CGuiLabel m_lblContract, m_lblStart, m_lblEnd;
    CTranHandler* m_handler;
};
