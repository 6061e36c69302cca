// Resource ids of the account-management pages (templates in manage.rc).
#pragma once

// Template ids of the six management pages. Each one names its own template resource, and the six
// values differ from one another.
#define IDD_GL_WELCOME                  246
#define IDD_GL_CUSTOMER_INFO            199
#define IDD_GL_BALANCE                  200
#define IDD_GL_PASSWORD                 224
#define IDD_GL_RISK_RESULT              196
#define IDD_GL_RISK_QUESTIONNAIRE       201

// shared by several pages
#define IDC_GL_SUBMIT                   1029

// customer information
#define IDC_GL_NAME                     1243
#define IDC_GL_CERT_TYPE                1235
#define IDC_GL_CERT_NO                  1254
#define IDC_GL_ADDRESS                  1231
#define IDC_GL_ZIP                      1239
#define IDC_GL_PHONE                    1093
#define IDC_GL_EMAIL                    1264
#define IDC_GL_MOBILE                   1244
// The eight caption labels run 7001-7008 in the same order as the eight fields above them, so each
// label id is 7000 plus its field's position in that list.
#define IDC_GL_NAME_LABEL               7001
#define IDC_GL_CERT_TYPE_LABEL          7002
#define IDC_GL_CERT_NO_LABEL            7003
#define IDC_GL_ADDRESS_LABEL            7004
#define IDC_GL_ZIP_LABEL                7005
#define IDC_GL_PHONE_LABEL              7006
#define IDC_GL_EMAIL_LABEL              7007
#define IDC_GL_MOBILE_LABEL             7008

// settlement balances
#define IDC_GL_BUSINESS_LABEL           1170
// 1170 and 1171 are also caption ids in other windows (login, the wealth pages). That works
// because a control id is looked up only inside its own dialog.
#define IDC_GL_BUSINESS                 1269
#define IDC_GL_FIRM_LABEL               1211
#define IDC_GL_FIRM                     1062
#define IDC_GL_QUERY                    1071
#define IDC_GL_ACCOUNT_LABEL            1171
#define IDC_GL_ACCOUNT                  1058
#define IDC_GL_BALANCE_GRID             1251

// password change
#define IDC_GL_OLD_PASSWORD             1040
#define IDC_GL_NEW_PASSWORD             1041
#define IDC_GL_CONFIRM_PASSWORD         1204
// The three on-screen keyboard ids follow one another (1449-1451) in the order old, new, confirm.
// The login window's keyboard id is 1448, just below them.
#define IDC_GL_OLD_KEYBOARD             1449
#define IDC_GL_NEW_KEYBOARD             1450
#define IDC_GL_CONFIRM_KEYBOARD         1451
#define IDC_GL_CHANGE_LOGIN             1124
#define IDC_GL_CHANGE_TRADING           1030
#define IDC_GL_OLD_LABEL                7011
#define IDC_GL_NEW_LABEL                7012
#define IDC_GL_CONFIRM_LABEL            7013

// risk result
#define IDC_GL_RATING                   1474
// 1274 is also IDC_GL_ASSESS_DATE of the questionnaire. The two are listed under different pages;
// placed on one template, they would address the same control.
#define IDC_GL_DATES                    1274
#define IDC_GL_EXPLANATION              1333

// risk questionnaire
#define IDC_GL_BAND                     1411
#define IDC_GL_HEADING                  1271
#define IDC_GL_CUSTOMER_NAME            1272
#define IDC_GL_CUSTOMER_CERT            1273
#define IDC_GL_ASSESS_DATE              1274
#define IDC_GL_INTRO                    1275
#define IDC_GL_HIDDEN1                  1070
#define IDC_GL_HIDDEN2                  1542
#define IDC_GL_HIDDEN3                  1543
