// GoldEngineBusiness.h - the gold engine as the main window's gold button
// uses it: logged in or not, the gold login, the quotation channel.  The
// program's business set and the tests that run the whole program use it.
//
// Threading: user-interface thread.
#pragma once

#include "CHJTranHandler.h"
#include "ShellBusinesses.h"

class CGoldEngineBusiness : public IGoldBusiness {
public:
    bool IsLoggedIn() const override { return theHJTranHandler.IsLoggedIn(); }
    bool Login() override { return theHJTranHandler.Login(); }
    int OpenQuotationChannel() override { return theHJTranHandler.OpenQuotationChannel(); }
};
