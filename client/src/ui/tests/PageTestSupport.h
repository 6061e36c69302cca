// Helpers of the page tests: the client's resource script, a parent
// window for pages, skin pictures of known sizes in a scratch application
// folder, and the rectangle of a control in its parent's client area.
#pragma once

#include "CResourceScript.h"
#include "CWnd.h"
#include "UiTestSupport.h"

#include "WndTestPictures.h"

#include <filesystem>
#include <string>

namespace pagetest {

// client/res: given by the build (QUORIN_CLIENT_RES_DIR), else found from
// this file's own path.
inline std::filesystem::path ClientResFolder()
{
#ifdef QUORIN_CLIENT_RES_DIR
    return QUORIN_CLIENT_RES_DIR;
#else
    return std::filesystem::absolute(__FILE__).parent_path().parent_path().parent_path().parent_path() / "res";
#endif
}

// Loads client/res/QuorinClient.rc into the program's resources once.
inline bool LoadClientResources()
{
    static const bool loaded = [] {
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile((ClientResFolder() / "QuorinClient.rc").string(), &error);
        if (!ok)
            fprintf(stderr, "QuorinClient.rc: %s\n", error.c_str());
        return ok;
    }();
    return loaded;
}

using wndtest::Pump;

// A BMP of one colour and the given size below the scratch folder
// (relative path in UTF-8, '/' separators).
inline void WriteBmp(const uitest::ScratchAppFolder& folder, const std::string& relative, int w, int h,
                     COLORREF color = RGB(40, 120, 200))
{
    const std::filesystem::path p = std::filesystem::path(folder.Path()) / relative;
    std::filesystem::create_directories(p.parent_path());
    wndtest::WriteBitmapFile(p.string(), w, h, color);
}

inline CRect RectInParent(CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    child.GetParent()->ScreenToClient(&r);
    return r;
}

} // namespace pagetest
