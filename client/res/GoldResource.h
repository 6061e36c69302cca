// Resource ids of the gold business page and its pop-ups (gold.rc).
// Template and control numbers are the ones the gold pages quote; names of
// our own are taken from 3000-3299.
#pragma once

// Templates.
#define IDD_HJ_MEMBER_BULLETIN_DETAIL   171
#define IDD_HJ_MESSAGE                  173
#define IDD_HJ_BULLETIN                 174
#define IDD_HJ_RISK_NOTIFY              175
#define IDD_HJ_UNREAD_BULLETINS         245

// Sliding pop-up (173).
#define IDC_HJMSG_TEXT                  1043
#define IDC_HJMSG_VIEW                  1168

// Exchange bulletin (174).
#define IDC_HJBULLETIN_TITLE            1030
#define IDC_HJBULLETIN_CONTENT          1143
#define IDC_HJBULLETIN_TITLE_LABEL      3000
#define IDC_HJBULLETIN_CONTENT_LABEL    3001

// Risk notice (175).
#define IDC_HJRISK_TITLE                1030
#define IDC_HJRISK_ACCT                 1144
#define IDC_HJRISK_DEGREE               1145
#define IDC_HJRISK_MARGIN               1146
#define IDC_HJRISK_DATE                 1147
#define IDC_HJRISK_CONTENT              1143
#define IDC_HJRISK_TITLE_LABEL          1170
#define IDC_HJRISK_ACCT_LABEL           1171
#define IDC_HJRISK_MARGIN_LABEL         1369
#define IDC_HJRISK_DEGREE_LABEL         1370
#define IDC_HJRISK_DATE_LABEL           1371
#define IDC_HJRISK_CONTENT_LABEL        1372

// Unread member bulletins (245).
#define IDC_HJUNREAD_GRID               1173
#define IDC_HJUNREAD_VIEW               1071

// Member-bulletin detail (171).
#define IDC_HJDETAIL_TITLE_LABEL        1170
#define IDC_HJDETAIL_TIME_LABEL         1171
#define IDC_HJDETAIL_CONTENT_LABEL      1369
#define IDC_HJDETAIL_TITLE              1036
#define IDC_HJDETAIL_TIME               1037
#define IDC_HJDETAIL_CONTENT            1143
#define IDC_HJDETAIL_RICH               1039
#define IDC_HJDETAIL_CLOSE              1063
