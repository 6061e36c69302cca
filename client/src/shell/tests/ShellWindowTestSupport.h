// Helpers of the shell's window tests: the client's resources, a scratch
// application folder with the generated skin pictures, typing and clicking
// through real input events, prompt capture, and window pictures written as
// test artifacts.
#pragma once

#include "AppFolder.h"
#include "CPromptDlg.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "GbkText.h"
#include "TestServicesGTest.h"

#include "resource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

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

inline void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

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

// A key pressed and released in a window (text: what it types).
inline void Key(CWnd* wnd, int key, const QString& text = QString())
{
    QWidget* w = wnd->GetQWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    if (!::IsWindow(wnd->GetSafeHwnd()))
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Types ASCII text into a window, one key event a character.
inline void Type(CWnd* wnd, const std::string& text)
{
    for (char c : text) {
        const QChar q = QLatin1Char(c);
        int key = Qt::Key_Space;
        if (q.isDigit())
            key = Qt::Key_0 + q.digitValue();
        else if (q.isLetter())
            key = Qt::Key_A + (q.toUpper().unicode() - 'A');
        Key(wnd, key, QString(q));
    }
}

inline void TypeInto(CWnd* dialog, int id, const std::string& text)
{
    CWnd* edit = dialog->GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << "no control " << id;
    edit->SetFocus();
    Type(edit, text);
}

inline void PressEnter(CWnd* wnd) { Key(wnd, Qt::Key_Return, QStringLiteral("\r")); }

inline void Click(CWnd* dialog, int id)
{
    CWnd* button = dialog->GetDlgItem(id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    button->SendMessage(BM_CLICK);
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

// Writes a picture of the window to <build>/artifacts/<name>.png.
inline void WriteArtifact(CWnd* wnd, const std::string& name)
{
    std::error_code ec;
    std::filesystem::create_directories(QUORIN_ARTIFACT_DIR, ec);
    QWidget* w = wnd->GetQWidget();
    ASSERT_NE(w, nullptr);
    const QPixmap picture = w->grab();
    const std::string path = (std::filesystem::path(QUORIN_ARTIFACT_DIR) / (name + ".png")).string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG")) << path;
}

} // namespace shellwin
