// Test support of the spreadsheet stand-in: a scratch folder used as the
// workbook folder for the object's life, with the services test double
// installed (its shell opens are the workbooks shown).
#pragma once

#include "CApplication.h"
#include "GbkText.h"
#include "LocalPath.h"
#include "TestServicesGTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace xlsxtest {

class ScratchWorkbookFolder {
public:
    ScratchWorkbookFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-xlsx-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr)
            m_path = tmpl;
        automation::CApplication::SetWorkbookFolder(m_path + "/workbooks");
    }
    ~ScratchWorkbookFolder()
    {
        automation::CApplication::SetWorkbookFolder("");
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchWorkbookFolder(const ScratchWorkbookFolder&) = delete;
    ScratchWorkbookFolder& operator=(const ScratchWorkbookFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Workbooks() const { return m_path + "/workbooks"; }
    // Writes a file (bytes as given) and returns its local path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::string path = m_path + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The local path of a shell-opened file (the services get the program's form).
    static std::string Opened(const mfc::CTestServices& services, std::size_t i = 0)
    {
        return i < services.ShellOpens().size() ? mfc::ToLocalPathSyntax(services.ShellOpens()[i]) : std::string();
    }

private:
    std::string m_path;
};

} // namespace xlsxtest
