// CConsoleLogDev: prints each line of an enabled level to standard output as
// "YYYY-MM-DD HH:MM:SS LEVEL text" (local time; source and line are not
// printed), in the terminal's encoding (ConsoleText).  Keys: "level" only (see CLogDevice).  Lines of different threads
// never interleave: the time is taken and the line printed under the device
// lock.
#pragma once

#include "LogDevice.h"

class HOBRIN_API CConsoleLogDev : public CLogDevice {
public:
    explicit CConsoleLogDev(CLogger* owner);
    ~CConsoleLogDev() override;

    int Open() override;
    void Close() override;
    void Finish() override;
    void Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text) override;
};
