// CDetailPaging - the paging state of the transfer details, without windows.
//
// A query (Start) keeps its criteria -- start and end date (yyyymmdd) and the
// firm's position -- and goes to page 1; the paging buttons repeat those
// criteria whatever the page shows meanwhile (Step -1 / +1).  A page that
// brought nothing (failed, refused, "no records") ends in page 0 (Clear).
// After a page that came back: previous is possible past page 1, next unless
// the answer said it was the last page or the page is the last one the
// 2-byte page field can carry (CustodyForms::kLastPage), so the index never
// wraps.
//
// RowTexts(row): the five grid columns of a detail row: date "yyyy-mm-dd",
// type, amount (CustodyText::CustodyAmountText), currency name, masked bank
// account.
//
// Threading: plain value, one thread.
#pragma once

#include "DepositeMagPkt.h"

#include <array>
#include <string>

class CDetailPaging {
public:
    struct Criteria {
        std::string start;
        std::string end;
        int firm = -1;
    };

    void Start(const Criteria& criteria);
    // Moves by delta pages; false (and no move) outside 1..kLastPage.
    bool Step(int delta);
    void Clear() { m_page = 0; }

    int Page() const { return m_page; }
    const Criteria& LastCriteria() const { return m_criteria; }
    bool PrevEnabled() const { return m_page > 1; }
    bool NextEnabled(bool lastPage) const;

    static std::array<std::string, 5> RowTexts(const DepositeMagPkt::tagDetailRow& row);

private:
    Criteria m_criteria;
    int m_page = 0;
};
