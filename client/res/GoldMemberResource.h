// Ids of the gold member-bulletin query page and the page of today's bank
// deposits and withdrawals (gold_member.rc and the two pages include it).
// Template and control numbers are the ones the pages quote; names of our
// own are taken from 3650-3699.
#pragma once

// Member bulletin query (148).
#define GM_IDD_BULLETIN_QUERY           148
#define GM_IDC_BULLETIN_ID_LABEL        1365
#define GM_IDC_BULLETIN_ID              1028
#define GM_IDC_BULLETIN_TITLE_LABEL     1036
#define GM_IDC_BULLETIN_TITLE           1030
#define GM_IDC_BULLETIN_START_LABEL     1366
#define GM_IDC_BULLETIN_START           1221
#define GM_IDC_BULLETIN_END_LABEL       1367
#define GM_IDC_BULLETIN_END             1223
#define GM_IDC_BULLETIN_QUERY           1071
#define GM_IDC_BULLETIN_DETAIL          1032
#define GM_IDC_BULLETIN_LIST            1031
#define GM_IDC_BULLETIN_CLOSE           1063

// Today's deposits and withdrawals (220).
#define GM_IDD_TODAY_FLOW               220
#define GM_IDC_FLOW_QUERY               1071
#define GM_IDC_FLOW_GRID                1173
#define GM_IDC_FLOW_DIRECTION_LABEL     1362
#define GM_IDC_FLOW_DIRECTION           1111
