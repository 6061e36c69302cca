// The one assertion of fuzz targets: a broken property ends the run, so
// libFuzzer keeps the input that broke it (and the seed driver fails).
#pragma once

#include <cstdlib>

namespace quorin_fuzz {

inline void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace quorin_fuzz
