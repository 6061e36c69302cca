// CHJStatementQuery - the query that the daily and the monthly statement
// pages share: at most one report window per page, the two statement
// requests, and the report window made on success.
//
//   Run(page, daily, dateOf)
//     1. a report window of this page still open: "报表窗口已经打开", stop
//     2. "6005" then "6007" (GoldRiskRequests::QueryStatement) with the date
//        text that dateOf gives; not sent: "连接服务器失败！"; a refused
//        "6007": its rsp_msg; no window is made in either case
//     3. a report window (CReportDlg, template 238) owned by the page's
//        top-level window, so that it outlives the page, and telling the
//        page when it closes; the statement of the daily or monthly kind and
//        the date text is shown in it
//   OnReportClosed()  the page's WM_USER+2 handler: the window is forgotten.
//
// The report window keeps the page as a checked handle, so a window still
// open when the page is gone tells nobody.
//
// Threading: user-interface thread only.
#pragma once

#include <functional>
#include <string>

class CReportDlg;
class CTranHandler;
class CWnd;

class CHJStatementQuery {
public:
    explicit CHJStatementQuery(CTranHandler* handler) : m_handler(handler) {}

    void SetHandler(CTranHandler* handler) { m_handler = handler; }
    void Run(CWnd* page, bool daily, const std::function<std::string()>& dateOf);
    void OnReportClosed() { m_report = nullptr; }
    CReportDlg* Report() const { return m_report; }

private:
    CTranHandler* m_handler;
    CReportDlg* m_report = nullptr;
};
