/*
 * Shows one contract's cached quotation in a modal dialog. OnInitDialog looks the code up once
 * through the gold handler. It then writes each field's text into its control, and kControls pairs
 * every value control with the quotation column it shows.
 */
#include "CHJProdDetailsDlg.h"

#include "CHJTranHandler.h"
#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"
#include "QuotationColumns.h"

namespace {

struct ControlField {
    int control;
    int index;
};

const ControlField kControls[] = {
    {1493, 4},  {1494, 5},  {1495, 6},  {1496, 10}, {1497, 7},  {1498, 8},  {1499, 9},  {1500, 11},
    {1501, 30}, {1502, 31}, {1503, 28}, {1532, 29}, {1504, 26}, {1505, 27}, {1506, 24}, {1507, 25},
    {1508, 22}, {1509, 23}, {1510, 12}, {1511, 13}, {1512, 14}, {1513, 15}, {1514, 16}, {1515, 17},
    {1516, 18}, {1517, 19}, {1518, 20}, {1519, 21}, {1520, 32}, {1521, 33}, {1522, 34}, {1523, 35},
    {1524, 36}, {1525, 40}, {1526, 37}, {1527, 38}, {1528, 39}, {1529, 41}, {1530, 42}, {1531, 43},
};

} // namespace

CHJProdDetailsDlg::CHJProdDetailsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// A linear search of kControls; for example, control 1496 gives 10. Each control id appears once
// in the table, so the first match is the only one.
int CHJProdDetailsDlg::ControlIndex(int controlId)
{
    for (const ControlField& c : kControls)
        if (c.control == controlId)
            return c.index;
    return -1;
}

BOOL CHJProdDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("合约品种详细行情");
    tagQuotation q;
    // A code missing from the cache returns before any control is written, so even the code and
    // name controls keep the template's texts.
    if (!theHJTranHandler.GetQuotation(CStringToStd(m_strCode), q))
        return TRUE;
    SetDlgItemText(1491, m_strCode);
    SetDlgItemText(1492, GetProdName(m_strCode));
    for (const ControlField& c : kControls)
        SetDlgItemText(c.control, FormatQuotationColumn(c.index, q));
    return TRUE;
}
