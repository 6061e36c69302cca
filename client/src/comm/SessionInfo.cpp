/*
 * Defines the three process-wide session objects and index-checked reads of the custody list,
 * giving null outside it.
 */
#include "SessionInfo.h"

SessionInfo sessionInfo;
ProxySettings proxySettings;
CommKeys commKeys;

int GetCustodyAccountCount()
{
    return static_cast<int>(sessionInfo.custodyAccounts.size());
}

const CustodyAccount* GetCustodyAccount(int index)
{
    if (index < 0 || index >= GetCustodyAccountCount())
        return nullptr;
    return &sessionInfo.custodyAccounts[static_cast<std::size_t>(index)];
}
