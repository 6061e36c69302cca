// GoldUiFunctions - the drop-down lists and code conversions of the gold
// pages, over the gold handler's base tables (theHJTranHandler: contracts,
// delivery varieties, code tables).  Every look-up scans from the first row
// and the first match wins; tables are copied out of the handler under its
// lock, so a page never reads a table that a gold login is refilling.
//
// Lists (positions from 0; the selected text is the text of the current
// selection):
//   FillProductCombo(list, market, addEmpty, withName)
//       empties it; an empty item first when asked; then every contract of
//       the market ("" every contract) as prod_code or "[code]name", added
//       with the list's own ordering
//   GetComboProductCode(list, bracketed)
//       "" without a selection; the selected text, or with bracketed the text
//       between the first "[" and the last "]"
//   FillExchCodeCombo / FillOffsetFlagCombo / FillLongOrShortCombo(list)
//       empties it; "" at 0, then the code_desc of every row of exch_code,
//       b_offset_flag or b_longorshort
//   GetComboExchCode(list, emptyFirst)
//       "" without a selection or (emptyFirst) at position 0; else the
//       code_id of the first exch_code row whose code_desc is the selected
//       text ("" when none)
//   GetComboOffsetFlag / GetComboLongOrShort / GetComboAccessWay(list)
//       "" at position 0 or without a selection; else the code_id of the row
//       at (selection - 1) of the table ("" beyond it)
//   FillAccessWayCombo(list, addEmpty), FillVarietyCombo(list) (always with
//       the empty item), GetComboVarietyId(list) (the variety_id of the first
//       variety named as the selection; "" at 0, without one or when none)
//   GetDateCtrlText(picker)  the picker's date as "%Y%m%d"
//
// Conversions: a code without a row gives the code itself back.
//   GetProductName (prod_code -> prod_name), VarietyName (variety_id ->
//   name), MarketIdName, ExchCodeName ("4061" is "撤单" before any look-up),
//   OffsetFlagName, DeliFlagName, EntrStatName, CancelFlagName,
//   AccessWayName, CheckStatName, LongOrShortName, TermTypeName,
//   AcctStatName, SheetStatName, PickupTypeName, CertTypeDesc (the code
//   table of each), BsName ("s" 卖, "b" 买), YesName ("1" 是),
//   AccessWayCode (code_desc -> code_id, "" when none), SheetStatCode
//   (code_desc -> code_id, the input when none).
//
//   ShowAnswerMessage(text, show)  with show, the prompt box (error icon, OK
//                                  only); false in every case
//   GetExchTypesOfProduct(code, out)
//       appends "" and then the code_desc of the exch_code rows of the
//       contract's market: "00" rows 0-1, "01" rows 2-3, "02" rows 4 on, an
//       empty or unknown contract every row, any other market none
//
// The names the other gold pages use are aliases: FillContractCombo,
// GetComboText, FillCodeCombo, GetCodeOfComboIndex, GetExchCodeOfCombo,
// GetDateText, GetProdName, ShowGoldRspError (GoldTextFunctions.h has
// AddCondition and FormatDate8Std).
//
// Threading: user-interface thread (the lists are windows).
#pragma once

#include "GoldTextFunctions.h"

#include "CString.h"
#include "CStringArray.h"
#include "GoldCacheTypes.h"

class CComboBox;
class CDateTimeCtrl;

void FillProductCombo(CComboBox& list, const CString& market, bool addEmpty, bool withName);
CString GetComboProductCode(CComboBox& list, bool bracketed);
void FillExchCodeCombo(CComboBox& list);
CString GetComboExchCode(CComboBox& list, bool emptyFirst);
void FillOffsetFlagCombo(CComboBox& list);
void FillLongOrShortCombo(CComboBox& list);
CString GetComboOffsetFlag(CComboBox& list);
CString GetComboLongOrShort(CComboBox& list);
void FillAccessWayCombo(CComboBox& list, bool addEmpty);
CString GetComboAccessWay(CComboBox& list);
void FillVarietyCombo(CComboBox& list);
CString GetComboVarietyId(CComboBox& list);
CString GetDateCtrlText(CDateTimeCtrl& picker);

CString GetProductName(const CString& prodCode);
CString VarietyName(const CString& varietyId);
CString MarketIdName(const CString& code);
CString ExchCodeName(const CString& code);
CString OffsetFlagName(const CString& code);
CString DeliFlagName(const CString& code);
CString EntrStatName(const CString& code);
CString CancelFlagName(const CString& code);
CString AccessWayName(const CString& code);
CString CheckStatName(const CString& code);
CString LongOrShortName(const CString& code);
CString TermTypeName(const CString& code);
CString AcctStatName(const CString& code);
CString SheetStatName(const CString& code);
CString PickupTypeName(const CString& code);
CString CertTypeDesc(const CString& code);
CString BsName(const CString& code);
CString YesName(const CString& code);
CString AccessWayCode(const CString& desc);
CString SheetStatCode(const CString& desc);

bool ShowAnswerMessage(const CString& text, bool show);
void GetExchTypesOfProduct(const CString& prodCode, CStringArray& out);

// Aliases.
void FillContractCombo(CComboBox& list, const CString& market, bool addEmpty, bool withName);
void GetComboText(CComboBox& list, CString& out, bool bracketed);
void FillCodeCombo(CComboBox& list, ECodeType table);
CString GetCodeOfComboIndex(CComboBox& list, ECodeType table);
void GetExchCodeOfCombo(CComboBox& list, CString& out, bool blankForFirst);
CString GetDateText(CDateTimeCtrl& picker);
CString GetProdName(const CString& prodCode);
bool ShowGoldRspError(const CString& text, bool show);
