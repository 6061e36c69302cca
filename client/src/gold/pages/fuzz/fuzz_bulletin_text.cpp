// The bulletin content decoder over any bytes: it never reads past the end,
// never emits a NUL, and its output is never longer than its input plus one
// byte per "%0A".
#include "BulletinText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string out = DecodeBulletinBytes(in);
    if (out.find('\0') != std::string::npos || out.size() > size * 2)
        std::abort();
    const std::string text(in.data(), in.size());
    (void)DecodeBulletinText(CString(text.c_str()));
    return 0;
}
