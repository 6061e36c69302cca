// Logging of the framework's own failures through the utility library's
// logger.  Never pass packet contents or credentials.
#pragma once

#include "Logger.h"

#define QUILLON_LOG(source, level, ...)                                              \
    do {                                                                             \
        if (CLogger* quillonLogger = CSingleton<CLogger>::Instance())                \
            quillonLogger->Log(source, __LINE__, level, 0, __VA_ARGS__);             \
    } while (0)
