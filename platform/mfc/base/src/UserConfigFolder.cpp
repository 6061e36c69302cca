/*
 * Computes, creates and narrows the per-user configuration folder. Path takes an absolute
 * XDG_CONFIG_HOME, or else HOME plus /.config, and appends a fixed subfolder. Make creates every
 * missing folder along that path and narrows the folder to owner-only; a final stat then decides
 * whether it succeeded.
 */
#include "UserConfigFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace mfc {

namespace {

constexpr mode_t kFolderMode = 0700;

// Creates the missing folders of path, the last one included.
void MakeFolders(const std::string& path)
{
    // Starting at index 1 skips the empty prefix before a leading slash. mkdir failures, such as
    // folders that already exist, are ignored.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        ::mkdir(path.substr(0, pos).c_str(), kFolderMode);
    ::mkdir(path.c_str(), kFolderMode);
}

} // namespace

std::string CUserConfigFolder::Path()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string home;
    if (xdg != nullptr && xdg[0] == '/') {
        home = xdg;
    } else {
        const char* h = std::getenv("HOME");
        home = std::string(h != nullptr ? h : "") + "/.config";
    }
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home + "/Quorin";
}

void CUserConfigFolder::Narrow()
{
    const std::string path = Path();
    struct stat st {};
    // lstat does not follow links, so a link at the path is left alone. So is anything that is not
    // a folder or is not owned by the effective user.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return;
    if ((st.st_mode & 077) != 0)
        ::chmod(path.c_str(), kFolderMode);
}

bool CUserConfigFolder::Make()
{
    const std::string path = Path();
    MakeFolders(path);
    Narrow();
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace mfc
