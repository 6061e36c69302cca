/*
 * A thread-safe key/value configuration store. Load reads a regular file whole and LoadText parses
 * its "key = value" lines into m_mapKeys, which m_mutexKeys guards. Values can hold
 * comma-separated lists that the vector overloads split and join. GetProperties makes a child
 * store holding the keys under "name." with that prefix cut off, and caches it in m_mapChildren
 * under m_mutexChildren. A child is a snapshot taken when it is built and is owned by its parent
 * until Clear, a Load with drop set, or the parent's destruction drops it.
 */
#include "Config.h"
#include "ConsoleText.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VellGuard.h"
#include "strutils.h"

namespace {

// Splits a list value at ',' and trims every item.
void SplitList(const std::string& text, std::vector<std::string>& values)
{
    for (const std::string& item : strutils::explode(",", text))
        values.push_back(strutils::trim(item));
}

// Adds one ended line to the pairs read so far.
void TakeLine(const std::string& raw, std::map<std::string, std::string>& pairs)
{
    // Only the first '=' splits, so the value may itself contain '='. A later duplicate key
    // overwrites an earlier one, and "=x" stores under an empty key.
    const std::string line = strutils::trim(raw);
    if (line.empty() || line[0] == '#')
        return;
    const std::string::size_type eq = line.find('=');
    if (eq == std::string::npos)
        return;
    pairs[strutils::trim(line.substr(0, eq))] = strutils::trim(line.substr(eq + 1));
}

// Opens a regular file for reading; null for anything else (a folder, a
// device, a pipe) or when it cannot be opened.  Opening does not block on a
// pipe that has no writer.
std::FILE* OpenRegular(const std::string& path)
{
    // O_NONBLOCK keeps the open of a FIFO with no writer from waiting; it is cleared again once
    // the file is known to be regular, so reads block normally.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Binary mode: every byte is taken as it is, CR included.
    std::FILE* fp = ::fdopen(fd, "rb");
    if (fp == nullptr)
        ::close(fd);
    return fp;
}

}  // namespace

CConfigImpl::CConfigImpl() = default;

CConfigImpl::CConfigImpl(CConfig* parent) : m_pParent(parent) {}

CConfigImpl::~CConfigImpl()
{
    DropChildren();
}

// The default is used when the key is missing or its value splits to nothing. For example, def "
// a, b " gives {"a", "b"}. A blank def gives -1 with values left empty.
int CConfigImpl::GetProperty(const std::string& key, std::vector<std::string>& values,
                             const std::string& def)
{
    GetProperty(key, values);
    if (values.empty()) {
        const std::string trimmed = strutils::trim(def);
        if (trimmed.empty())
            return -1;
        SplitList(trimmed, values);
    }
    return values.empty() ? -1 : 0;
}

// Always returns 0. Only a missing key takes def; a key present with an empty value stays empty.
int CConfigImpl::GetProperty(const std::string& key, std::string& value, const std::string& def)
{
    if (GetProperty(key, value) != 0)
        value = def;
    return 0;
}

int CConfigImpl::GetProperty(const std::string& key, std::vector<std::string>& values)
{
    values.clear();
    std::string text;
    GetProperty(key, text);
    if (text.empty())
        return -1;
    SplitList(text, values);
    return values.empty() ? -1 : 0;
}

int CConfigImpl::GetProperty(const std::string& key, std::string& value)
{
    CVellGuard guard(m_mutexKeys);
    const auto it = m_mapKeys.find(key);
    if (it == m_mapKeys.end()) {
        value.clear();
        return -1;
    }
    value = it->second;
    return 0;
}

// Joined with ", " so that SplitList's trimming reads back the same items, as long as no item
// holds a comma.
int CConfigImpl::SetProperty(const std::string& key, const std::vector<std::string>& values)
{
    return SetProperty(key, strutils::implode(", ", values));
}

int CConfigImpl::SetProperty(const std::string& key, const std::string& value)
{
    CVellGuard guard(m_mutexKeys);
    m_mapKeys[key] = value;
    return 0;
}

std::vector<std::string> CConfigImpl::GetKeys()
{
    CVellGuard guard(m_mutexKeys);
    std::vector<std::string> keys;
    keys.reserve(m_mapKeys.size());
    for (const auto& kv : m_mapKeys)
        keys.push_back(kv.first);
    return keys;
}

CConfig* CConfigImpl::GetProperties(const std::string& name)
{
    if (name.empty())
        return this;
    // The trailing dot keeps "log" from also matching keys such as "logger.x".
    const std::string prefix = name + ".";
    {
        CVellGuard cache(m_mutexChildren);
        const auto it = m_mapChildren.find(name);
        if (it != m_mapChildren.end())
            return it->second.get();
    }

    CVellGuard keys(m_mutexKeys);
    auto child = std::make_unique<CConfigImpl>(this);
    // The map is sorted, so every key with the prefix follows lower_bound in one run, and the
    // first key without it ends the scan. For example, "log.type" becomes "type" in the child, and
    // a bare "log." is skipped.
    for (auto it = m_mapKeys.lower_bound(prefix); it != m_mapKeys.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        if (it->first.size() > prefix.size())
            child->SetProperty(it->first.substr(prefix.size()), it->second);
    }

    // Another thread may have stored a child since the cache check; the first one stored wins and
    // this one is discarded, so every caller gets the same pointer.
    CVellGuard cache(m_mutexChildren);
    auto& slot = m_mapChildren[name];
    if (!slot)
        slot = std::move(child);
    return slot.get();
}

void CConfigImpl::SetProperties(const std::string& prefix, CConfig* source)
{
    if (source == nullptr || source == this)
        return;
    CVellGuard guard(m_mutexKeys);
    // Every existing key is replaced, not merged. With prefix "log", the source key "level"
    // becomes "log.level".
    m_mapKeys.clear();
    for (const std::string& key : source->GetKeys()) {
        std::string value;
        source->GetProperty(key, value);
        m_mapKeys[prefix.empty() ? key : prefix + "." + key] = value;
    }
}

CConfig* CConfigImpl::GetCfgParent()
{
    return m_pParent;
}

CConfig* CConfigImpl::GetCfgGlobal()
{
    // Walks the parent links to the root store.
    return m_pParent == nullptr ? this : m_pParent->GetCfgGlobal();
}

bool CConfigImpl::IsEmpty()
{
    CVellGuard guard(m_mutexKeys);
    return m_mapKeys.empty();
}

int CConfigImpl::Load(const std::string& path, bool drop)
{
    std::FILE* fp = OpenRegular(path);
    if (fp == nullptr) {
        ConsolePrintf("打开配置文件失败%s\n", path.c_str());
        return -1;
    }
    std::string text;
    char buf[8192];
    std::size_t n;
    // Reads the whole file in 8 KB chunks. An empty file still returns 0.
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
        text.append(buf, n);
    std::fclose(fp);
    LoadText(text, drop);
    return 0;
}

void CConfigImpl::LoadText(std::string_view text, bool drop)
{
    std::map<std::string, std::string> pairs;
    std::string line;
    // CR and LF each end a line, so CRLF yields an extra empty line that TakeLine skips. A last
    // line with no line end is taken after the loop.
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            TakeLine(line, pairs);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    TakeLine(line, pairs);

    if (drop)
        DropChildren();
    // A text with no pairs (empty, or only comments) leaves the old keys as they were, although
    // with drop set the children are still dropped.
    if (!pairs.empty()) {
        CVellGuard guard(m_mutexKeys);
        m_mapKeys = std::move(pairs);
    }
}

void CConfigImpl::Clear()
{
    DropChildren();
    CVellGuard guard(m_mutexKeys);
    m_mapKeys.clear();
}

void CConfigImpl::DropChildren()
{
    // Swapping under the lock and letting the map die at scope end runs the children's destructors
    // without holding m_mutexChildren. Pointers GetProperties returned for them are invalid
    // afterwards.
    std::map<std::string, std::unique_ptr<CConfig>> old;
    {
        CVellGuard cache(m_mutexChildren);
        old.swap(m_mapChildren);
    }
    // The children die here, outside the cache lock.
}
