// Helpers of the window tests of the owner-drawn controls, the filtered
// edit and the keyboard: the fixture templates and a drawing canvas; typed
// keys and pixel searches come from the windowing layer's test support.
#pragma once

#include <filesystem>
#include <string>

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
using wndtest::Key;
using wndtest::Pump;
using wndtest::Q;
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
    const QImage& image() const { return bmp.image(); }
};

} // namespace ctltest
