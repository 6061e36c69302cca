/*
 * Builds the captcha text. GetVerifyCode asks MakeRandom for a number source: the process-wide
 * replacement stored by SetRandomSource, or else a fresh std::minstd_rand seeded with the
 * monotonic clock in milliseconds. It then maps each number, taken mod 62, onto kAlphabet.
 */
#include "CCreateVerificationCode.h"

#include <memory>
#include <random>

#include "Services.h"

const char CCreateVerificationCode::kAlphabet[63] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

namespace {

// A function-local static shared by every caller in the process; an empty function means no
// replacement is set.
CCreateVerificationCode::RandomSource& Replacement()
{
    static CCreateVerificationCode::RandomSource source;
    return source;
}

// The millisecond clock (the services' monotonic clock, so tests set it).
std::uint32_t MillisecondClock()
{
    const auto t = mfc::GetServices().Monotonic().time_since_epoch();
    // The millisecond count is cut to its low 32 bits.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

} // namespace

void CCreateVerificationCode::SetRandomSource(RandomSource source)
{
    Replacement() = std::move(source);
}

CCreateVerificationCode::RandomSource CCreateVerificationCode::MakeRandom()
{
    if (Replacement())
        return Replacement();
    // The engine is held through shared_ptr, so the copyable lambda inside std::function keeps
    // advancing one engine state between calls.
    auto engine = std::make_shared<std::minstd_rand>(MillisecondClock());
    return [engine] { return static_cast<std::uint32_t>((*engine)()); };
}

CString CCreateVerificationCode::GetVerifyCode() const
{
    RandomSource next = MakeRandom();
    CString code;
    for (int i = 0; i < length; ++i)
        code += kAlphabet[next() % 62];
    return code;
}
