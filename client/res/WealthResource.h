// Resource ids of the wealth-management pages (templates and controls of
// wealth.rc).  Ids of the range 5000-5999 are this business's own; the
// others are the control ids the pages share with the rest of the program.
#pragma once

// There are eleven page templates: the first ten take 185-194 in order, and the last takes 217.
#define IDD_LC_XKDMR                    185
#define IDD_LC_ZHJMR                    186
#define IDD_LC_SHH                      187
#define IDD_LC_MRCHX                    188
#define IDD_LC_SHHCHX                   189
#define IDD_LC_CHYCHPFECHX              190
#define IDD_LC_DRJYMXCHX                191
#define IDD_LC_LSJYMXCHX                192
#define IDD_LC_SYCHPMXCHX               193
#define IDD_LC_JSZHHBG                  194
#define IDD_LC_RTLCHPZHHYECHX           217

// 1334 is also the built-in query page's list (IDC_QUERY2_LIST). Both kinds of page therefore keep
// their grid under one number.
#define IDC_LC_GRID                     1334
#define IDC_LC_FIRST                    1261
#define IDC_LC_PREV                     1084
#define IDC_LC_NEXT                     1082
#define IDC_LC_LAST                     1248

// captions
#define IDC_LC_CAP1                     1170
#define IDC_LC_CAP2                     1171
#define IDC_LC_CAP3                     1369
#define IDC_LC_CAP4                     1370
#define IDC_LC_CAP5                     1371
#define IDC_LC_CAP6                     1372
#define IDC_LC_CAP7                     1373
#define IDC_LC_CAP8                     1374
#define IDC_LC_CAP9                     1390
#define IDC_LC_CAP10                    1391
#define IDC_LC_CAP11                    1069
#define IDC_LC_CAP12                    1392
#define IDC_LC_CAP13                    1393
#define IDC_LC_CAP14                    1394
#define IDC_LC_CAP15                    1395
#define IDC_LC_CAP16                    1396
#define IDC_LC_CAP17                    1397
#define IDC_LC_CAP18                    1398
#define IDC_LC_CAP_PRODUCT_CODE         5001
#define IDC_LC_CAP_WORDS                5002

// values of the order pages
#define IDC_LC_FULL_NAME                1226
// IDC_LC_YIELD_NOTE shares 1080 with IDC_LC_CERT_NO, and IDC_LC_UPPER shares 1186 with
// IDC_LC_OLD_ACCOUNT. On a single template, each such pair is one control.
#define IDC_LC_YIELD                    1156
#define IDC_LC_YIELD_NOTE               1080
#define IDC_LC_PRODUCT_CURRENCY         1159
#define IDC_LC_INCREMENT                1157
#define IDC_LC_CUSTOMER_NAME            1121
#define IDC_LC_CARD                     1265
#define IDC_LC_BALANCE                  1076
#define IDC_LC_ROW_CURRENCY             1233
#define IDC_LC_CASH_REMIT               1236
#define IDC_LC_CASH_ONLY                1460
#define IDC_LC_LOWER                    1128
#define IDC_LC_UPPER                    1186
#define IDC_LC_START_DATE               1158
#define IDC_LC_END_DATE                 1120
#define IDC_LC_AMOUNT                   1187
#define IDC_LC_WORDS                    1267
#define IDC_LC_DIVIDEND_TEXT            1456
#define IDC_LC_MATURITY_TEXT            1457
#define IDC_LC_DIVIDEND_COMBO           1074
#define IDC_LC_MATURITY_COMBO           1229
#define IDC_LC_PRODUCT_CODE             1268
#define IDC_LC_BUY                      1260
#define IDC_LC_REDEEM                   1247
#define IDC_LC_CANCEL_BUY               1250
#define IDC_LC_CANCEL_REDEEM            1098

// cancellation value labels
#define IDC_LC_ORDER_NAME               1171
#define IDC_LC_ORDER_CODE               1370
#define IDC_LC_ORDER_START              1372
#define IDC_LC_ORDER_END                1374
#define IDC_LC_ORDER_AMOUNT             1391

// history query
#define IDC_LC_FROM                     1221
// 1071 is also the query id of the balance page and of the built-in query page, so one number
// names the query button everywhere.
#define IDC_LC_TO                       1223
#define IDC_LC_QUERY                    1071

// settlement-account change
#define IDC_LC_CERT_TYPE                1192
#define IDC_LC_CERT_NO                  1080
#define IDC_LC_OLD_ACCOUNT              1186
#define IDC_LC_NEW_ACCOUNT              1343
#define IDC_LC_SUBMIT                   1029
