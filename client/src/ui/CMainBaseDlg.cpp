/*
 * Runs the shared frame of the business pages: a skin-coloured left column with a navigation tree
 * and instruction panel, a top band with skin, help and exit buttons, and one child page in a
 * scroll pane to the right. Choosing a leaf in the tree goes from OnTreeSelChanged to
 * OpenChildPage. That call closes the old page, asks the derived class's CreateChildPage for a new
 * one, lays it out, then refreshes the instruction and status texts. OnSize places the fixed
 * controls first and then calls LayoutContent, which moves the page only while GetCurrentPage
 * still finds a live window. IsYellowSkin picks the colours used by the background erase, the
 * control-colour brush and the labels.
 */
#include "CMainBaseDlg.h"

#include "AppPaths.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CWinApp.h"
#include "ProfileFile.h"
#include "CPromptDlg.h"
#include "Services.h"
#include "SessionInfo.h"
#include "SessionText.h"
#include "SettingsFiles.h"

#include <vector>

BEGIN_MESSAGE_MAP(CMainBaseDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_NOTIFY(TVN_SELCHANGED, CMainBaseDlg::IDC_TREE, &CMainBaseDlg::OnTreeSelChanged)
    ON_BN_CLICKED(CMainBaseDlg::IDC_SKIN_BLUE, &CMainBaseDlg::OnSkinBlue)
    ON_BN_CLICKED(CMainBaseDlg::IDC_SKIN_YELLOW, &CMainBaseDlg::OnSkinYellow)
    ON_BN_CLICKED(CMainBaseDlg::IDC_HELP, &CMainBaseDlg::OnHelp)
    ON_BN_CLICKED(CMainBaseDlg::IDC_EXIT, &CMainBaseDlg::OnExit)
    ON_BN_CLICKED(CMainBaseDlg::IDC_QUICK1, &CMainBaseDlg::OnQuick1)
    ON_BN_CLICKED(CMainBaseDlg::IDC_QUICK2, &CMainBaseDlg::OnQuick2)
    ON_BN_CLICKED(CMainBaseDlg::IDC_QUICK3, &CMainBaseDlg::OnQuick3)
END_MESSAGE_MAP()

namespace {
// Capacity in characters passed to GetPrivateProfileString; a longer instruction text is cut to
// fit, with a terminating null.
constexpr DWORD kInstructionBufferSize = 500;

bool HasWindow(const CWnd& wnd)
{
    return ::IsWindow(wnd.GetSafeHwnd()) != FALSE;
}

// Converts a child's screen rectangle into this dialog's client coordinates so its position can be
// fed back to MoveWindow.
CRect ClientRectOf(CWnd& child, CWnd& parent)
{
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}
} // namespace

CMainBaseDlg::CMainBaseDlg(UINT nIDTemplate, CWnd* pParent) : CBaseDlg(nIDTemplate, pParent) {}

CMainBaseDlg::~CMainBaseDlg() = default;

COLORREF CMainBaseDlg::GetSkinBackground() const
{
    return IsYellowSkin() ? RGB(252, 219, 168) : RGB(123, 194, 250);
}

void CMainBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    // DDX_Control attaches the template control of each id to its member, so later calls reach the
    // custom control classes.
    DDX_Control(pDX, IDC_TITLE, m_stTitle);
    DDX_Control(pDX, IDC_SEPARATOR, m_stSeparator);
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Control(pDX, IDC_INSTRUCTION_BK, m_stInstructionBk);
    DDX_Control(pDX, IDC_ITEM_NAME, m_lblItemName);
    DDX_Control(pDX, IDC_INSTRUCTION, m_lblInstruction);
    DDX_Control(pDX, IDC_STATUS, m_lblStatus);
    DDX_Control(pDX, IDC_TOP_BAND, m_stTopBand);
    DDX_Control(pDX, IDC_SKIN_BLUE, m_btnSkinBlue);
    DDX_Control(pDX, IDC_SKIN_YELLOW, m_btnSkinYellow);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_EXIT, m_btnExit);
    DDX_Control(pDX, IDC_QUICK1, m_btnQuick1);
    DDX_Control(pDX, IDC_QUICK2, m_btnQuick2);
    DDX_Control(pDX, IDC_QUICK3, m_btnQuick3);
}

BOOL CMainBaseDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();   // binds the controls, white brush, bold font 14
    const bool yellow = IsYellowSkin();

    m_stSeparator.SetWindowText("");
    m_stSeparator.SetBkColor(RGB(255, 255, 255));

    // Releases any earlier brush so CreateSolidBrush starts from an empty object if the dialog is
    // initialised again. OnCtlColor hands this brush out.
    m_skinBrush.DeleteObject();
    m_skinBrush.CreateSolidBrush(GetSkinBackground());

    // The leading spaces indent the title text from the band's left edge.
    m_stTitle.SetWindowText(CString("    ") + GetBusinessTitle());
    m_stTitle.SetFont(&m_boldFont);
    m_stTitle.SetFormat(DT_VCENTER | DT_SINGLELINE);
    m_stTitle.SetBkColor(GetSkinBackground());
    m_stTitle.SetBkPicture(SkinFile("栏目标题背景.bmp"));

    // Like the brush, the image list is emptied before Create so a repeated initialisation does
    // not meet an existing list.
    m_imageList.DeleteImageList();
    m_imageList.Create(16, 16, ILC_COLOR24, 2, 2);
    for (UINT id : {UINT(kTreeImage1), UINT(kTreeImage2)}) {
        CBitmap bitmap;
        // A bitmap resource that fails to load is skipped, so the list may hold fewer than two
        // images. No mask bitmap is added.
        if (bitmap.LoadBitmap(id))
            m_imageList.Add(&bitmap, static_cast<CBitmap*>(nullptr));
    }
    m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);

    m_stInstructionBk.SetWindowText("");
    m_stInstructionBk.SetBkColor(GetSkinBackground());
    m_stInstructionBk.SetBkPicture(SkinFile("栏目说明背景.bmp"));

    const COLORREF nameColor = yellow ? RGB(226, 72, 0) : RGB(32, 77, 137);
    const COLORREF textColor = yellow ? RGB(102, 102, 102) : RGB(32, 77, 137);
    m_lblItemName.SetFont(&m_boldFont);
    m_lblItemName.SetTextColor(nameColor);
    m_lblItemName.SetFormat(0);
    for (CGuiLabelMul* label : {&m_lblInstruction, &m_lblStatus}) {
        label->SetTextColor(textColor);
        label->SetFormat(0);
    }

    m_stTopBand.SetBkColor(GetSkinBackground());
    m_stTopBand.SetBkPicture(SkinFile("导航条背景.bmp"));

    const std::pair<CGuiBitmapButton*, const char*> buttons[] = {
        {&m_btnSkinBlue, "蓝色版本.bmp"},
        {&m_btnSkinYellow, "黄色版本.bmp"},
        {&m_btnHelp, "帮助.bmp"},
        {&m_btnExit, "退出.bmp"},
    };
    // Buttons absent from the template are skipped; the others take their skin picture and are
    // sized to it.
    for (const auto& [button, file] : buttons) {
        if (!HasWindow(*button))
            continue;
        button->LoadBitmaps(SkinFile(file));
        button->SizeToContent();
    }
    return TRUE;
}

BOOL CMainBaseDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // Fills the whole client area with the skin colour. Returning TRUE tells the framework the
    // background is already erased.
    if (pDC != nullptr)
        pDC->FillSolidRect(&client, GetSkinBackground());
    return TRUE;
}

HBRUSH CMainBaseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const HBRUSH framework = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The tree keeps the framework's brush; every other child control gets the skin brush.
    if (pWnd != nullptr && pWnd->GetSafeHwnd() == m_tree.GetSafeHwnd())
        return framework;
    return m_skinBrush;
}

void CMainBaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // Before the controls are bound, the tree has no window and nothing is placed.
    if (!HasWindow(m_tree))
        return;
    const int w = cx;
    const int h = cy;
    struct Place {
        CWnd* wnd;
        int x, y, cw, ch;
    };
    // The left column is 182 wide at x 5. The tree takes what is left after 45 pixels above it and
    // 205 below it; for example, a 700-high client gives a 450-high tree, with the instruction
    // panel starting at y 495.
    const Place left[] = {
        {&m_stTitle, 5, 0, 182, 40},
        {&m_stSeparator, 5, 40, 182, 5},
        {&m_tree, 5, 45, 182, h - 250},
        {&m_stInstructionBk, 5, h - 205, 182, 200},
        {&m_lblItemName, 50, h - 182, 130, 100},
        {&m_lblInstruction, 18, h - 145, 156, 85},
        {&m_lblStatus, 18, h - 60, 156, 60},
        {&m_stTopBand, 194, 0, w - 199, 40},
    };
    for (const Place& p : left)
        if (HasWindow(*p.wnd))
            p.wnd->MoveWindow(p.x, p.y, p.cw, p.ch);

    // The right-hand buttons, from the right edge leftwards.
    int x = w - 15;
    // For w 1000, exit lands at x 968, help at 943, yellow at 922 and blue at 901. The skin
    // buttons are placed only when both have windows.
    if (HasWindow(m_btnExit)) {
        x -= 17;
        m_btnExit.MoveWindow(x, 12, 17, 16);
    }
    if (HasWindow(m_btnHelp)) {
        x -= 25;
        m_btnHelp.MoveWindow(x, 12, 17, 16);
    }
    if (HasWindow(m_btnSkinYellow) && HasWindow(m_btnSkinBlue)) {
        x -= 21;
        m_btnSkinYellow.MoveWindow(x, 15, 13, 13);
        x -= 21;
        m_btnSkinBlue.MoveWindow(x, 15, 13, 13);
    }

    // Moves the child page to the content rectangle for the new client size.
    LayoutContent();

    // The quick buttons keep their template y and size; only x changes. Quick 2 starts 10 pixels
    // past quick 1's right edge, and quick 3 starts 10 pixels past quick 2's.
    if (HasWindow(m_btnQuick1)) {
        const CRect q1 = ClientRectOf(m_btnQuick1, *this);
        if (HasWindow(m_btnQuick2) && m_btnQuick2.IsWindowVisible()) {
            const CRect q2 = ClientRectOf(m_btnQuick2, *this);
            m_btnQuick2.MoveWindow(q1.right + 10, q2.top, q2.Width(), q2.Height());
            if (HasWindow(m_btnQuick3) && m_btnQuick3.IsWindowVisible()) {
                const CRect q3 = ClientRectOf(m_btnQuick3, *this);
                m_btnQuick3.MoveWindow(q1.right + q2.Width() + 20, q3.top, q3.Width(), q3.Height());
            }
        } else if (HasWindow(m_btnQuick3) && m_btnQuick3.IsWindowVisible()) {
            const CRect q3 = ClientRectOf(m_btnQuick3, *this);
            const int w2 = HasWindow(m_btnQuick2) ? ClientRectOf(m_btnQuick2, *this).Width() : 0;
            m_btnQuick3.MoveWindow(q1.right + w2 + 20, q3.top, q3.Width(), q3.Height());
        }
    }
}

CDialog* CMainBaseDlg::GetCurrentPage() const
{
    // The HWND is tested with IsWindow before the pointer is returned, because a page that closed
    // itself has also deleted the object m_pCurPage points to.
    return (m_hCurPage != nullptr && ::IsWindow(m_hCurPage)) ? m_pCurPage : nullptr;
}

CRect CMainBaseDlg::GetContentRect()
{
    CRect client;
    GetClientRect(&client);
    const int p = GetTopPanelHeight();
    // The rectangle starts right of the left column and below the 40-high top band plus any extra
    // panel height a derived page reports, with 5-pixel margins on the right and bottom.
    return CRect(194, p + 40, client.Width() - 5, client.Height() - 5);
}

void CMainBaseDlg::LayoutContent()
{
    if (GetCurrentPage() != nullptr)
        m_pagePane.Move(GetContentRect());
}

CString CMainBaseDlg::InstructionKey(int itemNo) const
{
    static const char* const prefixes[] = {"HJ", "JJ", "LC", "CG", "GL"};
    CString key;
    // An index outside 0..4 leaves the key empty. Business 4 with item 0 gives "GL0", which
    // ShowInstruction reads from GetServerEntry instead of the ini file.
    if (m_nBusiness >= 0 && m_nBusiness < 5)
        key.Format("%s%d", prefixes[m_nBusiness], itemNo);
    return key;
}

void CMainBaseDlg::ShowInstruction(int itemNo, const CString& itemName)
{
    const CString key = InstructionKey(itemNo);
    // Without a business index, the name and instruction labels keep their old text.
    if (key.IsEmpty())
        return;
    CString text;
    if (key == "GL0") {
        text = GetServerEntry();
    } else {
        // The buffer is zero-filled and "" is the default, so a missing key or file yields an
        // empty instruction.
        std::vector<char> buffer(kInstructionBufferSize, '\0');
        const CString file = AppFolder() + "Instruction.ini";
        ::GetPrivateProfileString("info", key, "", buffer.data(), kInstructionBufferSize, file);
        text = buffer.data();
    }
    if (HasWindow(m_lblItemName)) {
        m_lblItemName.SetWindowText(itemName);
        m_lblItemName.RedrawWindow();
    }
    if (HasWindow(m_lblInstruction)) {
        m_lblInstruction.SetWindowText(text);
        m_lblInstruction.RedrawWindow();
    }
}

void CMainBaseDlg::SetStatusText(const CString& state)
{
    CString text = "用户:  ";
    // The text is built even when the status label has no window; only the update is skipped.
    text += sessionInfo.customerName;
    text += "\n\n";
    text += "连接状态:  ";
    text += state;
    if (HasWindow(m_lblStatus)) {
        m_lblStatus.SetWindowText(text);
        m_lblStatus.RedrawWindow();
    }
}

HTREEITEM CMainBaseDlg::FindTreeItem(CTreeCtrl& tree, HTREEITEM start, DWORD_PTR data)
{
    // Searches depth-first, each item before its children and children before later siblings. The
    // first item whose data matches is returned, so duplicates resolve to the earliest in that
    // order; nullptr means no match.
    for (HTREEITEM item = start; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemData(item) == data)
            return item;
        if (HTREEITEM child = tree.GetChildItem(item)) {
            if (HTREEITEM found = FindTreeItem(tree, child, data))
                return found;
        }
    }
    return nullptr;
}

void CMainBaseDlg::SelectTreeItem(DWORD_PTR data)
{
    if (!HasWindow(m_tree))
        return;
    // When the selection actually changes, the tree sends TVN_SELCHANGED, so choosing a leaf this
    // way opens its page through OnTreeSelChanged.
    if (HTREEITEM item = FindTreeItem(m_tree, m_tree.GetRootItem(), data))
        m_tree.Select(item, TVGN_CARET);
}

CDialog* CMainBaseDlg::CreateChildPage(int)
{
    // The base class has no child pages and ignores the number; callers then update only the
    // instruction and status.
    return nullptr;
}

void CMainBaseDlg::CloseChildPage()
{
    // GetCurrentPage returns null once the window is gone, so a page that closed itself is not
    // touched again. Both fields are cleared either way.
    if (CDialog* page = GetCurrentPage()) {
        page->ShowWindow(SW_HIDE);
        page->DestroyWindow();   // the page deletes itself
    }
    m_pCurPage = nullptr;
    m_hCurPage = nullptr;
}

void CMainBaseDlg::OpenChildPage(int itemNo, const CString& itemName)
{
    // The old page goes first, so only one child page exists at a time.
    CloseChildPage();
    CDialog* page = CreateChildPage(itemNo);
    // This check runs before the page is recorded, so m_pCurPage is never set to a page without a
    // window.
    if (page != nullptr && !::IsWindow(page->GetSafeHwnd())) {
        delete page;   // its window could not be made; nothing else owns it
        page = nullptr;
    }
    if (page != nullptr) {
        m_pCurPage = page;
        // The HWND is kept alongside the pointer so GetCurrentPage can later tell whether the page
        // still lives.
        m_hCurPage = page->GetSafeHwnd();
        page->ShowWindow(SW_SHOW);
        m_pagePane.SetChild(page);
        // Runs after m_pCurPage is set, since LayoutContent moves nothing while GetCurrentPage is
        // null.
        LayoutContent();
    }
    // The instruction and status update even when no page was made.
    ShowInstruction(itemNo, itemName);
    SetStatusText(GetConnectionState());
}

void CMainBaseDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* tv = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const HTREEITEM item = tv->itemNew.hItem;
    // Folder items (those with children) and notifications without an item open nothing. A leaf's
    // item data becomes the item number passed to CreateChildPage.
    if (item == nullptr || m_tree.ItemHasChildren(item))
        return;
    m_nCurItemData = m_tree.GetItemData(item);
    OpenChildPage(static_cast<int>(m_nCurItemData), m_tree.GetItemText(item));
}

void CMainBaseDlg::SwitchSkin(bool yellow)
{
    // Choosing the skin already in use only shows a notice. Otherwise the setting is written only
    // when the prompt returns IDOK.
    if (IsYellowSkin() == yellow) {
        ShowPrompt(yellow ? "当前已经是黄色风格" : "当前已经是蓝色风格", 3, 1, 0);
        return;
    }
    const char* question = yellow ? "修改风格将在程序重启后生效，确认将界面设置为黄色风格？"
                                  : "修改风格将在程序重启后生效，确认将界面设置为蓝色风格？";
    if (ShowPrompt(question, 3, 0, 0) != IDOK)
        return;
    CSettingsFiles::Write(GetConfigIniPath(), "info", "SkinStyle", yellow ? "1" : "0");
}

void CMainBaseDlg::OnSkinBlue()
{
    SwitchSkin(false);
}

void CMainBaseDlg::OnSkinYellow()
{
    SwitchSkin(true);
}

void CMainBaseDlg::OnHelp()
{
    // The path is the application folder plus help.chm, opened through the shared services object.
    mfc::GetServices().ShellOpen(std::string(AppFolder() + "help.chm"));
}

void CMainBaseDlg::OnExit()
{
    // SendMessage delivers WM_CLOSE synchronously; with no main window, nothing happens.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CLOSE);
}

void CMainBaseDlg::OnQuick1()
{
    // Each click forwards to a virtual hook that does nothing unless a derived page overrides it.
    OnQuickButton1();
}

void CMainBaseDlg::OnQuick2()
{
    OnQuickButton2();
}

void CMainBaseDlg::OnQuick3()
{
    OnQuickButton3();
}
