// ShellBusinesses - what the application shell needs of the five
// businesses, in one place the program fills at start-up:
//
//   management            the management handler, which the login window
//                         logs in with (default: the program's one)
//   handlers[kGold..]     the transaction handlers whose Init start-up calls
//                         with the communication handler, in the order
//                         management, gold, custody, fund, wealth management
//                         (InitOrder); a business not built yet has a
//                         CStandInTranHandler with its handler's name
//   gold                  the gold engine as the main window's gold button
//                         uses it (IGoldBusiness); a stand-in that refuses
//                         the gold login until the gold engine is linked
//   goldReceiver          the broadcast receiver registered with the
//                         communication handler (null: none)
//   pageMakers[business]  each business's page maker, set by the program for
//                         the businesses whose pages are linked in
//   makePage(business)    a new business page, not yet created (the main
//                         window creates it on template 118 as its child);
//                         by default the business's page maker, or a
//                         CEmptyBusinessPage where it has none
//
// Business indexes are those of CMainBaseDlg: kGold 0, kFund 1, kWealth 2,
// kCustody 3, kManage 4.
//
// Threading: user-interface thread only.
#pragma once

#include <functional>
#include <memory>

class CDialog;
class CTranHandler;

namespace GLTranHandler {
class CGLTranHandler;
}

namespace CommHandler {
class CPacketReceiver;
}

// The gold engine as the main window sees it.
class IGoldBusiness {
public:
    IGoldBusiness() = default;
    IGoldBusiness(const IGoldBusiness&) = delete;
    IGoldBusiness& operator=(const IGoldBusiness&) = delete;
    virtual ~IGoldBusiness() = default;

    virtual bool IsLoggedIn() const = 0;
    // The gold login; false when it failed (it has shown nothing itself).
    virtual bool Login() = 0;
    // Opens the long broadcast connection; 0 or a failure code.
    virtual int OpenQuotationChannel() = 0;
};

struct ShellBusinesses {
    GLTranHandler::CGLTranHandler* management = nullptr;
    CTranHandler* handlers[5] = {};   // [kManage] is the management handler
    IGoldBusiness* gold = nullptr;
    CommHandler::CPacketReceiver* goldReceiver = nullptr;
    std::function<CDialog*()> pageMakers[5];
    std::function<CDialog*(int business)> makePage;

    // Handler indexes in the order start-up initialises them.
    static constexpr int kInitOrder[5] = {4, 0, 3, 1, 2};
};

// The program's set (filled by the program before start-up runs; every
// empty entry is given its stand-in by FillStandIns).
ShellBusinesses& TheBusinesses();
void FillStandIns(ShellBusinesses& businesses);
