// The gold pages' code conversions over the gold handler's base tables
// (see GoldUiFunctions.h); they need no window.
#include "GoldUiFunctions.h"

#include "CHJTranHandler.h"

namespace {

// Linear search of one base code table for the row whose code_id equals code; the first match's
// description wins, and an unknown code comes back unchanged, so callers always get something to
// show.
CString DescOf(ECodeType type, const CString& code)
{
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(type))
        if (row.code_id == code.GetString())
            return CString(row.code_desc.c_str());
    return code;
}

} // namespace

// Gives the product name when the handler finds the product, else the code as given; p only
// receives FindProduct's result.
CString GetProductName(const CString& prodCode)
{
    ProdInfo p;
    return theHJTranHandler.FindProduct(prodCode.GetString(), p) ? CString(p.prod_name.c_str()) : prodCode;
}

// Same fallback as DescOf, but over the variety list: an unknown variety id is shown as the id
// itself.
CString VarietyName(const CString& varietyId)
{
    for (const VarietyInfo& v : theHJTranHandler.GetVarieties())
        if (v.variety_id == varietyId.GetString())
            return CString(v.name.c_str());
    return varietyId;
}

// Each of these is a one-table lookup through DescOf, so each falls back to the raw code.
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
    // "4061" is answered before the table lookup, so it shows "撤单" whatever the exchange-code
    // table holds for it.
    if (code == "4061")
        return "撤单";
    return DescOf(kCodeExchCode, code);
}

CString BsName(const CString& code)
{
    // Only lowercase "s" and "b" are translated; any other text, "S" or "B" included, is returned
    // as it is.
    if (code == "s")
        return "卖";
    if (code == "b")
        return "买";
    return code;
}

CString YesName(const CString& code)
{
    // Only "1" becomes "是"; "0" or any other code stays unchanged rather than becoming a "no"
    // text.
    return code == "1" ? CString("是") : code;
}

CString AccessWayCode(const CString& desc)
{
    // Reverse lookup from description to code. Unlike SheetStatCode, an unmatched description
    // gives an empty string, not the description.
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(kCodeAccessWay))
        if (row.code_desc == desc.GetString())
            return CString(row.code_id.c_str());
    return CString();
}

CString SheetStatCode(const CString& desc)
{
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(kCodeSheetStat))
        if (row.code_desc == desc.GetString())
            return CString(row.code_id.c_str());
    return desc;
}

void GetExchTypesOfProduct(const CString& prodCode, CStringArray& out)
{
    std::string market;
    ProdInfo p;
    // An empty code or an unknown product leaves market empty, which lists every row. "00" takes
    // rows 0-1, "01" rows 2-3, "02" rows 4 to the end, and any other market only the leading empty
    // entry.
    if (prodCode.GetLength() != 0 && theHJTranHandler.FindProduct(prodCode.GetString(), p))
        market = p.market_id;
    const auto rows = theHJTranHandler.GetCodeTable(kCodeExchCode);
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
    // The i < rows.size() guard stops a table shorter than the fixed bounds from being read past
    // its end; e.g. two rows with market "01" give only the empty entry.
    for (std::size_t i = first; i < last && i < rows.size(); ++i)
        out.Add(CString((rows[i].code_desc).c_str()));
}

CString GetProdName(const CString& prodCode)
{
    return GetProductName(prodCode);
}

