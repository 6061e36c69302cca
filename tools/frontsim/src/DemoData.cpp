/*
 * Loads INI-style demo data and answers lookups by section and key, ignoring ASCII case. Loading
 * reads the whole file, up to kMaxBytes, and rejects anything that is not UTF-8 text. It then
 * parses the text into a Table: one string pool addressed by spans, section and entry arrays with
 * entries chained per section in file order, and two open-addressing hash indexes. Values with
 * non-ASCII bytes are stored as GBK. An object made by Over starts empty and falls back to its
 * base for anything it lacks, and Get resolves day marks in values against TradingDay.
 */
#include "frontsim/DemoData.h"

#include "frontsim/DemoDays.h"
#include "frontsim/Pacer.h"

#include "GbkText.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#ifndef FRONTSIM_DEMO_DATA
// Build-time default; a non-empty FRONTSIM_DEMO_DATA in the environment overrides it at run time.
#define FRONTSIM_DEMO_DATA "demo.ini"
#endif

namespace frontsim {

namespace {

// Counts files opened for reading by every DemoData, across threads.
std::atomic<unsigned> g_filesRead{0};

char Folded(char c)
{
    // Only ASCII letters fold; every other byte, including those of multi-byte text, compares
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FNV-1a over the bytes with ASCII letters folded to lower case, its bits
// mixed at the end (FNV alone carries a change only upwards, and the
// indexes take the low bits).
std::uint32_t FoldedHash(std::string_view s, std::uint32_t seed = 2166136261u)
{
    std::uint32_t h = seed;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(Folded(c));
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

std::uint32_t EntryHash(std::uint32_t section, std::string_view key)
{
    // Seeding with the section index sends the same key in different sections to different slots;
    // FindEntry still checks the section itself.
    return FoldedHash(key, 2166136261u ^ (section * 2654435761u));
}

bool SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

bool StartsFolded(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && SameFolded(s.substr(0, prefix.size()), prefix);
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
    // Narrower second-byte ranges reject the cases above. After E0 the byte must be at least A0
    // (overlong), after ED at most 9F (surrogates), after F0 at least 90, and after F4 at most 8F.
    // C0, C1 and F5 upwards never lead.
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
    // A sequence cut off by the end of the text is rejected too.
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
    const auto unreadable = [&path](int error) {
        return "cannot read the demo data " + path + ": " + std::strerror(error);
    };
    const std::string tooBig = "the demo data " + path + " is more than the limit of " +
                               std::to_string(DemoData::kMaxBytes >> 20) + " MiB";
    // Regular files are measured before opening. Other files, such as a pipe, report no useful
    // size and are limited while reading.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return unreadable(errno);
    if (S_ISDIR(st.st_mode))
        return unreadable(EISDIR);
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > DemoData::kMaxBytes)
        return "the demo data " + path + " is " + std::to_string(st.st_size) + " bytes, more than the limit of " +
               std::to_string(DemoData::kMaxBytes >> 20) + " MiB";
    // A pipe blocks here until its writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno);
    // Counted on open, also when the read below then fails.
    ++g_filesRead;
    text.clear();
    if (S_ISREG(st.st_mode))
        text.reserve(static_cast<std::size_t>(st.st_size));
    std::string problem;
    std::vector<char> buf(std::size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = unreadable(errno);
            break;
        }
        if (n == 0)
            break;
        // Checked before appending, so text never exceeds kMaxBytes. The partial text stays in
        // `text` alongside the problem.
        if (text.size() + static_cast<std::size_t>(n) > DemoData::kMaxBytes) {
            problem = tooBig;
            break;
        }
        text.append(buf.data(), static_cast<std::size_t>(n));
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
    // Loaded once per process. If loading fails, every later call returns null, and the error
    // message is not kept.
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
    // On failure m_error is set and any data loaded earlier stays as it was.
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

std::shared_ptr<DemoData> DemoData::Over(std::shared_ptr<const DemoData> base)
{
    // The layer starts with no sections of its own, so lookups fall through to base until Set adds
    // values.
    auto layer = std::make_shared<DemoData>();
    layer->m_base = std::move(base);
    return layer;
}

DemoData::Span DemoData::Table::Keep(std::string_view text)
{
    // A span stays valid as the pool grows and reallocates, unlike a view into the pool. Offsets
    // and lengths are 32-bit.
    const Span s{static_cast<std::uint32_t>(pool.size()), static_cast<std::uint32_t>(text.size())};
    pool.append(text);
    return s;
}

std::uint32_t DemoData::Table::FindSection(std::string_view name, std::uint32_t hash) const
{
    // Slots hold an index plus one, with 0 for empty. Linear probing always stops, because Reserve
    // and Grow keep each index at most half full, so an empty slot exists.
    if (sectionSlots.empty())
        return kNone;
    const std::size_t mask = sectionSlots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = sectionSlots[i];
        if (slot == 0)
            return kNone;
        const Section& s = sections[slot - 1];
        if (s.hash == hash && SameFolded(View(s.name), name))
            return slot - 1;
    }
}

std::uint32_t DemoData::Table::FindEntry(std::uint32_t section, std::string_view key, std::uint32_t hash) const
{
    if (entrySlots.empty())
        return kNone;
    const std::size_t mask = entrySlots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = entrySlots[i];
        if (slot == 0)
            return kNone;
        const Entry& e = entries[slot - 1];
        if (e.hash == hash && e.section == section && SameFolded(View(e.key), key))
            return slot - 1;
    }
}

namespace {

std::size_t SlotsFor(std::size_t count)
{
    // Smallest power of two, at least 16, that is at least twice count + 1. The power of two lets
    // hash & mask pick a slot. For example, 7 gives 16 and 8 gives 32.
    std::size_t n = 16;
    while (n < (count + 1) * 2)
        n *= 2;
    return n;
}

} // namespace

void DemoData::Table::Reserve(std::size_t sectionCount, std::size_t entryCount)
{
    sections.reserve(sectionCount);
    entries.reserve(entryCount);
    // Replaces both indexes outright, so it suits only an empty table.
    sectionSlots.assign(SlotsFor(sectionCount), 0);
    entrySlots.assign(SlotsFor(entryCount), 0);
}

// Doubles the index (at most half full after) and places every item again.
void DemoData::Table::Grow(std::vector<std::uint32_t>& slots, bool ofSections)
{
    const std::size_t count = ofSections ? sections.size() : entries.size();
    // count is the number of items before the coming insert. Growing when (count + 1) * 2 exceeds
    // the size keeps the index at most half full afterwards.
    if ((count + 1) * 2 <= slots.size())
        return;
    // An empty index starts at 16 slots here, as when Set writes to a fresh layer.
    std::vector<std::uint32_t> grown(std::max<std::size_t>(16, slots.size() * 2), 0);
    const std::size_t mask = grown.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = (ofSections ? sections[k].hash : entries[k].hash) & mask;
        while (grown[i] != 0)
            i = (i + 1) & mask;
        grown[i] = static_cast<std::uint32_t>(k + 1);
    }
    slots.swap(grown);
}

std::uint32_t DemoData::Table::AddSection(std::string_view name)
{
    const std::uint32_t hash = FoldedHash(name);
    // A repeated header, in any letter case, returns the existing section, and its entries
    // continue where they left off.
    if (const std::uint32_t found = FindSection(name, hash); found != kNone)
        return found;
    Grow(sectionSlots, true);
    const std::uint32_t at = static_cast<std::uint32_t>(sections.size());
    sections.push_back(Section{Keep(name), hash, kNone, kNone});
    const std::size_t mask = sectionSlots.size() - 1;
    std::size_t i = hash & mask;
    while (sectionSlots[i] != 0)
        i = (i + 1) & mask;
    sectionSlots[i] = at + 1;
    return at;
}

std::uint32_t DemoData::Table::AddEntry(std::uint32_t section, std::string_view key, bool& added)
{
    const std::uint32_t hash = EntryHash(section, key);
    // An existing key is reported with added false and left as it is; the caller decides whether
    // to overwrite it.
    if (const std::uint32_t found = FindEntry(section, key, hash); found != kNone) {
        added = false;
        return found;
    }
    added = true;
    Grow(entrySlots, false);
    const std::uint32_t at = static_cast<std::uint32_t>(entries.size());
    entries.push_back(Entry{Keep(key), Span{}, hash, section, kNone});
    Section& s = sections[section];
    // Appending to the section's chain keeps Keys in file order.
    if (s.last == kNone)
        s.first = at;
    else
        entries[s.last].next = at;
    s.last = at;
    const std::size_t mask = entrySlots.size() - 1;
    std::size_t i = hash & mask;
    while (entrySlots[i] != 0)
        i = (i + 1) & mask;
    entrySlots[i] = at + 1;
    return at;
}

int DemoData::Parse(std::string_view text, const std::string& origin)
{
    // Skips a UTF-8 byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (std::string problem = NotText(text); !problem.empty()) {
        m_error = origin + ", " + problem;
        return -1;
    }
    Table out;
    // Sized once from a count of the lines, so that neither a table nor an
    // index grows (and copies itself) while the file is read.
    {
        // Comments and lines outside any section are counted as entries too, so the counts are
        // only an upper bound.
        std::size_t sections = 0, entries = 0;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find_first_of("\r\n", at);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = TrimBlanks(text.substr(at, end - at));
            if (!line.empty())
                ++(line.front() == '[' ? sections : entries);
            at = end + 1;
        }
        out.Reserve(sections, entries);
    }
    // Names and ASCII values never take more than the text itself.
    out.pool.reserve(text.size());
    // Values that are not plain ASCII go to GBK in one conversion at the
    // end: joined by line breaks, which neither side has inside a value.
    std::string pending;
    std::vector<std::uint32_t> pendingEntries;
    std::uint32_t current = kNone;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view body = TrimBlanks(text.substr(pos, end - pos));
        // A "\r\n" pair is one line end, and so is a lone "\r" or "\n".
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        if (body.empty())
            continue;
        if (body.front() == '[') {
            std::string_view inner = body.substr(1);
            // A header without ']' takes the rest of the line as its name.
            if (const std::size_t close = inner.find(']'); close != std::string_view::npos)
                inner = inner.substr(0, close);
            current = out.AddSection(TrimBlanks(inner));
            continue;
        }
        if (current == kNone || body.front() == ';' || body.front() == '#')
            continue;   // outside any section, or a comment
        std::string_view name = body;
        std::string_view value;
        // A line without '=' is a key with an empty value. One pair of matching quotes around a
        // value is removed: 'x' becomes x.
        if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
            name = TrimBlanks(body.substr(0, eq));
            value = TrimBlanks(body.substr(eq + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
        }
        bool added = false;
        const std::uint32_t e = out.AddEntry(current, name, added);
        if (!added)
            continue;   // the first value of a key holds
        if (IsAscii(value)) {
            out.entries[e].value = out.Keep(value);
        } else {
            pendingEntries.push_back(e);
            pending.append(value);
            pending += '\n';
        }
    }
    // Example: non-ASCII values A and B are joined to "A\nB\n". After conversion, splitting at
    // each "\n" gives them back in entry order, and the min covers a missing final break.
    if (!pending.empty()) {
        const std::string gbk = mfc::Utf8ToGbk(pending);
        std::string().swap(pending);
        out.pool.reserve(out.pool.size() + gbk.size());
        std::size_t from = 0;
        for (const std::uint32_t e : pendingEntries) {
            const std::size_t to = std::min(gbk.find('\n', from), gbk.size());
            out.entries[e].value = out.Keep(std::string_view(gbk).substr(from, to - from));
            from = to + 1;
        }
    }
    // Only now does the parsed table replace the old one. A successful parse also drops m_base,
    // which detaches a layer made by Over.
    m_own = std::move(out);
    m_base.reset();
    m_error.clear();
    return 0;
}

const DemoData::Entry* DemoData::FindOwn(std::string_view section, std::string_view key) const
{
    const std::uint32_t s = m_own.FindSection(section, FoldedHash(section));
    if (s == kNone)
        return nullptr;
    const std::uint32_t e = m_own.FindEntry(s, key, EntryHash(s, key));
    return e == kNone ? nullptr : &m_own.entries[e];
}

void DemoData::SectionNames(std::string_view prefix, std::vector<std::string>& out) const
{
    // Base names come first, then own names the base lacks; the prefix match ignores ASCII case.
    if (m_base)
        m_base->SectionNames(prefix, out);
    for (const Section& s : m_own.sections) {
        const std::string_view name = m_own.View(s.name);
        if (!StartsFolded(name, prefix))
            continue;
        if (m_base && m_base->HasSection(name))
            continue;   // listed in the base's place
        out.emplace_back(name);
    }
}

bool DemoData::HasSection(std::string_view name) const
{
    return m_own.FindSection(name, FoldedHash(name)) != kNone || (m_base && m_base->HasSection(name));
}

std::vector<std::string> DemoData::Sections() const
{
    std::vector<std::string> out;
    SectionNames(std::string_view(), out);
    return out;
}

std::vector<std::string> DemoData::SectionsWithPrefix(const std::string& prefix) const
{
    std::vector<std::string> out;
    SectionNames(prefix, out);
    return out;
}

std::vector<std::string> DemoData::Keys(const std::string& section) const
{
    // Base keys come first, then own keys the base lacks, in file order.
    std::vector<std::string> out = m_base ? m_base->Keys(section) : std::vector<std::string>();
    const std::uint32_t s = m_own.FindSection(section, FoldedHash(section));
    if (s == kNone)
        return out;
    for (std::uint32_t e = m_own.sections[s].first; e != kNone; e = m_own.entries[e].next) {
        const std::string_view key = m_own.View(m_own.entries[e].key);
        if (m_base && m_base->Has(section, std::string(key)))
            continue;
        out.emplace_back(key);
    }
    return out;
}

std::string DemoData::Get(const std::string& section, const std::string& key, const std::string& def) const
{
    // An own value is resolved against this object's TradingDay. A value found in the base is
    // returned as the base's Get resolves it.
    if (const Entry* e = FindOwn(section, key))
        return Days(std::string(m_own.View(e->value)));
    return m_base ? m_base->Get(section, key, def) : def;
}

std::string DemoData::TradingDay() const
{
    // Without a clock the data reads as written: its marks against the day
    // the data set was written for, which is also where a manual clock starts.
    if (m_clock)
        return m_clock->Today();
    // Falls back to the base's day, and without a base to a fixed day.
    return m_base ? m_base->TradingDay() : std::string("20261214");
}

std::string DemoData::Days(const std::string& text) const
{
    // Only text containing "{T" goes through ResolveDays.
    return text.find("{T") == std::string::npos ? text : ResolveDays(text, TradingDay());
}

bool DemoData::Has(const std::string& section, const std::string& key) const
{
    return FindOwn(section, key) != nullptr || (m_base && m_base->Has(section, key));
}

void DemoData::Set(const std::string& section, const std::string& key, const std::string& value)
{
    // Unlike parsing, Set replaces an existing value, and the old bytes stay in the pool. The
    // value is stored as given, with no GBK conversion.
    const std::uint32_t s = m_own.AddSection(section);
    bool added = false;
    const std::uint32_t e = m_own.AddEntry(s, key, added);
    m_own.entries[e].value = m_own.Keep(value);
}

} // namespace frontsim
