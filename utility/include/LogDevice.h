// CLogDevice: base of the logger's devices.
//
// A device writes the lines of the levels enabled for it.  Initial reads the
// node's list "level" (names such as "E_ERROR, E_DEBUG", exact and
// case-sensitive; unknown names are skipped); an empty or absent list prints
// "日志级别配置错误" on standard output, returns -1 and leaves the device
// silent.  Only levels 0 to 31 can be enabled; 9 has no name ("E_UNKNOWN").
//
// The logger owns its devices and destroys them through this base.  Devices
// cannot be copied.  Each device serialises its own output with its device
// lock (recursive), so Log may be called from any thread; Initial, Open,
// Close and Finish are called by the logger while no line is in flight.
#pragma once

#include <cstdint>
#include <string>

#include "HobrinExport.h"
#include "Logger.h"
#include "VellMutex.h"

class HOBRIN_API CLogDevice {
public:
    struct tagLevelValue {
        const char* name;
        VELL_LOG_LEVEL value;
    };
    // The level names in value order.
    static const tagLevelValue m_LevelValues[9];

    explicit CLogDevice(CLogger* owner);
    virtual ~CLogDevice();

    CLogDevice(const CLogDevice&) = delete;
    CLogDevice& operator=(const CLogDevice&) = delete;

    // Reads the enabled levels; 0, or -1 when the list is empty.
    virtual int Initial(CConfig* cfg);
    virtual int Open() = 0;
    virtual void Close() = 0;
    virtual void Finish();
    virtual void Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text) = 0;

    bool IsLevelEnabled(int level) const
    {
        return level >= 0 && level < 32 && (m_nLevels & (std::uint32_t{1} << level)) != 0;
    }
    std::uint32_t EnabledLevels() const { return m_nLevels; }

    // The value of a level name, 9 when there is none.
    static VELL_LOG_LEVEL LevelValue(const std::string& name);
    // The name of a level value, "E_UNKNOWN" when there is none.
    static const char* LevelString(int level);

protected:
    // Local time now as "YYYY-MM-DD HH:MM:SS".
    static std::string CurrentTime();
    void DevLock() { m_mutexDev.Lock(); }
    void DevUnlock() { m_mutexDev.Unlock(); }

    std::uint32_t m_nLevels = 0;
    CLogger* m_pLogger;
    CVellMutex m_mutexDev;
};
