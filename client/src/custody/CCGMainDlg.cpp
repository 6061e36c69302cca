/*
 * Builds the custody business page: a tree of four query items whose item data picks the child
 * page, plus quick buttons that select items by data. OpenFunction records the chosen data in
 * m_nCurItemData before asking the base to open it. The base calls CreateChildPage to construct
 * and create the dialog for that data.
 */
#include "CCGMainDlg.h"

#include "CCGJYMXCHXDlg.h"
#include "CCGQYZHHBGDlg.h"
#include "CCGYHZHHYECHXDlg.h"
#include "CCGYHZHZHQDlg.h"
#include "CCGZHQZHHYECHXDlg.h"
#include "CCGZHQZHYHDlg.h"

CCGMainDlg::CCGMainDlg() : CMainBaseDlg(IDD, nullptr) {}

CString CCGMainDlg::GetBusinessTitle()
{
    return "存管业务";
}

BOOL CCGMainDlg::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(kCustody);
    BuildTree();
    SkinButtonImages(m_btnQuick1, "存管银转证_1.bmp", "存管银转证_2.bmp");
    SkinButtonImages(m_btnQuick2, "存管证转银_1.bmp", "存管证转银_2.bmp");
    m_btnQuick1.ShowWindow(SW_HIDE);
    m_btnQuick2.ShowWindow(SW_HIDE);
    m_btnQuick3.ShowWindow(SW_HIDE);
    return TRUE;
}

void CCGMainDlg::BuildTree()
{
    const std::pair<int, const char*> items[] = {
        {kSecuritiesBalance, "证券账户余额查询"},
        {kBankBalance, "银行账户余额查询"},
        {kTodayDetails, "当日交易明细查询"},
        {kHistoryDetails, "历史交易明细查询"},
    };
    HTREEITEM last = nullptr;
    for (const auto& [data, text] : items) {
        // Every item sits at the root, appended in array order, with its data stored so that
        // FindTreeItem and CreateChildPage can map it back.
        last = m_tree.InsertItem(text, 0, 1, TVI_ROOT, TVI_LAST);
        m_tree.SetItemData(last, static_cast<DWORD_PTR>(data));
    }
    if (last)
        m_tree.Expand(last, TVE_EXPAND);
}

void CCGMainDlg::SelectOrClear(DWORD_PTR data)
{
    HTREEITEM item = FindTreeItem(m_tree, m_tree.GetRootItem(), data);
    // When no item has this data, as for kSecuritiesToBank, the null result is still passed to
    // SelectItem.
    m_tree.SelectItem(item);
}

void CCGMainDlg::OnQuickButton1()
{
    SelectOrClear(kBankToSecurities);
}

void CCGMainDlg::OnQuickButton2()
{
    SelectOrClear(kSecuritiesToBank);
}

void CCGMainDlg::OpenFunction(int data, const CString& text)
{
    // Reopening is skipped only when a page is open and it belongs to the same data. Otherwise the
    // page is opened again.
    if (GetCurrentPage() && static_cast<int>(m_nCurItemData) == data)
        return;
    // Recorded before OpenChildPage, so the comparison above sees this data on the next call.
    m_nCurItemData = static_cast<DWORD_PTR>(data);
    OpenChildPage(data, text);
}

CDialog* CCGMainDlg::CreateChildPage(int itemNo)
{
    CDialog* page = nullptr;
    switch (itemNo) {
    case kBankToSecurities: {
        auto* p = new CCGYHZHZHQDlg();
        p->Create(CCGYHZHZHQDlg::IDD, this);
        page = p;
        break;
    }
    case kSecuritiesToBank: {
        auto* p = new CCGZHQZHYHDlg();
        p->Create(CCGZHQZHYHDlg::IDD, this);
        page = p;
        break;
    }
    case kSecuritiesBalance: {
        auto* p = new CCGZHQZHHYECHXDlg();
        p->Create(CCGZHQZHHYECHXDlg::IDD, this);
        page = p;
        break;
    }
    case kBankBalance: {
        auto* p = new CCGYHZHHYECHXDlg();
        p->Create(CCGYHZHHYECHXDlg::IDD, this);
        page = p;
        break;
    }
    case kTodayDetails: {
        auto* p = new CCGJYMXCHXDlg(1);
        p->Create(CCGJYMXCHXDlg::IDD_TODAY, this);
        page = p;
        break;
    }
    case kHistoryDetails: {
        auto* p = new CCGJYMXCHXDlg(3);
        // SetHistoryMode writes to the date pickers, so it runs only when Create succeeded. The
        // other cases ignore Create's result.
        if (p->Create(CCGJYMXCHXDlg::IDD_HISTORY, this))
            p->SetHistoryMode(true);
        page = p;
        break;
    }
    case kAccountChange: {
        auto* p = new CCGQYZHHBGDlg();
        p->Create(CCGQYZHHBGDlg::IDD, this);
        page = p;
        break;
    }
    default:
        // Unknown data yields nullptr, so no page is made.
        break;
    }
    return page;
}
