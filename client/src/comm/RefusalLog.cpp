#include "RefusalLog.h"

#include "Logger.h"
#include "ReqHead.h"

#include <cstring>

namespace {

std::string Trimmed(const char* data, std::size_t size)
{
    std::size_t begin = 0;
    while (begin < size && (data[begin] == ' ' || data[begin] == '\0'))
        ++begin;
    std::size_t end = size;
    while (end > begin && (data[end - 1] == ' ' || data[end - 1] == '\0'))
        --end;
    return std::string(data + begin, end - begin);
}

std::string Trimmed(const std::string& text)
{
    return Trimmed(text.data(), text.size());
}

} // namespace

void LogRefusal(const std::string& code, const std::string& message)
{
    const std::string key = Trimmed(reqHead.commandKey, strnlen(reqHead.commandKey, sizeof reqHead.commandKey));
    const std::string text = Trimmed(message);
    CSingleton<CLogger>::Instance()->Log("LogRefusal", __LINE__, E_ERROR, 0, "%s refused: return code %s, message %s",
                                         key.c_str(), Trimmed(code).c_str(), text.empty() ? "(none)" : text.c_str());
}

std::string RefusalText(const std::string& code, const std::string& message)
{
    LogRefusal(code, message);
    return Trimmed(message).empty() ? Trimmed(code) : message;
}
