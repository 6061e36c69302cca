/*
 * The shared check-list dialog. DoDataExchange binds m_list, and derived classes fill it through
 * AddEntry. OnSave confirms and then calls the derived Write. The up and down buttons reorder
 * entries with Swap, which moves the text, item data and check mark together.
 */
#include "CHJSettingsListDlg.h"

#include "CDataExchange.h"
#include "CPromptDlg.h"

namespace {

constexpr int kList = 1173;
constexpr int kSave = 1029;
constexpr int kUp = 1452;
constexpr int kDown = 1178;

} // namespace

BEGIN_MESSAGE_MAP(CHJSettingsListDlg, CDialog)
    ON_BN_CLICKED(kSave, &CHJSettingsListDlg::OnSave)
    ON_BN_CLICKED(kUp, &CHJSettingsListDlg::OnMoveUp)
    ON_BN_CLICKED(kDown, &CHJSettingsListDlg::OnMoveDown)
END_MESSAGE_MAP()

CHJSettingsListDlg::CHJSettingsListDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void CHJSettingsListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CHJSettingsListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CHJSettingsListDlg::AddEntry(const CString& text, DWORD_PTR data, bool checked)
{
    // Index -1 appends; a failed insert returns a negative index, so nothing is added and no data
    // or check is set.
    const int i = m_list.InsertString(-1, text);
    if (i < 0)
        return;
    m_list.SetItemData(i, data);
    m_list.SetCheck(i, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::vector<int> CHJSettingsListDlg::CheckedPositions() const
{
    std::vector<int> out;
    const int count = m_list.GetCount();
    for (int i = 0; i < count; ++i)
        if (m_list.GetCheck(i) == BST_CHECKED)
            out.push_back(i);
    return out;
}

void CHJSettingsListDlg::OnSave()
{
    // The empty check comes first, so a user who checks nothing never sees the confirmation.
    if (CheckedPositions().empty()) {
        ShowPrompt("选择不能为空，请至少勾选一项！", 2, 1, 0);
        return;
    }
    if (ShowPrompt("确定修改?", 3, 0, 0) != IDOK)
        return;
    // Write runs before EndDialog, so a caller that gets IDOK finds the settings already written.
    Write();
    EndDialog(IDOK);
}

void CHJSettingsListDlg::Swap(int a, int b)
{
    CString textA;
    CString textB;
    m_list.GetText(a, textA);
    m_list.GetText(b, textB);
    const DWORD_PTR dataA = m_list.GetItemData(a);
    const DWORD_PTR dataB = m_list.GetItemData(b);
    const int checkA = m_list.GetCheck(a);
    const int checkB = m_list.GetCheck(b);
    // Rewrite both places: a gets b's entry and b gets a's.
    m_list.DeleteString(static_cast<UINT>(a));
    m_list.InsertString(a, textB);
    m_list.SetItemData(a, dataB);
    m_list.SetCheck(a, checkB);
    m_list.DeleteString(static_cast<UINT>(b));
    m_list.InsertString(b, textA);
    m_list.SetItemData(b, dataA);
    m_list.SetCheck(b, checkA);
}

void CHJSettingsListDlg::OnMoveUp()
{
    const int sel = m_list.GetCurSel();
    if (sel < 0) {
        ShowPrompt("当前没有选中项", 2, 1, 0);
        return;
    }
    // The first entry has no place above it, so nothing happens.
    if (sel == 0)
        return;
    Swap(sel - 1, sel);
    // The selection follows the moved entry, so repeated clicks keep moving the same entry.
    m_list.SetCurSel(sel - 1);
}

void CHJSettingsListDlg::OnMoveDown()
{
    const int sel = m_list.GetCurSel();
    if (sel < 0) {
        ShowPrompt("当前没有选中项", 2, 1, 0);
        return;
    }
    // The last entry, at GetCount() - 1, has no place below it; with 5 entries, a selection at 4
    // stays where it is.
    if (sel >= m_list.GetCount() - 1)
        return;
    Swap(sel, sel + 1);
    m_list.SetCurSel(sel + 1);
}
