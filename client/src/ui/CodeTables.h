// CodeTables - the code-to-text tables shared by the businesses.  Codes are
// compared exactly (case-sensitive) except by CashRemitName; a code outside
// its table gives the text named here.
//
//   CurrencyName      "RMB"/"CNY" 人民币, "USD" 美元, "HKD" 港币; else empty
//   CurrencyCode      人民币 "RMB", 美元 "USD", 港币 "HKD"; else empty
//   CashRemitName     "C" 钞, "R" 汇, after making the code upper case (a
//                     caller's non-const string is changed in place); else empty
//   CustomerKindName  "00" 法人, "01" 个人; else the code itself
//   RiskLevelName     "1".."5" 安稳型 保守型 稳健型 积极型 激进型; else empty
//   ChannelName       "0".."8", "A".."E" (管理台 ... 同业合作平台); else 未定义代码
//   CertTypeNameOf    the 17 identity-document codes "10".."16", "51".."60";
//                     else empty.  CertTypeName() names the logged-in
//                     customer's document type (SessionInfo::certType) and is
//                     declared in SessionText.h.
//
// Threading: plain functions over constant tables; any thread.
#pragma once

#include "CString.h"

CString CurrencyName(const CString& code);
CString CurrencyCode(const CString& name);
CString CashRemitName(CString& code);
CString CashRemitName(const CString& code);
CString CustomerKindName(const CString& code);
CString RiskLevelName(const CString& level);
CString ChannelName(const CString& code);
CString CertTypeNameOf(const CString& code);
