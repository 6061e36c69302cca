/*
 * Converts paths between the Windows form callers use (GBK bytes, backslashes) and the local form
 * (UTF-8, slashes). ToLocalPathSyntax only rewrites separators and encoding. ToLocalPath also
 * checks the file system: when the converted path does not exist, it rebuilds the path one
 * component at a time, replacing each missing component with the first entry of its folder that
 * matches regardless of ASCII case. FromLocalPath goes the other way without touching the file
 * system.
 */
#include "LocalPath.h"

#include "GbkText.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace mfc {

namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link counts as present even when its target is
    // missing.
    return ::lstat(path.c_str(), &st) == 0;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // Only ASCII letters are folded; all other bytes, including UTF-8 multibyte sequences, must
    // match exactly.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The entries of folder whose names equal name without regard to ASCII case, sorted.
std::vector<std::string> FindNoCase(const std::string& folder, const std::string& name)
{
    std::vector<std::string> matches;
    // An empty folder means the current directory, which is the empty prefix a relative path
    // starts from in ToLocalPath.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return matches;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry(e->d_name);
        if (entry != "." && entry != ".." && EqualNoCase(entry, name))
            matches.push_back(entry);
    }
    ::closedir(dir);
    // Sorting fixes which case variant wins: with "Data" and "data" both present, ToLocalPath
    // takes the front one, "Data", since ASCII capitals sort first.
    std::sort(matches.begin(), matches.end());
    return matches;
}

} // namespace

std::string ToLocalPathSyntax(std::string_view windowsPath)
{
    std::string slashed;
    slashed.reserve(windowsPath.size());
    std::size_t i = 0;
    while (i < windowsPath.size()) {
        const std::size_t n = GbkCharLength(windowsPath, i);
        // A double-byte character is copied untouched, so a second byte that equals '\\' is not
        // turned into a separator.
        if (n == 2) {
            slashed.append(windowsPath.substr(i, 2));
        } else {
            const char c = windowsPath[i] == '\\' ? '/' : windowsPath[i];
            // Collapses runs of separators: "a\\\\b" becomes "a/b".
            if (!(c == '/' && !slashed.empty() && slashed.back() == '/'))
                slashed.push_back(c);
        }
        i += n;
    }
    // The GBK character boundaries are known only in the GBK text, so the encoding changes after
    // the separators are rewritten.
    return GbkToUtf8(slashed);
}

std::string ToLocalPath(std::string_view windowsPath)
{
    std::string path = ToLocalPathSyntax(windowsPath);
    if (path.empty() || Exists(path))
        return path;

    // Walk the components, fixing the case of each one that is missing.
    const bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    std::size_t start = absolute ? 1 : 0;
    // The test is <= so a trailing slash gives an empty last part and survives: "a/b/" splits into
    // "a", "b", "" and is rebuilt as "a/b/".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    std::string result = absolute ? "/" : "";
    // Once a component matches nothing, nothing below it can exist, so the remaining parts are
    // kept as given without further lookups.
    bool lookUp = true;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        std::string name = part;
        if (lookUp && !part.empty() && part != "." && part != "..") {
            // result is "", "/" or ends in '/' here, so appending the part gives the path so far;
            // e.g. "/Home/user/Notes.INI" becomes "/home/user/notes.ini" when only that spelling
            // exists.
            const std::string exact = result + part;
            if (!Exists(exact)) {
                const std::vector<std::string> found = FindNoCase(result, part);
                if (!found.empty())
                    name = found.front();
                else
                    lookUp = false;
            }
        }
        result += name;
        if (k + 1 < parts.size())
            result += '/';
    }
    return result;
}

std::string FromLocalPath(std::string_view localPath)
{
    // Converting first means the replacement below works on GBK bytes.
    std::string gbk = Utf8ToGbk(localPath);
    // '/' is never the second byte of a GBK character (those are 0x40 and up).
    std::replace(gbk.begin(), gbk.end(), '/', '\\');
    return gbk;
}

} // namespace mfc
