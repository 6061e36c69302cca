/*
 * A log device that appends lines to files under base/date/, one file per configured route,
 * rolling a file over once it grows past a set size. Initial reads the folder, name parts, size
 * limit and the level-to-file routes, and Open makes the day folder and opens every file. Log
 * builds the line, then under DevLock refreshes the cached time stamp, moves to a new day folder
 * when the date changes, writes, and renames the file away when it is too big. m_pRoutes points
 * into m_mapFiles, so the two are always reset together.
 */
#include "FileLogDev.h"
#include "ConsoleText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Config.h"
#include "VellDate.h"
#include "VellTime.h"
#include "strutils.h"

namespace {

constexpr std::size_t kStampLen = 19;          // "YYYY-MM-DD HH:MM:SS"
constexpr std::size_t kMaxText = 15260;        // texts this long or longer are dropped
constexpr std::uint64_t kMaxSizeKb = 102400;   // largest configurable file size
constexpr int kMaxRollSuffix = 10000;
// Log files hold account numbers and every broadcast: owner only.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Decimal digits after leading blanks; stops at the first non-digit; no
// number gives 0.  Saturates instead of wrapping.
std::uint64_t ToUnsigned(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    std::uint64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned d = static_cast<unsigned>(text[i] - '0');
        // Saturating check: v * 10 + d would exceed UINT64_MAX exactly when v > (UINT64_MAX - d) /
        // 10. For example, "  42abc" gives 42.
        v = v > (UINT64_MAX - d) / 10 ? UINT64_MAX : v * 10 + d;
    }
    return v;
}

// As ToUnsigned with an optional sign; clamped to the int range.
int ToSigned(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::uint64_t v = ToUnsigned(text.substr(i));
    // The negative limit is INT_MAX + 1. For example, "-5" gives -5 and "-3000000000" gives
    // INT_MIN.
    if (negative)
        return v > static_cast<std::uint64_t>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-static_cast<long long>(v));
    return v > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(v);
}

// Renames without ever replacing an existing file; -1 with errno EEXIST when
// the target exists.
int RenameNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    // If the kernel or file system rejects the flag (EINVAL or ENOSYS), the link-based path below
    // is tried. Any other error is final.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // File systems without that flag: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0 ? 0 : -1;
    if (errno == EEXIST)
        return -1;
    struct stat st;
    // Where hard links are not supported, an existing target is checked by hand before a plain
    // rename.
    if (::stat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

// Bounded copy into the line buffer.
inline char* Put(char* p, char* end, const char* s, std::size_t n)
{
    const std::size_t room = static_cast<std::size_t>(end - p);
    // Excess bytes are cut silently, so p never passes end.
    if (n > room)
        n = room;
    std::memcpy(p, s, n);
    return p + n;
}

inline char* PutNumber(char* p, char* end, long v)
{
    char digits[24];
    char* d = digits + sizeof digits;
    const bool negative = v < 0;
    // Negating in unsigned arithmetic also handles LONG_MIN. 24 digits leave room for a 64-bit
    // value and its sign. For example, -42 is written backwards as "2", "4", then "-".
    unsigned long u = negative ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
        *--d = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative)
        *--d = '-';
    return Put(p, end, d, static_cast<std::size_t>(digits + sizeof digits - d));
}

// Writes the line with one write(2) (again only after a signal or a short
// write); gives the bytes that reached the file.
std::size_t WriteLine(int fd, const char* data, std::size_t len)
{
    std::size_t done = 0;
    while (done < len) {
        // A write of 0 bytes or an error other than EINTR stops the loop, and only the bytes
        // written are counted.
        const ssize_t n = ::write(fd, data + done, len - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return done;
}

}  // namespace

CFileLogDev::CFileLogDev(CLogger* owner) : CLogDevice(owner), m_strBaseDir("./log/"), m_strCurDir("./log/")
{
}

CFileLogDev::~CFileLogDev()
{
    for (auto& kv : m_mapFiles)
        CloseFile(*kv.second);
}

std::time_t CFileLogDev::Now() const
{
    return std::time(nullptr);
}

int CFileLogDev::Initial(CConfig* cfg)
{
    if (CLogDevice::Initial(cfg) != 0)
        return -1;

    char cwd[2048];
    // When the process runs from "/", the result is "/log/" rather than "//log/".
    const std::string here = ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string(".");
    m_strBaseDir = (here == "/" ? std::string() : here) + "/log/";
    m_strCurDir = m_strBaseDir + m_strDayDir;

    std::string value;
    const std::uint64_t kb = cfg->GetProperty("maxsize", value) == 0 ? ToUnsigned(value) : 0;
    // maxsize is in KB. 0, a missing or non-numeric value, or one above 102400 takes the default.
    // For example, 2048 becomes 2097152 bytes.
    if (kb == 0 || kb > kMaxSizeKb) {
        ConsolePrintf("日志文件最大尺寸未配置，采用默认值%uKB\n", 8192u);
        m_nMaxSize = kDefaultMaxSize;
    } else {
        ConsolePrintf("日志文件最大尺寸设置为%lluKB\n", static_cast<unsigned long long>(kb));
        m_nMaxSize = kb * 1024;
    }

    if (cfg->GetProperty("path", value) == 0) {
        std::string dir = strutils::trim(value);
        for (char& c : dir)
            if (c == '\\')
                c = '/';
        // Trailing slashes go so that exactly one is added below.
        while (!dir.empty() && dir.back() == '/')
            dir.pop_back();
        // An empty path keeps the default folder.
        if (!dir.empty())
            m_strBaseDir = dir + "/";
    }
    if (cfg->GetProperty("prefix", value) == 0) {
        const std::string t = strutils::trim(value);
        m_strPrefix = t.empty() ? std::string() : t + "_";
    }
    if (cfg->GetProperty("postfix", value) == 0) {
        const std::string t = strutils::trim(value);
        m_strExt = t.empty() ? std::string() : "." + t;
    }
    const int num = cfg->GetProperty("num", value) == 0 ? ToSigned(value) : 0;

    // Routes point into m_mapFiles, so both are reset before the map is rebuilt.
    for (auto& kv : m_mapFiles)
        CloseFile(*kv.second);
    m_mapFiles.clear();
    for (auto& r : m_pRoutes)
        r = nullptr;

    auto def = std::make_unique<tagLogFile>();
    def->name = "LogDef";
    def->isDefault = 1;
    tagLogFile* pDefault = def.get();
    // The default file is created first, so any level without its own route still has a file.
    m_mapFiles[FileName(*def)] = std::move(def);

    // Entries run from level1/file1 to levelN/fileN where N is num. A missing key or an unknown
    // level name (LevelValue gives 9) skips that index. A later index for the same level overrides
    // an earlier one.
    for (int i = 1; i <= num; ++i) {
        const std::string n = std::to_string(i);
        if (cfg->GetProperty("level" + n, value) != 0)
            continue;
        const int level = LevelValue(value);
        if (level == 9)
            continue;
        if (cfg->GetProperty("file" + n, value) != 0)
            continue;
        auto entry = std::make_unique<tagLogFile>();
        entry->name = strutils::trim(value);
        // Entries whose FileName matches share one tagLogFile, and so one descriptor and one size
        // count.
        auto& slot = m_mapFiles[FileName(*entry)];
        if (!slot)
            slot = std::move(entry);
        m_pRoutes[level] = slot.get();
    }
    for (auto& r : m_pRoutes)
        if (r == nullptr)
            r = pDefault;
    return 0;
}

std::string CFileLogDev::RouteOf(int level) const
{
    if (level < 0 || level >= 9 || m_pRoutes[level] == nullptr)
        return std::string();
    return FileName(*m_pRoutes[level]);
}

void CFileLogDev::MakeFolder(bool report)
{
    // Every missing folder, the base folder included, is made owner-only.
    std::string dir = m_strCurDir;
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    // Each parent folder is made in turn, since mkdir makes only the last part of a path. Failures
    // on folders that already exist are ignored here; the stat below decides.
    for (std::size_t pos = dir.find('/', 1); pos != std::string::npos; pos = dir.find('/', pos + 1))
        ::mkdir(dir.substr(0, pos).c_str(), kFolderMode);
    ::mkdir(dir.c_str(), kFolderMode);

    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (report)
            ConsolePrintf("目录已存在!%s\n", m_strCurDir.c_str());
        return;
    }
    // The day folder is the device's own: one left with wider rights (by an
    // earlier version, or made by hand) is narrowed.  The base folder may be
    // anybody's and is left as it is.
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
        ::chmod(dir.c_str(), kFolderMode);
}

bool CFileLogDev::OpenFile(tagLogFile& f, const char* who, bool quiet)
{
    const std::string path = PathOf(f);
    // O_APPEND puts every write at the current end even when another process appends to the same
    // file.
    f.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
    if (f.fd < 0) {
        if (!quiet)
            ConsolePrintf("%s日志文件:%s 打开失败, ERRNO:%d\n", who, path.c_str(), errno);
        return false;
    }
    struct stat st;
    if (::fstat(f.fd, &st) == 0) {
        // The size on disk seeds the roll-over count, so a reopened file rolls at the same total.
        f.size = static_cast<std::uint64_t>(st.st_size);
        // A file of ours left readable by others is narrowed to the owner.
        if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
            ::fchmod(f.fd, kFileMode);
    } else
        ConsolePrintf("日志文件%s获取尺寸失败\n", path.c_str());
    return true;
}

void CFileLogDev::CloseFile(tagLogFile& f)
{
    if (f.fd >= 0) {
        ::close(f.fd);
        f.fd = -1;
    }
}

int CFileLogDev::Open()
{
    DevLock();
    // -1 matches no time, so Tick is forced to refresh the stamp and date.
    m_tStamp = -1;
    Tick();
    m_strDayDir = m_strDate + "/";
    m_strCurDir = m_strBaseDir + m_strDayDir;
    MakeFolder(false);
    for (auto& kv : m_mapFiles) {
        CloseFile(*kv.second);
        OpenFile(*kv.second, "", false);
    }
    DevUnlock();
    return 0;
}

void CFileLogDev::Close()
{
    DevLock();
    for (auto& kv : m_mapFiles)
        CloseFile(*kv.second);
    DevUnlock();
}

void CFileLogDev::Finish()
{
    DevLock();
    for (auto& kv : m_mapFiles)
        CloseFile(*kv.second);
    for (auto& r : m_pRoutes)
        r = nullptr;
    m_mapFiles.clear();
    DevUnlock();
}

void CFileLogDev::Tick()
{
    const std::time_t now = Now();
    // The stamp changes at most once a second, so most lines skip the date and time formatting.
    if (now == m_tStamp)
        return;
    m_tStamp = now;
    const std::string date = CVellDate::ToString(now, "-");
    const std::string time = CVellTime::ToString(now, ":");
    std::snprintf(m_szStamp, sizeof m_szStamp, "%s %s", date.c_str(), time.c_str());
    m_strDate = date;
}

bool CFileLogDev::InDayFolder() const
{
    // True only while m_strDayDir is exactly today's date plus "/". Once the date changes, the
    // next line moves to a new folder.
    return m_strDayDir.size() == m_strDate.size() + 1 &&
           m_strDayDir.compare(0, m_strDate.size(), m_strDate) == 0;
}

int CFileLogDev::SwitchDate()
{
    m_strDayDir = m_strDate + "/";
    m_strCurDir = m_strBaseDir + m_strDayDir;
    MakeFolder(true);
    for (auto& kv : m_mapFiles) {
        CloseFile(*kv.second);
        OpenFile(*kv.second, "SwitchDate", false);
    }
    return 0;
}

int CFileLogDev::SwitchSize(tagLogFile* f)
{
    if (f == nullptr)
        return -1;
    const std::string oldPath = PathOf(*f);
    CloseFile(*f);
    // The rolled name is folder + prefix + name + "_" + the time with no separator. When that
    // exists, "_1", "_2" and so on are tried, up to 9999.
    const std::string stem =
        m_strCurDir + m_strPrefix + f->name + "_" + CVellTime::ToString(static_cast<std::int64_t>(m_tStamp), "");
    for (int i = 0; i < kMaxRollSuffix; ++i) {
        const std::string newPath = stem + (i == 0 ? std::string() : "_" + std::to_string(i)) + m_strExt;
        if (RenameNoReplace(oldPath, newPath) == 0) {
            // The size is reset only after a successful rename. Otherwise the old file is reopened
            // with its old size and rolls again on the next line.
            f->size = 0;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    if (!OpenFile(*f, "SwitchSize", false))
        return -1;
    return 0;
}

void CFileLogDev::Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text)
{
    // Indices outside 0 to 8 would run past the route table.
    if (level < 0 || level >= 9 || !IsLevelEnabled(level))
        return;
    tagLogFile* route = m_pRoutes[level];
    if (route == nullptr)
        return;
    const std::size_t textLen = std::strlen(text);
    // Over-long texts are dropped, not cut.
    if (textLen >= kMaxText)
        return;

    // Everything after the time stamp is built outside the lock; the line
    // always ends with its line end, even when a huge source name cuts it.
    char buf[kMaxLine];
    char* p = buf + kStampLen;
    // The last byte is kept back so that the '\n' always fits.
    char* const end = buf + kMaxLine - 1;
    const char* levelName = LevelString(level);
    p = Put(p, end, " ", 1);
    p = Put(p, end, levelName, std::strlen(levelName));
    p = Put(p, end, " ", 1);
    if (source != nullptr)
        p = Put(p, end, source, std::strlen(source));
    p = Put(p, end, ":", 1);
    p = PutNumber(p, end, line);
    p = Put(p, end, " ", 1);
    p = Put(p, end, text, textLen);
    *p++ = '\n';
    const std::size_t len = static_cast<std::size_t>(p - buf);

    DevLock();
    Tick();
    if (!InDayFolder())
        SwitchDate();
    // A route closed by Close (or one that failed to open) is reopened quietly on its next line.
    // If that fails, the line is lost.
    if (route->fd < 0 && !OpenFile(*route, "", true)) {
        DevUnlock();
        return;
    }
    // The stamp is copied in only under the lock, after Tick, so it gives the time the line was
    // written.
    std::memcpy(buf, m_szStamp, kStampLen);
    // Written through in one call: the lines before a crash are the ones
    // that explain it.
    route->size += WriteLine(route->fd, buf, len);
    if (route->size > m_nMaxSize)
        SwitchSize(route);
    DevUnlock();
}
