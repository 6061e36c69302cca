// Resource ids of the wealth-management sign-up, the custody sign-up and
// the custody sign-up cancellation (templates in signup2.rc).
#pragma once

// Template ids of the three pages. Every other id in this header is a control id, and a control id
// only needs to be unique inside one template.
#define SV_IDD_WEALTH_SIGNUP            203
#define SV_IDD_CUSTODY_SIGNUP           195
#define SV_IDD_CUSTODY_CANCEL           197

// shared by the three pages
#define SV_IDC_SUBMIT                   1029
// These keep the numbers of the matching fields in the other account-management headers (1029
// submit, 1401/1402 manager, 1207 bank account, 1239 zip, 1244 mobile, 1264 email, 1231 address).
// A given field number therefore means the same field whichever header's name is used for it.
#define SV_IDC_MANAGER_NO               1401
#define SV_IDC_MANAGER_NAME             1402
#define SV_IDC_BANK_ACCOUNT             1207
#define SV_IDC_CUSTOMER_KIND            1205
#define SV_IDC_ZIP                      1239
#define SV_IDC_MOBILE                   1244
#define SV_IDC_FAX                      1228
#define SV_IDC_EMAIL                    1264
#define SV_IDC_ADDRESS                  1231
#define SV_IDC_FIRM                     1062
#define SV_IDC_CURRENCY                 1049
#define SV_IDC_FUND_ACCOUNT             1059
#define SV_IDC_REMARK                   1046

// wealth-management sign-up
#define SV_IDC_LC_NAME                  1243
// 1088 is also IDC_SU_BRANCH_NO of the gold sign-up page. The same number serves both because they
// sit on different templates.
#define SV_IDC_LC_PARTNER_BANK          1088
#define SV_IDC_LC_CERT_TYPE             1235
#define SV_IDC_LC_CERT_NO               1254
#define SV_IDC_LC_DELIVERY              1338
#define SV_IDC_LC_PHONE                 1093
#define SV_IDC_LC_KIND                  1337
#define SV_IDC_LC_BIRTH_DATE            1099

// custody sign-up
#define SV_IDC_CG_CURRENCY_LIST         1078
#define SV_IDC_CG_FUND_PASSWORD         1047
#define SV_IDC_CG_PHONE                 1242

// caption labels (7200-7239 wealth, 7240-7279 custody, 7280- cancellation)
#define SV_IDC_LC_CAP_NAME              7200
#define SV_IDC_LC_CAP_PARTNER_BANK      7201
#define SV_IDC_LC_CAP_CERT_TYPE         7202
#define SV_IDC_LC_CAP_CERT_NO           7203
#define SV_IDC_LC_CAP_KIND              7204
#define SV_IDC_LC_CAP_BANK_ACCOUNT      7205
#define SV_IDC_LC_CAP_MANAGER_NO        7206
#define SV_IDC_LC_CAP_MANAGER_NAME      7207
#define SV_IDC_LC_CAP_DELIVERY          7208
#define SV_IDC_LC_CAP_ZIP               7209
#define SV_IDC_LC_CAP_MOBILE            7210
#define SV_IDC_LC_CAP_PHONE             7211
#define SV_IDC_LC_CAP_FAX               7212
#define SV_IDC_LC_CAP_EMAIL             7213
#define SV_IDC_LC_CAP_ADDRESS           7214
#define SV_IDC_LC_CAP_SUBSCRIPTION      7215
#define SV_IDC_LC_CAP_BIRTH_DATE        7216

#define SV_IDC_CG_CAP_FIRM              7240
#define SV_IDC_CG_CAP_CURRENCY          7241
#define SV_IDC_CG_CAP_BANK_ACCOUNT      7242
#define SV_IDC_CG_CAP_KIND              7243
#define SV_IDC_CG_CAP_FUND_ACCOUNT      7244
#define SV_IDC_CG_CAP_FUND_PASSWORD     7245
#define SV_IDC_CG_CAP_FAX               7246
#define SV_IDC_CG_CAP_ZIP               7247
#define SV_IDC_CG_CAP_MOBILE            7248
#define SV_IDC_CG_CAP_PHONE             7249
#define SV_IDC_CG_CAP_MANAGER_NO        7250
#define SV_IDC_CG_CAP_MANAGER_NAME      7251
#define SV_IDC_CG_CAP_EMAIL             7252
#define SV_IDC_CG_CAP_ADDRESS           7253
#define SV_IDC_CG_CAP_REMARK            7254

// The cancellation page's two group ids come first (7280, 7281), followed by its five captions at
// 7282-7286.
#define SV_IDC_CX_GROUP_INPUT           7280
#define SV_IDC_CX_GROUP_ACTION          7281
#define SV_IDC_CX_CAP_FIRM              7282
#define SV_IDC_CX_CAP_FUND_ACCOUNT      7283
#define SV_IDC_CX_CAP_BANK_ACCOUNT      7284
#define SV_IDC_CX_CAP_CURRENCY          7285
#define SV_IDC_CX_CAP_REMARK            7286
