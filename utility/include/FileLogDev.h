// CFileLogDev: writes lines to rolling log files, one folder a day.
//
// Keys of the device's node (all optional except "level"):
//   level     enabled level names (see CLogDevice)
//   maxsize   largest file size in KB, 1..102400; absent, 0, larger, or not a
//             number gives 8192 KB (8 MiB).  The choice is printed on standard
//             output ("日志文件最大尺寸设置为<n>KB" or
//             "日志文件最大尺寸未配置，采用默认值8192KB").
//   path      base folder, trimmed; backslashes count as '/', trailing
//             separators are removed.  Absent, empty or only separators:
//             "log" under the current working directory.
//   prefix    text in front of every file name, followed by "_" when not blank
//   postfix   extension of every file ("log" by default; present but blank
//             gives none)
//   num       number of level routes; then for i = 1..num:
//   level<i>  an exact level name, and
//   file<i>   the file name (trimmed; may be empty) that level goes to.
//             A route with a missing or unknown level or a missing file is
//             skipped; a later route of the same level wins.
// Every level without a route goes to the default file "LogDef", which is
// always opened.
//
// Files: <base>/<YYYY-MM-DD>/<prefix>_<name>.<postfix>, each line
// "YYYY-MM-DD HH:MM:SS LEVEL source:line text\n" in local time.  When a write
// makes a file larger than maxsize (equal does not), the file is renamed to
// <prefix>_<name>_HHMMSS.<postfix> (time of day of the roll) and a new file of
// the old name takes the next line.  A rename never replaces an existing
// file: when that name is taken (two rolls in one second) the first free
// name of <prefix>_<name>_HHMMSS_1.<postfix>, _2, ... is used.  The first
// line of a new day makes the new day's folder and reopens every file there.
// Missing folders, the base folder included, are created.
//
// Rights: files are created readable and writable by their owner only
// (0600) and folders are created owner-only (0700).  A day folder or a log
// file of the device's user found with wider rights is narrowed to those;
// an existing base folder is left as it is.
//
// Every line is written through with one write(2) on the file's own
// descriptor (opened for appending; no stdio buffer): it has reached the
// file system when Log returns, so the last lines before a crash are in the
// file.  The size of each file is counted in memory; the file system is asked
// only when a file is opened.  The time stamp is formatted once a second.
//
// Texts of 15260 bytes or more are dropped.  Problems (a file that cannot be
// opened, a folder that cannot be made) are printed on standard output and
// never stop the device; a file that failed to open is retried by the next
// line routed to it.
//
// Threading: Log may be called from any thread; writing, counting, rolling and
// the day change happen under the device lock, so lines never interleave.
// Initial, Open, Close and Finish are called while no line is in flight.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "LogDevice.h"

class HOBRIN_API CFileLogDev : public CLogDevice {
public:
    static constexpr std::uint64_t kDefaultMaxSize = 8388608;
    static constexpr std::size_t kMaxLine = 15360;

    explicit CFileLogDev(CLogger* owner);
    ~CFileLogDev() override;

    int Initial(CConfig* cfg) override;
    // Makes the day folder and opens every file.  0.
    int Open() override;
    // Closes every file; a later line reopens its file.
    void Close() override;
    // Closes every file and forgets every route.
    void Finish() override;
    void Log(const char* source, long line, VELL_LOG_LEVEL level, const char* text) override;

    const std::string& BaseFolder() const { return m_strBaseDir; }
    const std::string& CurrentFolder() const { return m_strCurDir; }
    std::uint64_t MaxSize() const { return m_nMaxSize; }
    // The file name (prefix, name, extension) a level is routed to; empty
    // when it has none.
    std::string RouteOf(int level) const;

protected:
    // The calendar clock; tests replace it.
    virtual std::time_t Now() const;

private:
    struct tagLogFile {
        std::string name;
        int fd = -1;   // open for appending, or -1
        std::uint64_t size = 0;
        int isDefault = 0;
    };

    std::string FileName(const tagLogFile& f) const { return m_strPrefix + f.name + m_strExt; }
    std::string PathOf(const tagLogFile& f) const { return m_strCurDir + FileName(f); }
    // Opens one file for appending and takes its size; false on failure.
    bool OpenFile(tagLogFile& f, const char* who, bool quiet);
    void CloseFile(tagLogFile& f);
    int SwitchSize(tagLogFile* f);
    int SwitchDate();
    void MakeFolder(bool report);
    // Brings the cached time stamp and date up to the clock.  Under the
    // device lock.
    void Tick();
    // True while the files live in the folder of the current date.
    bool InDayFolder() const;

    std::string m_strExt = ".log";
    std::string m_strPrefix;
    std::string m_strBaseDir;
    std::string m_strDayDir;
    std::string m_strCurDir;
    std::uint64_t m_nMaxSize = kDefaultMaxSize;
    tagLogFile* m_pRoutes[9] = {};
    std::map<std::string, std::unique_ptr<tagLogFile>> m_mapFiles;

    std::string m_strDate;      // date of the current folder, YYYY-MM-DD
    std::time_t m_tStamp = -1;  // second of m_szStamp
    char m_szStamp[20] = {};    // "YYYY-MM-DD HH:MM:SS"
};
