// CHJSettingsListDlg - the shared body of the three settings dialogs of the
// gold grids (CHJSetColumnDlg, CHJSetColumn2Dlg, CHJSetQuotationDlg): a
// modal dialog with a check list (1173), save 1029 "保存", cancel 2 "取消",
// and on the ordering dialogs 1452 "上移", 1178 "下移", 1453 "恢复默认" and
// the hidden 1126 "全部选择" (no action).
//
// Save (1029): no entry checked: "选择不能为空，请至少勾选一项！" (error icon,
// OK only) and the dialog stays; then "确定修改?" (question icon, OK and
// Cancel), anything but OK stays without writing; then Write() and the
// dialog ends with IDOK.  Cancel and the close box end with IDCANCEL and
// write nothing.
//
// Up (1452) / down (1178): no selected entry: "当前没有选中项" (error icon,
// OK only); the first entry up or the last down: nothing; otherwise the
// entry and its neighbour exchange places with their texts, check marks and
// item data, and the moved entry stays selected.
//
// A derived dialog fills the list in its OnInitDialog (after this one's)
// and writes its file in Write().
//
// Threading: user-interface thread only.
#pragma once

#include "CCheckListBox.h"
#include "CDialog.h"
#include "CString.h"

#include <vector>

class CHJSettingsListDlg : public CDialog {
public:
    CHJSettingsListDlg(UINT nIDTemplate, CWnd* pParent);

    // The query id of the column choosers (file QueryConfig\<id>.ini).
    CString m_strQueryId;

    CCheckListBox& List() { return m_list; }
    // Positions of the checked entries, in list order.
    std::vector<int> CheckedPositions() const;

    BOOL OnInitDialog() override;

    afx_msg void OnSave();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();

protected:
    virtual void Write() = 0;
    void AddEntry(const CString& text, DWORD_PTR data, bool checked);
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

    CCheckListBox m_list;

private:
    void Swap(int a, int b);
};
