/*
 * Parses sign-up records into CustodyAccount values kept in sessionInfo.custodyAccounts, and every
 * function here works on that one list. Erase and ChangeBankAccount check the position through At
 * first, so an out-of-range position is refused before the vector is indexed.
 */
#include "CustodyAccounts.h"

#include "FixedWidth.h"

namespace CustodyAccounts {

using FixedWidth::FieldText;

namespace {

// Gives the index-th item of a '|'-separated list, counted from 0, or empty when there are too few
// bars; for example "a|b|c|d" with index 3 skips three bars and gives "d", while "a|b" gives
// empty.
std::string ListItem(const std::string& list, std::size_t index)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t bar = list.find('|', start);
        if (bar == std::string::npos)
            return std::string();
        start = bar + 1;
    }
    const std::size_t end = list.find('|', start);
    // When no bar follows, npos takes the rest of the text, so the last item needs no trailing
    // bar.
    return FieldText(list.substr(start, end == std::string::npos ? std::string::npos : end - start), 0,
                     std::string::npos);
}

} // namespace

CustodyAccount FromSignUpRecord(const std::string& raw)
{
    CustodyAccount a;
    a.BankAccount = FieldText(raw, 4, 32);
    a.LinkCurrency = FieldText(raw, 36, 3);
    a.FirmCode = FieldText(raw, 39, 8);
    a.FirmName = FieldText(raw, 47, 70);
    a.FundAccount = FieldText(raw, 117, 32);
    a.AgentName = FieldText(raw, 149, 20);
    a.AgentIdType = FieldText(raw, 169, 2);
    a.AgentIdNo = FieldText(raw, 171, 32);
    a.ExtraList = FieldText(raw, 203, 64);
    a.HeadCode = ListItem(a.ExtraList, 3);
    return a;
}

void LoadFromSignUpRecords(const std::vector<std::string>& records)
{
    sessionInfo.custodyAccounts.clear();
    // Records with another business code are skipped without an error, and the list is emptied
    // even when no record matches.
    for (const std::string& r : records)
        if (FieldText(r, 0, 4) == kBusinessCode)
            sessionInfo.custodyAccounts.push_back(FromSignUpRecord(r));
}

int Count()
{
    return GetCustodyAccountCount();
}

const CustodyAccount* At(int position)
{
    return GetCustodyAccount(position);
}

void Append(const CustodyAccount& account)
{
    sessionInfo.custodyAccounts.push_back(account);
}

bool Erase(int position)
{
    if (!At(position))
        return false;
    sessionInfo.custodyAccounts.erase(sessionInfo.custodyAccounts.begin() + position);
    return true;
}

bool ChangeBankAccount(int position, const std::string& bankAccount)
{
    if (!At(position))
        return false;
    sessionInfo.custodyAccounts[static_cast<std::size_t>(position)].BankAccount = bankAccount;
    return true;
}

std::string HeadCodeForRequests()
{
    const CustodyAccount* first = At(0);
    // substr(0, 8) of a shorter head code gives the whole code.
    return first ? first->HeadCode.substr(0, 8) : std::string();
}

} // namespace CustodyAccounts
