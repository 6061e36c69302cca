// CHJCHJCHXDlg - the paged gold query of today's matches (query id
// "AcctMatchFlow", title "成交查询"), a CHJBaseQueryDlg on template 105.
//
// Conditions: 2001 contract (every contract, bare codes), 2002 exchange
// type, 2003 offset flag. Sent, in this order: prod_code, exch_code,
// b_offset_flag. No date range. Choosing a contract refills the exchange
// types with those of its market.
//
// Threading: user-interface thread only.
#pragma once

#include "CHJBaseQueryDlg.h"

class CHJCHJCHXDlg : public CHJBaseQueryDlg {
public:
    CHJCHJCHXDlg();

    BOOL OnInitDialog() override;
    void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId) override;
    CString GetQueryId() override;
    CString GetQueryTitle() override;
    int GetQueryKind() override { return 3; }
};
