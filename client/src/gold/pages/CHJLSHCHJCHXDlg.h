// CHJLSHCHJCHXDlg - the paged gold query of matches of past days (query id
// "AcctMatchFlowHis", title "历史成交查询"), a CHJBaseQueryDlg on template 105.
//
// Conditions: 2001 contract (every contract, bare codes), 2002 exchange
// type, 2003 offset flag, 2007 start date, 2008 end date. Sent, in this
// order: prod_code, exch_code, b_offset_flag, start_date, end_date (dates as
// yyyymmdd). The start date may not be later than the end date. Choosing a
// contract refills the exchange types with those of its market.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJLSHCHJCHXDlg : public CHJBaseQueryDlg {
public:
    CHJLSHCHJCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
    int GetQueryKind() override { return 5; }
};
