// Folders of the source and build trees, as test and benchmark programs see
// them.  The build gives each folder relative to the folder its program is
// put in (quorin_tree_paths in QuorinTargets.cmake), and the path is resolved
// here when the program runs: the compiler's command lines then read the same
// in every checkout, so one checkout's cached objects serve another.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>

namespace quorin_tree {

// The folder or file `relative` to the running program's folder, as an
// absolute path without a trailing separator; the text lives as long as the
// program.
inline const char* Path(const char* relative)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> resolved;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = resolved.find(relative);
    if (it == resolved.end()) {
        std::error_code ec;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::string path = (program.parent_path() / relative).lexically_normal().string();
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        it = resolved.emplace(relative, std::move(path)).first;
    }
    return it->second.c_str();
}

} // namespace quorin_tree
