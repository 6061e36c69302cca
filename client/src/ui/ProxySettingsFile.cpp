#include "ProxySettingsFile.h"

#include "AppPaths.h"
#include "GbkText.h"
#include "Logger.h"
#include "ProfileFile.h"
#include "ProxyPasswordVault.h"
#include "SettingsFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

const char kSection[] = "main";

// A value as the profile call reads it into a 256-byte buffer.
std::string ProxyValue(std::string_view content, const char* key)
{
    char buffer[256];
    const DWORD n = mfc::CProfileFile::GetStringText(content, kSection, key, "0", buffer, sizeof buffer);
    return std::string(buffer, n);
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

ProxySettings ProxySettingsFromText(std::string_view content)
{
    ProxySettings settings;
    settings.type = std::atoi(ProxyValue(content, "proxytype").c_str());
    settings.address = ProxyValue(content, "proxyip");
    settings.port = std::atoi(ProxyValue(content, "proxyport").c_str());
    settings.user = ProxyValue(content, "proxyuser");
    // The stored password whole: its protected form outgrows any fixed
    // buffer (a 255-byte password takes 385 bytes).
    settings.password = mfc::CProfileFile::LookupText(content, kSection, "proxypassword").value_or("0");
    return settings;
}

ProxySettings ReadProxySettings()
{
    std::string content;
    mfc::CProfileFile::ReadContent(mfc::CProfileFile::LocalPathOf(GetProxyIniPath()), content);
    ProxySettings settings = ProxySettingsFromText(content);
    settings.password = CProxyPasswordVault::Reveal(settings.password);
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
    // The file as the log names it: the local path, in the log's GBK.
    const std::string shown = mfc::Utf8ToGbk(mfc::CProfileFile::LocalPathOf(path));
    // A password that cannot be protected is not saved at all: writing the
    // other keys without it would lose the stored password.
    std::string password;
    if (!settings.password.empty()) {
        std::optional<std::string> protectedForm = CProxyPasswordVault::Protect(settings.password);
        if (!protectedForm) {
            CSingleton<CLogger>::Instance()->Log("SaveProxySettings", __LINE__, E_ERROR, 0,
                                                 "%s not saved: the proxy password cannot be protected, no usable "
                                                 "key file %s",
                                                 shown.c_str(),
                                                 mfc::Utf8ToGbk(CProxyPasswordVault::KeyFilePath()).c_str());
            return false;
        }
        password = std::move(*protectedForm);
    }
    const std::pair<const char*, CString> values[] = {
        {"proxytype", IntText(settings.type)},     {"proxyip", settings.address.c_str()},
        {"proxyport", IntText(settings.port)},     {"proxyuser", settings.user.c_str()},
        {"proxypassword", password.c_str()},
    };
    bool ok = true;
    for (const auto& [key, value] : values) {
        errno = 0;
        if (CSettingsFiles::Write(path, kSection, key, value))
            continue;
        // Only the first failure is logged: the others have the same cause.
        if (ok)
            CSingleton<CLogger>::Instance()->Log("SaveProxySettings", __LINE__, E_ERROR, 0,
                                                 "%s not saved: writing key %s failed (%s)", shown.c_str(), key,
                                                 errno ? std::strerror(errno) : "the value cannot be stored");
        ok = false;
    }
    return ok;
}
