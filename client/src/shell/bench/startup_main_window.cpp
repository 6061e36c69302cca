// Helper of the start-up benchmark: the program's application object whose
// login window is answered OK through the services double, so the main
// window opens after the program's own start-up steps without the front
// end's login exchange.  Run with QUORIN_REPORT_SHOWN set, the main window
// reports its size and the resident memory as it shows; the helper then
// closes it and ends.  It runs from a run folder laid out like the
// program's (res/, skin/, Config.ini).
#include "CGLLoginDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "SessionInfo.h"

#include "AfxWinMain.h"
#include "Services.h"
#include "TestServices.h"

namespace {

class CStartupBenchApp : public CQuorinClientApp {
public:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        services.ScriptModal(CGLLoginDlg::IDD, IDOK);
        services.ScriptModal(CQuorinClientDlg::IDD, IDCANCEL);
        sessionInfo.riskLevel = "3";
        sessionInfo.customerType = "01";
        if (Prepare())
            RunWindows();
        Shutdown();
        return FALSE;
    }
};

} // namespace

CStartupBenchApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
