// The custody accounts made from the login's sign-up records: any bytes give
// accounts whose fields fit their record places, one per "0802" record.
#include "CustodyAccounts.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> records;
    for (std::size_t at = 0; at < all.size(); at += 267)
        records.push_back(all.substr(at, 267));
    CustodyAccounts::LoadFromSignUpRecords(records);
    for (int i = 0; i < CustodyAccounts::Count(); ++i) {
        const CustodyAccount& a = *CustodyAccounts::At(i);
        if (a.BankAccount.size() > 32 || a.FirmName.size() > 70 || a.ExtraList.size() > 64 ||
            a.HeadCode.size() > a.ExtraList.size() || a.FundAccount.size() > 32)
            std::abort();
    }
    if (CustodyAccounts::HeadCodeForRequests().size() > 8)
        std::abort();
    return 0;
}
