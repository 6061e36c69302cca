// DemoData: the front end's demo data set, read from a profile (ini) file.
//
// The file (tools/frontsim/data/demo.ini in the source tree; DefaultPath) is
// UTF-8 text in the usual ini syntax: "[section]" lines, "key=value" lines,
// ";" or "#" comments.  Load reads it in one pass into a map of sections and
// keys and turns every value into GBK, the code page the client works in,
// so handlers put values into answer bodies as they are.  Section and key
// names are ASCII and matched without regard to case.
//
// The syntax is the profile reader's: blanks and tabs around names and
// values are dropped, a value in matching quotes loses them, a line without
// "=" is a key with an empty value, lines before the first section belong
// to none and are skipped.  A section named twice is one section (its keys
// in the order first seen); a key given twice keeps its first value.  A
// UTF-8 byte-order mark at the start is skipped.
//
// The API is generic so that every business adds its own sections:
//   Sections()                  section names in file order
//   SectionsWithPrefix("customer.")
//                               the names that begin with the prefix
//                               (case-insensitive), in file order
//   Keys(section)               key names of a section in file order
//   Get(section, key, def)      the GBK value, or def when missing
//   Has(section, key)
//   Set(section, key, value)    replaces or adds a value (GBK), adding the
//                               section at the end when it is missing
// Over(base) makes an empty data set laid over `base`: reads see its own
// values first, then the base's (sections and keys in the base's order, its
// own new ones after them); Set writes only its own.  Copying such a data
// set copies its own values and shares the base, so the front end's state
// keeps what changed without copying the whole data set.
// Day marks: a value may name a day relative to the trading day ("{T}",
// "{T-3}", "BS{T}000101"; DemoDays.h).  Get and Days give such a value with
// every mark written as the day it names, read at the time of the call
// against the trading day: the day of the clock that SetClock names, or of
// the base's clock in a layer without one.  Data read apart from a front end
// (no clock set) reads as written, against 2026-12-14, the day a ManualClock
// starts on; the demo front end sets its clock, the machine's unless a test
// gives it a manual one.  Keys and Sections are as written.
// The management answers use "[bank]" and "[customer.NNN]" with their
// "[customer.NNN.signup.M]" sections (ManageAnswers.h describes the keys).
//
// Load reads the file once (any readable file but a folder: a regular file
// or a pipe) and returns 0, or -1 with Error() saying why ("frontsim: " is
// not included): it cannot be read ("cannot read the demo data <path>: "
// and the system's reason), it is larger than kMaxBytes (a regular file is
// refused before any byte is read), or it is not text -- a NUL
// byte, a control character other than tab and line breaks, or a byte
// sequence that is not UTF-8, each named with the file and its line.  A
// refused load keeps what was loaded before; an accepted one replaces it.
// LoadText parses a UTF-8 text from memory (tests) with the same rules.
// FilesRead counts the data files this process has read, so that tests can
// tell how often a file is read.
//
// Storage: the names and values live in one buffer, the sections and keys
// in flat tables with open-addressing indexes, so a data set takes a small
// multiple of its file's size and loads in time linear in it.
//
// Threading: load once, then share it read-only (const) with any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frontsim {

class PaceClock;

class DemoData {
public:
    static std::string DefaultPath();
    // The default data set, loaded once per process; null when it cannot be read.
    static std::shared_ptr<const DemoData> Default();
    // A data set is a few dozen kilobytes; a file past this is a mistake.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;
    static unsigned FilesRead();
    static std::shared_ptr<DemoData> Over(std::shared_ptr<const DemoData> base);

    int Load(const std::string& path);
    int LoadText(std::string_view utf8Text);
    const std::string& Error() const { return m_error; }

    std::vector<std::string> Sections() const;
    std::vector<std::string> SectionsWithPrefix(const std::string& prefix) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::string Get(const std::string& section, const std::string& key, const std::string& def = std::string()) const;
    bool Has(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The clock whose day is the trading day (it must outlive the data).
    void SetClock(PaceClock& clock) { m_clock = &clock; }
    std::string TradingDay() const;
    // The text with its day marks resolved against the trading day.
    std::string Days(const std::string& text) const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    struct Span {
        std::uint32_t off = 0, len = 0;
    };
    struct Section {
        Span name;
        std::uint32_t hash = 0;
        std::uint32_t first = kNone, last = kNone;   // its keys, chained in order
    };
    struct Entry {
        Span key, value;
        std::uint32_t hash = 0;
        std::uint32_t section = 0;
        std::uint32_t next = kNone;
    };
    // What a layer holds on its own.
    struct Table {
        std::string pool;   // every name and value, back to back
        std::vector<Section> sections;
        std::vector<Entry> entries;
        std::vector<std::uint32_t> sectionSlots;   // position + 1, 0 free
        std::vector<std::uint32_t> entrySlots;

        std::string_view View(Span s) const { return std::string_view(pool).substr(s.off, s.len); }
        Span Keep(std::string_view text);
        std::uint32_t FindSection(std::string_view name, std::uint32_t hash) const;
        std::uint32_t FindEntry(std::uint32_t section, std::string_view key, std::uint32_t hash) const;
        std::uint32_t AddSection(std::string_view name);   // its position (the one there when named before)
        // The entry of the key in the section, added (with an empty value) when
        // missing; `added` says which.
        std::uint32_t AddEntry(std::uint32_t section, std::string_view key, bool& added);
        void Grow(std::vector<std::uint32_t>& slots, bool ofSections);
        // Room for that many sections and keys (the indexes empty: call first).
        void Reserve(std::size_t sectionCount, std::size_t entryCount);
    };

    int Parse(std::string_view text, const std::string& origin);
    void SectionNames(std::string_view prefix, std::vector<std::string>& out) const;
    bool HasSection(std::string_view name) const;
    const Entry* FindOwn(std::string_view section, std::string_view key) const;

    Table m_own;
    std::shared_ptr<const DemoData> m_base;
    std::string m_error;
    PaceClock* m_clock = nullptr;
};

} // namespace frontsim
