// proxy.ini of any bytes, read back as the program reads it at start-up: the
// five settings and the stored password opened with a key.  A password that
// is not in the protected form is taken as it stands; any password read
// survives being protected and opened again.
#include "FuzzCheck.h"
#include "ProxyPasswordVault.h"
#include "ProxySettingsFile.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

namespace {

constexpr std::array<unsigned char, 32> kKey = {1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const ProxySettings settings = ProxySettingsFromText(content);
    Check(settings.address.size() < 256 && settings.user.size() < 256);

    const std::string password = CProxyPasswordVault::RevealWith(settings.password, kKey);
    if (!CProxyPasswordVault::IsProtectedForm(settings.password))
        Check(password == settings.password);
    const auto again = CProxyPasswordVault::ProtectWith(password, kKey);
    Check(again && CProxyPasswordVault::IsProtectedForm(*again));
    Check(CProxyPasswordVault::RevealWith(*again, kKey) == password);
    return 0;
}
