// Ids of the forced-liquidation query, the daily and monthly statements with
// their month picker, the delivery application and the close-out trial
// calculation (templates and controls); gold_risk.rc and the pages include
// it.
#pragma once

// Templates
#define GR_IDD_DELIVERY                 146
#define GR_IDD_TRIAL                    147
#define GR_IDD_DAILY_STATEMENT          162
#define GR_IDD_MONTHLY_STATEMENT        163
#define GR_IDD_FORCED_ORDERS            164
#define GR_IDD_MONTH_CALENDAR           168

// Shared by the pages
#define GR_IDC_QUERY                    1071
// Close 1063 and contract 1255 are the same numbers as the bulletin close buttons and the
// order-entry contract field.
#define GR_IDC_CLOSE                    1063
#define GR_IDC_GRID                     1173
#define GR_IDC_CONTRACT                 1255
#define GR_IDC_START_DATE               1221
#define GR_IDC_END_DATE                 1223

// Forced-liquidation query: criteria labels
#define GR_IDC_FORCED_CONTRACT_LABEL    1368
// 1366 and 1367 are also the start and end labels of the custody and member bulletin pages.
#define GR_IDC_FORCED_START_LABEL       1366
#define GR_IDC_FORCED_END_LABEL         1367

// Statements
#define GR_IDC_STATEMENT_DATE           1113
// 1171 also labels the delivery start date and the trial contract; each of these sits on its own
// template.
#define GR_IDC_STATEMENT_LABEL          1171
#define GR_IDC_STATEMENT_MONTH          1114
#define GR_IDC_STATEMENT_CALENDAR       1115

// Month picker
#define GR_IDC_CAL_PREV_YEAR            1116
#define GR_IDC_CAL_NEXT_YEAR            1117
#define GR_IDC_CAL_YEAR                 1118
// 1119 through 1130 give twelve ids, one per month, so month m (1-12) is 1118 + m: June is 1124
// and December 1130.
#define GR_IDC_CAL_MONTH_FIRST          1119
#define GR_IDC_CAL_MONTH_LAST           1130

// Delivery application
#define GR_IDC_DLV_CITY                 1073
#define GR_IDC_DLV_STORE                1227
#define GR_IDC_DLV_VARIETY              1075
#define GR_IDC_DLV_PASSWORD             1199
#define GR_IDC_DLV_CONFIRM              1230
#define GR_IDC_DLV_PERSON               1081
#define GR_IDC_DLV_CERT_TYPE            1241
#define GR_IDC_DLV_CERT_NUM             1083
#define GR_IDC_DLV_WEIGHT               1249
#define GR_IDC_DLV_RULE                 1402
#define GR_IDC_DLV_PRINT                1085
#define GR_IDC_DLV_APPLY                1253
#define GR_IDC_DLV_CANCEL               1087
#define GR_IDC_DLV_START_LABEL          1171
#define GR_IDC_DLV_END_LABEL            1172
#define GR_IDC_DLV_CITY_LABEL           1176
#define GR_IDC_DLV_STORE_LABEL          1189
#define GR_IDC_DLV_VARIETY_LABEL        1377
#define GR_IDC_DLV_PASSWORD_LABEL       1378
#define GR_IDC_DLV_CONFIRM_LABEL        1379
#define GR_IDC_DLV_PERSON_LABEL         1380
#define GR_IDC_DLV_CERT_TYPE_LABEL      1381
// 1067 lies outside the 1377-1382 run of the other delivery labels.
#define GR_IDC_DLV_CERT_NUM_LABEL       1067
#define GR_IDC_DLV_WEIGHT_LABEL         1382
// 3900 and the trial's 3901 come from a 3900 block, apart from the 3800 titles of the
// margin-transfer page.
#define GR_IDC_DLV_TITLE                3900

// Close-out trial calculation
#define GR_IDC_TRIAL_SIDE               1089
// Trial fields run 1089-1097 in order, except the surplus, which takes 1257, so 1093 has no name
// here.
#define GR_IDC_TRIAL_PRICE              1090
#define GR_IDC_TRIAL_QUANTITY           1091
#define GR_IDC_TRIAL_FEE                1092
#define GR_IDC_TRIAL_SURPLUS            1257
#define GR_IDC_TRIAL_CAN_USE            1094
#define GR_IDC_TRIAL_REMAIN_LONG        1095
#define GR_IDC_TRIAL_REMAIN_SHORT       1096
#define GR_IDC_TRIAL_RUN                1097
// Trial labels reuse the delivery label numbers in order, 1171, 1172, 1176, 1189 and 1377-1380, so
// contract pairs with start date and long with person; the short label then takes 3901.
#define GR_IDC_TRIAL_CONTRACT_LABEL     1171
#define GR_IDC_TRIAL_SIDE_LABEL         1172
#define GR_IDC_TRIAL_PRICE_LABEL        1176
#define GR_IDC_TRIAL_QUANTITY_LABEL     1189
#define GR_IDC_TRIAL_FEE_LABEL          1377
#define GR_IDC_TRIAL_SURPLUS_LABEL      1378
#define GR_IDC_TRIAL_CAN_USE_LABEL      1379
#define GR_IDC_TRIAL_LONG_LABEL         1380
#define GR_IDC_TRIAL_SHORT_LABEL        3901
