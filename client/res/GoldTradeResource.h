// Ids of the gold order panel, the orders and matches, the funds and
// positions and the order entry (templates and controls); gold_trade.rc and
// the pages include it.
#pragma once

// Order panel with two tabs
#define IDD_HJ_ORDER_PANEL              144
#define IDC_HJT_TAB_ORDERS              1408
#define IDC_HJT_TAB_FUNDS               1178

// Orders and matches of the day
#define IDD_HJ_ORDERS                   169
// The order grid 1131 and the match grid 1133 bracket the select-all check 1132.
#define IDC_HJT_ORDER_GRID              1131
#define IDC_HJT_MATCH_GRID              1133
// 1029 is also the commit button of the order entry 176, the custody submit and the password
// submit; each of these lives on its own template.
#define IDC_HJT_OPEN_ENTRY              1029
// 1175 is the cancel id of the fund cancellation page as well.
#define IDC_HJT_CANCEL                  1175
#define IDC_HJT_CANCEL_ALL              1176
#define IDC_HJT_SELECT_ALL              1132
#define IDC_HJT_ORDERS_STATIC           1409
// Titles 3600-3601 and 3610-3612 fall between the board's 3300-3599 and the member pages'
// 3650-3699.
#define IDC_HJT_ORDERS_TITLE            3600
#define IDC_HJT_MATCHES_TITLE           3601

// Funds, storage and positions
#define IDD_HJ_FUNDS                    170
// The funds, storage and position grids take the consecutive ids 1162-1164.
#define IDC_HJT_FUNDS_GRID              1162
#define IDC_HJT_STORAGE_GRID            1163
#define IDC_HJT_POSITION_GRID           1164
#define IDC_HJT_FUNDS_REFRESH           1170
#define IDC_HJT_FUNDS_STATIC            1159
#define IDC_HJT_FUNDS_TITLE             3610
#define IDC_HJT_STORAGE_TITLE           3611
#define IDC_HJT_POSITION_TITLE          3612

// Order entry
#define IDD_HJ_ORDER_ENTRY              176
#define IDC_HJT_CONTRACT_LABEL          1069
#define IDC_HJT_EXCHTYPE_LABEL          1392
#define IDC_HJT_PRICE_LABEL             1393
#define IDC_HJT_QUANTITY_LABEL          1394
#define IDC_HJT_CONTRACT                1255
#define IDC_HJT_EXCHTYPE                1336
#define IDC_HJT_PRICE                   1148
#define IDC_HJT_QUANTITY                1149
// The upper and lower limits pair as 1397/1157 and 1398/1158.
#define IDC_HJT_UPPER_LABEL             1397
#define IDC_HJT_UPPER                   1157
#define IDC_HJT_LOWER_LABEL             1398
#define IDC_HJT_LOWER                   1158
// Labels 1484-1490 pair in order with the fields 1150-1156, so each field is its label minus 334:
// the surplus label 1486 goes with the surplus 1152.
#define IDC_HJT_ACCT_LABEL              1484
#define IDC_HJT_ACCT                    1150
#define IDC_HJT_NAME_LABEL              1485
#define IDC_HJT_NAME                    1151
#define IDC_HJT_SURPLUS_LABEL           1486
#define IDC_HJT_SURPLUS                 1152
#define IDC_HJT_AFTER_LABEL             1487
#define IDC_HJT_AFTER                   1153
#define IDC_HJT_CANUSE_LABEL            1488
#define IDC_HJT_CANUSE                  1154
#define IDC_HJT_STORAGE_LABEL           1489
#define IDC_HJT_STORAGE                 1155
#define IDC_HJT_POSITION_LABEL          1490
#define IDC_HJT_POSITION                1156
#define IDC_HJT_MAX_LABEL               1395
#define IDC_HJT_MAX                     1401
#define IDC_HJT_MAX_UNIT                1396
#define IDC_HJT_COMMIT                  1029
// 1170 is also the refresh button of the funds page 170.
#define IDC_HJT_REFRESH                 1170
