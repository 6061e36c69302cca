// Fund pages: template and control ids (fund.rc and the fund pages).
#pragma once

// templates
#define IDD_JJ_MR                206
// Templates 206-215 run without a gap; the settlement-account form stands apart at 222.
#define IDD_JJ_SHH               207
#define IDD_JJ_CHD               208
#define IDD_JJ_DTSHQ             209
#define IDD_JJ_DTXG              210
#define IDD_JJ_DTZT              211
#define IDD_JJ_FHFSHBG           212
#define IDD_JJ_DQCHYCHPCHX       213
#define IDD_JJ_DRJYMXCHX         214
#define IDD_JJ_LSJYMXCHX         215
#define IDD_JJ_JSZHBG            222

// controls shared by the fund pages
#define IDC_JJ_GRID              1334
#define IDC_JJ_FUND_CODE         1268
#define IDC_JJ_FUND_NAME         1226
#define IDC_JJ_NOTE              1375
// Each of these label names carries its own number; 1170, 1171 and 1369-1372 are also the label
// ids of the gold risk-notice template.
#define IDC_JJ_LABEL_1170        1170
#define IDC_JJ_LABEL_1171        1171
#define IDC_JJ_LABEL_1369        1369
#define IDC_JJ_LABEL_1370        1370
#define IDC_JJ_LABEL_1371        1371
#define IDC_JJ_LABEL_1372        1372
#define IDC_JJ_LABEL_1373        1373
#define IDC_JJ_LABEL_1374        1374
// 1124 is also IDC_JJ_JS_SUBMIT, the submit button of the settlement-account form 222.
#define IDC_JJ_QUERY             1124

// purchase (206)
#define IDC_JJ_COMPANY           1410
#define IDC_JJ_CODE_FILTER       1411
#define IDC_JJ_NAME_FILTER       1412
#define IDC_JJ_TYPE              1160
#define IDC_JJ_CHARGE_MODE       1186
#define IDC_JJ_FIRST_MIN         1117
#define IDC_JJ_ADD_MIN           1118
// IDC_JJ_AVAILABLE reuses 1076 and IDC_JJ_SHARES reuses the amount id 1187 on the redemption page;
// that holds because purchase and redemption are separate templates, and a dialog finds a control
// by id only among its own children.
#define IDC_JJ_BALANCE           1076
#define IDC_JJ_AMOUNT            1187
#define IDC_JJ_AMOUNT_WORDS      1267
#define IDC_JJ_BUY               1260
// 4001, the plan term group 4002 and the cancellation labels 4011-4015 sit in a 4000 block apart
// from the 1xxx control ids.
#define IDC_JJ_CONDITION_TITLE   4001

// redemption (207)
#define IDC_JJ_AVAILABLE         1076
#define IDC_JJ_REDEEM_MIN        1403
#define IDC_JJ_REDEEM_MAX        1404
#define IDC_JJ_MIN_HOLDING       1405
#define IDC_JJ_SHARES            1187
#define IDC_JJ_REDEEM            1247

// cancellation (208)
#define IDC_JJ_CANCEL_ORDER      1175
// The order name, code, kind and amount ids 1156, 1080, 1186 and 1128 return in that order as the
// certificate type, certificate number, old account and new account of the settlement form.
#define IDC_JJ_ORDER_NAME        1156
#define IDC_JJ_ORDER_CODE        1080
#define IDC_JJ_ORDER_KIND        1186
#define IDC_JJ_ORDER_AMOUNT      1128
#define IDC_JJ_ORDER_SERIAL      1461
#define IDC_JJ_CHD_LABEL1        4011
#define IDC_JJ_CHD_LABEL2        4012
#define IDC_JJ_CHD_LABEL3        4013
#define IDC_JJ_CHD_LABEL4        4014
#define IDC_JJ_CHD_LABEL5        4015

// plan form (209, 210)
#define IDC_JJ_PLAN_LABEL_CODE   1390
#define IDC_JJ_PLAN_LABEL_NAME   1391
#define IDC_JJ_PLAN_FLAG_TEXT    1459
#define IDC_JJ_PLAN_METHOD       1131
#define IDC_JJ_PLAN_PERIOD_TEXT  1156
#define IDC_JJ_PLAN_PERIOD_LABEL 1143
#define IDC_JJ_PLAN_PERIOD_VALUE 1133
#define IDC_JJ_PLAN_FIRST_DATE   1140
#define IDC_JJ_PLAN_NEXT_LABEL   1145
// The plan form uses 1120 and 1121 for the next amount and the sell value; the pause page 211
// gives the same two numbers to its first and next amounts.
#define IDC_JJ_PLAN_NEXT_AMOUNT  1120
#define IDC_JJ_PLAN_MINIMUM      1402
#define IDC_JJ_PLAN_FIRST_AMOUNT 1142
// 1141 is also IDC_JJ_HIS_END on the history page 215.
#define IDC_JJ_PLAN_END_DATE     1141
#define IDC_JJ_PLAN_FLAG         1130
#define IDC_JJ_PLAN_PERIOD_MODE  1132
#define IDC_JJ_PLAN_TERM_DATE    1134
#define IDC_JJ_PLAN_TERM_COUNT   1135
#define IDC_JJ_PLAN_TERM_AMOUNT  1136
#define IDC_JJ_PLAN_DEBIT_COUNT  1138
#define IDC_JJ_PLAN_CUMULATIVE   1139
#define IDC_JJ_PLAN_KEEP_BALANCE 1147
#define IDC_JJ_PLAN_SELL_MODE    1137
#define IDC_JJ_PLAN_SELL_VALUE   1121
#define IDC_JJ_PLAN_UNIT         1360
#define IDC_JJ_PLAN_TERM_GROUP   4002

// plan pause, resume, cancel (211)
#define IDC_JJ_PAUSE             1103
#define IDC_JJ_RESUME            1179
#define IDC_JJ_REVOKE            1148
#define IDC_JJ_ZT_CODE           1464
#define IDC_JJ_ZT_NAME           1465
#define IDC_JJ_ZT_FIRST_DATE     1466
#define IDC_JJ_ZT_FIRST_AMOUNT   1120
#define IDC_JJ_ZT_METHOD         1467
#define IDC_JJ_ZT_NEXT_AMOUNT    1121
#define IDC_JJ_ZT_TERM           1462
#define IDC_JJ_ZT_STATE          1468

// dividend method (212)
#define IDC_JJ_DIV_CURRENT       1458
#define IDC_JJ_DIV_CURRENT_COMBO 1151
#define IDC_JJ_DIV_NEW           1152
#define IDC_JJ_DIV_SUBMIT        1150

// history (215)
#define IDC_JJ_HIS_BEGIN         1153
#define IDC_JJ_HIS_END           1141
// 1071 matches the query id of the custody and gold pages.
#define IDC_JJ_HIS_QUERY         1071

// settlement-account change form (222)
#define IDC_JJ_JS_CERT_TYPE      1156
#define IDC_JJ_JS_CERT_NO        1080
#define IDC_JJ_JS_OLD_ACCOUNT    1186
#define IDC_JJ_JS_NEW_ACCOUNT    1128
#define IDC_JJ_JS_SUBMIT         1124
