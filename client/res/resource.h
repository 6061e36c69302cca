// Ids of the client's resources (dialog templates, controls, strings) used by
// QuorinClient.rc and by the code.  Each window adds its ids here, grouped by
// window.
#pragma once

// Prompt box
#define IDD_PROMPT 251
#define IDC_PROMPT_ICON 1540
#define IDC_PROMPT_TEXT 1541

// Page bases (placeholder page, business main page, built-in query page).
#define IDD_PAGE_PLACEHOLDER            104
#define IDD_MAIN_BASE                   118
#define IDD_QUERY2_BASE                 193
#define IDB_TREE_IMAGE1                 226
#define IDB_TREE_IMAGE2                 227
#define IDC_MAIN_TITLE                  1036
#define IDC_MAIN_SEPARATOR              1484
#define IDC_MAIN_TREE                   1460
#define IDC_MAIN_INSTRUCTION_BK         1459
#define IDC_MAIN_ITEM_NAME              1457
#define IDC_MAIN_INSTRUCTION            1458
#define IDC_MAIN_STATUS                 1475
#define IDC_MAIN_TOP_BAND               1166
#define IDC_MAIN_SKIN_BLUE              1165
#define IDC_MAIN_SKIN_YELLOW            1482
#define IDC_MAIN_HELP                   1126
#define IDC_MAIN_EXIT                   1483
#define IDC_MAIN_QUICK1                 1167
#define IDC_MAIN_QUICK2                 1168
#define IDC_MAIN_QUICK3                 1169
#define IDC_QUERY2_PRODUCT_LABEL        1170
#define IDC_QUERY2_PRODUCT              1268
#define IDC_QUERY2_QUERY                1071
#define IDC_QUERY2_LIST                 1334
