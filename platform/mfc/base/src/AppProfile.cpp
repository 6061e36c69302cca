/*
 * Locates the application's profile file and reads and writes it through CProfileFile. The file is
 * either a path set with SetFilePath or "<name>.ini" in the per-user configuration folder. When
 * the file lies in that folder, reads first narrow the folder's rights and writes first make it.
 * With a set path, writes make the path's missing folders instead. Every write gives the file
 * owner-only permissions. The name and the path are shared state guarded by g_mutex.
 */
#include "AppProfile.h"

#include "ProfileFile.h"
#include "UserConfigFolder.h"

#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace mfc {

namespace {

std::mutex g_mutex;
std::string g_name = "QuorinClient";
std::string g_path;  // explicit file, or empty

// Creates the folders of path that are missing (not the file itself).
void MakeFolders(const std::string& path)
{
    // Starting at 1 skips the root slash; "/a/b/c.ini" makes "/a" and "/a/b", and failures such as
    // an existing folder are ignored.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        ::mkdir(path.substr(0, pos).c_str(), 0700);
}

} // namespace

std::string CAppProfile::FilePath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_path.empty())
        return g_path;
    // With the default name this is ".../Quorin/QuorinClient.ini".
    return CUserConfigFolder::Path() + "/" + g_name + ".ini";
}

bool CAppProfile::InConfigFolder()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_path.empty();
}

void CAppProfile::SetName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // An empty name restores the default.
    g_name = name.empty() ? "QuorinClient" : name;
}

void CAppProfile::SetFilePath(const std::string& localPath)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // An empty path returns the profile to the configuration folder.
    g_path = localPath;
}

UINT CAppProfile::GetProfileInt(LPCSTR section, LPCSTR key, int def)
{
    if (InConfigFolder())
        CUserConfigFolder::Narrow();
    return CProfileFile::GetInt(section, key, def, FilePath());
}

BOOL CAppProfile::WriteProfileInt(LPCSTR section, LPCSTR key, int value)
{
    // The value is stored as decimal text, so -5 becomes "-5".
    return WriteProfileString(section, key, std::to_string(value).c_str());
}

CString CAppProfile::GetProfileString(LPCSTR section, LPCSTR key, LPCSTR def)
{
    if (InConfigFolder())
        CUserConfigFolder::Narrow();
    const auto value = CProfileFile::Lookup(section, key, FilePath());
    // A missing file, section, key or value gives def, and the value has no length limit.
    return value ? CString(*value) : CString(def);
}

BOOL CAppProfile::WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    const std::string path = FilePath();
    // CProfileFile::WriteString does not create a missing folder, so it is made here before the
    // write.
    if (InConfigFolder())
        CUserConfigFolder::Make();
    else
        MakeFolders(path);
    return CProfileFile::WriteString(section, key, value, path, CProfileFile::EAccess::kOwnerOnly) ? TRUE : FALSE;
}

} // namespace mfc
