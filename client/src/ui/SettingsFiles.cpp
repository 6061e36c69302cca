/*
 * Reads and writes the program's ini settings through GetPrivateProfileString and
 * CProfileFile::WriteString, building each file's path from AppFolder() or LogoFolder() on every
 * call. The helpers in the anonymous namespace fix the Config.ini path and the "Info" section, so
 * each named getter or setter comes down to a key and a buffer size. ReadWhole retries with ever
 * larger buffers for values that have no fixed length. GetAppTitle joins two reads taken from
 * different files.
 */
#include "SettingsFiles.h"

#include "AppPaths.h"
#include "ProfileFile.h"

#include <cstdlib>
#include <vector>

namespace {

// Section shared by ConfigValue, WriteConfigValue and the two ReadWhole getters of Config.ini.
const char kConfigSection[] = "Info";

CString ConfigValue(const char* key, int bufferSize)
{
    // The default is empty, so callers cannot tell a missing key from an empty value.
    return CSettingsFiles::Read(GetConfigIniPath(), kConfigSection, key, "", bufferSize);
}

void WriteConfigValue(const char* key, const char* value)
{
    CSettingsFiles::Write(GetConfigIniPath(), kConfigSection, key, value);
}

// atoi reads leading digits only, so "45 sec" gives 45.
int SecondsOr(const CString& value, int def)
{
    return value.IsEmpty() ? def : std::atoi(value);
}

} // namespace

CString GetConfigIniPath()
{
    // No separator is inserted, so this relies on AppFolder() ending with one.
    return AppFolder() + "Config.ini";
}

CString GetUpdateIniPath()
{
    return AppFolder() + "update.ini";
}

CString GetAppTitle()
{
    CString name = CSettingsFiles::AppName();
    // When the key is missing or blank the fixed name is used; the version is appended even when
    // it is empty, which leaves the name followed by "V".
    if (name.IsEmpty())
        name = "MireloQuorin客户端";
    return name + "V" + CSettingsFiles::Version();
}

CString CSettingsFiles::Read(const char* path, const char* section, const char* key, const char* def, int bufferSize)
{
    // A zero or negative size returns empty without touching the file or building a zero-length
    // buffer.
    if (bufferSize <= 0)
        return CString();
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize), '\0');
    // n counts the copied characters without the terminator, so the result takes exactly n bytes;
    // with bufferSize 2 a stored "12" comes back as "1".
    const DWORD n = GetPrivateProfileString(section, key, def, buffer.data(), static_cast<DWORD>(bufferSize), path);
    return CString(buffer.data(), static_cast<int>(n));
}

CString CSettingsFiles::ReadWhole(const char* path, const char* section, const char* key)
{
    // The profile call fills at most size - 1 bytes; a value that filled
    // them all may be longer, so read again with a larger buffer.
    for (int size = 512;; size *= 4) {
        const CString value = Read(path, section, key, "", size);
        // A value of size - 2 bytes or more may have been cut, so the read is repeated: at 512 a
        // value of 509 bytes returns, but one of 510 retries with 2048. The sizes run 512, 2048,
        // ... 2^25, and the 2^27-byte read always returns.
        if (value.GetLength() < size - 2 || size >= (1 << 26))
            return value;
    }
}

bool CSettingsFiles::Write(const char* path, const char* section, const char* key, const char* value)
{
    // A null path fails here; any other failure is whatever WriteString reports.
    if (path == nullptr)
        return false;
    return mfc::CProfileFile::WriteString(section, key, value, mfc::CProfileFile::LocalPathOf(path),
                                          mfc::CProfileFile::EAccess::kOwnerOnly);
}

CString CSettingsFiles::SkinStyle()
{
    // Two bytes keep one character, so a stored "10" reads as "1".
    return ConfigValue("SkinStyle", 2);
}

bool CSettingsFiles::IsYellowSkinStyle()
{
    // A missing key gives "" and so false.
    return SkinStyle() == "1";
}

void CSettingsFiles::WriteSkinStyle(bool yellow)
{
    WriteConfigValue("SkinStyle", yellow ? "1" : "0");
}

CString CSettingsFiles::AppName()
{
    return ConfigValue("QUORIN.APPNAME", 100);
}

// The default of 50 keeps 49 bytes; callers that need longer ids pass a larger size.
CString CSettingsFiles::UserId(int bufferSize)
{
    return ConfigValue("QUORIN.UserID", bufferSize);
}

void CSettingsFiles::WriteUserId(const CString& userId)
{
    WriteConfigValue("QUORIN.UserID", userId);
}

int CSettingsFiles::ScreenTimeoutSeconds()
{
    return SecondsOr(ConfigValue("QUORIN.SCREENTIMEOUT", 50), 300);
}

int CSettingsFiles::NetTimeoutSeconds()
{
    return SecondsOr(ConfigValue("QUORIN.NETTIMEOUT", 50), 60);
}

CString CSettingsFiles::LoginIp()
{
    return ConfigValue("IFB1C.ip", 50);
}

CString CSettingsFiles::LoginIp1()
{
    return ConfigValue("IFB1C.ip1", 50);
}

CString CSettingsFiles::LoginPort()
{
    return ConfigValue("IFB1C.port", 50);
}

CString CSettingsFiles::BankNo()
{
    return ConfigValue("LOGIN.bank_no", 50);
}

CString CSettingsFiles::GoldTableVersion()
{
    return ConfigValue("HJ.ver_num", 260);
}

void CSettingsFiles::WriteGoldTableVersion(const CString& version)
{
    WriteConfigValue("HJ.ver_num", version);
}

CString CSettingsFiles::GoldDownloadFlag()
{
    return ConfigValue("HJ.is_down_para", 2);
}

void CSettingsFiles::WriteGoldDownloadFlag(const CString& flag)
{
    WriteConfigValue("HJ.is_down_para", flag);
}

CString CSettingsFiles::UserQuotation()
{
    // Quotation lists have no length bound, hence ReadWhole rather than a fixed buffer.
    return ReadWhole(GetConfigIniPath(), kConfigSection, "HJ.user_quotation");
}

CString CSettingsFiles::DefaultQuotation()
{
    return ReadWhole(GetConfigIniPath(), kConfigSection, "HJ.default_quotation");
}

void CSettingsFiles::WriteUserQuotation(const CString& list)
{
    WriteConfigValue("HJ.user_quotation", list);
}

CString CSettingsFiles::Version()
{
    return Read(GetUpdateIniPath(), "Update", "VERSION", "", 100);
}

CString CSettingsFiles::ServerEntry(const CString& bankNo)
{
    if (bankNo.IsEmpty())   // an empty key would list the section's keys
        return CString();
    return Read(LogoFolder() + "server.ini", "main", bankNo, "", 256);
}

CString CSettingsFiles::Instruction(const CString& key)
{
    // Same guard as ServerEntry.
    if (key.IsEmpty())
        return CString();
    return Read(AppFolder() + "Instruction.ini", "info", key, "", 500);
}

CString CSettingsFiles::Instruction(const CString& businessPrefix, int item)
{
    CString key;
    // Prefix "HJ" and item 3 give key "HJ3"; a negative item gives "HJ-3".
    key.Format("%s%d", businessPrefix.GetString(), item);
    return Instruction(key);
}

CString CSettingsFiles::InfoLink(const CString& key)
{
    if (key.IsEmpty())
        return CString();
    return Read(AppFolder() + "info.ini", "Info", key, "", 260);
}
