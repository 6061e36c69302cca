// Ids of the gold quotation board and its windows (gold_board.rc): the
// board, the three settings dialogs, the contract detail, state and
// deferred-delivery quotation windows.  Own ids come from 3300-3599.
#pragma once

// Quotation board (child of the gold business page)
#define IDD_HJ_UP                       130
#define IDC_HJ_UP_QUOTATIONS            1008
#define IDC_HJ_UP_DEPTH                 1009
#define ID_HJ_UP_DELIVERY_QUOTATIONS    32771
#define ID_HJ_UP_SET_COLUMNS            32772
#define ID_HJ_UP_SET_QUOTATIONS         32773
#define ID_HJ_UP_DETAILS                32774
#define ID_HJ_UP_STATES                 32775

// Column and quotation-list settings (one layout, three templates)
#define IDD_HJ_SET_COLUMN               219
#define IDD_HJ_SET_COLUMN2              235
#define IDD_HJ_SET_QUOTATION            237
#define IDC_HJ_SET_LIST                 1173
#define IDC_HJ_SET_SAVE                 1029
#define IDC_HJ_SET_UP                   1452
#define IDC_HJ_SET_DOWN                 1178
#define IDC_HJ_SET_DEFAULT              1453
#define IDC_HJ_SET_ALL                  1126

// Contract detail: captions 3300 + n beside the value controls 1491-1532
#define IDD_HJ_PROD_DETAILS             248
#define IDC_HJ_DETAIL_FIRST             1491
#define IDC_HJ_DETAIL_LAST              1532
#define IDC_HJ_DETAIL_CAPTION_BASE      3300

// Contract states: one list per market in its group box
#define IDD_HJ_PROD_STATE               249
#define IDC_HJ_STATE_SPOT               1173
#define IDC_HJ_STATE_FORWARD            1174
#define IDC_HJ_STATE_DEFER              1175
#define IDC_HJ_STATE_SPOT_GROUP         3350
#define IDC_HJ_STATE_FORWARD_GROUP      3351
#define IDC_HJ_STATE_DEFER_GROUP        3352

// Deferred-delivery quotations
#define IDD_HJ_DEFER_DELIVERY           177
#define IDC_HJ_DEFER_DELIVERY_GRID      1173
