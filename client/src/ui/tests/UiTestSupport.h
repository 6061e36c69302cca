// Helpers of the user-interface framework's tests: the absolute folders of
// the client's resources and of the test fixtures, a scratch application
// folder that the program's path functions point at while it lives, and
// readable (UTF-8) printing of GBK strings in failure messages.
#pragma once

#include "AppFolder.h"
#include "CString.h"
#include "GbkText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << mfc::GbkToUtf8(text.View()) << '"';
}

namespace uitest {

// Absolute folders the build gives every test of this folder (__FILE__ may be
// relative, and CTest runs tests in the build folder).
#ifdef QUORIN_CLIENT_RES_DIR
inline std::filesystem::path ClientResFolder() { return QUORIN_CLIENT_RES_DIR; }
#endif
#ifdef QUORIN_UI_TESTS_DIR
inline std::filesystem::path UiTestsFolder() { return QUORIN_UI_TESTS_DIR; }
#endif

// A fresh folder, made the application folder for the object's life.
class ScratchAppFolder {
public:
    ScratchAppFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorinui-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr)
            m_path = tmpl;
        mfc::SetAppFolder(m_path);
    }
    ~ScratchAppFolder()
    {
        mfc::SetAppFolder("");
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    ScratchAppFolder(const ScratchAppFolder&) = delete;
    ScratchAppFolder& operator=(const ScratchAppFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Writes a file below the folder (parents created); bytes as given (GBK).
    void Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path p = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream f(std::filesystem::path(m_path) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

} // namespace uitest
