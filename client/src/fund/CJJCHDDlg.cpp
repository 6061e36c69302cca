/*
 * Fund order cancellation. Refresh asks theJJTranHandler for one page of orders into m_orders,
 * refills the grid and paging buttons, and clears the chosen row. A click or a keyboard selection
 * runs ChooseRow, which copies the row's serial, code, name, kind and amount texts into the bound
 * fields and enables the cancel button. OnCancelOrder needs that chosen row and the trading
 * password, then sends A005 with the serial. When it is accepted, the dialog reloads from the
 * first page and shows a receipt built from the texts still held from the chosen row.
 */
#include "CJJCHDDlg.h"

#include "CDataExchange.h"

#include "CReportDlg.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "RspCheck.h"

// WM_USER + 2 is handled as the receipt window having closed, and it only makes the receipt holder
// forget its window.
BEGIN_MESSAGE_MAP(CJJCHDDlg, CTradeBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJCHDDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJCHDDlg::OnNextPage)
    ON_BN_CLICKED(IDC_JJ_CANCEL_ORDER, &CJJCHDDlg::OnCancelOrder)
    ON_NOTIFY(NM_CLICK, IDC_JJ_GRID, &CJJCHDDlg::OnGridClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JJ_GRID, &CJJCHDDlg::OnGridItemChanged)
    ON_MESSAGE(WM_USER + 2, &CJJCHDDlg::OnReceiptClosed)
END_MESSAGE_MAP()

CJJCHDDlg::CJJCHDDlg() : CTradeBaseDlg(IDD_JJ_CHD, nullptr) {}

void CJJCHDDlg::DoDataExchange(CDataExchange* pDX)
{
    CTradeBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_CANCEL_ORDER, m_btnCancel);
    DDX_Text(pDX, IDC_JJ_ORDER_NAME, m_strName);
    DDX_Text(pDX, IDC_JJ_ORDER_CODE, m_strCode);
    DDX_Text(pDX, IDC_JJ_ORDER_KIND, m_strKind);
    DDX_Text(pDX, IDC_JJ_ORDER_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_JJ_ORDER_SERIAL, m_strSerial);
}

BOOL CJJCHDDlg::OnInitDialog()
{
    CTradeBaseDlg::OnInitDialog();
    m_lblTrade.SetWindowText("基金撤单");
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    SkinButton(m_btnCancel);
    UsePrevNextOnly(*this);
    AddOrderColumns(m_grid);
    m_paging.Reset();
    Refresh(true);
    return TRUE;
}

void CJJCHDDlg::GetMovableControls(std::vector<int>& ids)
{
    ids = {1175};
}

// Every reload leaves no row chosen, so cancelling needs a fresh choice on the new page. The bound
// texts keep their old values until then.
void CJJCHDDlg::Refresh(bool forward)
{
    theJJTranHandler.QueryOrders(m_orders, m_paging, forward);
    m_nChosenRow = -1;
    FillOrdersGrid(m_grid, m_orders);
    ShowIndexPaging(*this, m_paging);
}

void CJJCHDDlg::OnPrevPage()
{
    // Paging is by start index: previous moves back one page size and queries backward, and next
    // moves forward one page size.
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJCHDDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}

// Columns 0 to 4 are read as serial, code, name, kind and amount, and UpdateData(FALSE) pushes
// those texts to their controls.
void CJJCHDDlg::ChooseRow(int row)
{
    m_grid.SetHotItem(row);
    m_nChosenRow = row;
    m_strSerial = m_grid.GetItemText(row, 0);
    m_strCode = m_grid.GetItemText(row, 1);
    m_strName = m_grid.GetItemText(row, 2);
    m_strKind = m_grid.GetItemText(row, 3);
    m_strAmount = m_grid.GetItemText(row, 4);
    UpdateData(FALSE);
    m_btnCancel.EnableWindow(TRUE);
    SkinButton(m_btnCancel);
}

void CJJCHDDlg::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* item = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // iItem is -1 for a click outside any row, and clicking the already chosen row again does
    // nothing.
    if (item->iItem >= 0 && item->iItem != m_nChosenRow)
        ChooseRow(item->iItem);
    *pResult = 0;
}

void CJJCHDDlg::OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Only a change into the selected state counts. The chosen-row check keeps a click and its
    // selection change from filling the form twice.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem != m_nChosenRow)
        ChooseRow(change->iItem);
    *pResult = 0;
}

LRESULT CJJCHDDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}

void CJJCHDDlg::OnCancelOrder()
{
    // Both a grid selection and a row chosen since the last reload are required.
    if (SelectedRow(m_grid) < 0 || m_nChosenRow < 0) {
        MessageBox("请选择一条要撤销的记录！");
        return;
    }
    if (!AskTradingPassword(this))
        return;
    FundsPkt::tagReq1005 req(FundsPkt::CustomerBlock::FromSession(), m_strSerial.Str());
    FundsPkt::tagRsp1005 rsp;
    tagRspHead head{};
    // A nonzero result is a communication failure, reported with the transaction code.
    if (CTranHandler::TranRequest(head, &theJJTranHandler, "A005", req, rsp) != 0) {
        ShowCommError("A005");
        return;
    }
    // A refused answer stops here and leaves the list and the form as they are.
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The receipt is built after the reload but from the bound texts, which Refresh does not
    // touch, so it still describes the cancelled order.
    m_paging.Reset();
    Refresh(true);
    std::vector<ReportLine> lines = ReceiptHead("基金撤单", rsp);
    lines.emplace_back("基金代码:", m_strCode);
    lines.emplace_back("基金名称:", m_strName);
    lines.emplace_back("金额(份额):", m_strAmount);
    m_receipt.Show(this, lines, "基金撤单");
}

