/*
 * Builds the fund tree and the three quick-button pictures on the shared business frame, and turns
 * tree item data into child pages. BuildTree inserts the items in table order. CreateChildPage
 * gets the page object and its template from MakePage and creates it as a child of this dialog.
 */
#include "CJJMainDlg.h"

#include "CDataExchange.h"

#include "CJJCHDDlg.h"
#include "CJJDQCHYCHPCHXDlg.h"
#include "CJJDRJYMXCHXDlg.h"
#include "CJJDTSHQDlg.h"
#include "CJJDTXGDlg.h"
#include "CJJDTZTDlg.h"
#include "CJJFHFSHBGDlg.h"
#include "CJJJSZHBGDLG.h"
#include "CJJLSJYMXCHXDlg.h"
#include "CJJMRDlg.h"
#include "CJJSHHDlg.h"
#include "FundResource.h"

CJJMainDlg::CJJMainDlg() : CMainBaseDlg(IDD, nullptr) {}

CString CJJMainDlg::GetBusinessTitle()
{
    return "基金业务";
}

BOOL CJJMainDlg::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(kFund);
    BuildTree();
    SkinButtonImages(m_btnQuick1, "基金买入_1.bmp", "基金买入_2.bmp");
    SkinButtonImages(m_btnQuick2, "基金赎回_1.bmp", "基金赎回_2.bmp");
    SkinButtonImages(m_btnQuick3, "基金当前持有产品查询_1.bmp", "基金当前持有产品查询_2.bmp");
    m_btnQuick1.ShowWindow(SW_SHOW);
    m_btnQuick2.ShowWindow(SW_SHOW);
    m_btnQuick3.ShowWindow(SW_SHOW);
    return TRUE;
}

void CJJMainDlg::BuildTree()
{
    struct Item {
        const char* text;
        DWORD_PTR data;
        bool child;
    };
    // Order matters: each entry marked child goes under the most recent entry whose data is 4. The
    // three plan entries must therefore come after 定投 in this table.
    static const Item items[] = {
        {"买入", 1, false},           {"赎回", 2, false},           {"撤单", 3, false},
        {"定投", 4, false},           {"申请", 5, true},            {"修改", 6, true},
        {"暂停/恢复/撤销", 7, true},  {"分红方式变更", 8, false},   {"当前持有产品查询", 9, false},
        {"当日委托查询", 10, false},  {"历史交易明细查询", 11, false},
    };
    HTREEITEM folder = nullptr;
    for (const Item& item : items) {
        // Every item uses image 0, and image 1 when selected. Each item is appended last, so the
        // tree shows the items in table order.
        HTREEITEM h = m_tree.InsertItem(item.text, 0, 1, item.child ? folder : TVI_ROOT, TVI_LAST);
        // This data is the number the quick buttons pass to SelectTreeItem and the number MakePage
        // switches on.
        m_tree.SetItemData(h, item.data);
        if (item.data == 4)
            folder = h;
    }
}

void CJJMainDlg::OnQuickButton1()
{
    SelectTreeItem(1);
}

void CJJMainDlg::OnQuickButton2()
{
    SelectTreeItem(2);
}

void CJJMainDlg::OnQuickButton3()
{
    SelectTreeItem(9);
}

// templateId is written only for a known value. On default it keeps the caller's value and null
// comes back. Data 4 is the folder, which has no page.
CDialog* CJJMainDlg::MakePage(int itemData, UINT& templateId)
{
    switch (itemData) {
    case 1: templateId = IDD_JJ_MR; return new CJJMRDlg;
    case 2: templateId = IDD_JJ_SHH; return new CJJSHHDlg;
    case 3: templateId = IDD_JJ_CHD; return new CJJCHDDlg;
    case 5: templateId = IDD_JJ_DTSHQ; return new CJJDTSHQDlg;
    case 6: templateId = IDD_JJ_DTXG; return new CJJDTXGDlg;
    case 7: templateId = IDD_JJ_DTZT; return new CJJDTZTDlg;
    case 8: templateId = IDD_JJ_FHFSHBG; return new CJJFHFSHBGDlg;
    case 9: templateId = IDD_JJ_DQCHYCHPCHX; return new CJJDQCHYCHPCHXDlg;
    case 10: templateId = IDD_JJ_DRJYMXCHX; return new CJJDRJYMXCHXDlg;
    case 11: templateId = IDD_JJ_LSJYMXCHX; return new CJJLSJYMXCHXDlg;
    case 12: templateId = IDD_JJ_JSZHBG; return new CJJJSZHBGDLG;
    default: return nullptr;
    }
}

// templateId starts at 0 and is used only when MakePage returned a page. A null result means the
// item opens nothing and no window is created.
CDialog* CJJMainDlg::CreateChildPage(int itemNo)
{
    UINT templateId = 0;
    CDialog* page = MakePage(itemNo, templateId);
    if (page != nullptr)
        page->Create(templateId, this);
    return page;
}
