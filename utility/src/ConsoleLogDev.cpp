/*
 * A log device that prints each enabled line to standard output through ConsolePrintf. Open, Close
 * and Finish have nothing to do.
 */
#include "ConsoleLogDev.h"
#include "ConsoleText.h"

#include <cstdio>

CConsoleLogDev::CConsoleLogDev(CLogger* owner) : CLogDevice(owner) {}

CConsoleLogDev::~CConsoleLogDev() = default;

int CConsoleLogDev::Open()
{
    return 0;
}

void CConsoleLogDev::Close() {}

void CConsoleLogDev::Finish() {}

void CConsoleLogDev::Log(const char* /*source*/, long /*line*/, VELL_LOG_LEVEL level, const char* text)
{
    if (!IsLevelEnabled(level))
        return;
    // DevLock keeps lines from several threads from interleaving; the source and line arguments
    // are not printed.
    DevLock();
    ConsolePrintf("%s %s %s\n", CurrentTime().c_str(), LevelString(level), text);
    DevUnlock();
}
