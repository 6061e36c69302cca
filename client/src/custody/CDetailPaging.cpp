/*
 * Holds the detail query's paging state: Start records the criteria and sets page 1, Step moves
 * only within 1..kLastPage, and NextEnabled combines the answer's last-page flag with that bound.
 * RowTexts formats one answer row for the grid.
 */
#include "CDetailPaging.h"

#include "CustodyForms.h"
#include "CustodyText.h"
#include "TextFormat.h"

void CDetailPaging::Start(const Criteria& criteria)
{
    m_criteria = criteria;
    m_page = 1;
}

bool CDetailPaging::Step(int delta)
{
    const int next = m_page + delta;
    if (next < 1 || next > CustodyForms::kLastPage)
        return false;
    m_page = next;
    return true;
}

bool CDetailPaging::NextEnabled(bool lastPage) const
{
    return !lastPage && m_page >= 1 && m_page < CustodyForms::kLastPage;
}

std::array<std::string, 5> CDetailPaging::RowTexts(const DepositeMagPkt::tagDetailRow& row)
{
    return {FormatDate8(row.date.c_str()).GetString(), row.type, CustodyText::CustodyAmountText(row.amount),
            CustodyText::GetCurrencyName(row.currency), MaskAccountNo(row.bankAccount.c_str()).GetString()};
}
