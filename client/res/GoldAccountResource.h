// Ids of the margin-transfer page, the history deposit and withdrawal page
// and the gold password-change pages (templates and controls);
// gold_account.rc and the pages include it.
#pragma once

// Margin transfer
#define GA_IDD_TRANSFER                 145
// The four group boxes 1023, 1025, 1027 and 1219 each have a title id in 3800-3803.
#define GA_IDC_FLOW_GROUP               1023
#define GA_IDC_FLOW_GRID                1024
#define GA_IDC_CUSTOMER_GROUP           1025
#define GA_IDC_FUNDS_GROUP              1027
#define GA_IDC_TRANSFER_GROUP           1219
#define GA_IDC_HIDDEN_STATIC            1410
#define GA_IDC_REFRESH_FLOW             1214
#define GA_IDC_REFRESH_INFO             1061
#define GA_IDC_TRANSFER_OK              1202
// Labels 1460-1462 pair in order with the fields 1463-1465, so each field is its label plus 3: the
// amount label 1461 goes with the amount 1464.
#define GA_IDC_DIRECTION_LABEL          1460
#define GA_IDC_AMOUNT_LABEL             1461
#define GA_IDC_WORDS_LABEL              1462
#define GA_IDC_DIRECTION                1463
#define GA_IDC_AMOUNT                   1464
#define GA_IDC_WORDS                    1465
#define GA_IDC_FUND_PWD_LABEL           1210
// 1199 is the fund-password id of the custody pages and of the delivery application too.
#define GA_IDC_FUND_PWD                 1199
// Balance labels 1466-1468 pair with the values 1469-1471 in the same order, again label plus 3;
// the settlement balance sits apart at 1533 and 1534.
#define GA_IDC_CURR_BAL_LABEL           1466
#define GA_IDC_CAN_GET_LABEL            1467
#define GA_IDC_CAN_USE_LABEL            1468
#define GA_IDC_CURR_BAL                 1469
#define GA_IDC_CAN_GET                  1470
#define GA_IDC_CAN_USE                  1471
#define GA_IDC_SETTLE_BAL_LABEL         1533
#define GA_IDC_SETTLE_BAL               1534
#define GA_IDC_ACCT_NO_LABEL            1472
#define GA_IDC_ACCOUNT_NO               1473
#define GA_IDC_CUST_ABBR_LABEL          1474
#define GA_IDC_ACCT_STAT_LABEL          1475
#define GA_IDC_BRANCH_LABEL             1476
#define GA_IDC_ACCT_NO                  1477
#define GA_IDC_ACCOUNT_NO_LABEL         1478
#define GA_IDC_CUST_ABBR                1479
#define GA_IDC_ACCT_STAT                1480
#define GA_IDC_BRANCH                   1481
#define GA_IDC_FLOW_TITLE               3800
#define GA_IDC_TRANSFER_TITLE           3801
#define GA_IDC_FUNDS_TITLE              3802
#define GA_IDC_CUSTOMER_TITLE           3803

// History of deposits and withdrawals
#define GA_IDD_HISTORY_FLOW             221
// Date 1221, end 1223, query 1071 and grid 1173 repeat the custody ids, and page 1106 and page
// size 1107 repeat IDC_GQ_PAGE and IDC_GQ_PAGE_SIZE.
#define GA_IDC_HIS_DIRECTION_LABEL      1362
// 1111 with its label 1362 is also the direction pair of the member page of today's flows.
#define GA_IDC_HIS_DIRECTION            1111
#define GA_IDC_HIS_DATE_LABEL           1363
#define GA_IDC_HIS_DATE                 1221
#define GA_IDC_HIS_END_LABEL            1364
#define GA_IDC_HIS_END                  1223
#define GA_IDC_HIS_QUERY                1071
#define GA_IDC_HIS_GRID                 1173
#define GA_IDC_HIS_PAGE                 1106
#define GA_IDC_HIS_PAGE_SIZE            1107

// Gold password change
#define GA_IDD_PASSWORD                 172

// Customer information (an empty page)
#define GA_IDD_CUSTOMER_INFO            149
#define GA_IDC_OLD_PWD                  1040
#define GA_IDC_NEW_PWD                  1041
#define GA_IDC_CONFIRM_PWD              1204
#define GA_IDC_PWD_SUBMIT               1029
// Labels 3820-3822 follow the old, new and confirm fields in that order.
#define GA_IDC_OLD_PWD_LABEL            3820
#define GA_IDC_NEW_PWD_LABEL            3821
#define GA_IDC_CONFIRM_PWD_LABEL        3822
