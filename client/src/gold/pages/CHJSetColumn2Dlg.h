// CHJSetColumn2Dlg - the column chooser of the quotation board (template
// 235, caption "设置显示列对话框"); the board sets m_strQueryId "Quotation".
//
// Fill (opening with "UserColumnIndexs", "恢复默认" 1453 with "Default" of
// QueryConfig\<id>.ini): the names of the key's indexes in order, checked,
// then the names of every other index in ascending order, unchecked; the
// fixed columns 0 to 3 are not listed (BoardColumnChoices: an index without
// a name is left out).  Each entry's item data is its all-column index.
// Save: "UserColumnIndexs" = "0∧1∧2∧3∧" and the indexes of the checked
// entries in list order, each followed by "∧".
//
// Threading: user-interface thread only.
#pragma once

#include "CHJSettingsListDlg.h"

class CHJSetColumn2Dlg : public CHJSettingsListDlg {
public:
    enum { IDD = 235 };
    explicit CHJSetColumn2Dlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Fills the list from "UserColumnIndexs" (false) or "Default" (true).
    void FillColumnList(bool defaults);

    afx_msg void OnDefault();

protected:
    void Write() override;
    DECLARE_MESSAGE_MAP()
};
