#include "frontsim/DemoData.h"

#include "GbkText.h"
#include "ProfileFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <strings.h>
#include <unistd.h>

#ifndef FRONTSIM_DEMO_DATA
#define FRONTSIM_DEMO_DATA "demo.ini"
#endif

namespace frontsim {

namespace {

constexpr unsigned kListBuffer = 1u << 20;

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// The zero-separated names of a profile listing.
std::vector<std::string> Names(const char* section, const std::string& path)
{
    std::vector<char> buf(kListBuffer, '\0');
    const unsigned n = mfc::CProfileFile::GetString(section, nullptr, "", buf.data(), kListBuffer, path);
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < n && buf[i] != '\0') {
        std::string name(buf.data() + i);
        i += name.size() + 1;
        out.push_back(std::move(name));
    }
    return out;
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

std::string DemoData::Problem(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "cannot read the demo data " + path;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return "cannot read the demo data " + path;
    if (size > kMaxBytes)
        return "the demo data " + path + " is " + std::to_string(size) + " bytes, more than the limit of " +
               std::to_string(kMaxBytes >> 20) + " MiB";
    return std::string();
}

int DemoData::Load(const std::string& path)
{
    if (!Problem(path).empty())
        return -1;
    std::vector<Section> sections;
    for (const std::string& name : Names(nullptr, path)) {
        Section s;
        s.name = name;
        for (const std::string& key : Names(name.c_str(), path)) {
            if (key.empty() || key[0] == ';' || key[0] == '#')
                continue;   // a comment line
            auto value = mfc::CProfileFile::Lookup(name.c_str(), key.c_str(), path);
            s.values.emplace_back(key, mfc::Utf8ToGbk(value.value_or(std::string())));
        }
        sections.push_back(std::move(s));
    }
    m_sections = std::move(sections);
    return 0;
}

int DemoData::LoadText(const std::string& utf8Text)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/frontsim-demo-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return -1;
    const bool written = ::write(fd, utf8Text.data(), utf8Text.size()) == static_cast<ssize_t>(utf8Text.size());
    ::close(fd);
    const int r = written ? Load(path) : -1;
    std::remove(path.c_str());
    return r;
}

const DemoData::Section* DemoData::Find(const std::string& name) const
{
    for (const Section& s : m_sections)
        if (SameName(s.name, name))
            return &s;
    return nullptr;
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
        for (const auto& kv : s->values)
            if (SameName(kv.first, key))
                return kv.second;
    return def;
}

bool DemoData::Has(const std::string& section, const std::string& key) const
{
    if (const Section* s = Find(section))
        for (const auto& kv : s->values)
            if (SameName(kv.first, key))
                return true;
    return false;
}

void DemoData::Set(const std::string& section, const std::string& key, const std::string& value)
{
    Section* s = const_cast<Section*>(Find(section));
    if (s == nullptr) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    for (auto& kv : s->values) {
        if (SameName(kv.first, key)) {
            kv.second = value;
            return;
        }
    }
    s->values.emplace_back(key, value);
}

} // namespace frontsim
