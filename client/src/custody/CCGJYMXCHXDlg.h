// CCGJYMXCHXDlg - the transfer details (key C008) in two modes: today's
// ("当日交易明细查询", template 184, 1 criteria row, date pickers hidden and
// holding the day the page was made) and history ("历史交易明细查询",
// template 223, 3 criteria rows; SetHistoryMode(true) puts the start picker
// a month back and the end picker at yesterday).
//
// Controls: firm combo 1062, pickers 1221 / 1223, grid 1173 (columns 交易日期
// 100, 交易类型 100, 交易金额 150, 币种 100, 银行账号 150, left-aligned; header
// 21, rows 25), query 1071, the paging bar's previous 1084 and next 1082
// (with the hidden 1262 / 1072 that follow them) and its page label; first,
// last, the second separator and the page-count label are hidden.
//
// Query (1071): history mode checks the dates first (CustodyForms::
// CheckHistoryDates against today on the PC clock), then the firm ("当前没有
// 选中券商或者没有可选的券商！"); then the criteria are kept and page 1 is
// asked.  A page: grid emptied, C008 sent; not sent (ShowCommError),
// "YY0053" (quietly) or any refusal (the server's message) end with no
// rows, page 0, both paging buttons off and "无记录"; success fills the rows
// and sets the buttons and the label "第%3d 页" (CDetailPaging decides).
// Paging puts the kept firm and dates back into the controls and asks the
// page before or after, with the kept criteria.
//
// Threading: user-interface thread only.
#pragma once

#include "CQueryBaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CDetailPaging.h"
#include "CGuiGridCtrl.h"

#include <vector>

class CCGJYMXCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD_TODAY = 184, IDD_HISTORY = 223 };

    explicit CCGJYMXCHXDlg(int criteriaRows);

    BOOL OnInitDialog() override;
    int GetQueryKind() override { return 1; }
    void SetHistoryMode(bool history);
    bool IsHistoryMode() const { return m_bHistory; }
    const CDetailPaging& Paging() const { return m_paging; }

    // Replaces the grid's rows by these detail rows.
    void ShowRows(const std::vector<DepositeMagPkt::tagDetailRow>& rows);
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    DECLARE_MESSAGE_MAP()

private:
    void QueryPage();
    void ShowNoResult();
    void EnablePaging(bool prev, bool next);

    CComboBox m_cmbFirm;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CGuiGridCtrl m_grid;
    CButtonST m_btnQuery;
    bool m_bHistory = false;
    CDetailPaging m_paging;
};
