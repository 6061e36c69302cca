#include "Logger.h"
#include "ConsoleText.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Config.h"
#include "ConsoleLogDev.h"
#include "FileLogDev.h"
#include "NetLogDev.h"
#include "VellGuard.h"
#include "VellMutex.h"

// The one instantiation of the logger singleton; the class template carries
// HOBRIN_API, so its members are exported from here.
template class CSingleton<CLogger>;

namespace {

// Everything the logger keeps.  Made on first use and never destroyed: a
// thread that is still logging while the process exits keeps reading valid
// flags (stopped, no devices) after the logger object and the statics of the
// library are gone.
struct LoggerState {
    std::vector<std::unique_ptr<CLogDevice>> devices;
    CNetLogDev* netLog = nullptr;
    // Gate: 1 holds lines back (stopped, or the device list is changing).
    std::atomic<int> stopped{1};
    // Lines inside the devices right now.
    std::atomic<int> inFlight{0};
    // The levels some device writes (bit n for level n), kept with the list.
    std::atomic<std::uint32_t> levels{0};
    // Set at process exit: the logger stays stopped and builds nothing more.
    bool retired = false;
    // Serialises Initial, Start, Stop, Finish and the subscriber calls.
    CVellMutex control;
};

LoggerState& State()
{
    static LoggerState* const state = new LoggerState;
    return *state;
}

// Closes the gate and waits until no line is in flight; returns the gate as
// it was.  Log announces a line before it looks at the gate and Quiesce
// closes the gate before it looks at the count (both sequentially
// consistent), so one of the two always sees the other.
int Quiesce(LoggerState& s)
{
    const int was = s.stopped.exchange(1);
    while (s.inFlight.load() != 0)
        std::this_thread::yield();
    return was;
}

// After the device list changed.
void CountLevels(LoggerState& s)
{
    std::uint32_t levels = 0;
    for (const auto& dev : s.devices)
        levels |= dev->EnabledLevels();
    s.levels.store(levels);
}

void FinishDevices(LoggerState& s)
{
    for (auto& dev : s.devices)
        dev->Finish();
    s.netLog = nullptr;
    s.devices.clear();
    CountLevels(s);
}

bool Wanted(const LoggerState& s, VELL_LOG_LEVEL level)
{
    return level >= 0 && level < 32 && (s.levels.load(std::memory_order_relaxed) & (std::uint32_t{1} << level)) != 0;
}

// Non-zero for the bytes that end the quick scan of a text: its end, the
// control characters and the backslash.
struct StopBytes {
    unsigned char stop[256] = {};
    constexpr StopBytes()
    {
        for (int c = 0; c < 0x20; ++c)
            stop[c] = 1;
        stop[0x7F] = 1;
        stop[static_cast<unsigned char>('\\')] = 1;
    }
};
constexpr StopBytes kStop;

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Hands a text to every device while the gate is open.
void Write(LoggerState& s, const char* source, long line, VELL_LOG_LEVEL level, const char* text)
{
    s.inFlight.fetch_add(1);
    if (s.stopped.load() == 0) {
        for (const auto& dev : s.devices)
            dev->Log(source, line, level, text);
    }
    s.inFlight.fetch_sub(1);
}

// The text escaped (see Logger.h) into out, at most size - 1 bytes and a
// terminating zero; a character or escape that does not fit whole is left
// out with the rest.
void Escape(const char* text, char* out, std::size_t size)
{
    static const char kHex[] = "0123456789abcdef";
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    std::size_t n = 0;
    const std::size_t room = size - 1;
    for (std::size_t i = 0; in[i] != 0;) {
        const unsigned char c = in[i];
        char piece[4];
        std::size_t len = 0;
        std::size_t used = 1;
        if (IsLead(c) && IsTrail(in[i + 1])) {   // a double-byte character: both bytes as they are
            piece[len++] = static_cast<char>(c);
            piece[len++] = static_cast<char>(in[i + 1]);
            used = 2;
        } else if (c == '\\') {
            piece[len++] = '\\';
            piece[len++] = '\\';
        } else if (c == '\n' || c == '\r' || c == '\t') {
            piece[len++] = '\\';
            piece[len++] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
        } else if (c < 0x20 || c == 0x7F) {
            piece[len++] = '\\';
            piece[len++] = 'x';
            piece[len++] = kHex[c >> 4];
            piece[len++] = kHex[c & 0xF];
        } else {
            piece[len++] = static_cast<char>(c);
        }
        if (n + len > room)
            break;
        for (std::size_t k = 0; k < len; ++k)
            out[n++] = piece[k];
        i += used;
    }
    out[n] = '\0';
}

// The rare text that needs escaping, with its buffer kept off the quick path.
[[gnu::noinline]] void WriteEscaped(LoggerState& s, const char* source, long line, VELL_LOG_LEVEL level,
                                    const char* text)
{
    char escaped[CLogger::kMaxText];
    Escape(text, escaped, sizeof escaped);
    Write(s, source, line, level, escaped);
}

}  // namespace

CLogger::CLogger()
{
    State();
}

CLogger::~CLogger()
{
    Finish();
}

void CLogger::OnProcessExit()
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    s.retired = true;
    Finish();
}

int CLogger::Initial(CConfig* cfg)
{
    LoggerState& s = State();
    std::vector<std::string> names;
    if (cfg != nullptr)
        cfg->GetProperty("type", names);
    if (names.empty()) {
        ConsolePrintf("日志配置项错误\n");
        return -1;
    }

    CVellGuard control(s.control);
    if (s.retired)
        return -1;
    const int was = Quiesce(s);
    ConsolePrintf("%zu个日志设备\n", names.size());
    for (const std::string& name : names) {
        ConsolePrintf("日志设备%s\n", name.c_str());
        CConfig* node = cfg->GetProperties(name);
        if (node == nullptr) {
            ConsolePrintf("日志设备%s缺少配置\n", name.c_str());
            continue;
        }
        std::string type;
        node->GetProperty("device", type);

        std::unique_ptr<CLogDevice> dev;
        if (type == "console") {
            dev = std::make_unique<CConsoleLogDev>(this);
        } else if (type == "file") {
            dev = std::make_unique<CFileLogDev>(this);
        } else if (type == "netlog") {
            auto net = std::make_unique<CNetLogDev>(this);
            s.netLog = net.get();
            dev = std::move(net);
        } else {
            ConsolePrintf("目前不支持类型为%s的日志设备\n", type.c_str());
            continue;
        }
        CLogDevice* raw = dev.get();
        s.devices.push_back(std::move(dev));
        if (raw->Initial(node) != 0)
            ConsolePrintf("日志设备%s初始化失败\n", name.c_str());
    }
    CountLevels(s);
    s.stopped.store(was);
    return 0;
}

int CLogger::Start()
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    if (s.stopped.load() == 0 || s.retired)
        return 0;
    Quiesce(s);
    ConsolePrintf("启动日志\n");
    for (auto it = s.devices.begin(); it != s.devices.end();) {
        if ((*it)->Open() != 0) {
            (*it)->Finish();
            if (it->get() == s.netLog)
                s.netLog = nullptr;
            it = s.devices.erase(it);
        } else {
            ++it;
        }
    }
    CountLevels(s);
    s.stopped.store(0);
    return 0;
}

void CLogger::Stop()
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    s.stopped.store(1);
}

void CLogger::Finish()
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    Quiesce(s);
    FinishDevices(s);
}

bool CLogger::IsStopped() const
{
    return State().stopped.load() != 0;
}

bool CLogger::IsLevelOn(VELL_LOG_LEVEL level) const
{
    const LoggerState& s = State();
    return s.stopped.load(std::memory_order_relaxed) == 0 && Wanted(s, level);
}

std::size_t CLogger::DeviceCount() const
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    return s.devices.size();
}

int CLogger::Log(const char* source, long line, VELL_LOG_LEVEL level, int result, const char* format, ...)
{
    if (!IsLevelOn(level))
        return result;
    char text[kMaxText];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log(source, line, level, text);
    return result;
}

void CLogger::Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text)
{
    LoggerState& s = State();
    if (s.stopped.load(std::memory_order_relaxed) != 0 || !Wanted(s, level))
        return;
    if (text == nullptr)
        text = "";
    // Most texts hold no byte to escape: one table look-up a byte finds so.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (kStop.stop[*p] == 0)
        ++p;
    if (*p != 0)
        WriteEscaped(s, source, line, level, text);
    else
        Write(s, source, line, level, text);
}

bool CLogger::RegisterNetLog(CSubscriber* subscriber)
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    if (s.netLog == nullptr)
        return false;
    s.netLog->Register(subscriber);
    return true;
}

void CLogger::UnRegisterNetLog(CSubscriber* subscriber)
{
    LoggerState& s = State();
    CVellGuard control(s.control);
    if (s.netLog != nullptr)
        s.netLog->UnRegister(subscriber);
}
