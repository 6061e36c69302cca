// Resource ids of the business sign-up pages of account management
// (templates in signup.rc).  Captions take ids from 7100 on.
#pragma once

// Template ids of the gold (198) and fund (204) pages. The control ids below are resolved per
// template, so the shared block below serves both.
#define IDD_SU_GOLD                     198
#define IDD_SU_FUND                     204

// shared by the sign-up pages
#define IDC_SU_SUBMIT                   1029
// These equal the matching ids of the other account-management headers, for example 1029 submit,
// 1243 name, 1244 mobile, 1264 email. A field thus keeps one number on every page that has it.
#define IDC_SU_MANAGER_NO               1401
#define IDC_SU_MANAGER_NAME             1402
#define IDC_SU_BANK_ACCOUNT             1207
#define IDC_SU_NAME                     1243
#define IDC_SU_MOBILE                   1244
#define IDC_SU_PHONE                    1093
#define IDC_SU_EMAIL                    1264
#define IDC_SU_ZIP                      1239
#define IDC_SU_ADDRESS                  1231

// gold sign-up
#define IDC_SU_BRANCH_NO                1088
#define IDC_SU_CERT_TYPE                1235
#define IDC_SU_CERT_NO                  1254
#define IDC_SU_LEVEL                    1256
#define IDC_SU_TRADE_CODE               1238
#define IDC_SU_FEE                      1240
#define IDC_SU_GOLD_PASSWORD            1086
#define IDC_SU_GOLD_FUND_PASSWORD       1252
// The level has an edit id (1256) and a list id (1160). 1160 is also the communication window's
// type box, which works only because that box lives in another template.
#define IDC_SU_LEVEL_LIST               1160
#define IDC_SU_QUERY_FEE                1259
#define IDC_SU_QUERY_LEVEL              1263

// fund sign-up
#define IDC_SU_CUSTOMER_KIND            1205
#define IDC_SU_FAX                      1228
#define IDC_SU_REMARK                   1046
// The legal-person and agent fields come in label/control pairs from 1344 to 1355. Each label
// takes an even id and its control the next odd one, so a control's id is its label's id plus one.
#define IDC_SU_LEGAL_NAME_LABEL         1344
#define IDC_SU_LEGAL_NAME               1345
#define IDC_SU_LEGAL_TYPE_LABEL         1346
#define IDC_SU_LEGAL_TYPE               1347
#define IDC_SU_LEGAL_NO_LABEL           1348
#define IDC_SU_LEGAL_NO                 1349
#define IDC_SU_AGENT_NAME_LABEL         1350
#define IDC_SU_AGENT_NAME               1351
#define IDC_SU_AGENT_TYPE_LABEL         1352
#define IDC_SU_AGENT_TYPE               1353
#define IDC_SU_AGENT_NO_LABEL           1354
#define IDC_SU_AGENT_NO                 1355
// The mail and education ids fill 1339-1342, just below the legal block that starts at 1344.
#define IDC_SU_MAIL_WAY                 1342
#define IDC_SU_MAIL_PERIOD              1340
#define IDC_SU_MAIL_PERIOD_VALUE        1341
#define IDC_SU_EDUCATION                1339

// gold sign-up captions
#define IDC_SU_G_NAME_LABEL             7100
#define IDC_SU_G_BRANCH_LABEL           7101
#define IDC_SU_G_CERT_TYPE_LABEL        7102
#define IDC_SU_G_CERT_NO_LABEL          7103
#define IDC_SU_G_LEVEL_LABEL            7104
#define IDC_SU_G_ACCOUNT_LABEL          7105
#define IDC_SU_G_TRADE_CODE_LABEL       7106
#define IDC_SU_G_FEE_LABEL              7107
#define IDC_SU_G_MOBILE_LABEL           7108
#define IDC_SU_G_PHONE_LABEL            7109
#define IDC_SU_G_EMAIL_LABEL            7110
#define IDC_SU_G_ZIP_LABEL              7111
#define IDC_SU_G_MANAGER_NO_LABEL       7112
#define IDC_SU_G_MANAGER_NAME_LABEL     7113
#define IDC_SU_G_ADDRESS_LABEL          7114
#define IDC_SU_G_PASSWORD_LABEL         7115
#define IDC_SU_G_FUND_PASSWORD_LABEL    7116

// fund sign-up captions
#define IDC_SU_F_NAME_LABEL             7130
#define IDC_SU_F_ACCOUNT_LABEL          7131
#define IDC_SU_F_KIND_LABEL             7132
#define IDC_SU_F_EMAIL_LABEL            7133
#define IDC_SU_F_PHONE_LABEL            7134
#define IDC_SU_F_ZIP_LABEL              7135
#define IDC_SU_F_FAX_LABEL              7136
#define IDC_SU_F_MOBILE_LABEL           7137
#define IDC_SU_F_ADDRESS_LABEL          7138
#define IDC_SU_F_MANAGER_NO_LABEL       7139
#define IDC_SU_F_REMARK_LABEL           7140
#define IDC_SU_F_MANAGER_NAME_LABEL     7141
#define IDC_SU_F_MAIL_WAY_LABEL         7142
#define IDC_SU_F_MAIL_PERIOD_LABEL      7143
#define IDC_SU_F_MAIL_VALUE_LABEL       7144
#define IDC_SU_F_EDUCATION_LABEL        7145
