/*
 * Fills the fund dialogs' combo boxes. Each fill clears the box first, so filling again never
 * duplicates entries, and then selects the first entry.
 */
#include "JJCombos.h"

#include "JJCodeTables.h"

void JJFillFundTypeCombo(CComboBox& combo)
{
    combo.ResetContent();
    for (const CString& entry : JJFundTypeEntries())
        combo.AddString(entry);
    combo.SetCurSel(0);
}

CString JJFundTypeCode(const CComboBox& combo)
{
    // A box with no selection gives -1 here, which becomes an empty code.
    return JJFundTypeCodeAt(combo.GetCurSel());
}

void JJFillDividendCombo(CComboBox& combo)
{
    combo.ResetContent();
    combo.AddString("现金分红");
    combo.AddString("红利转投资");
    combo.SetCurSel(0);
}

void JJFillDeductionMethodCombo(CComboBox& combo)
{
    combo.ResetContent();
    combo.AddString("按递增金额扣款");
    combo.AddString("按固定金额");
    combo.SetCurSel(0);
}

void JJFillPeriodCombo(CComboBox& combo, const CString& marker)
{
    combo.ResetContent();
    combo.AddString("按月");
    // A second period entry is offered only when the marker is exactly "1".
    if (marker == "1")
        combo.AddString("每隔1季");
    combo.SetCurSel(0);
}
