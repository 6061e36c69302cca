// The program's entry: the application object runs with the window services
// already in place, so a message box of start-up (a missing resource file,
// a skin picture that cannot be read) is a window and not only a line on
// standard error.  Its own program: the entry makes the one Qt application
// of the process.
#include "AfxWinMain.h"
#include "CQtServices.h"
#include "CWinApp.h"
#include "Services.h"

#include <gtest/gtest.h>

namespace {

class ProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        servicesAtStart = &mfc::GetServices();
        return FALSE;
    }
    int ExitInstance() override { return 7; }

    mfc::CServices* servicesAtStart = nullptr;
};

TEST(AfxWinMain, StartUpRunsWithTheWindowServices)
{
    ProbeApp app;
    char name[] = "entry_test_AfxWinMain";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 7);
    EXPECT_EQ(app.servicesAtStart, &mfc::CQtServices::Instance());
}

} // namespace
