/*
 * Runs the wealth-management business page. BuildTree fills the navigation tree from kTree and
 * stores each item's data number. Tree selections and the quick buttons lead, through the base
 * class, to CreateChildPage, which hands the number to MakeFunctionPage. MakeFunctionPage builds a
 * heap-allocated modeless page of the matching class. While the tree is being built, m_building
 * hides selection changes from the base class so that no page opens by itself. MakeFunctionPage is
 * static, so it can create pages without a main dialog.
 */
#include "CLCMainDlg.h"

#include "CLCCHYCHPFECHXDlg.h"
#include "CLCDRJYMXCHXDlg.h"
#include "CLCJSZHHBGDlg.h"
#include "CLCLSJYMXCHXDlg.h"
#include "CLCMRCHXDlg.h"
#include "CLCRTLCHPZHHYECHXDlg.h"
#include "CLCSHHCHXDlg.h"
#include "CLCSHHDlg.h"
#include "CLCSYCHPMXCHXDlg.h"
#include "CLCXKDMRDlg.h"
#include "CLCZHJMRDlg.h"

namespace {

// Holds one tree entry: the label and the number that MakeFunctionPage switches on.
struct TreeItem {
    const char* text;
    int data;
};

// Data 9 and 10 are not listed, so product details and the settlement-account change have no tree
// entry.
constexpr TreeItem kTree[] = {
    {"新开单买入", 1},       {"追加买入", 2},         {"赎回", 3},
    {"买入撤销", 4},         {"赎回撤销", 5},         {"持有产品份额查询", 6},
    {"当日交易明细查询", 7}, {"历史交易明细查询", 8}, {"实时产品账户余额查询", 11},
};

// Creates the page with new and as a modeless window under the parent; a page that deletes itself,
// as CLCJSZHHBGDlg does, frees this allocation.
template <class Page>
CDialog* Make(UINT templateId, CWnd* parent)
{
    auto* page = new Page;
    page->Create(templateId, parent);
    return page;
}

} // namespace

BEGIN_MESSAGE_MAP(CLCMainDlg, CMainBaseDlg)
    ON_NOTIFY(TVN_SELCHANGED, CMainBaseDlg::IDC_TREE, &CLCMainDlg::OnTreeSelection)
END_MESSAGE_MAP()

CLCMainDlg::CLCMainDlg() : CMainBaseDlg(IDD) {}

void CLCMainDlg::OnTreeSelection(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Inserting the first item into an empty tree can make it current and raise TVN_SELCHANGED;
    // m_building keeps that event away from the base handler.
    if (!m_building)
        CMainBaseDlg::OnTreeSelChanged(pNMHDR, pResult);
}

BOOL CLCMainDlg::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(kWealth);
    BuildTree();
    SkinButtonImages(m_btnQuick1, "理财新开单买入_1.bmp", "理财新开单买入_2.bmp");
    SkinButtonImages(m_btnQuick2, "理财赎回_1.bmp", "理财赎回_2.bmp");
    SkinButtonImages(m_btnQuick3, "理财持有产品份额查询_1.bmp", "理财持有产品份额查询_2.bmp");
    m_btnQuick2.ShowWindow(SW_SHOW);
    m_btnQuick3.ShowWindow(SW_SHOW);
    // The focus stays off the tree: a tree that gets the focus without a
    // current item makes its first item current, which would open a page.
    m_btnQuick1.SetFocus();
    // Returns FALSE because the focus was set explicitly just above.
    return FALSE;
}

void CLCMainDlg::BuildTree()
{
    m_building = true;
    for (const TreeItem& item : kTree) {
        // Images 0 and 1 are the item's normal and selected images.
        HTREEITEM h = m_tree.InsertItem(item.text, 0, 1);
        m_tree.SetItemData(h, static_cast<DWORD_PTR>(item.data));
    }
    m_tree.Select(nullptr, TVGN_CARET);   // nothing chosen until the user chooses
    m_building = false;
}

// Each quick button selects the tree item with data 1, 3 or 6: new purchase, redemption and held
// shares.
void CLCMainDlg::OnQuickButton1() { SelectTreeItem(1); }
void CLCMainDlg::OnQuickButton2() { SelectTreeItem(3); }
void CLCMainDlg::OnQuickButton3() { SelectTreeItem(6); }

void CLCMainDlg::OpenFunction(int itemData, const CString& itemText)
{
    OpenChildPage(itemData, itemText);
}

CDialog* CLCMainDlg::MakeFunctionPage(int itemData, CWnd* parent)
{
    switch (itemData) {
    case 1: return Make<CLCXKDMRDlg>(CLCXKDMRDlg::IDD, parent);
    case 2: return Make<CLCZHJMRDlg>(CLCZHJMRDlg::IDD, parent);
    case 3: return Make<CLCSHHDlg>(CLCSHHDlg::IDD, parent);
    case 4: return Make<CLCMRCHXDlg>(CLCMRCHXDlg::IDD, parent);
    case 5: return Make<CLCSHHCHXDlg>(CLCSHHCHXDlg::IDD, parent);
    case 6: return Make<CLCCHYCHPFECHXDlg>(CLCCHYCHPFECHXDlg::IDD, parent);
    case 7: return Make<CLCDRJYMXCHXDlg>(CLCDRJYMXCHXDlg::IDD, parent);
    case 8: return Make<CLCLSJYMXCHXDlg>(CLCLSJYMXCHXDlg::IDD, parent);
    case 9: return Make<CLCSYCHPMXCHXDlg>(CLCSYCHPMXCHXDlg::IDD, parent);
    case 10: return Make<CLCJSZHHBGDlg>(CLCJSZHHBGDlg::IDD, parent);
    case 11: return Make<CLCRTLCHPZHHYECHXDlg>(CLCRTLCHPZHHYECHXDlg::IDD, parent);
    // Any data outside 1 to 11 gives no page.
    default: return nullptr;
    }
}

CDialog* CLCMainDlg::CreateChildPage(int itemNo)
{
    // The item number is used directly as MakeFunctionPage data, with this dialog as parent.
    return MakeFunctionPage(itemNo, this);
}
