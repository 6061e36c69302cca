// Custody pages: template and control ids (custody.rc and client/src/custody).
#pragma once

// templates
#define IDD_CG_ACCOUNT_CHANGE        178
#define IDD_CG_BANK_TO_SECURITIES    180
#define IDD_CG_SECURITIES_TO_BANK    181
#define IDD_CG_SECURITIES_BALANCE    182
// As a template id, 183 is looked up apart from the control id IDC_CG_BANK_BALANCE (1461), so the
// two do not clash.
#define IDD_CG_BANK_BALANCE          183
#define IDD_CG_DETAILS_TODAY         184
// The history template stands apart at 223, outside the 178 and 180-184 run of the other custody
// templates.
#define IDD_CG_DETAILS_HISTORY       223

// controls the pages share
#define IDC_CG_SUBMIT                1029
#define IDC_CG_REMARK                1046
#define IDC_CG_CHANGE_PASSWORD       1047
#define IDC_CG_OLD_BANK_ACCOUNT      1048
#define IDC_CG_CURRENCY              1049
#define IDC_CG_APPOINTMENT           1052
#define IDC_CG_CUSTOMER_NAME         1056
#define IDC_CG_BANK_ACCOUNT          1058
#define IDC_CG_FUND_ACCOUNT_EDIT     1059
#define IDC_CG_RMB_AVAILABLE         1060
#define IDC_CG_FIRM                  1062
#define IDC_CG_USD_AVAILABLE         1064
#define IDC_CG_USD_MANAGED           1066
#define IDC_CG_HKD_WITHDRAWABLE      1068
// Same 1071 as the query buttons of the gold pages, such as GR_IDC_QUERY and GA_IDC_HIS_QUERY;
// control ids only have to be unique inside one template, so repeating them across pages does not
// clash.
#define IDC_CG_QUERY                 1071
#define IDC_CG_NEXT_HIDDEN           1072
#define IDC_CG_AMOUNT                1146
#define IDC_CG_GRID                  1173
#define IDC_CG_FUND_PASSWORD         1199
#define IDC_CG_NEW_BANK_ACCOUNT      1200
#define IDC_CG_BANK_ACCOUNT_EDIT     1207
#define IDC_CG_QUERY_DATE            1209
#define IDC_CG_FIRM_NAME             1211
#define IDC_CG_FUND_ACCOUNT          1213
#define IDC_CG_RMB_WITHDRAWABLE      1215
#define IDC_CG_RMB_MANAGED           1216
#define IDC_CG_USD_WITHDRAWABLE      1218
#define IDC_CG_HKD_AVAILABLE         1220
// 1221 here and 1223 for the end date are the same date ids that the gold history and risk pages
// use.
#define IDC_CG_START_DATE            1221
#define IDC_CG_HKD_MANAGED           1222
#define IDC_CG_END_DATE              1223
#define IDC_CG_PREV_HIDDEN           1262
#define IDC_CG_START_LABEL           1366
#define IDC_CG_END_LABEL             1367
#define IDC_CG_KEYBOARD              1448
#define IDC_CG_BANK_BALANCE          1461
#define IDC_CG_AMOUNT_WORDS          1462

// captions (this business's own range)
#define IDC_CG_CAPTION_FIRST         6001
// Equal to IDC_CG_CAPTION_FIRST, so a loop from FIRST to LAST covers 6001-6013, thirteen ids, and
// ends on the two group boxes.
#define IDC_CG_CAPTION_FIRM          6001
#define IDC_CG_CAPTION_PASSWORD      6002
#define IDC_CG_CAPTION_FUND_ACCOUNT  6003
#define IDC_CG_CAPTION_CURRENCY      6004
#define IDC_CG_CAPTION_BANK_ACCOUNT  6005
#define IDC_CG_CAPTION_AMOUNT        6006
#define IDC_CG_CAPTION_WORDS         6007
#define IDC_CG_CAPTION_APPOINTMENT   6008
#define IDC_CG_CAPTION_OLD_BANK      6009
#define IDC_CG_CAPTION_NEW_BANK      6010
#define IDC_CG_CAPTION_REMARK        6011
#define IDC_CG_GROUP_INPUT           6012
#define IDC_CG_GROUP_ACTION          6013
#define IDC_CG_CAPTION_LAST          6013
// value captions of the balance pages: 6020 + the row
#define IDC_CG_VALUE_CAPTION_FIRST   6020
// Row n takes 6020 + n, so rows 0-13 fit below this bound; row 5, for example, gets 6025.
#define IDC_CG_VALUE_CAPTION_LAST    6033
