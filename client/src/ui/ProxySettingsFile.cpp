#include "ProxySettingsFile.h"

#include "AppPaths.h"
#include "ProfileFile.h"
#include "ProxyPasswordVault.h"
#include "SettingsFiles.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

const char kSection[] = "main";

CString ProxyValue(const char* key)
{
    return CSettingsFiles::Read(GetProxyIniPath(), kSection, key, "0", 256);
}

// The stored password whole: its protected form outgrows any fixed buffer
// (a 255-byte password takes 385 bytes).
std::string StoredPassword()
{
    const std::string path = mfc::CProfileFile::LocalPathOf(GetProxyIniPath());
    return mfc::CProfileFile::Lookup(kSection, "proxypassword", path).value_or("0");
}

CString IntText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

CString GetProxyIniPath()
{
    return AppFolder() + "proxy.ini";
}

ProxySettings ReadProxySettings()
{
    ProxySettings settings;
    settings.type = std::atoi(ProxyValue("proxytype"));
    settings.address = ProxyValue("proxyip").Str();
    settings.port = std::atoi(ProxyValue("proxyport"));
    settings.user = ProxyValue("proxyuser").Str();
    settings.password = CProxyPasswordVault::Reveal(StoredPassword());
    return settings;
}

void LoadProxySettings()
{
    const ProxySettings loaded = ReadProxySettings();
    proxySettings.type = loaded.type;
    proxySettings.address = loaded.address;
    proxySettings.port = loaded.port;
    proxySettings.user = loaded.user;
    proxySettings.password = loaded.password;
}

bool SaveProxySettings(const ProxySettings& settings)
{
    const CString path = GetProxyIniPath();
    // A password that cannot be protected is not saved at all: writing the
    // other keys without it would lose the stored password.
    std::string password;
    if (!settings.password.empty()) {
        std::optional<std::string> protectedForm = CProxyPasswordVault::Protect(settings.password);
        if (!protectedForm)
            return false;
        password = std::move(*protectedForm);
    }
    bool ok = CSettingsFiles::Write(path, kSection, "proxytype", IntText(settings.type));
    ok = CSettingsFiles::Write(path, kSection, "proxyip", settings.address.c_str()) && ok;
    ok = CSettingsFiles::Write(path, kSection, "proxyport", IntText(settings.port)) && ok;
    ok = CSettingsFiles::Write(path, kSection, "proxyuser", settings.user.c_str()) && ok;
    ok = CSettingsFiles::Write(path, kSection, "proxypassword", password.c_str()) && ok;
    return ok;
}
