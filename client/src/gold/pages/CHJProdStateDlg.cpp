/*
 * Fills three per-market lists with the trade state of each cached quotation. DoDataExchange binds
 * m_lists[0..2] to the three list controls. OnInitDialog then reads the quotations, the product
 * table, the instrument states and the b_inst_stat code table from the gold handler once each, and
 * matches them in memory.
 */
#include "CHJProdStateDlg.h"

#include "CDataExchange.h"
#include "CHJTranHandler.h"

CHJProdStateDlg::CHJProdStateDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CHJProdStateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1173, m_lists[0]);
    DDX_Control(pDX, 1174, m_lists[1]);
    DDX_Control(pDX, 1175, m_lists[2]);
}

BOOL CHJProdStateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("合约品种详细行情");
    for (CListCtrl& list : m_lists) {
        list.InsertColumn(0, "合约名称", LVCFMT_CENTER, 70);
        list.InsertColumn(1, "交易状态", LVCFMT_CENTER, 70);
    }
    const std::vector<CodeItem> states = theHJTranHandler.GetCodeTable(kCodeInstStat);
    const std::vector<StringPair> instStates = theHJTranHandler.GetInstStates();
    for (const tagQuotation& q : theHJTranHandler.GetQuotations()) {
        ProdInfo product;
        if (!theHJTranHandler.FindProduct(q.instID, product))
            continue;
        // market_id selects the list index: "00" gives 0, "01" gives 1 and "02" gives 2. Any other
        // value leaves -1, and the contract is skipped.
        int market = -1;
        if (product.market_id == "00")
            market = 0;
        else if (product.market_id == "01")
            market = 1;
        else if (product.market_id == "02")
            market = 2;
        if (market < 0)
            continue;
        CString text;
        // Only the first state entry for the code is used. The outer break follows the code-table
        // search whether or not a row matched, so text stays empty when none did.
        for (const StringPair& s : instStates) {
            if (s.first != q.instID)
                continue;
            for (const CodeItem& row : states)
                if (row.code_id == s.second) {
                    text = row.code_desc.c_str();
                    break;
                }
            break;
        }
        // Inserting at row 0 pushes the earlier rows down, so each list shows its cache entries in
        // reverse order.
        m_lists[market].InsertItem(0, q.instID.c_str());
        m_lists[market].SetItemText(0, 1, text);
    }
    return TRUE;
}
