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
// The tree images 226 and 227 are bitmap resources, not dialogs. Resources are looked up by type
// as well as by number, so these numbers do not collide with dialog ids.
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

// About box and program strings
#define IDD_ABOUTBOX                    100
#define IDS_ABOUTBOX                    101
#define IDR_MAINFRAME                   128
// The About box uses 1001 and 1002, the same numbers as the main window's fund and wealth buttons.
// This works because each dialog resolves its own control ids.
#define IDC_ABOUT_ICON                  1001
#define IDC_ABOUT_TEXT                  1002

// Main window: business buttons, header pictures, separators
#define IDD_QUORINCLIENT_DIALOG         102
#define IDC_BTN_GOLD                    1000
#define IDC_BTN_FUND                    1001
#define IDC_BTN_WEALTH                  1002
#define IDC_BTN_CUSTODY                 1003
#define IDC_BTN_MANAGE                  1004
#define IDC_HEAD_BK                     1162
#define IDC_MAIN_LOGO                   1491
#define IDC_BANK_LOGO                   1161
// Three of the four separators (1457-1459) share numbers with the business main page's item name,
// instruction and instruction background. The two sets live in different templates.
#define IDC_HEAD_SEP1                   1456
#define IDC_HEAD_SEP2                   1457
#define IDC_HEAD_SEP3                   1458
#define IDC_HEAD_SEP4                   1459

// Login window
#define IDD_LOGIN                       216
// The login, trading-password and unlock windows all give their password field 1199. The
// trading-password and unlock windows also give its caption 1170, which the login window gives to
// its user caption.
#define IDC_LOGIN_USER                  1127
#define IDC_LOGIN_PASSWORD              1199
#define IDC_LOGIN_CAPTCHA               1399
#define IDC_LOGIN_CAPTCHA_PIC           1400
#define IDC_LOGIN_REFRESH_HINT          1408
#define IDC_LOGIN_USER_LABEL            1170
#define IDC_LOGIN_PASSWORD_LABEL        1171
#define IDC_LOGIN_CAPTCHA_LABEL         1369
#define IDC_LOGIN_OK                    1124
// 1448 is also IDC_KEYBOARD_BUTTON of the communication window, so both windows name their
// keyboard button by the same number.
#define IDC_LOGIN_KEYBOARD              1448
#define IDC_LOGIN_COMMSETUP             1178
#define IDC_LOGIN_UNUSED                1402

// Trading-password window
#define IDD_TRADING_PASSWORD            218
#define IDC_TRADEPWD_EDIT               1199
#define IDC_TRADEPWD_LABEL              1170

// Unlock window
#define IDD_UNLOCK                      240
#define IDC_UNLOCK_PASSWORD             1199
#define IDC_UNLOCK_LABEL                1170

// Communication settings window
#define IDD_COMMSETUP                   250
#define IDC_COMMSETUP_TYPE_LABEL        1170
#define IDC_COMMSETUP_TYPE              1160
#define IDC_COMMSETUP_ADDR_LABEL        1171
#define IDC_COMMSETUP_ADDR              1535
#define IDC_COMMSETUP_PORT_LABEL        1369
#define IDC_COMMSETUP_PORT              1536
#define IDC_COMMSETUP_USER_LABEL        1370
#define IDC_COMMSETUP_USER              1537
#define IDC_COMMSETUP_PWD_LABEL         1371
#define IDC_COMMSETUP_PWD               1538
#define IDC_KEYBOARD_BUTTON             1448

// Report window
#define IDD_REPORT                      238
#define IDC_REPORT_PLACEHOLDER          1412
// The report's confirm button is 1029, the number the management and sign-up pages use for submit.
#define IDC_REPORT_CONFIRM              1029
#define IDC_REPORT_EXPORT               1413
#define IDC_REPORT_PREVIEW              1085
