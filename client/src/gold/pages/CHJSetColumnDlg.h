// CHJSetColumnDlg - the column chooser of a gold query page (template 219,
// caption "设置显示列对话框").  The caller sets m_strQueryId and runs it
// modally; on IDOK it reloads its grid's columns.
//
// Opening: every name of "AllColumnNames" of QueryConfig\<id>.ini in order
// (entry position = all-column index), checked where "UserColumnIndexs"
// lists the index (an index without a name is skipped).
// Save: "UserColumnIndexs" = the positions of the checked entries in
// ascending order, each followed by "∧" (CHJSettingsListDlg for the checks
// and the confirmation).
//
// Threading: user-interface thread only.
#pragma once

#include "CHJSettingsListDlg.h"

class CHJSetColumnDlg : public CHJSettingsListDlg {
public:
    enum { IDD = 219 };
    explicit CHJSetColumnDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void Write() override;
};
