// ProgramLogin - what the tests that run the whole program (login window,
// main window, business pages) share:
//   PrepareProgram   one application object over a business set, prepared
//                    (communication handler started, no window shown) with
//                    the services double `preparing`, which answers no
//                    modal window
//   FreshLogin       a new session and management handler for the next
//                    login through the program's login window (the handler
//                    is the business set's management handler and the
//                    login window's until the next call)
//   ScriptLogin      answers the login window as the customer would: the
//                    user id, the demo password 123456 and the captcha as
//                    drawn, then Enter; cancels the window when the login
//                    fails
// (GoldProgram.h wires the gold business in.)
#pragma once

#include "CGLLoginDlg.h"
#include "CQuorinClientApp.h"
#include "GLTranHandler.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "TestServices.h"

#include "BankHead.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline std::unique_ptr<CQuorinClientApp> PrepareProgram(ShellBusinesses& businesses, mfc::CTestServices& preparing)
{
    auto client = std::make_unique<CQuorinClientApp>();
    client->SetBusinesses(&businesses);
    mfc::CScopedServices scope(preparing);
    EXPECT_TRUE(client->Prepare());
    return client;
}

inline std::unique_ptr<GLTranHandler::CGLTranHandler> FreshLogin(CQuorinClientApp& client, ShellBusinesses& businesses)
{
    sessionInfo = SessionInfo();
    bankHeadTemplate = BankHead();
    auto handler = std::make_unique<GLTranHandler::CGLTranHandler>();
    handler->Init(&client.Comm());
    businesses.management = handler.get();
    client.LoginDialog().SetHandler(handler.get());
    return handler;
}

inline void ScriptLogin(mfc::CTestServices& services, const GLTranHandler::CGLTranHandler& handler,
                        const std::string& user)
{
    services.ScriptModal(CGLLoginDlg::IDD, [&handler, user](const mfc::ModalInfo& info) -> INT_PTR {
        auto& login = static_cast<CGLLoginDlg&>(*info.dialog);
        info.dialog->SetDlgItemText(IDC_LOGIN_USER, "");   // the window may remember the last user
        shellwin::TypeInto(info.dialog, IDC_LOGIN_USER, user.c_str());
        shellwin::TypeInto(info.dialog, IDC_LOGIN_PASSWORD, "123456");
        shellwin::TypeInto(info.dialog, IDC_LOGIN_CAPTCHA, login.GetCaptchaText().GetString());
        shellwin::PressEnter(info.dialog->GetDlgItem(IDC_LOGIN_CAPTCHA));
        if (!handler.IsLoggedIn())
            shellwin::Click(info.dialog, IDCANCEL);
        return IDCANCEL;
    });
}
