#include "CHJStatementQuery.h"

#include "CReportDlg.h"
#include "GoldRiskPageSupport.h"
#include "GoldRiskRequests.h"

void CHJStatementQuery::Run(CWnd* page, bool daily, const std::function<std::string()>& dateOf)
{
    if (m_report != nullptr) {
        goldrisk::PromptError("报表窗口已经打开");
        return;
    }
    const std::string date = dateOf();
    tagRsp6007 rsp;
    if (!goldrisk::ShowFailure(goldrisk::QueryStatement(m_handler, daily, date, rsp)))
        return;
    // A pop-up made for a child page belongs to the page's top-level
    // window, so it stays open when the gold page replaces the page.
    CWnd* owner = page->GetTopLevelParent();
    auto* report = new CReportDlg;
    if (!report->Create(CReportDlg::IDD, owner != nullptr ? owner : page)) {
        delete report;
        return;
    }
    report->SetOwnerPage(page);
    m_report = report;
    report->ShowStatement(daily, rsp, date);
}
