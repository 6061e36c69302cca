#include "GoldUiFunctions.h"

#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "CTime.h"

namespace {

CString Text(const std::string& s)
{
    return CString(s.c_str());
}

std::vector<CodeItem> Table(ECodeType type)
{
    return theHJTranHandler.GetCodeTable(type);
}

CString DescOf(ECodeType type, const CString& code)
{
    for (const CodeItem& row : Table(type))
        if (row.code_id == code.GetString())
            return Text(row.code_desc);
    return code;
}

CString SelectedText(CComboBox& list)
{
    const int sel = list.GetCurSel();
    if (sel < 0)
        return CString();
    CString text;
    list.GetLBText(sel, text);
    return text;
}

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
    return t.Format("%Y%m%d");
}

CString GetProductName(const CString& prodCode)
{
    ProdInfo p;
    return theHJTranHandler.FindProduct(prodCode.GetString(), p) ? Text(p.prod_name) : prodCode;
}

CString VarietyName(const CString& varietyId)
{
    for (const VarietyInfo& v : theHJTranHandler.GetVarieties())
        if (v.variety_id == varietyId.GetString())
            return Text(v.name);
    return varietyId;
}

CString MarketIdName(const CString& code) { return DescOf(kCodeMarketId, code); }
CString OffsetFlagName(const CString& code) { return DescOf(kCodeOffsetFlag, code); }
CString DeliFlagName(const CString& code) { return DescOf(kCodeDeliFlag, code); }
CString EntrStatName(const CString& code) { return DescOf(kCodeEntrStat, code); }
CString CancelFlagName(const CString& code) { return DescOf(kCodeCancelFlag, code); }
CString AccessWayName(const CString& code) { return DescOf(kCodeAccessWay, code); }
CString CheckStatName(const CString& code) { return DescOf(kCodeCheckStat, code); }
CString LongOrShortName(const CString& code) { return DescOf(kCodeLongOrShort, code); }
CString TermTypeName(const CString& code) { return DescOf(kCodeTermType, code); }
CString AcctStatName(const CString& code) { return DescOf(kCodeAcctStat, code); }
CString SheetStatName(const CString& code) { return DescOf(kCodeSheetStat, code); }
CString PickupTypeName(const CString& code) { return DescOf(kCodePickupType, code); }
CString CertTypeDesc(const CString& code) { return DescOf(kCodeCertType, code); }

CString ExchCodeName(const CString& code)
{
    if (code == "4061")
        return "撤单";
    return DescOf(kCodeExchCode, code);
}

CString BsName(const CString& code)
{
    if (code == "s")
        return "卖";
    if (code == "b")
        return "买";
    return code;
}

CString YesName(const CString& code)
{
    return code == "1" ? CString("是") : code;
}

CString AccessWayCode(const CString& desc)
{
    for (const CodeItem& row : Table(kCodeAccessWay))
        if (row.code_desc == desc.GetString())
            return Text(row.code_id);
    return CString();
}

CString SheetStatCode(const CString& desc)
{
    for (const CodeItem& row : Table(kCodeSheetStat))
        if (row.code_desc == desc.GetString())
            return Text(row.code_id);
    return desc;
}

bool ShowAnswerMessage(const CString& text, bool show)
{
    if (show)
        ShowPrompt(text, 2, 1, 0);
    return false;
}

void GetExchTypesOfProduct(const CString& prodCode, CStringArray& out)
{
    std::string market;
    ProdInfo p;
    if (prodCode.GetLength() != 0 && theHJTranHandler.FindProduct(prodCode.GetString(), p))
        market = p.market_id;
    const auto rows = Table(kCodeExchCode);
    std::size_t first = 0;
    std::size_t last = 0;   // one past the end
    if (market.empty()) {
        last = rows.size();
    } else if (market == "00") {
        first = 0;
        last = 2;
    } else if (market == "01") {
        first = 2;
        last = 4;
    } else if (market == "02") {
        first = 4;
        last = rows.size();
    }
    out.Add(CString());
    for (std::size_t i = first; i < last && i < rows.size(); ++i)
        out.Add(Text(rows[i].code_desc));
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

CString GetProdName(const CString& prodCode)
{
    return GetProductName(prodCode);
}

bool ShowGoldRspError(const CString& text, bool show)
{
    return ShowAnswerMessage(text, show);
}
