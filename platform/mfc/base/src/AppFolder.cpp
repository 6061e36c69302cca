/*
 * Finds the program's folder as a local path: a folder set with SetAppFolder wins, otherwise the
 * folder of the running executable read from /proc/self/exe. GetAppFolder gives the same folder in
 * the program's GBK Windows form, and GetModuleFileName gives the program file, placed in the set
 * folder when there is one. The set folder is shared state, read and written only under g_mutex.
 */
#include "AppFolder.h"

#include "LocalPath.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace mfc {

namespace {

std::mutex g_mutex;
std::string g_override;  // local folder ending in '/', or empty

std::string ProgramFile()
{
    std::string buf(4096, '\0');
    // readlink writes no terminator and returns the byte count, so the buffer is cut to n; a
    // failure (-1) gives an empty string.
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return {};
    buf.resize(static_cast<std::size_t>(n));
    return buf;
}

} // namespace

std::string GetAppFolderLocal()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_override.empty())
            return g_override;
    }
    const std::string file = ProgramFile();
    const std::size_t slash = file.rfind('/');
    // An empty or slash-less program path falls back to the working folder.
    if (slash == std::string::npos)
        return "./";
    // The trailing slash is kept: "/opt/q/bin/client" gives "/opt/q/bin/".
    return file.substr(0, slash + 1);
}

CString GetAppFolder()
{
    return CString(FromLocalPath(GetAppFolderLocal()));
}

void SetAppFolder(const std::string& localFolder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = localFolder;
    // "/tmp/app" is stored as "/tmp/app/"; an empty folder clears the setting.
    if (!g_override.empty() && g_override.back() != '/')
        g_override += '/';
}

} // namespace mfc

DWORD GetModuleFileName(void* module, LPSTR fileName, DWORD size)
{
    // Only a null module, the program itself, is answered; no buffer or size 0 returns 0.
    if (module != nullptr || fileName == nullptr || size == 0)
        return 0;
    // With an overridden folder the program file is taken to lie in it.
    std::string local = mfc::ProgramFile();
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(mfc::g_mutex);
        folder = mfc::g_override;
    }
    if (!folder.empty())
        local = folder + local.substr(local.rfind('/') + 1);
    const std::string gbk = mfc::FromLocalPath(local);
    // The name is cut to size - 1 bytes to leave room for the terminator, and the count excludes
    // it.
    const std::size_t n = std::min<std::size_t>(gbk.size(), size - 1);
    std::memcpy(fileName, gbk.data(), n);
    fileName[n] = '\0';
    return static_cast<DWORD>(n);
}
