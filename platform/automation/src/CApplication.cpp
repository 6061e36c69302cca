/*
 * Keeps the folder new workbooks are saved in and, when made visible, writes each workbook of the
 * application that has no file yet to an .xlsx file there and asks the platform services to open
 * it. The folder setting is process-wide and mutex-guarded; when it is empty, a cache folder under
 * XDG_CACHE_HOME or HOME is used. Create makes the folder first and returns null when it cannot,
 * so ReserveFile can count on it existing.
 */
#include "CApplication.h"

#include "AutomationError.h"
#include "CWorkbookModel.h"
#include "CXlsxFileWriter.h"
#include "GbkText.h"
#include "LocalPath.h"
#include "Services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace automation {
namespace {

// Shared by every CApplication created after it is set; an empty value means DefaultFolder.
std::mutex g_folderMutex;
std::string g_folder;

std::string DefaultFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only an absolute XDG_CACHE_HOME is used; a relative one falls through to HOME.
    if (cache != nullptr && cache[0] == '/')
        return std::string(cache) + "/Quorin/workbooks";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.cache/Quorin/workbooks";
}

// mkdir -p with mode 0700 for the folders it makes; true when it is a folder.
bool MakeFolder(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    std::size_t slash = path.find_last_of('/');
    // Parents are made first; slash > 0 stops at the root, so for "/a" only "/a" itself is made.
    if (slash != std::string::npos && slash > 0 && !MakeFolder(path.substr(0, slash)))
        return false;
    // EEXIST followed by a folder check covers another process making the folder between the stat
    // and the mkdir.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

std::string TimeStamp()
{
    std::time_t t = std::chrono::system_clock::to_time_t(mfc::GetServices().Now());
    std::tm tm {};
    ::localtime_r(&t, &tm);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

} // namespace

void CApplication::SetWorkbookFolder(const std::string& localFolder)
{
    std::lock_guard lock(g_folderMutex);
    g_folder = localFolder;
}

std::string CApplication::WorkbookFolder()
{
    std::lock_guard lock(g_folderMutex);
    return g_folder.empty() ? DefaultFolder() : g_folder;
}

CApplication::CApplication(std::string folder) : m_folder(std::move(folder)) {}

std::unique_ptr<CApplication> CApplication::Create()
{
    std::string folder = WorkbookFolder();
    if (!MakeFolder(folder))
        return nullptr;
    return std::unique_ptr<CApplication>(new CApplication(folder));
}

// Names are tried as Book_<stamp>.xlsx, then Book_<stamp>_2.xlsx, and so on up to _999. O_EXCL
// makes the open fail on an existing file, so an existing workbook is never overwritten. Any error
// other than EEXIST stops the search at once.
std::string CApplication::ReserveFile(const std::string& baseName) const
{
    std::string stem = m_folder + "/" + baseName + "_" + TimeStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string path = stem + (n == 1 ? "" : "_" + std::to_string(n)) + ".xlsx";
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    throw CAutomationError("无法创建文件：" + mfc::Utf8ToGbk(stem) + ".xlsx");
}

void CApplication::SetVisible(bool visible)
{
    m_visible = visible;
    if (!visible)
        return;
    // A book that already has a path was written by an earlier call and is skipped, so repeated
    // SetVisible(true) calls write each book once.
    for (const auto& book : *m_books) {
        if (!book->FilePath().empty())
            continue;
        std::string path = ReserveFile(book->BaseName());
        CXlsxFileWriter::Write(*book, path);
        book->SetFilePath(path);
        m_written.push_back(path);
        // When opening fails, the file stays on disk and recorded, and the error carries its path.
        if (!mfc::GetServices().ShellOpen(mfc::FromLocalPath(path)))
            throw CWorkbookNotOpened("工作簿已保存为" + mfc::Utf8ToGbk(path) + "，但无法打开", mfc::Utf8ToGbk(path));
    }
}

} // namespace automation
