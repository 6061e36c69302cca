/*
 * Implements the Windows private profile (INI) functions on local files. Every read loads the
 * whole file, parses it into Line records pointing into the text, and finds sections and keys by
 * name regardless of ASCII case. Every write holds one process-wide mutex while it reads the file,
 * edits the text in memory with EditText and replaces the file through a temporary file and a
 * rename. The exported Get/WritePrivateProfile functions map the caller's file name with
 * LocalPathOf and forward to CProfileFile.
 */
#include "ProfileFile.h"

#include "AppFolder.h"
#include "GbkText.h"
#include "LocalPath.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace mfc {

namespace {

// Serializes WriteString's read, edit and write, so a thread never writes text it read before
// another thread's edit and loses that edit; it orders writes within this process only.
std::mutex g_writeMutex;
// Gives every temporary file of this process a distinct number, so concurrent writes never pick
// the same name.
std::atomic<unsigned> g_tempCounter{0};

bool ReadFile(const std::string& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // Directories and other non-regular files count as unreadable, so callers treat them like a
    // missing file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    content.clear();
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal is retried; any other error ends the loop, and the bytes
        // read so far are returned as the content.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Names compare without regard to ASCII case; double-byte characters exactly.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    std::size_t i = 0;
    while (i < a.size()) {
        const std::size_t n = GbkCharLength(a, i);
        // A double-byte character is compared exactly, so its second byte is never case-folded.
        if (n == 2) {
            if (a.substr(i, 2) != b.substr(i, 2))
                return false;
        } else {
            char x = a[i];
            char y = b[i];
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y - 'A' + 'a');
            if (x != y)
                return false;
        }
        i += n;
    }
    return true;
}

enum class Kind { Blank, Section, Key };

// Offsets and views refer to the text given to Parse, so a Line stays valid only while that text
// is alive and unchanged.
struct Line {
    std::size_t begin = 0;   // first byte
    std::size_t end = 0;     // end of the text, line break excluded
    std::size_t next = 0;    // first byte after the line break
    Kind kind = Kind::Blank;
    std::string_view name;   // section or key name
    bool hasValue = false;
    std::string_view value;  // trimmed, quotes removed
};

std::vector<Line> Parse(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Line line;
        line.begin = pos;
        std::size_t e = pos;
        while (e < text.size() && text[e] != '\r' && text[e] != '\n')
            ++e;
        line.end = e;
        // "\r\n" counts as one line break; a lone "\r" or "\n" counts as one each.
        if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n')
            line.next = e + 2;
        else
            line.next = e < text.size() ? e + 1 : e;
        // No comment syntax is recognized: ";x=1" parses as a key named ";x".
        const std::string_view body = TrimBlanks(text.substr(pos, e - pos));
        if (!body.empty() && body.front() == '[') {
            line.kind = Kind::Section;
            std::string_view inner = body.substr(1);
            const std::size_t close = inner.find(']');
            // Without a ']' the name runs to the end of the line: "[abc" names section "abc".
            if (close != std::string_view::npos)
                inner = inner.substr(0, close);
            line.name = TrimBlanks(inner);
        } else if (!body.empty()) {
            line.kind = Kind::Key;
            const std::size_t eq = body.find('=');
            // A line without '=' is a key with no value; lookups treat it as absent, but it is
            // listed and can be replaced or deleted.
            if (eq == std::string_view::npos) {
                line.name = body;
            } else {
                line.name = TrimBlanks(body.substr(0, eq));
                line.hasValue = true;
                std::string_view v = TrimBlanks(body.substr(eq + 1));
                // Only a matching pair of quotes is removed: 'a' gives a, while "a' is kept as
                // written.
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                    v = v.substr(1, v.size() - 2);
                line.value = v;
            }
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// Index of the first section line with that name, or -1.
long FindSection(const std::vector<Line>& lines, std::string_view name)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Kind::Section && SameName(lines[i].name, name))
            return static_cast<long>(i);
    return -1;
}

// One past the last line of the section whose header is at index s.
std::size_t SectionEnd(const std::vector<Line>& lines, long s)
{
    // s must be the index of a section line.
    std::size_t i = static_cast<std::size_t>(s) + 1;
    while (i < lines.size() && lines[i].kind != Kind::Section)
        ++i;
    return i;
}

long FindKey(const std::vector<Line>& lines, long s, std::string_view key)
{
    // Only the section at s is searched, and the first matching key wins.
    const std::size_t end = SectionEnd(lines, s);
    for (std::size_t i = static_cast<std::size_t>(s) + 1; i < end; ++i)
        if (lines[i].kind == Kind::Key && SameName(lines[i].name, key))
            return static_cast<long>(i);
    return -1;
}

DWORD CopyText(std::string_view text, char* buffer, DWORD size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    // At most size - 1 bytes fit before the zero, with the cut made by GbkCutLength; e.g. "abcdef"
    // into size 5 gives "abcd" and returns 4.
    const std::size_t n = GbkCutLength(text, size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// Names each followed by a zero, then one more zero.  When they do not all
// fit, the last name that begins is cut and followed by two zeros, and the
// result is size - 2.
DWORD CopyList(const std::vector<std::string_view>& names, char* buffer, DWORD size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t pos = 0;  // stays <= size - 1
    for (const auto& name : names) {
        // Room is needed for the name, its zero and the list's final zero. E.g. "ab", "cd" into
        // size 6: "ab\0" fits (pos 3); "cd" needs 7, so only "c" is copied, giving "ab\0c\0\0" and
        // returning 4.
        if (pos + name.size() + 2 <= size) {
            std::memcpy(buffer + pos, name.data(), name.size());
            pos += name.size();
            buffer[pos++] = '\0';
            continue;
        }
        if (pos + 2 <= size) {
            const std::size_t n = GbkCutLength(name, size - 2 - pos);
            std::memcpy(buffer + pos, name.data(), n);
            buffer[pos + n] = '\0';
            buffer[pos + n + 1] = '\0';
        } else {
            // pos is size - 1 here; the previous name's zero plus this one give the two final
            // zeros.
            buffer[pos] = '\0';
        }
        return size - 2;
    }
    buffer[pos] = '\0';
    // An empty list still ends in two zeros; size is at least 2 here, so index 1 is in range.
    if (pos == 0)
        buffer[1] = '\0';
    return static_cast<DWORD>(pos);
}

std::string LineBreakOf(std::string_view text)
{
    // The first line break in the text decides the style of added lines; text with none gets
    // "\r\n".
    const std::size_t e = text.find_first_of("\r\n");
    if (e == std::string_view::npos)
        return "\r\n";
    if (text[e] == '\n')
        return "\n";
    if (e + 1 < text.size() && text[e + 1] == '\n')
        return "\r\n";
    return "\r";
}

bool HasLineBreak(const char* s)
{
    return s != nullptr && std::strpbrk(s, "\r\n") != nullptr;
}

// The name of a temporary file of a write of `base` by process `pid`:
// ".<base>.tmp-<pid>-<n>".
std::string TempPrefix(const std::string& base) { return "." + base + ".tmp-"; }

// The process id of a temporary file's name, or 0 when the name is not one
// of a write of `base`.
pid_t TempOwner(std::string_view name, const std::string& base)
{
    const std::string prefix = TempPrefix(base);
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Both parts must be runs of one to ten decimal digits, as in "123-4"; any other name is not a
    // temporary of this base.
    if (dash == std::string_view::npos || !digits(name.substr(0, dash)) || !digits(name.substr(dash + 1)))
        return 0;
    const unsigned long pid = std::stoul(std::string(name.substr(0, dash)));
    // A process id outside 1 to INT_MAX gives 0, so the file is skipped.
    return pid > 0 && pid <= static_cast<unsigned long>(INT_MAX) ? static_cast<pid_t>(pid) : 0;
}

// Removes the temporary files that writes of `base` in `folder` left behind
// when their process died in the middle (a kill -9): such a file may hold
// keys.  Only regular files of this user whose process is gone.
void RemoveDeadTemporaries(const std::string& folder, const std::string& base)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = TempOwner(entry->d_name, base);
        // Signal 0 only probes. Only ESRCH proves the process gone; EPERM means it lives under
        // another user. This process's own temporaries are left alone.
        if (pid == 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;   // not one, or its process lives (or is another user's)
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW keeps a link with a temporary's name from being followed; only
        // regular files of the effective user are removed.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool WriteWhole(const std::string& path, const std::string& content, CProfileFile::EAccess access)
{
    const bool ownerOnly = access == CProfileFile::EAccess::kOwnerOnly;
    std::string target = path;
    // Resolving links makes the rename replace the link's target instead of the link, and puts the
    // temporary in the target's folder, so the rename stays within one file system.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    const std::size_t slash = target.rfind('/');
    // folder keeps its trailing slash so folder + name forms a path; "" means the current
    // directory.
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    struct stat old {};
    // The old mode is kept so a rewritten file keeps its permission bits.
    const bool existed = ::stat(target.c_str(), &old) == 0;
    RemoveDeadTemporaries(folder, base);

    std::string temp;
    int fd = -1;
    // O_EXCL never reuses an existing file; on EEXIST the next counter value is tried, up to 100
    // times, and any other error gives up.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + TempPrefix(base) + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // kOwnerOnly forces exactly 0600, since the open mode is reduced by the umask and ignored for
    // an existing file. Otherwise an existing file's bits are copied, ignoring failure, while a
    // new file keeps 0666 less the umask.
    if (ok && ownerOnly)
        ok = ::fchmod(fd, 0600) == 0;
    else if (ok && existed)
        ::fchmod(fd, old.st_mode & 07777);
    // Syncing before the rename makes the content reach the disk before the name points to it.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    // The rename replaces the file in one step, so readers see either the old or the new content
    // whole.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = false;
    // On any failure the temporary is removed and the original file is left as it was.
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace

// content is cleared even when the read fails.
bool CProfileFile::ReadContent(const std::string& localPath, std::string& content)
{
    content.clear();
    return ReadFile(localPath, content);
}

// Section and key are trimmed of blanks; the first matching section and its first matching key are
// used. A key without '=' gives nullopt.
std::optional<std::string> CProfileFile::LookupText(std::string_view content, const char* section, const char* key)
{
    if (section == nullptr || key == nullptr)
        return std::nullopt;
    const auto lines = Parse(content);
    const long s = FindSection(lines, TrimBlanks(section));
    if (s < 0)
        return std::nullopt;
    const long k = FindKey(lines, s, TrimBlanks(key));
    if (k < 0 || !lines[static_cast<std::size_t>(k)].hasValue)
        return std::nullopt;
    return std::string(lines[static_cast<std::size_t>(k)].value);
}

std::optional<std::string> CProfileFile::Lookup(const char* section, const char* key, const std::string& localPath)
{
    if (section == nullptr || key == nullptr)
        return std::nullopt;
    std::string content;
    if (!ReadFile(localPath, content))
        return std::nullopt;
    return LookupText(content, section, key);
}

DWORD CProfileFile::GetStringText(std::string_view content, const char* section, const char* key, const char* def,
                                  char* buffer, DWORD size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    // A null section lists every section name in file order, duplicates included; a null key lists
    // the key names of the first matching section, valueless keys included.
    if (section == nullptr || key == nullptr) {
        std::vector<std::string_view> names;
        const auto lines = Parse(content);
        if (section == nullptr) {
            for (const auto& l : lines)
                if (l.kind == Kind::Section)
                    names.push_back(l.name);
        } else {
            const long s = FindSection(lines, TrimBlanks(section));
            if (s >= 0) {
                const std::size_t end = SectionEnd(lines, s);
                for (std::size_t i = static_cast<std::size_t>(s) + 1; i < end; ++i)
                    if (lines[i].kind == Kind::Key)
                        names.push_back(lines[i].name);
            }
        }
        return CopyList(names, buffer, size);
    }
    const auto value = LookupText(content, section, key);
    if (value)
        return CopyText(*value, buffer, size);
    // Only trailing spaces are removed from the default, not tabs.
    std::string_view d(def != nullptr ? def : "");
    while (!d.empty() && d.back() == ' ')
        d.remove_suffix(1);
    return CopyText(d, buffer, size);
}

DWORD CProfileFile::GetString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const std::string& localPath)
{
    if (buffer == nullptr || size == 0)
        return 0;
    // A missing or unreadable file reads like an empty one.
    std::string content;
    ReadFile(localPath, content);
    return GetStringText(content, section, key, def, buffer, size);
}

UINT CProfileFile::GetIntText(std::string_view content, const char* section, const char* key, int def)
{
    const auto value = LookupText(content, section, key);
    // A missing or empty value gives def, cast to unsigned.
    if (!value || value->empty())
        return static_cast<UINT>(def);
    const char* p = value->c_str();
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        ++p;
    }
    unsigned base = 10;
    // "0x" or "0X" selects hexadecimal; parsing stops at the first non-digit, so "12abc" gives 12
    // and "abc" gives 0, not def.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    unsigned long long v = 0;
    for (;; ++p) {
        unsigned digit;
        if (*p >= '0' && *p <= '9')
            digit = static_cast<unsigned>(*p - '0');
        else if (base == 16 && *p >= 'a' && *p <= 'f')
            digit = static_cast<unsigned>(*p - 'a' + 10);
        else if (base == 16 && *p >= 'A' && *p <= 'F')
            digit = static_cast<unsigned>(*p - 'A' + 10);
        else
            break;
        // Masking keeps the low 32 bits, so large numbers wrap: "4294967297" gives 1.
        v = (v * base + digit) & 0xFFFFFFFFull;
    }
    const auto u = static_cast<UINT>(v);
    // Negation is modulo 2^32: "-1" gives 4294967295.
    return negative ? static_cast<UINT>(0u - u) : u;
}

UINT CProfileFile::GetInt(const char* section, const char* key, int def, const std::string& localPath)
{
    std::string content;
    ReadFile(localPath, content);
    return GetIntText(content, section, key, def);
}

CProfileFile::Edit CProfileFile::EditText(std::string& content, const char* section, const char* key,
                                          const char* value)
{
    // A null section is a no-op only when key and value are null too; any other call with a null
    // section is refused.
    if (section == nullptr)
        return key == nullptr && value == nullptr ? Edit::Unchanged : Edit::Refused;
    // A line break, or a ']' in a section name, would change the file's
    // structure: such names and values are refused.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || std::strchr(section, ']') != nullptr)
        return Edit::Refused;
    // A key with '=', an empty trimmed key or one starting with '[' would parse back as something
    // else, so it is refused.
    if (key != nullptr && (std::strchr(key, '=') != nullptr || TrimBlanks(key).empty() || TrimBlanks(key).front() == '['))
        return Edit::Refused;

    const auto lines = Parse(content);
    const std::string eol = LineBreakOf(content);
    const std::string_view sectionName = TrimBlanks(section);
    const long s = FindSection(lines, sectionName);

    // A null key removes the first matching section from its header up to the next header or end
    // of text, including its blank lines.
    if (key == nullptr) {
        if (s < 0)
            return Edit::Unchanged;
        const std::size_t end = SectionEnd(lines, s);
        const std::size_t from = lines[static_cast<std::size_t>(s)].begin;
        const std::size_t to = end < lines.size() ? lines[end].begin : content.size();
        content.erase(from, to - from);
        return Edit::Changed;
    }
    const std::string_view keyName = TrimBlanks(key);
    const long k = s >= 0 ? FindKey(lines, s, keyName) : -1;
    if (value == nullptr) {
        if (k < 0)
            return Edit::Unchanged;
        const Line& l = lines[static_cast<std::size_t>(k)];
        // Removes the line and its line break.
        content.erase(l.begin, l.next - l.begin);
        return Edit::Changed;
    }
    if (k >= 0) {
        const Line& l = lines[static_cast<std::size_t>(k)];
        // Keeps the existing spelling of the name; leading blanks and spaces around '=' are
        // dropped and the value is written unquoted: "  Key = v" becomes "Key=new".
        std::string replacement(l.name);
        replacement += '=';
        replacement += value;
        content.replace(l.begin, l.end - l.begin, replacement);
    } else if (s >= 0) {
        // After the last non-blank line of the section.
        std::size_t last = static_cast<std::size_t>(s);
        const std::size_t end = SectionEnd(lines, s);
        // If the section has only blank lines, last stays on the header and the key goes right
        // after it.
        for (std::size_t i = last + 1; i < end; ++i)
            if (lines[i].kind != Kind::Blank)
                last = i;
        const Line& l = lines[last];
        std::string entry(keyName);
        entry += '=';
        entry += value;
        if (l.next == l.end)  // the file's last line, without a line break
            content.insert(l.end, eol + entry);
        else
            content.insert(l.next, entry + eol);
    } else {
        // A new section is appended at the end, after adding a break if the text lacks one:
        // "[a]\nx=1" becomes "[a]\nx=1\n[b]\nk=v\n".
        std::string tail;
        if (!content.empty() && content.back() != '\n' && content.back() != '\r')
            tail += eol;
        tail += '[';
        tail += sectionName;
        tail += ']';
        tail += eol;
        tail += keyName;
        tail += '=';
        tail += value;
        tail += eol;
        content += tail;
    }
    return Edit::Changed;
}

bool CProfileFile::WriteString(const char* section, const char* key, const char* value, const std::string& localPath,
                               EAccess access)
{
    std::lock_guard<std::mutex> lock(g_writeMutex);
    std::string content;
    ReadFile(localPath, content);
    // Unchanged reports success without touching the file; Refused reports failure.
    switch (EditText(content, section, key, value)) {
    case Edit::Refused: return false;
    case Edit::Unchanged: return true;
    case Edit::Changed: break;
    }
    return WriteWhole(localPath, content, access);
}

std::string CProfileFile::LocalPathOf(const char* fileName)
{
    if (fileName == nullptr)
        return {};
    std::string name(fileName);
    // A bare name with no separator is placed in the application folder; any name is then matched
    // to the file system by ToLocalPath.
    if (name.find_first_of("\\/") == std::string::npos)
        name = GetAppFolder().Str() + name;
    return ToLocalPath(name);
}

} // namespace mfc

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, DWORD size, LPCSTR fileName)
{
    return mfc::CProfileFile::GetString(section, key, def, buffer, size, mfc::CProfileFile::LocalPathOf(fileName));
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT def, LPCSTR fileName)
{
    return mfc::CProfileFile::GetInt(section, key, def, mfc::CProfileFile::LocalPathOf(fileName));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    // Writes need a file name; reads with a null name get an empty path, which cannot be opened,
    // so they behave as for a missing file.
    if (fileName == nullptr)
        return FALSE;
    return mfc::CProfileFile::WriteString(section, key, value, mfc::CProfileFile::LocalPathOf(fileName)) ? TRUE
                                                                                                          : FALSE;
}
