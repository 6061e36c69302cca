/*
 * Runs the program's start-up and its end. InitInstance calls Prepare, which loads resources,
 * chooses the skin, starts the communication handler and initialises the businesses. It then calls
 * RunWindows, which shows the login window and then the main window, and returns FALSE whatever
 * they gave, so the program ends. Shutdown is reached from both ExitInstance and the destructor,
 * and m_bShutDown makes its teardown run once. m_pMainDlg points at the main window only during
 * that window's modal run, so Shutdown and the input watch in PreTranslateMessage touch it only
 * while it exists.
 */
#include "CQuorinClientApp.h"

#include "AppPaths.h"
#include "CCaptchaPicture.h"
#include "CCommHandler.h"
#include "CKeyBoard.h"
#include "CPicture.h"
#include "CQuorinClientDlg.h"
#include "CommUi.h"
#include "ProxySettingsFile.h"
#include "SettingsFiles.h"
#include "ShellBusinesses.h"

#include "AppFolder.h"
#include "GbkText.h"
#include "LocalPath.h"
#include "CResourceScript.h"
#include "Logger.h"
#include "TranHandler.h"

#include "resource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

CQuorinClientApp::CQuorinClientApp()
    : CWinApp("QuorinClient"), m_comm(std::make_unique<CommHandler::CCommHandler>())
{
}

CQuorinClientApp::~CQuorinClientApp()
{
    Shutdown();
}

bool CQuorinClientApp::LoadResources()
{
    mfc::CResourceScript& resources = mfc::CResourceScript::Global();
    // The login template is the sign that resources are present: when it is already known the file
    // is not read again, and after loading the same lookup confirms that the file held it.
    if (resources.FindDialog(static_cast<UINT>(IDD_LOGIN)) != nullptr)
        return true;
    const std::string path = mfc::GetAppFolderLocal() + "res/QuorinClient.rc";
    std::string error;
    if (resources.LoadFile(path, &error) && resources.FindDialog(static_cast<UINT>(IDD_LOGIN)) != nullptr)
        return true;
    const std::string text = "程序资源无法读取：" + path + "\n" + error;
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
    return false;
}

std::string CQuorinClientApp::CheckSkin()
{
    // The first picture of each skin folder the windows need.
    for (const CString& file : {CommonSkinFolder() + "bk_login.bmp", SkinFolder() + "head.bmp"}) {
        const std::string local = mfc::ToLocalPath(file.GetString());
        std::error_code ec;
        if (std::filesystem::is_regular_file(local, ec)) {
            // A picture that is there but cannot be read (no picture, no
            // permission) is named by the picture class's own message.
            CPicture picture;
            if (picture.Load(file))
                continue;
            // The fopen probe tells a file that cannot be opened, which is reported with errno's
            // text, from one that opens but does not load as a picture.
            std::string reason = "not a picture";
            if (std::FILE* f = std::fopen(local.c_str(), "rb"))
                std::fclose(f);
            else
                reason = std::strerror(errno);
            return "skin picture cannot be read: " + mfc::Utf8ToGbk(local) + " (" + reason + ")";
        }
        // A missing picture returns at once, so only the first missing one is named, and its box
        // appears before the logger has started.
        const std::string text = "界面图片缺失：" + mfc::Utf8ToGbk(local) + "\n程序将以没有图片的界面运行。";
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
        return "skin picture missing: " + mfc::Utf8ToGbk(local) + "; the windows are shown without pictures";
    }
    return std::string();
}

bool CQuorinClientApp::Prepare()
{
    if (!LoadResources())
        return false;
    SetRegistryKey("应用程序向导生成的本地应用程序");
    SetYellowSkin(CSettingsFiles::IsYellowSkinStyle());
    // The problem is kept as text because the logger only starts with the communication handler's
    // Init below.
    const std::string skinProblem = CheckSkin();
    LoadProxySettings();

    m_comm->Init(mfc::GetAppFolderLocal());
    // The logger is up now (when Config.ini names one): what start-up has
    // shown so far goes into it too.
    if (!skinProblem.empty())
        CSingleton<CLogger>::Instance()->Log("CQuorinClientApp::Prepare", __LINE__, E_ERROR, 0, "%s",
                                             skinProblem.c_str());
    CCaptchaPicture::CheckFace();
    CCommUi::Set(&m_commUi);

    // Businesses given through SetBusinesses take precedence over the program-wide set.
    ShellBusinesses& businesses = m_pBusinesses ? *m_pBusinesses : TheBusinesses();
    FillStandIns(businesses);
    if (businesses.goldReceiver)
        m_comm->RegisterReceiver(businesses.goldReceiver);
    // Handlers are initialised in ShellBusinesses::kInitOrder and are handed a raw pointer to the
    // communication handler, which m_comm goes on owning.
    for (int index : ShellBusinesses::kInitOrder)
        businesses.handlers[index]->Init(m_comm.get());
    m_login.SetHandler(businesses.management);
    return true;
}

INT_PTR CQuorinClientApp::RunWindows()
{
    m_login.SetBackground(CommonSkinFolder() + "bk_login.bmp");
    // Any end of the login other than IDOK returns without creating the main window.
    if (m_login.DoModal() != IDOK)
        return IDCANCEL;

    // The main window lives in this stack frame, so both pointers to it are set only around
    // DoModal and cleared before it goes out of scope.
    CQuorinClientDlg dlg(nullptr, m_pBusinesses);
    m_pMainDlg = &dlg;
    m_pMainWnd = &dlg;
    const INT_PTR result = dlg.DoModal();
    // The pages are destroyed right after the modal run, while m_comm still exists.
    dlg.DestroyPages();
    m_pMainWnd = nullptr;
    m_pMainDlg = nullptr;
    return result;
}

BOOL CQuorinClientApp::InitInstance()
{
    CWinApp::InitInstance();
    if (Prepare())
        RunWindows();
    return FALSE;
}

int CQuorinClientApp::ExitInstance()
{
    Shutdown();
    return CWinApp::ExitInstance();
}

void CQuorinClientApp::Shutdown()
{
    if (m_bShutDown)
        return;
    m_bShutDown = true;
    // The keyboard is closed and the pages are destroyed before Finish, so no page outlives the
    // communication handler.
    CKeyBoard::Close();
    if (m_pMainDlg)
        m_pMainDlg->DestroyPages();
    if (m_comm)
        m_comm->Finish();
    // The prompt is unset only when it is still this object's, leaving any other one installed in
    // its place.
    if (CCommUi::Get() == &m_commUi)
        CCommUi::Set(nullptr);
    CSingleton<CLogger>::Instance()->Log("CQuorinClientApp::Shutdown", __LINE__, E_NOTICE, 0, "program ends");
}

BOOL CQuorinClientApp::PreTranslateMessage(MSG* pMsg)
{
    const UINT m = pMsg->message;
    // The mouse range from WM_MOUSEMOVE to WM_RBUTTONDBLCLK covers movement and the left and right
    // buttons. Middle-button and wheel messages fall outside it and do not re-arm the timers.
    if (m == WM_KEYDOWN || m == WM_KEYUP || (m >= WM_MOUSEMOVE && m <= WM_RBUTTONDBLCLK)) {
        if (m_pMainDlg)
            m_pMainDlg->RearmLockTimer();
        m_login.RearmIdleTimer();
    }
    // Input is only observed here, never consumed: the message goes on to the framework either
    // way.
    return CWinApp::PreTranslateMessage(pMsg);
}
