// Logging of the timer manager, through the process logger.
#pragma once

#include "Logger.h"

#define TIMER_MGR_LOG(level, source, ...)                                     \
    do {                                                                      \
        if (CLogger* timerLogger = CSingleton<CLogger>::Instance()) {         \
            timerLogger->Log(source, __LINE__, level, 0, __VA_ARGS__);        \
        }                                                                     \
    } while (0)
