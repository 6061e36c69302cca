// Helpers of the shell's window tests: the client's resources, a scratch
// application folder with the generated skin pictures, typing and clicking
// through real input events, prompt capture, and window pictures written as
// test artifacts.
#pragma once

#include "AppFolder.h"
#include "CBaseDlg.h"
#include "CBitmap.h"
#include "CListCtrl.h"
#include "CPromptDlg.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "GbkText.h"
#include "TestServicesGTest.h"

#include "WndTestInput.h"
#include "WndTestPictures.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>   // mkdtemp
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shellwin {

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

inline void Pump() { wndtest::Pump(); }

// A fresh application folder whose skin folder is the generated one; it is
// the program's application folder while the object lives.
class AppFolder {
public:
    AppFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorinshell-XXXXXX").string();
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
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream f(File(name), std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream f(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

// A key pressed and released in a window, by virtual-key code.
inline void Key(CWnd* wnd, UINT vk) { wndtest::PressKey(wnd, vk); }

// Types ASCII text into a window, one key event a character.
inline void Type(CWnd* wnd, const std::string& text) { wndtest::TypeText(wnd, text.c_str()); }

inline void TypeInto(CWnd* dialog, int id, const std::string& text)
{
    CWnd* edit = dialog->GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << "no control " << id;
    edit->SetFocus();
    Type(edit, text);
}

inline void PressEnter(CWnd* wnd) { Key(wnd, VK_RETURN); }

inline void Click(CWnd* dialog, int id)
{
    CWnd* button = dialog->GetDlgItem(id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    button->SendMessage(BM_CLICK);
}

// The list's click notification on a row (-1: outside every row), as its
// parent page gets it after the press that selected the row.
inline void NotifyRowClick(CWnd* page, CListCtrl& list, int row)
{
    NMITEMACTIVATE n{};
    n.hdr.hwndFrom = list.GetSafeHwnd();
    n.hdr.idFrom = UINT_PTR(list.GetDlgCtrlID());
    n.hdr.code = NM_CLICK;
    n.iItem = row;
    page->SendMessage(WM_NOTIFY, WPARAM(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&n));
}

inline std::string Text(CWnd* dialog, int id)
{
    CString t;
    dialog->GetDlgItemText(id, t);
    return std::string(t.GetString());
}

inline std::string Utf8(const std::string& gbk) { return mfc::GbkToUtf8(gbk); }

// Prompt boxes answered as scripted and remembered (GBK texts).
struct PromptLog {
    struct Prompt {
        std::string text;
        int icon = 0;
    };
    std::vector<Prompt> prompts;

    void Answer(mfc::CTestServices& services, int n = 1, INT_PTR answer = IDOK)
    {
        for (int i = 0; i < n; ++i)
            services.ScriptModal(IDD_PROMPT, [this, answer](const mfc::ModalInfo& info) {
                Prompt p;
                if (auto* dlg = dynamic_cast<CPromptDlg*>(info.dialog)) {
                    p.text = dlg->GetText().GetString();
                    p.icon = dlg->GetIcon();
                }
                prompts.push_back(p);
                return answer;
            });
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& p : prompts)
            t.push_back(p.text);
        return t;
    }
};

// The share (0 to 1) of a skin picture's opaque pixels (all but pure red)
// that the window shows at the same places: near 1 while a picture button
// sized to the picture shows it, lower when it shows another picture or
// none; -1 when the picture cannot be read.
inline double PictureShare(CWnd* wnd, const char* skinFile)
{
    CBitmap file;
    if (!file.Attach(static_cast<HBITMAP>(::LoadImage(nullptr, CBaseDlg::SkinFile(skinFile), IMAGE_BITMAP, 0, 0,
                                                       LR_LOADFROMFILE | LR_CREATEDIBSECTION))))
        return -1;
    const wndtest::Picture want = wndtest::Picture::Of(file);
    const wndtest::Picture shown = wndtest::Grab(wnd);
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < std::min(want.Height(), shown.Height()); ++y)
        for (int x = 0; x < std::min(want.Width(), shown.Width()); ++x) {
            const COLORREF p = want.Pixel(x, y);
            if (p == RGB(255, 0, 0))
                continue;
            ++opaque;
            same += shown.Pixel(x, y) == p ? 1 : 0;
        }
    return opaque > 0 ? double(same) / opaque : 0;
}

// With QUORIN_SCREENSHOTS set to a folder (a run under a real X server),
// the whole screen as the server shows it, window manager frames included,
// goes there as <name>.png once every shown window is painted; nothing
// otherwise.
inline void WriteScreenshot(const std::string& name)
{
    EXPECT_TRUE(wndtest::SaveScreenWhenAsked(name)) << name;
}

// Writes a picture of the window to <build>/artifacts/<name>.png.
inline void WriteArtifact(CWnd* wnd, const std::string& name)
{
    std::error_code ec;
    std::filesystem::create_directories(QUORIN_ARTIFACT_DIR, ec);
    ASSERT_NE(wnd, nullptr);
    const std::string path = (std::filesystem::path(QUORIN_ARTIFACT_DIR) / (name + ".png")).string();
    EXPECT_TRUE(wndtest::SavePicture(wnd, path)) << path;
}

} // namespace shellwin
