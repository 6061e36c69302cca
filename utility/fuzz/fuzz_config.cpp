// Feeds arbitrary bytes to the configuration reader and checks what it built:
// keys and values carry no outer blanks or tabs, no line end survives, and
// every child node holds exactly its parent's keys under the child's name.
#include "FuzzCheck.h"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Config.h"

using quorin_fuzz::Check;

namespace {

bool Clean(const std::string& s)
{
    if (s.find_first_of("\r\n") != std::string::npos)
        return false;
    return s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CConfigImpl root;
    root.LoadText(text, false);
    const std::vector<std::string> keys = root.GetKeys();
    Check(root.IsEmpty() == keys.empty());
    for (const std::string& key : keys) {
        std::string value;
        Check(root.GetProperty(key, value) == 0);
        Check(Clean(key) && Clean(value) && (key.empty() || key[0] != '#'));
        Check(key.find('=') == std::string::npos);

        std::vector<std::string> items;
        if (root.GetProperty(key, items) == 0)
            for (const std::string& item : items)
                Check(Clean(item));

        const std::string::size_type dot = key.find('.');
        if (dot == std::string::npos)
            continue;
        if (dot == 0) {
            // The empty name is the node itself.
            Check(root.GetProperties("") == &root);
            continue;
        }
        CConfig* child = root.GetProperties(key.substr(0, dot));
        Check(child != nullptr && child->GetCfgParent() == &root && child->GetCfgGlobal() == &root);
        std::string seen;
        const std::string rest = key.substr(dot + 1);
        Check(child->GetProperty(rest, seen) == (rest.empty() ? -1 : 0));
        Check(rest.empty() || seen == value);
    }
    // Reloading the same bytes with the drop flag gives the same keys.
    root.LoadText(text, true);
    Check(root.GetKeys() == keys);
    return 0;
}
