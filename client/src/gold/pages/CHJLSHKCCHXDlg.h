// CHJLSHKCCHXDlg - the paged gold query of storage of past days (query id
// "AcctStorageHis", title "历史库存查询"), a CHJBaseQueryDlg on template 105.
//
// Conditions: 2006 delivery variety, 2007 start date, 2008 end date. Sent,
// in this order: variety_id, start_date, end_date (dates as yyyymmdd). The
// start date may not be later than the end date.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJLSHKCCHXDlg : public CHJBaseQueryDlg {
public:
    CHJLSHKCCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
};
