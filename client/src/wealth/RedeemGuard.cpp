/*
 * Keeps one process-wide record of the last redemption's start tick and product code, and answers
 * whether a new redemption of that same code falls inside the interval.
 */
#include "RedeemGuard.h"

namespace wealth {

RedeemGuard& RedeemGuard::Instance()
{
    static RedeemGuard guard;
    return guard;
}

bool RedeemGuard::Blocks(std::uint32_t startTick, const std::string& code) const
{
    return m_lastTick != 0 && !m_lastCode.empty() && m_lastCode == code &&
           static_cast<std::uint32_t>(startTick - m_lastTick) <= kIntervalMs;
}

void RedeemGuard::Record(std::uint32_t startTick, const std::string& code)
{
    m_lastTick = startTick;
    m_lastCode = code;
}

void RedeemGuard::Reset()
{
    m_lastTick = 0;
    m_lastCode.clear();
}

} // namespace wealth
