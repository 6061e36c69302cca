// CMainBaseDlg - the base of the five business pages under the main
// window's business buttons (template 118, a child window).
//
// Left column: business title band 1036, separator 1484, navigation tree
// 1460, instruction panel 1459 with the chosen item's name 1457 and help
// text 1458, status text 1475.  Right pane: top band 1166 with the skin
// buttons 1165 (blue) and 1482 (yellow), help 1126, exit 1483, the quick
// buttons 1167-1169, and under it one child page at a time.
//
// Child pages are laid out at the pane's size but never narrower or lower
// than their template (the layout the page was drawn for): a pane smaller
// than the page scrolls instead of squeezing its controls over each other
// (ScrollPane).  Our pages' layouts were written for the pane of a
// 1024 x 768 screen; this is what keeps them whole on smaller ones.
// Child pages: choosing a leaf item of the tree (one without children)
// replaces the current child page: the old one is hidden and its window
// destroyed (the page deletes itself), then CreateChildPage(item number)
// makes the new one, which is shown and laid out; the instruction (item
// number, item text) and the status text follow.  Choosing a folder item,
// or the item already chosen, changes nothing.  A page whose window is gone
// (it closed itself) is simply forgotten.
//
// Texts and files (all in the application folder unless said otherwise):
//   instruction   Instruction.ini, section "info", key = business prefix
//                 ("HJ" "JJ" "LC" "CG" "GL" for business index 0..4) + the
//                 item number; "GL0" is the welcome text of server.ini
//                 (GetServerEntry); missing -> empty.  No prefix (index
//                 unset) -> nothing changes.
//   status        "用户:  " + customer name + "\n\n" + "连接状态:  " + state
//   skin switch   asks through the prompt box, then writes Config.ini
//                 section "info" key "SkinStyle" ("0" blue, "1" yellow);
//                 the running program keeps its skin
//   help          help.chm opened with the shell
//   exit          WM_CLOSE to the application's main window
// Pictures come from the skin folder; a missing picture leaves its band in
// the page's background colour.
//
// Skin colours: background yellow RGB(252,219,168) / blue RGB(123,194,250);
// item name yellow RGB(226,72,0) / blue RGB(32,77,137); instruction and
// status yellow RGB(102,102,102) / blue RGB(32,77,137).
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CButtonST.h"
#include "CGuiBitmapButton.h"
#include "CGuiLabelMul.h"
#include "CGuiStatic.h"
#include "CGuiTreeCtrl.h"
#include "CImageList.h"
#include "ScrollPane.h"

class CMainBaseDlg : public CBaseDlg {
public:
    enum : UINT {
        IDD = 118,
        IDC_TITLE = 1036,
        IDC_SEPARATOR = 1484,
        IDC_TREE = 1460,
        IDC_INSTRUCTION_BK = 1459,
        IDC_ITEM_NAME = 1457,
        IDC_INSTRUCTION = 1458,
        IDC_STATUS = 1475,
        IDC_TOP_BAND = 1166,
        IDC_SKIN_BLUE = 1165,
        IDC_SKIN_YELLOW = 1482,
        IDC_HELP = 1126,
        IDC_EXIT = 1483,
        IDC_QUICK1 = 1167,
        IDC_QUICK2 = 1168,
        IDC_QUICK3 = 1169,
        kTreeImage1 = 226,   // the tree's two pictures (IDB_TREE_IMAGE1/2 of the script)
        kTreeImage2 = 227,
    };
    enum Business { kGold = 0, kFund = 1, kWealth = 2, kCustody = 3, kManage = 4 };

    explicit CMainBaseDlg(UINT nIDTemplate = IDD, CWnd* pParent = nullptr);
    ~CMainBaseDlg() override;

    virtual int GetTopPanelHeight() { return 0; }
    virtual CString GetBusinessTitle() = 0;
    virtual void OnQuickButton1() {}
    virtual void OnQuickButton2() {}
    virtual void OnQuickButton3() {}

    void LayoutContent();
    // Where the child page shows (it scrolls there when it is larger).
    CRect GetContentRect();
    ScrollPane& GetPagePane() { return m_pagePane; }
    void ShowInstruction(int itemNo, const CString& itemName);
    void SetStatusText(const CString& state);
    static HTREEITEM FindTreeItem(CTreeCtrl& tree, HTREEITEM start, DWORD_PTR data);
    void SelectTreeItem(DWORD_PTR data);

    // The instruction key of an item ("JJ3"); empty without a business index.
    CString InstructionKey(int itemNo) const;
    int GetBusinessIndex() const { return m_nBusiness; }
    void SetBusinessIndex(int index) { m_nBusiness = index; }
    CDialog* GetCurrentPage() const;
    DWORD_PTR GetCurrentItemData() const { return m_nCurItemData; }
    CTreeCtrl& GetTree() { return m_tree; }
    COLORREF GetSkinBackground() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

protected:
    // Makes the child page of a leaf item, its window created as a child of
    // this page (new + Create(template, this)); nullptr for none.
    virtual CDialog* CreateChildPage(int itemNo);
    // The state word of the status text ("连接"; the gold page says "断开"
    // while its broadcast connection is down).
    virtual CString GetConnectionState() { return "连接"; }
    // Replaces the current child page by the page of a leaf item.
    void OpenChildPage(int itemNo, const CString& itemName);
    void CloseChildPage();
    void SwitchSkin(bool yellow);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSkinBlue();
    afx_msg void OnSkinYellow();
    afx_msg void OnHelp();
    afx_msg void OnExit();
    afx_msg void OnQuick1();
    afx_msg void OnQuick2();
    afx_msg void OnQuick3();
    DECLARE_MESSAGE_MAP()

    CGuiStatic m_stTitle;
    CGuiStatic m_stSeparator;
    CGuiTreeCtrl m_tree;
    CGuiStatic m_stInstructionBk;
    CGuiLabelMul m_lblItemName;
    CGuiLabelMul m_lblInstruction;
    CGuiLabelMul m_lblStatus;
    CGuiStatic m_stTopBand;
    CGuiBitmapButton m_btnSkinBlue;
    CGuiBitmapButton m_btnSkinYellow;
    CGuiBitmapButton m_btnHelp;
    CGuiBitmapButton m_btnExit;
    CButtonST m_btnQuick1;
    CButtonST m_btnQuick2;
    CButtonST m_btnQuick3;
    CImageList m_imageList;
    CBrush m_skinBrush;
    int m_nBusiness = -1;
    DWORD_PTR m_nCurItemData = 0;

private:
    ScrollPane m_pagePane;   // the child page scrolls there when the pane is smaller than the page
    CDialog* m_pCurPage = nullptr;
    HWND m_hCurPage = nullptr;   // checked before m_pCurPage is touched
};
