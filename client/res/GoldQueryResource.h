// Ids of the paged gold query pages (template and controls); gold_query.rc
// and the pages include it.
#pragma once

#define IDD_GQ_QUERY                    105
#define IDC_GQ_GRID                     1173
#define IDC_GQ_QUERY                    1071
#define IDC_GQ_PAGE                     1106
#define IDC_GQ_PAGE_SIZE                1107
#define IDC_GQ_SETTINGS                 1108
#define IDC_GQ_EXPORT                   1109
#define IDC_GQ_PROD_CODE                2001
#define IDC_GQ_EXCH_CODE                2002
#define IDC_GQ_OFFSET_FLAG              2003
#define IDC_GQ_LONG_SHORT               2004
#define IDC_GQ_ACCESS_WAY               2005
#define IDC_GQ_VARIETY                  2006
#define IDC_GQ_START_DATE               2007
#define IDC_GQ_END_DATE                 2008
