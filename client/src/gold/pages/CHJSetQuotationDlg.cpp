/*
 * The quotation-list chooser. FillQuotationList lists the user's or the default contract codes,
 * each with its shown flag as the check mark. Write saves every entry, checked or not, in its
 * current list order.
 */
#include "CHJSetQuotationDlg.h"

#include "GoldTextFunctions.h"
#include "QuotationList.h"

BEGIN_MESSAGE_MAP(CHJSetQuotationDlg, CHJSettingsListDlg)
    ON_BN_CLICKED(1453, &CHJSetQuotationDlg::OnDefault)
END_MESSAGE_MAP()

CHJSetQuotationDlg::CHJSetQuotationDlg(CWnd* pParent) : CHJSettingsListDlg(IDD, pParent) {}

BOOL CHJSetQuotationDlg::OnInitDialog()
{
    CHJSettingsListDlg::OnInitDialog();
    FillQuotationList(false);
    return TRUE;
}

void CHJSetQuotationDlg::FillQuotationList(bool defaults)
{
    m_list.ResetContent();
    // Item data is 0 for every entry; only the text and the check mark are read back.
    for (const QuotationItem& item : defaults ? ReadDefaultQuotationList() : ReadUserQuotationList())
        AddEntry(CString(item.code.c_str()), 0, item.shown);
}

void CHJSetQuotationDlg::OnDefault()
{
    FillQuotationList(true);
}

void CHJSetQuotationDlg::Write()
{
    std::vector<QuotationItem> items;
    const int count = m_list.GetCount();
    // Every entry is written with its check mark as the shown flag, so unchecked contracts keep
    // their place in the saved list.
    for (int i = 0; i < count; ++i) {
        CString code;
        m_list.GetText(i, code);
        items.push_back({CStringToStd(code), m_list.GetCheck(i) == BST_CHECKED});
    }
    WriteUserQuotationList(items);
}
