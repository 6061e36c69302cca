/*
 * Holds what every log device shares: the table between level names and values, the enabled-level
 * mask read from "level", and the time text for a line. Devices call Initial from their own
 * Initial before reading their other keys.
 */
#include "LogDevice.h"
#include "ConsoleText.h"

#include <cstdio>
#include <vector>

#include "Config.h"
#include "VellDate.h"
#include "VellTime.h"

// Nine entries, one for each level. 9 is used as the value for an unknown name.
const CLogDevice::tagLevelValue CLogDevice::m_LevelValues[9] = {
    {"E_CRITICAL", E_CRITICAL}, {"E_ERROR", E_ERROR},     {"E_WARNING", E_WARNING},
    {"E_NOTICE", E_NOTICE},     {"E_SYSINFO", E_SYSINFO}, {"E_PROINFO", E_PROINFO},
    {"E_APPINFO", E_APPINFO},   {"E_DEBUG", E_DEBUG},     {"E_STATICS", E_STATICS},
};

CLogDevice::CLogDevice(CLogger* owner) : m_pLogger(owner) {}

CLogDevice::~CLogDevice() = default;

int CLogDevice::Initial(CConfig* cfg)
{
    std::vector<std::string> names;
    if (cfg != nullptr)
        cfg->GetProperty("level", names);
    if (names.empty()) {
        ConsolePrintf("日志级别配置错误\n");
        return -1;
    }
    m_nLevels = 0;
    // Unknown names are skipped. For example, "E_ERROR, bogus" enables only the bit 1 << E_ERROR.
    // A list of only unknown names still returns 0 with no level enabled.
    for (const std::string& name : names) {
        const VELL_LOG_LEVEL v = LevelValue(name);
        if (v != 9)
            m_nLevels |= std::uint32_t{1} << v;
    }
    return 0;
}

void CLogDevice::Finish() {}

VELL_LOG_LEVEL CLogDevice::LevelValue(const std::string& name)
{
    for (const tagLevelValue& lv : m_LevelValues)
        if (name == lv.name)
            return lv.value;
    // Callers test for 9 to skip names that are not in the table.
    return static_cast<VELL_LOG_LEVEL>(9);
}

const char* CLogDevice::LevelString(int level)
{
    for (const tagLevelValue& lv : m_LevelValues)
        if (level == lv.value)
            return lv.name;
    return "E_UNKNOWN";
}

std::string CLogDevice::CurrentTime()
{
    return CVellDate::NowToString("-") + " " + CVellTime::NowToString(":");
}
