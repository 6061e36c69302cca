/*
 * Fills the gold pages' drop-down lists from the contracts, varieties and code tables of
 * theHJTranHandler and turns a selection back into a code. Tables are fetched again on each call,
 * so the code a read returns depends on the rows being in the same order as when the list was
 * filled. Lists filled by FillWithEmptyFirst put an empty item at 0 and table row i at position i
 * + 1, which CodeAtSelection undoes by subtracting one. The alias functions at the end forward
 * unchanged.
 */
#include "GoldUiFunctions.h"

#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "CTime.h"

namespace {

CString Text(const std::string& s)
{
    // The CString is built from c_str, so it ends at the first null byte.
    return CString(s.c_str());
}

std::vector<CodeItem> Table(ECodeType type)
{
    return theHJTranHandler.GetCodeTable(type);
}

CString SelectedText(CComboBox& list)
{
    // A list without a selection reports a negative index, which yields an empty text.
    const int sel = list.GetCurSel();
    if (sel < 0)
        return CString();
    CString text;
    list.GetLBText(sel, text);
    return text;
}

// InsertString at explicit positions keeps the table order even in a sorted list, which the index
// mapping in CodeAtSelection relies on.
void FillWithEmptyFirst(CComboBox& list, ECodeType type)
{
    list.ResetContent();
    list.InsertString(0, "");
    int pos = 1;
    for (const CodeItem& row : Table(type))
        list.InsertString(pos++, row.code_desc.c_str());
}

CString CodeAtSelection(CComboBox& list, ECodeType type)
{
    const int sel = list.GetCurSel();
    // Position 0 is the empty item and a negative value means no selection; both give "", as does
    // a position past the current table's rows.
    if (sel <= 0)
        return CString();
    const auto rows = Table(type);
    const auto at = static_cast<std::size_t>(sel - 1);
    return at < rows.size() ? Text(rows[at].code_id) : CString();
}

} // namespace

void FillProductCombo(CComboBox& list, const CString& market, bool addEmpty, bool withName)
{
    list.ResetContent();
    if (addEmpty)
        list.AddString("");
    // AddString places items by the list's sort style, so positions need not follow the table; the
    // product code is read back from the text instead.
    for (const ProdInfo& p : theHJTranHandler.GetProducts()) {
        if (market.GetLength() != 0 && p.market_id != market.GetString())
            continue;
        const std::string item = withName ? "[" + p.prod_code + "]" + p.prod_name : p.prod_code;
        list.AddString(item.c_str());
    }
}

CString GetComboProductCode(CComboBox& list, bool bracketed)
{
    const CString text = SelectedText(list);
    if (!bracketed)
        return text;
    const std::string s = text.GetString();
    const std::size_t open = s.find('[');
    // Takes the first "[" and the last "]", so "[Au(T+D)]Gold" yields "Au(T+D)"; missing or
    // reversed brackets give "".
    const std::size_t close = s.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return CString();
    return Text(s.substr(open + 1, close - open - 1));
}

void FillExchCodeCombo(CComboBox& list)
{
    FillWithEmptyFirst(list, kCodeExchCode);
}

CString GetComboExchCode(CComboBox& list, bool emptyFirst)
{
    const int sel = list.GetCurSel();
    if (sel < 0 || (emptyFirst && sel == 0))
        return CString();
    const CString text = SelectedText(list);
    // Matched by the displayed description, first match wins, so two rows with the same
    // description both map to the first row's code.
    for (const CodeItem& row : Table(kCodeExchCode))
        if (row.code_desc == text.GetString())
            return Text(row.code_id);
    return CString();
}

void FillOffsetFlagCombo(CComboBox& list)
{
    FillWithEmptyFirst(list, kCodeOffsetFlag);
}

void FillLongOrShortCombo(CComboBox& list)
{
    FillWithEmptyFirst(list, kCodeLongOrShort);
}

CString GetComboOffsetFlag(CComboBox& list)
{
    return CodeAtSelection(list, kCodeOffsetFlag);
}

CString GetComboLongOrShort(CComboBox& list)
{
    return CodeAtSelection(list, kCodeLongOrShort);
}

void FillAccessWayCombo(CComboBox& list, bool addEmpty)
{
    list.ResetContent();
    int pos = 0;
    if (addEmpty)
        list.InsertString(pos++, "");
    for (const CodeItem& row : Table(kCodeAccessWay))
        list.InsertString(pos++, row.code_desc.c_str());
}

CString GetComboAccessWay(CComboBox& list)
{
    return CodeAtSelection(list, kCodeAccessWay);
}

void FillVarietyCombo(CComboBox& list)
{
    list.ResetContent();
    list.InsertString(0, "");
    int pos = 1;
    for (const VarietyInfo& v : theHJTranHandler.GetVarieties())
        list.InsertString(pos++, v.name.c_str());
}

CString GetComboVarietyId(CComboBox& list)
{
    if (list.GetCurSel() <= 0)
        return CString();
    const CString text = SelectedText(list);
    for (const VarietyInfo& v : theHJTranHandler.GetVarieties())
        if (v.name == text.GetString())
            return Text(v.variety_id);
    return CString();
}

CString GetDateCtrlText(CDateTimeCtrl& picker)
{
    CTime t;
    picker.GetTime(t);
    // Eight digits, the form FormatGoldDate and DateTextToTime read.
    return t.Format("%Y%m%d");
}

bool ShowAnswerMessage(const CString& text, bool show)
{
    if (show)
        ShowPrompt(text, 2, 1, 0);
    return false;
}

void FillContractCombo(CComboBox& list, const CString& market, bool addEmpty, bool withName)
{
    FillProductCombo(list, market, addEmpty, withName);
}

void GetComboText(CComboBox& list, CString& out, bool bracketed)
{
    out = GetComboProductCode(list, bracketed);
}

void FillCodeCombo(CComboBox& list, ECodeType table)
{
    FillWithEmptyFirst(list, table);
}

CString GetCodeOfComboIndex(CComboBox& list, ECodeType table)
{
    return CodeAtSelection(list, table);
}

void GetExchCodeOfCombo(CComboBox& list, CString& out, bool blankForFirst)
{
    out = GetComboExchCode(list, blankForFirst);
}

CString GetDateText(CDateTimeCtrl& picker)
{
    return GetDateCtrlText(picker);
}

bool ShowGoldRspError(const CString& text, bool show)
{
    return ShowAnswerMessage(text, show);
}
