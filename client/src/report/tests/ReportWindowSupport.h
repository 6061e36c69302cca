// Window-test helpers of the reports: the client's resources, a scratch
// application folder with the generated skin, an owner page that counts
// the report window's close message, and the artifacts folder.
#pragma once

#include "AppFolder.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "TestServicesGTest.h"
#include "WndTestInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace reportwin {

inline bool LoadClientResources()
{
    static const bool loaded = [] {
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(
            (std::filesystem::path(QUORIN_CLIENT_RES_DIR) / "QuorinClient.rc").string(), &error);
        if (!ok)
            fprintf(stderr, "QuorinClient.rc: %s\n", error.c_str());
        return ok;
    }();
    return loaded;
}

// A fresh application folder whose skin folder is the generated one.
class AppFolder {
public:
    AppFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorinreport-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr)
            m_path = tmpl;
        std::error_code ec;
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, std::filesystem::path(m_path) / "skin", ec);
        mfc::SetAppFolder(m_path);
    }
    ~AppFolder()
    {
        mfc::SetAppFolder("");
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A top-level window standing in for the page that owns a report window.
class OwnerPage : public CWnd {
public:
    OwnerPage() { CreateEx(0, nullptr, "owner", WS_OVERLAPPED | WS_CAPTION, CRect(0, 0, 200, 100), nullptr, 0); }
    ~OwnerPage() override
    {
        if (::IsWindow(GetSafeHwnd()))
            DestroyWindow();
    }
    int closedMessages = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 2)
            ++closedMessages;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

inline std::string ArtifactPath(const std::string& name)
{
    std::error_code ec;
    std::filesystem::create_directories(QUORIN_ARTIFACTS_DIR, ec);
    return (std::filesystem::path(QUORIN_ARTIFACTS_DIR) / name).string();
}

}  // namespace reportwin
