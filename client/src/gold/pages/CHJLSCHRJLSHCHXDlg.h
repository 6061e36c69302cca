// CHJLSCHRJLSHCHXDlg - the history of deposits to and withdrawals from the
// margin account at the bank (template 221, two criteria rows): one day at
// a time, every row of the answer at once.
//
// Criteria: direction 1111 (an empty item for all, "存入", "取出") and the
// day 1221; the end-date picker 1223 and its caption stay hidden and keep
// the start value.  Both pickers start at the gold session's last trading
// date when it is a date.  The page and page-size lists (1106 "第1页",
// 1107 "每页10条记录", one item each) and the paging bar are hidden: the
// request carries no page.
//
// "查询(Q)" (1071) OnQuery: a day later than the hidden end date is refused
// with "查询的开始日期不能大于结束日期" (error icon, OK only); otherwise the
// list is emptied and "E014" is sent (GoldMarginRequests.h) for that day
// and direction; an answer of no rows shows "当前查询结果为空！", any other
// fills the list (seven centred columns of 80 pixels).
//
// Created by the gold business page; deletes itself when its window is
// destroyed.  Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CGuiGridCtrl.h"
#include "CQueryBaseDlg.h"

class CTranHandler;

class CHJLSCHRJLSHCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = 221 };

    CHJLSCHRJLSHCHXDlg();

    CGuiGridCtrl& Grid() { return m_grid; }
    void SetHandler(CTranHandler* handler) { m_pHandler = handler; }
    void OnQuery();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void QueryHistoryFlow();

    CTranHandler* m_pHandler;
    CGuiGridCtrl m_grid;
    CComboBox m_cbDirection;
    CDateTimeCtrl m_pickDate;
    CDateTimeCtrl m_pickEnd;
    CComboBox m_cbPage;
    CComboBox m_cbPageSize;
    CButtonST m_btnQuery;
};
