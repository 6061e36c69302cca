/*
 * Drives the management business page: a tree built from a fixed table, three quick buttons that
 * select tree items, and a pane that shows one child page at a time. A selection goes through
 * OnTreeSelChanged, which skips folders, sends items 24 to 28 to a link read from info.ini and
 * passes each other item to ShowChildDlg. ShowChildDlg closes the current page and, for known
 * items, asks the base class to open one, which calls back CreateChildPage, where the sign-up
 * gates run. Posted messages let other pages select an item, ask for a sign-up or report a
 * finished risk assessment.
 */
#include "CGLMainDlg.h"

#include "AppPaths.h"
#include "CGLCGJYDlg.h"
#include "CGLCGQYDlg.h"
#include "CGLFXPGDlg.h"
#include "CGLHJQYDlg.h"
#include "CGLJJQYDlg.h"
#include "CGLJSZHHYECHXDlg.h"
#include "CGLKHFXPGDlg.h"
#include "CGLKHXXBGDlg.h"
#include "CGLLCQYDlg.h"
#include "CGLMMXGDlg.h"
#include "CGLWelcomeDlg.h"
#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "Logger.h"
#include "ProfileFile.h"
#include "Services.h"
#include "SessionInfo.h"
#include "WinSystem.h"

#include <cstdlib>
#include <vector>

BEGIN_MESSAGE_MAP(CGLMainDlg, CMainBaseDlg)
    ON_NOTIFY(TVN_SELCHANGED, CMainBaseDlg::IDC_TREE, &CGLMainDlg::OnTreeSelChanged)
    ON_MESSAGE(CGLMainDlg::WM_GL_SELECT_ITEM, &CGLMainDlg::OnSelectItem)
    ON_MESSAGE(CGLMainDlg::WM_GL_SIGN_UP, &CGLMainDlg::OnSignUpRequest)
    ON_MESSAGE(CGLMainDlg::WM_GL_RISK_ASSESSED, &CGLMainDlg::OnRiskAssessed)
END_MESSAGE_MAP()

namespace {

// One tree row: data is stored on the item and used to find and select it, parent is the data of
// the row's folder.
struct TreeEntry {
    int data;
    const char* text;
    int parent;   // -1 for a root item
};

// A parent must come before its children, because InitTree looks a parent up only among folders
// already inserted; a child listed first would land at the root.
constexpr TreeEntry kTree[] = {
    {0, "欢迎", -1},         {1, "客户信息查询", -1}, {2, "结算账户余额查询", -1}, {3, "密码修改", -1},
    {20, "风险评估", -1},    {21, "评估结果", 20},    {22, "风险评估", 20},
    {10, "业务签约", -1},    {11, "黄金签约", 10},    {12, "基金签约", 10},         {14, "理财签约", 10},
    {16, "存管签约", 10},    {17, "存管解约", 10},
    {23, "资讯", -1},        {24, "资讯软件下载", 23},
};

// An item is a folder when some row names it as parent: 10 is one because 11 points to it, while
// 11 is not.
constexpr bool IsFolder(int data)
{
    for (const TreeEntry& e : kTree)
        if (e.parent == data)
            return true;
    return false;
}

// Character count of the buffer that receives a link from info.ini.
constexpr DWORD kLinkBufferSize = 260;

// Creates a page from its own template under parent; if creation fails the object is deleted and
// nullptr returned, otherwise the caller gets the heap page.
template <class Page>
CDialog* MakePage(CWnd* parent)
{
    auto* page = new Page();
    if (!page->Create(Page::IDD, parent)) {
        delete page;
        return nullptr;
    }
    return page;
}

} // namespace

CGLMainDlg::CGLMainDlg() = default;

CGLMainDlg::~CGLMainDlg() = default;

BOOL CGLMainDlg::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(kManage);
    InitTree();
    SkinButtonImages(m_btnQuick1, "管理结算账户余额查询_2.bmp", "管理结算账户余额查询_1.bmp");
    SkinButtonImages(m_btnQuick2, "管理密码修改_2.bmp", "管理密码修改_1.bmp");
    SkinButtonImages(m_btnQuick3, "管理风险评估_2.bmp", "管理风险评估_1.bmp");
    // The pictures are wider than the template's slots: side by side.
    CRect previous;
    // Buttons 2 and 3 each move to 4 pixels right of the one before and keep their own top and
    // size: if button 1 ends at x 100, button 2 starts at 104, and if it is 80 wide, button 3
    // starts at 188.
    m_btnQuick1.GetWindowRect(&previous);
    ScreenToClient(&previous);
    for (CButtonST* button : {&m_btnQuick2, &m_btnQuick3}) {
        CRect rc;
        button->GetWindowRect(&rc);
        ScreenToClient(&rc);
        button->MoveWindow(previous.right + 4, rc.top, rc.Width(), rc.Height());
        // The moved rectangle becomes the reference for the next button.
        button->GetWindowRect(&previous);
        ScreenToClient(&previous);
    }
    for (CButtonST* button : {&m_btnQuick1, &m_btnQuick2, &m_btnQuick3})
        button->ShowWindow(SW_SHOW);
    // The customer's first sight after the login is the welcome page, as when
    // the tree takes the focus with nothing selected.
    SelectTreeItem(0);
    return TRUE;
}

void CGLMainDlg::InitTree()
{
    // Maps the data of each folder inserted so far to its tree handle, so later rows can find
    // their parent.
    std::vector<std::pair<int, HTREEITEM>> folders;
    HTREEITEM customerInfo = nullptr;
    for (const TreeEntry& e : kTree) {
        HTREEITEM parent = TVI_ROOT;
        // No match leaves the parent at TVI_ROOT, which is what a parent of -1 gets.
        for (const auto& [data, item] : folders) {
            if (data == e.parent)
                parent = item;
        }
        HTREEITEM item = m_tree.InsertItem(e.text, 0, 1, parent);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(e.data));
        if (IsFolder(e.data))
            folders.emplace_back(e.data, item);
        // The item with data 1 is remembered and expanded only after every row is in.
        if (e.data == 1)
            customerInfo = item;
    }
    if (customerInfo)
        m_tree.Expand(customerInfo, TVE_EXPAND);
}

void CGLMainDlg::OnQuickButton1()
{
    SelectTreeItem(2);
}

void CGLMainDlg::OnQuickButton2()
{
    SelectTreeItem(3);
}

void CGLMainDlg::OnQuickButton3()
{
    SelectTreeItem(22);
}

void CGLMainDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* tv = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const HTREEITEM item = tv->itemNew.hItem;
    if (item == nullptr)
        return;
    const int data = static_cast<int>(m_tree.GetItemData(item));
    // Folders do nothing: 10 and 20 by the rule of a nonzero multiple of 10, 23 by its number;
    // item 0 is a page, not a folder.
    if ((data % 10 == 0 && data != 0) || data == 23)
        return;
    const CString text = m_tree.GetItemText(item);
    // Items 24 to 28 map to link numbers 1 to 5, so 24 gives link 1. They return before
    // m_nCurItemData changes, so the current page stays.
    if (data >= 24 && data <= 28) {
        OpenInfoLink(data - 23, data, text);
        return;
    }
    m_nCurItemData = static_cast<DWORD_PTR>(data);
    ShowChildDlg(data, text);
}

bool CGLMainDlg::IsWebAddress(const CString& target)
{
    CString lower = target;
    lower.MakeLower();
    return lower.Find("http://") == 0 || lower.Find("https://") == 0;
}

void CGLMainDlg::OpenInfoLink(int linkNo, int itemData, const CString& itemText)
{
    static const char* const keys[] = {"HJ", "JJ", "GP", "LC", "WH"};
    // A link number outside 1 to 5 opens nothing, but the instruction and status below are still
    // shown.
    if (linkNo >= 1 && linkNo <= 5) {
        // A missing key or file leaves the empty default, which IsWebAddress rejects, so nothing
        // opens and only the key name is logged.
        std::vector<char> buffer(kLinkBufferSize, '\0');
        ::GetPrivateProfileString("Info", keys[linkNo - 1], "", buffer.data(), kLinkBufferSize,
                                  AppFolder() + "info.ini");
        const CString target = buffer.data();
        if (IsWebAddress(target)) {
            ::ShellExecute(GetSafeHwnd(), "open", target, nullptr, nullptr, SW_SHOWNORMAL);
        } else {
            CSingleton<CLogger>::Instance()->Log("CGLMainDlg::OpenInfoLink", __LINE__, E_ERROR, 0,
                                                 "information link %s is not a web address; nothing opened",
                                                 keys[linkNo - 1]);
        }
    }
    ShowInstruction(itemData, itemText);
    SetStatusText(GetConnectionState());
}

void CGLMainDlg::ShowChildDlg(int itemData, const CString& itemText)
{
    // The current page closes before any check, so an unknown item or a refused gate leaves the
    // pane empty.
    CloseChildPage();
    switch (itemData) {
    case 0: case 1: case 2: case 3: case 21: case 22:
    case 11: case 12: case 14: case 16:
        break;
    case 17:
        if (CustodyAccounts::Count() == 0) {
            ShowPrompt("你当前存管没有签约", CPromptDlg::kIconError, 1, 0);
            // Posted, not selected directly, so the move to item 16 happens after this selection
            // change has been handled.
            PostMessage(WM_GL_SELECT_ITEM, 16, 0);
            return;
        }
        break;
    default:
        return;
    }
    OpenChildPage(itemData, itemText);   // the gates run in CreateChildPage
}

CDialog* CGLMainDlg::CreateChildPage(int itemNo)
{
    switch (itemNo) {
    case 0:
        return MakePage<CGLWelcomeDlg>(this);
    case 1:
        return MakePage<CGLKHXXBGDlg>(this);
    case 2:
        return MakePage<CGLJSZHHYECHXDlg>(this);
    case 3:
        return MakePage<CGLMMXGDlg>(this);
    case 21:
        return MakePage<CGLKHFXPGDlg>(this);
    case 22:
        return MakePage<CGLFXPGDlg>(this);
    case 11:
        // Each gate refuses by returning nullptr; then no page is created and the prompt is all
        // the customer sees.
        if (sessionInfo.goldSignUp.isSigned) {
            ShowPrompt("黄金已经签约！如果想解约，请到柜台办理解约手续。", CPromptDlg::kIconWarning, 1, 0);
            return nullptr;
        }
        if (sessionInfo.riskLevel.empty()) {
            ShowPrompt("你没有做风险评估，请先做风险评估后再签约！", CPromptDlg::kIconError, 1, 0);
            return nullptr;
        }
        // An empty level is refused above; otherwise atoi reads it, with non-numeric text giving
        // 0, and a level under 3 needs the customer's OK: "2" asks, "4" goes straight on.
        if (std::atoi(sessionInfo.riskLevel.c_str()) < 3 &&
            ShowPrompt("您要办理的产品风险等级高于您的风险承受度，您是否还要继续？", CPromptDlg::kIconWarning, 0, 0) !=
                IDOK)
            return nullptr;
        return MakePage<CGLHJQYDlg>(this);
    case 12:
        if (sessionInfo.fundSignUp.isSigned) {
            ShowPrompt("基金已经签约！如果想解约，请到柜台办理解约手续。", CPromptDlg::kIconWarning, 1, 0);
            return nullptr;
        }
        return MakePage<CGLJJQYDlg>(this);
    case 14:
        if (sessionInfo.wealthSignUp.isSigned) {
            ShowPrompt("理财已经签约！如果想解约，请到柜台办理解约手续。", CPromptDlg::kIconWarning, 1, 0);
            return nullptr;
        }
        return MakePage<CGLLCQYDlg>(this);
    case 16:
        return MakePage<CGLCGQYDlg>(this);
    case 17:
        return MakePage<CGLCGJYDlg>(this);
    default:
        return nullptr;
    }
}

LRESULT CGLMainDlg::OnSelectItem(WPARAM wParam, LPARAM)
{
    // The item is looked up by its data from the root, and data not in the tree selects nothing;
    // selecting an item goes through the usual selection-change path that opens its page.
    if (HTREEITEM item = FindTreeItem(m_tree, m_tree.GetRootItem(), static_cast<DWORD_PTR>(wParam)))
        m_tree.SelectItem(item);
    return 0;
}

LRESULT CGLMainDlg::OnSignUpRequest(WPARAM wParam, LPARAM)
{
    static const int items[] = {11, 12, 14, 16};
    // WPARAM is unsigned, so 0 and anything above 4 fail this test and nothing is selected; 3
    // picks items[2], item 14. The result is 1 either way.
    if (wParam >= 1 && wParam <= 4)
        SelectTreeItem(static_cast<DWORD_PTR>(items[wParam - 1]));
    return 1;
}

LRESULT CGLMainDlg::OnRiskAssessed(WPARAM, LPARAM)
{
    // Opens the assessment result page once a questionnaire has finished.
    SelectTreeItem(21);
    return 1;
}
