#include "frontsim/DemoData.h"

#include "frontsim/DemoDays.h"
#include "frontsim/Pacer.h"

#include "GbkText.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef FRONTSIM_DEMO_DATA
#define FRONTSIM_DEMO_DATA "demo.ini"
#endif

namespace frontsim {

namespace {

std::atomic<unsigned> g_filesRead{0};

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The length of the UTF-8 sequence at text[i] (1 to 4), or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;   // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + n > text.size() || at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

// Why the text is not text, with the line, or "".  One pass over the bytes.
std::string NotText(std::string_view text)
{
    std::string problem;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i;
            continue;
        }
        if (c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == 0) {
            problem = "a NUL byte (not a text file)";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "the control character 0x%02X (not a text file)", c);
            problem = buf;
        } else if (const std::size_t n = Utf8Length(text, i); n != 0) {
            i += n;
            continue;
        } else {
            problem = "bytes that are not UTF-8 text";
        }
        break;
    }
    if (problem.empty())
        return problem;
    // "\r\n", "\n" or a lone "\r" ends a line.
    std::size_t line = 1;
    for (std::size_t k = 0; k < i; ++k)
        if (text[k] == '\n' || (text[k] == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n')))
            ++line;
    return "line " + std::to_string(line) + ": " + problem;
}

bool IsAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Reads the whole file into `text`; "" or why it cannot.
std::string ReadWhole(const std::string& path, std::string& text)
{
    const std::string unreadable = "cannot read the demo data " + path;
    const std::string tooBig = "the demo data " + path + " is more than the limit of " +
                               std::to_string(DemoData::kMaxBytes >> 20) + " MiB";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return unreadable;
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > DemoData::kMaxBytes)
        return "the demo data " + path + " is " + std::to_string(st.st_size) + " bytes, more than the limit of " +
               std::to_string(DemoData::kMaxBytes >> 20) + " MiB";
    // A pipe blocks here until its writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable;
    ++g_filesRead;
    text.clear();
    if (S_ISREG(st.st_mode))
        text.reserve(static_cast<std::size_t>(st.st_size));
    std::string problem;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = unreadable;
            break;
        }
        if (n == 0)
            break;
        if (text.size() + static_cast<std::size_t>(n) > DemoData::kMaxBytes) {
            problem = tooBig;
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return problem;
}

} // namespace

std::string DemoData::DefaultPath()
{
    if (const char* env = std::getenv("FRONTSIM_DEMO_DATA"); env && *env)
        return env;
    return FRONTSIM_DEMO_DATA;
}

std::shared_ptr<const DemoData> DemoData::Default()
{
    static std::once_flag once;
    static std::shared_ptr<const DemoData> data;
    std::call_once(once, [] {
        auto d = std::make_shared<DemoData>();
        if (d->Load(DefaultPath()) == 0)
            data = std::move(d);
    });
    return data;
}

unsigned DemoData::FilesRead()
{
    return g_filesRead.load();
}

int DemoData::Load(const std::string& path)
{
    std::string text;
    if (std::string problem = ReadWhole(path, text); !problem.empty()) {
        m_error = std::move(problem);
        return -1;
    }
    return Parse(text, "the demo data " + path);
}

int DemoData::LoadText(std::string_view utf8Text)
{
    return Parse(utf8Text, "the demo text");
}

int DemoData::Parse(std::string_view text, const std::string& origin)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (std::string problem = NotText(text); !problem.empty()) {
        m_error = origin + ", " + problem;
        return -1;
    }
    DemoData out;
    // Values that are not plain ASCII go to GBK in one conversion at the
    // end: joined by line breaks, which neither side has inside a value.
    std::string pending;
    std::vector<std::pair<std::size_t, std::size_t>> pendingPlaces;   // section, value
    std::size_t current = 0;
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view body = TrimBlanks(text.substr(pos, end - pos));
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        if (body.empty())
            continue;
        if (body.front() == '[') {
            std::string_view inner = body.substr(1);
            if (const std::size_t close = inner.find(']'); close != std::string_view::npos)
                inner = inner.substr(0, close);
            current = out.Add(std::string(TrimBlanks(inner)));
            inSection = true;
            continue;
        }
        if (!inSection || body.front() == ';' || body.front() == '#')
            continue;   // outside any section, or a comment
        std::string_view name = body;
        std::string_view value;
        if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
            name = TrimBlanks(body.substr(0, eq));
            value = TrimBlanks(body.substr(eq + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
        }
        Section& s = out.m_sections[current];
        const auto [it, added] = s.index.emplace(Lower(name), s.values.size());
        if (!added)
            continue;   // the first value of a key holds
        if (IsAscii(value)) {
            s.values.emplace_back(std::string(name), std::string(value));
        } else {
            s.values.emplace_back(std::string(name), std::string());
            pendingPlaces.emplace_back(current, it->second);
            pending.append(value);
            pending += '\n';
        }
    }
    const std::string gbk = mfc::Utf8ToGbk(pending);
    std::size_t from = 0;
    for (const auto& [section, value] : pendingPlaces) {
        const std::size_t to = gbk.find('\n', from);
        out.m_sections[section].values[value].second = gbk.substr(from, to - from);
        from = to + 1;
    }
    m_sections = std::move(out.m_sections);
    m_index = std::move(out.m_index);
    m_error.clear();
    return 0;
}

std::size_t DemoData::Add(const std::string& name)
{
    const auto [it, added] = m_index.emplace(Lower(name), m_sections.size());
    if (added)
        m_sections.push_back(Section{name, {}, {}});
    return it->second;
}

const DemoData::Section* DemoData::Find(const std::string& name) const
{
    const auto it = m_index.find(Lower(name));
    return it == m_index.end() ? nullptr : &m_sections[it->second];
}

std::vector<std::string> DemoData::Sections() const
{
    std::vector<std::string> out;
    for (const Section& s : m_sections)
        out.push_back(s.name);
    return out;
}

std::vector<std::string> DemoData::SectionsWithPrefix(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const Section& s : m_sections)
        if (s.name.size() >= prefix.size() && ::strncasecmp(s.name.c_str(), prefix.c_str(), prefix.size()) == 0)
            out.push_back(s.name);
    return out;
}

std::vector<std::string> DemoData::Keys(const std::string& section) const
{
    std::vector<std::string> out;
    if (const Section* s = Find(section))
        for (const auto& kv : s->values)
            out.push_back(kv.first);
    return out;
}

std::string DemoData::Get(const std::string& section, const std::string& key, const std::string& def) const
{
    if (const Section* s = Find(section))
        if (const auto it = s->index.find(Lower(key)); it != s->index.end())
            return Days(s->values[it->second].second);
    return def;
}

std::string DemoData::TradingDay() const
{
    // Without a clock the data reads as written: its marks against the day
    // the data set was written for, which is also where a manual clock starts.
    return m_clock ? m_clock->Today() : std::string("20261214");
}

std::string DemoData::Days(const std::string& text) const
{
    return text.find("{T") == std::string::npos ? text : ResolveDays(text, TradingDay());
}

bool DemoData::Has(const std::string& section, const std::string& key) const
{
    const Section* s = Find(section);
    return s != nullptr && s->index.count(Lower(key)) != 0;
}

void DemoData::Set(const std::string& section, const std::string& key, const std::string& value)
{
    Section& s = m_sections[Add(section)];
    const auto [it, added] = s.index.emplace(Lower(key), s.values.size());
    if (added)
        s.values.emplace_back(key, value);
    else
        s.values[it->second].second = value;
}

} // namespace frontsim
