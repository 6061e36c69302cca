/*
 * Lists every column name of the query file with its index as item data, checks the user's
 * columns, and saves the checked positions.
 */
#include "CHJSetColumnDlg.h"

#include "QuotationColumns.h"
#include "QuotationList.h"
#include "SettingsFiles.h"

CHJSetColumnDlg::CHJSetColumnDlg(CWnd* pParent) : CHJSettingsListDlg(IDD, pParent) {}

BOOL CHJSetColumnDlg::OnInitDialog()
{
    CHJSettingsListDlg::OnInitDialog();
    CQuotationColumns file;
    file.Load(CQuotationColumns::FilePath(m_strQueryId));
    const std::vector<CString>& names = file.Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        AddEntry(names[i], i, false);
    // Check marks are set by position, which equals the index because the names are added in index
    // order. An index outside the names is skipped.
    for (int index : file.UserIndexes())
        if (index >= 0 && static_cast<std::size_t>(index) < names.size())
            m_list.SetCheck(index, BST_CHECKED);
    return TRUE;
}

// Positions are saved as indexes, which holds while the entries stay in the order they were added.
void CHJSetColumnDlg::Write()
{
    CSettingsFiles::Write(CQuotationColumns::FilePath(m_strQueryId), "Info", "UserColumnIndexs",
                          FormatColumnPositions(CheckedPositions()));
}
