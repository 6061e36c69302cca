/*
 * Reads the login keys from section Info of Config.ini and turns them into trimmed text or bounded
 * numbers. The two timeouts share one parser that logs and falls back to a default on bad input,
 * while the port parser quietly yields 0.
 */
#include "LoginSettings.h"

#include "Logger.h"
#include "SettingsFiles.h"

#include <string>

namespace LoginSettings {

namespace {

constexpr int kBuffer = 50;

std::string Trimmed(const std::string& s)
{
    // Trims tabs as well as spaces, unlike the space-only trims in the other files.
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string ConfigValue(const char* key)
{
    const CString v = CSettingsFiles::Read(GetConfigIniPath(), "Info", key, "", kBuffer);
    return std::string(v.View());
}

} // namespace

int TimeoutOrDefault(const std::string& key, const std::string& text, int def)
{
    const std::string t = Trimmed(text);
    long long value = 0;
    bool ok = !t.empty();
    for (char c : t) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        // Digits stop accumulating once the value passes the maximum, so the long long cannot
        // overflow: "9999999999" stops at 99999 and is then clamped to 86400.
        if (value <= kMaxTimeout)
            value = value * 10 + (c - '0');
    }
    // "0", "-5" and an empty value all take the default, since '-' is not a digit and zero is not
    // positive.
    if (!ok || value <= 0) {
        CSingleton<CLogger>::Instance()->Log("LoginSettings::TimeoutOrDefault", __LINE__, E_NOTICE, 0,
                                             "%s=\"%s\" is not a positive number of seconds, taking %d",
                                             key.c_str(), t.c_str(), def);
        return def;
    }
    return value > kMaxTimeout ? kMaxTimeout : static_cast<int>(value);
}

int ScreenTimeoutSeconds()
{
    return TimeoutOrDefault("QUORIN.SCREENTIMEOUT", ConfigValue("QUORIN.SCREENTIMEOUT"), kDefaultScreenTimeout);
}

int NetTimeoutSeconds()
{
    return TimeoutOrDefault("QUORIN.NETTIMEOUT", ConfigValue("QUORIN.NETTIMEOUT"), kDefaultNetTimeout);
}

std::string LoginAddress()
{
    return Trimmed(ConfigValue("IFB1C.ip"));
}

std::string SecondLoginAddress()
{
    return Trimmed(ConfigValue("IFB1C.ip1"));
}

int LoginPort()
{
    const std::string t = Trimmed(ConfigValue("IFB1C.port"));
    long value = 0;
    for (char c : t) {
        // Parsing stops at the first non-digit: "8080x" gives 8080 and "x80" gives 0.
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Checked inside the loop, so a long digit string returns 0 before the value could
        // overflow.
        if (value > 65535)
            return 0;
    }
    return static_cast<int>(value);
}

std::string BankNo()
{
    return Trimmed(ConfigValue("LOGIN.bank_no"));
}

} // namespace LoginSettings
