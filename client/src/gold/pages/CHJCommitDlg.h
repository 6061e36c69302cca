// CHJCommitDlg - the gold order entry ("报单提交", template 176): contract,
// exchange type, price and quantity, the customer's funds, storage and
// positions, the limits of the contract and the largest quantity the funds
// allow; "报单(D)" sends one order on the gold handler under the command
// key of the exchange type ("4011" to "4048").
//
// The gold business page creates it once (modeless, the page as parent and
// owner) and afterwards calls ShowEntry: first contract, contract change,
// empty quantity, refresh, shown.  "关闭(C)" and the close box only hide it.
//
// Contracts: the shown items of Config.ini [info] "HJ.user_quotation"
// ("code｜1∧..."), read whole, in the stored order; reloaded on
// goldtrade::kMsgReloadContracts.  A contract change fills the exchange
// types of the contract's market from the exch_code table (GoldOrderEntry.h
// ExchTypeRange; inserted at the top, so in reverse table order), shows its
// limits from the quotation cache and storage and positions from the shared
// customer answer, and sends goldtrade::kMsgSelectQuotation with the code to
// the quotation board (SetQuotationBoard; without one, to the parent).
// An exchange-type change disables and empties the price for "4045" to
// "4048", else writes the default price of the quotation (ask1 for
// "4042"/"4044", bid1 for "4041"/"4043", last otherwise; FormatMoney without
// the grouping commas), which recomputes the largest quantity.
//
// Commit: goldentry::CheckOrderInput (its message, error icon, OK only,
// focus to the field), the question "合约代码：...确定提交报单？" (question
// icon, OK and Cancel), then the request; "连接服务器失败！" when it was not
// sent, the answer's rsp_msg when refused (input kept), else "报单已发送！
// 请稍后点击刷新按钮查看信息...！" and price, quantity and largest quantity
// emptied.  Fares ("2040") are asked once at start; the customer answer
// ("1020", shared g_rsp1020) at start, on "刷新(R)" and on every ShowEntry.
//
// Threading: user-interface thread only; the requests block it.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "CPopupBaseDlg.h"
#include "GoldCacheTypes.h"
#include "GoldRecords.h"

#include <string>

class CHJCommitDlg : public CPopupBaseDlg {
public:
    enum { IDD = 176 };

    explicit CHJCommitDlg(CWnd* pParent = nullptr);

    void SetQuotationBoard(CWnd* board) { m_pBoard = board; }
    // First contract, contract change, empty quantity, refresh, shown.
    void ShowEntry();

    afx_msg void OnSelchangeContract();
    afx_msg void OnSelchangeExchType();
    afx_msg void OnEnChangePrice();
    afx_msg void OnCommit();
    afx_msg void OnRefresh();

    // The exchange-type code of the selection ("" without one).
    std::string SelectedKey() const;
    std::string SelectedContract() const;
    const tagRsp2040& Fares() const { return m_rsp2040; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg LRESULT OnReloadContracts(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LoadContracts();
    void QueryFares();
    void ShowCustomerFunds();
    void ShowStorageAndPosition();
    void CalcMaxQuantity();
    void RedrawValueLabels();
    bool SelectedProduct(ProdInfo& out) const;
    std::string Text(int id) const;
    void SetText(int id, const std::string& text);

    CComboBox m_cbContract;
    CComboBox m_cbExchType;
    CFilterEdit m_edPrice;
    CFilterEdit m_edQuantity;
    CGuiLabel m_labels[25];
    CButtonST m_btnCommit;
    CButtonST m_btnRefresh;
    CButtonST m_btnClose;
    tagRsp2040 m_rsp2040;
    CWnd* m_pBoard = nullptr;
};
