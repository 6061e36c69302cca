// CReportDlg - the modeless window in which a page shows a gold daily or
// monthly statement or a receipt (a label/value list), with the buttons
// export, print preview, confirm (daily statements) and close.
//
// Use (owner page, user-interface thread):
//   m_pReport = new CReportDlg;
//   m_pReport->Create(CReportDlg::IDD, this);
//   m_pReport->SetOwnerPage(this);
//   m_pReport->ShowDetailList(lines, "基金买入", "基金买入成功");
// When the window closes it sends WM_USER+2 (both parameters 0) to the
// owner page, while that page still has a window, and deletes itself; the
// owner then forgets its pointer.  An owner keeps at most one report window.
//
// Receipts: title = the trade's name, heading = the trade's name + "成功";
// lines "交易名称:", "交易流水号:", "交易日期:", "交易时间:", "用户名称:",
// "合作行机构号:", then the trade's own rows.
#pragma once

#include "CDialog.h"
#include "ReportLine.h"

#include <string>
#include <vector>

struct tagRsp6007;

class CReportDlg : public CDialog {
public:
    enum { IDD = 238 };
    static constexpr UINT kClosedMessage = WM_USER + 2;

    CReportDlg();
    ~CReportDlg() override;

    // The page told when the window closes (a checked handle: a page that
    // is already gone is not told).
    void SetOwnerPage(CWnd* owner);

    void ShowStatement(bool daily, const tagRsp6007& answer, const std::string& date);
    void ShowDetailList(const std::vector<ReportLine>& lines, const CString& title, const CString& heading);

    // What is shown (for the print preview and for tests).
    const std::vector<ReportLine>& Lines() const { return m_lines; }
    const CString& Heading() const { return m_heading; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    HWND m_hOwner = nullptr;
    bool m_daily = true;
    std::string m_date;
    std::vector<ReportLine> m_lines;
    CString m_heading;
};
