/*
 * The quotation board's column chooser. FillColumnList loads the board's column file for
 * m_strQueryId and lists the choices, each with its all-column index as item data. OnDefault
 * refills the list from the defaults, and Write turns the checked entries back into indexes.
 */
#include "CHJSetColumn2Dlg.h"

#include "QuotationColumns.h"
#include "QuotationList.h"
#include "SettingsFiles.h"

BEGIN_MESSAGE_MAP(CHJSetColumn2Dlg, CHJSettingsListDlg)
    ON_BN_CLICKED(1453, &CHJSetColumn2Dlg::OnDefault)
END_MESSAGE_MAP()

CHJSetColumn2Dlg::CHJSetColumn2Dlg(CWnd* pParent) : CHJSettingsListDlg(IDD, pParent) {}

BOOL CHJSetColumn2Dlg::OnInitDialog()
{
    CHJSettingsListDlg::OnInitDialog();
    FillColumnList(false);
    return TRUE;
}

void CHJSetColumn2Dlg::FillColumnList(bool defaults)
{
    // The list is emptied first, so "恢复默认" replaces the entries instead of appending to them.
    m_list.ResetContent();
    CQuotationColumns file;
    file.Load(CQuotationColumns::FilePath(m_strQueryId));
    for (const ColumnChoice& c :
         BoardColumnChoices(file.Names(), defaults ? file.DefaultIndexes() : file.UserIndexes()))
        AddEntry(c.name, static_cast<DWORD_PTR>(c.index), c.checked);
}

void CHJSetColumn2Dlg::OnDefault()
{
    FillColumnList(true);
}

void CHJSetColumn2Dlg::Write()
{
    std::vector<int> indexes;
    // Positions are turned into item data, so the saved indexes follow the order the user arranged
    // with up and down, not ascending index order.
    for (int pos : CheckedPositions())
        indexes.push_back(static_cast<int>(m_list.GetItemData(pos)));
    CSettingsFiles::Write(CQuotationColumns::FilePath(m_strQueryId), "Info", "UserColumnIndexs",
                          FormatBoardColumnChoice(indexes));
}
