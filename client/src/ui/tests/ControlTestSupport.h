// Helpers of the window tests of the owner-drawn controls, the filtered
// edit and the keyboard: the fixture templates, a drawing canvas and a
// scratch folder; typed keys, pictures and pixel searches come from the
// windowing layer's test support.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "CDC.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "WndTestPictures.h"

namespace ctltest {

inline void LoadFixture()
{
    static const bool loaded = [] {
#ifdef QUORIN_UI_TESTS_DIR
        const std::filesystem::path dir(QUORIN_UI_TESTS_DIR);
#else
        const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path();
#endif
        const std::string path = (dir / "controls_fixture.rc").string();
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(path, &error);
        if (!ok)
            fprintf(stderr, "controls_fixture.rc: %s\n", error.c_str());
        return ok;
    }();
    (void)loaded;
}

using wndtest::Bands;
using wndtest::Commit;
using wndtest::Ink;
using wndtest::InkNot;
using wndtest::InkRows;
using wndtest::Picture;
using wndtest::Pump;
using wndtest::Type;

/// A memory DC on a bitmap filled with bg.
struct Canvas {
    CDC dc;
    CBitmap bmp;
    Canvas(int w, int h, COLORREF bg = RGB(255, 255, 255))
    {
        dc.CreateCompatibleDC(nullptr);
        bmp.CreateCompatibleBitmap(&dc, w, h);
        dc.SelectObject(&bmp);
        dc.FillSolidRect(0, 0, w, h, bg);
    }
    /// What has been drawn so far.
    Picture picture() const { return Picture::Of(bmp); }
};

/// A fresh folder, removed with everything in it at the end of its life.
class TempFolder {
public:
    TempFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorinctl-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr)
            m_path = tmpl;
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool IsValid() const { return !m_path.empty(); }
    /// The path of name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace ctltest
