// DemoData: the front end's demo data set, read from a profile (ini) file.
//
// The file (tools/frontsim/data/demo.ini in the source tree; DefaultPath) is
// UTF-8 text in the usual ini syntax: "[section]" lines, "key=value" lines,
// ";" or "#" comments.  Load reads it through the windowing layer's profile
// reader and turns every value into GBK, the code page the client works in,
// so handlers put values into answer bodies as they are.  Section and key
// names are ASCII and matched without regard to case.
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
//                               section at the end when it is missing; for
//                               the copies the front end's state keeps
// The management answers use "[bank]" and "[customer.NNN]" with their
// "[customer.NNN.signup.M]" sections (ManageAnswers.h describes the keys).
//
// Load and LoadText (a UTF-8 text, for tests) return 0, or -1 when the file
// cannot be read or is larger than kMaxBytes (Problem says which); a second
// load replaces what was loaded.
//
// Threading: load once, then share it read-only (const) with any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frontsim {

class DemoData {
public:
    static std::string DefaultPath();
    // The default data set, loaded once per process; null when it cannot be read.
    static std::shared_ptr<const DemoData> Default();
    // A data set is a few dozen kilobytes; a file past this is a mistake.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;
    // Why Load would refuse the file ("frontsim: " is not included), or "".
    static std::string Problem(const std::string& path);

    int Load(const std::string& path);
    int LoadText(const std::string& utf8Text);

    std::vector<std::string> Sections() const;
    std::vector<std::string> SectionsWithPrefix(const std::string& prefix) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::string Get(const std::string& section, const std::string& key, const std::string& def = std::string()) const;
    bool Has(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const Section* Find(const std::string& name) const;

    std::vector<Section> m_sections;
};

} // namespace frontsim
