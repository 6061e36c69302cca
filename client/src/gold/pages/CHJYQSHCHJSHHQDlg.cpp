/*
 * Shows the deferred-delivery quotation of each market "02" product in a grid and keeps it current
 * from the gold handler's broadcasts. OnInitDialog registers the window, then builds one row per
 * product from a snapshot of the handler's cache. Each WM_HJ_DEFER_DELIVERY_QUOTATION carries a
 * cache index; the entry is read back from the handler and written over the row with the same
 * code, or appended. FillRow writes every row, and OnNcDestroy undoes the registration, guarded by
 * m_bRegistered.
 */
#include "CHJYQSHCHJSHHQDlg.h"

#include "CBaseDlg.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CHJTranHandler.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "NotifyWndList.h"
#include "TextFormat.h"

BEGIN_MESSAGE_MAP(CHJYQSHCHJSHHQDlg, CDialog)
    ON_MESSAGE(WM_HJ_DEFER_DELIVERY_QUOTATION, &CHJYQSHCHJSHHQDlg::OnDeferDeliveryQuotation)
    ON_WM_CTLCOLOR()
    ON_NOTIFY(LVN_ITEMCHANGED, 1173, &CHJYQSHCHJSHHQDlg::OnItemChanged)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CHJYQSHCHJSHHQDlg::CHJYQSHCHJSHHQDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CHJYQSHCHJSHHQDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1173, m_grid);
    DDX_Control(pDX, IDOK, m_btnClose);
}

BOOL CHJYQSHCHJSHHQDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        const char* title;
        int width;
    } columns[] = {{"", 20},        {"合约代码", 75}, {"合约名称", 100},  {"收金数量", 80},
                   {"交金数量", 80}, {"中立仓收金", 80}, {"中立仓交金", 80}};
    int i = 0;
    for (const auto& c : columns)
        m_grid.InsertColumn(i++, c.title, LVCFMT_LEFT, c.width);

    // Registering before the snapshot is taken means an update made after the snapshot still
    // reaches the window and rewrites its row.
    RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferDeliveryQuotation),
                      GetSafeHwnd());
    m_bRegistered = true;

    const std::vector<tagDeferDeliveryQuotation> quotations = theHJTranHandler.GetDeferDeliveryQuotations();
    for (const ProdInfo& product : theHJTranHandler.GetProducts()) {
        if (product.market_id != "02")
            continue;
        // A product with no cached quotation still gets a row, from a record with only its code
        // set.
        tagDeferDeliveryQuotation record;
        record.instID = product.prod_code;
        // Linear search; the first cached entry with the product's code is used.
        for (const tagDeferDeliveryQuotation& q : quotations)
            if (q.instID == product.prod_code) {
                record = q;
                break;
            }
        FillRow(m_grid.GetItemCount(), record, true);
    }

    InitGridSkin(m_grid, 21, 25);
    // Every control colour request returns this white brush (see OnCtlColor).
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
    m_btnClose.SetColor(BTNST_COLOR_FG_IN, RGB(255, 255, 255));
    m_btnClose.SetColor(BTNST_COLOR_FG_OUT, RGB(255, 255, 255));
    // CButtonST bitmaps: the first for the pointer over the button, the second otherwise, with red
    // as the transparent colour of each.
    m_btnClose.SetBitmaps(static_cast<HBITMAP>(::LoadImage(nullptr, CBaseDlg::SkinFile("Btn2.bmp"), IMAGE_BITMAP, 0,
                                                           0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)),
                          RGB(255, 0, 0),
                          static_cast<HBITMAP>(::LoadImage(nullptr, CBaseDlg::SkinFile("Btn.bmp"), IMAGE_BITMAP, 0,
                                                           0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)),
                          RGB(255, 0, 0));
    m_btnClose.SetAlign(ST_ALIGN_OVERLAP);
    m_btnClose.DrawTransparent();
    m_btnClose.SizeToContent();
    return TRUE;
}

void CHJYQSHCHJSHHQDlg::FillRow(int row, const tagDeferDeliveryQuotation& record, bool append)
{
    // Appending numbers the row from 1, so row 3 gets "4". A failed insert gives -1 and nothing is
    // written.
    if (append)
        row = m_grid.InsertItem(row, IntToString(row + 1));
    if (row < 0)
        return;
    const CString code(record.instID.c_str());
    m_grid.SetItemText(row, 1, code);
    m_grid.SetItemText(row, 2, GetProdName(code));
    m_grid.SetItemText(row, 3, IntToString(record.bidLot));
    m_grid.SetItemText(row, 4, IntToString(record.askLot));
    m_grid.SetItemText(row, 5, IntToString(record.midBidLot));
    m_grid.SetItemText(row, 6, IntToString(record.midAskLot));
}

LRESULT CHJYQSHCHJSHHQDlg::OnDeferDeliveryQuotation(WPARAM wParam, LPARAM)
{
    tagDeferDeliveryQuotation record;
    // An index the cache no longer answers for is ignored.
    if (!theHJTranHandler.GetDeferDeliveryQuotation(static_cast<int>(wParam), record))
        return 0;
    const CString code(record.instID.c_str());
    const int count = m_grid.GetItemCount();
    // Rows are matched on the code in column 1, and only the first match is rewritten.
    for (int row = 0; row < count; ++row)
        if (m_grid.GetItemText(row, 1) == code) {
            FillRow(row, record, false);
            return 0;
        }
    // When no row has the code, a new row is added at the end and numbered count + 1.
    FillRow(count, record, true);
    return 0;
}

HBRUSH CHJYQSHCHJSHHQDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_brush;
}

void CHJYQSHCHJSHHQDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
}

void CHJYQSHCHJSHHQDlg::OnNcDestroy()
{
    // The window is removed only if it registered in OnInitDialog, and before the base handling
    // runs.
    if (m_bRegistered) {
        UnregisterNotifyWnd(
            CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferDeliveryQuotation),
            GetSafeHwnd());
        m_bRegistered = false;
    }
    CDialog::OnNcDestroy();
}
