#include "ShellBusinesses.h"

#include "CEmptyBusinessPage.h"
#include "CStandInTranHandler.h"
#include "GLTranHandler.h"

namespace {

// The gold engine before it is linked: nobody is logged in to gold and the
// gold login fails.
class CGoldStandIn : public IGoldBusiness {
public:
    bool IsLoggedIn() const override { return false; }
    bool Login() override { return false; }
    int OpenQuotationChannel() override { return -1; }
};

} // namespace

ShellBusinesses& TheBusinesses()
{
    static ShellBusinesses businesses;
    return businesses;
}

void FillStandIns(ShellBusinesses& businesses)
{
    static const char* const kNames[5] = {"HJTranHandler::CHJTranHandler", "JJTranHandler::CJJTranHandler",
                                          "LCTranHandler::CLCTranHandler", "CGTranHandler::CCGTranHandler",
                                          "GLTranHandler::CGLTranHandler"};
    if (!businesses.management)
        businesses.management = &glTranHandler;
    // Index 4 (kManage) always takes the management handler, whatever was there before.
    businesses.handlers[4] = businesses.management;
    // Statics, created on the first call and shared by every set filled afterwards.
    static CStandInTranHandler gold(kNames[0]), fund(kNames[1]), wealth(kNames[2]), custody(kNames[3]);
    CStandInTranHandler* const standIns[4] = {&gold, &fund, &wealth, &custody};
    for (int i = 0; i < 4; ++i)
        if (!businesses.handlers[i])
            businesses.handlers[i] = standIns[i];
    if (!businesses.gold) {
        static CGoldStandIn goldStandIn;
        businesses.gold = &goldStandIn;
    }
    if (!businesses.makePage)
        businesses.makePage = [&businesses](int business) -> CDialog* {
            if (business >= 0 && business < 5 && businesses.pageMakers[business])
                return businesses.pageMakers[business]();
            return new CEmptyBusinessPage(business);
        };
}
