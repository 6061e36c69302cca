// CCreateVerificationCode - the random text of the login window's captcha.
//
// GetVerifyCode: a pseudo-random generator is seeded with the millisecond
// clock (GetTickCount, the services' monotonic clock) and `length` times the
// next number mod 62 picks a character of
//   "0123456789abcdefghijklmnopqrstuvwxyz" "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
// (index 0-9 digits, 10-35 lower case, 36-61 upper case).  The login window
// draws the text and compares the entry without regard to case.
//
// Tests replace the generator (SetRandomSource) to get chosen numbers; the
// default generator is std::minstd_rand, so a fixed clock gives a fixed text.
// Threading: user-interface thread only (the source is process-wide).
#pragma once

#include <cstdint>
#include <functional>

#include "CString.h"

class CCreateVerificationCode {
public:
    /// A source of random numbers; it gets the clock seed first.
    using RandomSource = std::function<std::uint32_t()>;

    CCreateVerificationCode() = default;
    explicit CCreateVerificationCode(int nLength) : length(nLength) {}
    CCreateVerificationCode(const CCreateVerificationCode&) = delete;
    CCreateVerificationCode& operator=(const CCreateVerificationCode&) = delete;

    CString GetVerifyCode() const;

    /// The 62 characters a code is made of.
    static const char kAlphabet[63];

    /// Replaces the clock-seeded generator for the whole process (nullptr:
    /// back to the default).  Also used by the on-screen keyboard.
    static void SetRandomSource(RandomSource source);
    /// A generator seeded with the millisecond clock now, or the replacement.
    static RandomSource MakeRandom();

    int length = 4;
};
