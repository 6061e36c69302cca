// CLogger: the process-wide logger, reached through CSingleton<CLogger>::Instance().
//
// A caller names its function (namespace::class::method), its source line, a
// level and a printf-style text; the logger formats the text (at most 15359
// bytes, longer texts are cut) and hands it to each of its devices in the
// order they were made.  Log returns the caller's result value unchanged, so
// "return Log(..., -1, "...")" logs and fails in one statement.
//
// Every text is escaped before any device sees it, so a text (a server's
// message among them) can neither start a new line nor carry a control
// character: a line break is written as \n, a carriage return as \r, a tab
// as \t, any other byte below 0x20 and 0x7F as \x and two lower-case hex
// digits (ESC as \x1b), and a backslash doubled (\\), so every escape reads
// back unambiguously.  GBK double-byte characters pass unchanged, also one
// whose trail byte is 0x5C; all other bytes do too.  A text that grows past
// the longest text is cut before the character or escape that does not fit.
// Source names are the program's own and are written as given.
//
// Configuration (the node handed to Initial, normally the "logger" child of
// Config.ini):
//   type            list of device names, e.g. "console, file"
//   <name>.device   "console" (CConsoleLogDev), "file" (CFileLogDev) or
//                   "netlog" (CNetLogDev, also becomes the publishing device)
//   <name>.level    list of enabled level names (exact names, see below)
//   <name>.*        further keys of the device (see CFileLogDev)
// Progress and problems of Initial and Start are printed on standard output
// ("N个日志设备", "日志设备<name>", "日志配置项错误", "目前不支持类型为<type>的日志设备",
// "日志设备<name>初始化失败", "启动日志"), never through the logger itself.
//
// Lifecycle: created stopped and empty; Initial adds devices (a second call
// adds a second set); Start opens them (a device whose Open fails is finished
// and destroyed) and lets lines through; Stop holds lines back; Finish ends
// and destroys every device.  At process exit CSingleton has the logger
// finish its devices as Finish does, so buffered file output is written out
// and the files are closed; from then on the logger stays stopped for good
// (Initial returns -1 and Start does nothing).
//
// Threading: Log may be called from any thread at any time.  Initial, Start,
// Stop and Finish are serialised among themselves; before Initial, Start or
// Finish touch the device list they close the gate for new lines and wait
// until every line in flight has left the devices, so a device is never
// destroyed under a logging thread.  Lines logged while the gate is closed are
// dropped.  A subscriber's Notify must not call Initial, Start, Stop,
// Finish, RegisterNetLog or UnRegisterNetLog.
// The logger's devices, flags and locks live in one process-wide block that
// is made on first use and never destroyed, like the logger object itself,
// so a thread that still logs while the process exits finds a finished,
// stopped logger and returns.
#pragma once

#include <cstddef>

#include "HobrinExport.h"
#include "Singleton.h"

// Log levels; devices print the enumerator's name.  9 is no level.
enum VELL_LOG_LEVEL : int {
    E_CRITICAL = 0,
    E_ERROR = 1,
    E_WARNING = 2,
    E_NOTICE = 3,
    E_SYSINFO = 4,
    E_PROINFO = 5,
    E_APPINFO = 6,
    E_DEBUG = 7,
    E_STATICS = 8,
};

class CConfig;
class CLogDevice;
class CNetLogDev;
class CSubscriber;
class HOBRIN_API CLogger;

extern template class CSingleton<CLogger>;

class HOBRIN_API CLogger : public CSingleton<CLogger> {
    friend class CSingleton<CLogger>;

public:
    // Longest formatted text handed to the devices, terminating zero included.
    static constexpr std::size_t kMaxText = 15360;

    // Builds the devices named by the node's "type" list.  -1 when the list is
    // empty or absent, else 0 (also when single devices failed).
    int Initial(CConfig* cfg);
    // Opens every device and lets lines through; nothing when running.  0.
    int Start();
    // Holds lines back; devices stay open.
    void Stop();
    // Stops, finishes and destroys every device.
    void Finish();

    // Formats the text and logs it; returns result unchanged.
    int Log(const char* source, long line, VELL_LOG_LEVEL level, int result, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
    // Hands a finished text to every device; nothing while stopped.
    void Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text);

    // Registers a subscriber with the publishing device; false without one.
    bool RegisterNetLog(CSubscriber* subscriber);
    void UnRegisterNetLog(CSubscriber* subscriber);

    bool IsStopped() const;
    std::size_t DeviceCount() const;
    // True while the logger runs and one of its devices writes the level: a
    // caller whose text is costly to build (a whole packet printed) asks
    // first.  Log itself formats nothing for a level no device writes.
    bool IsLevelOn(VELL_LOG_LEVEL level) const;

private:
    CLogger();
    ~CLogger();
    // Run by CSingleton at process exit: finishes the devices and keeps the
    // logger stopped from then on.
    void OnProcessExit();
};
