// RedeemGuard - the process-wide repeat guard of the redemption page: a
// second redemption of the same product within 120000 ms of the last
// successful one is refused with "次赎回之间的时间间隔必须大于".
//
// Blocks(startTick, code): true when a redemption was recorded (last tick
// not 0), its product code is not empty and equals code, and startTick minus
// the last tick, in unsigned 32-bit arithmetic (so across the wrap of the
// tick counter), is at most 120000.  Record(startTick, code) is called after
// a successful redemption with the tick read when it started.  Nothing
// clears the guard; Reset exists for tests.  The tick is the services'
// 32-bit millisecond counter (GetTickCount), which tests move.
//
// Threading: user-interface thread only.
#pragma once

#include <cstdint>
#include <string>

namespace wealth {

class RedeemGuard {
public:
    static constexpr std::uint32_t kIntervalMs = 120000;
    static constexpr const char* kMessage = "次赎回之间的时间间隔必须大于";

    static RedeemGuard& Instance();

    bool Blocks(std::uint32_t startTick, const std::string& code) const;
    void Record(std::uint32_t startTick, const std::string& code);
    void Reset();

private:
    std::uint32_t m_lastTick = 0;
    std::string m_lastCode;
};

} // namespace wealth
