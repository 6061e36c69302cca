// CReportDlg - the modeless window in which a page shows a gold daily or
// monthly statement or a receipt (a label/value list), with the buttons
// export (1413), print preview (1085), confirm (1029, daily statements) and
// close (2).  Template 238; the report itself is drawn by an embedded
// CReportView (template 241) filling the window above the button row.
//
// Use (owner page, user-interface thread):
//   m_pReport = new CReportDlg;
//   m_pReport->Create(CReportDlg::IDD, this);
//   m_pReport->SetOwnerPage(this);
//   m_pReport->ShowDetailList(lines, "基金买入", "基金买入成功");
// When the window closes (close button, Esc, its close box, a successful
// confirmation, the print preview button) it sends WM_USER+2 (both
// parameters 0) to the owner page while that page still has a window (the
// owner is kept as a checked window handle, so a page that is gone is
// simply not told), destroys its window and deletes itself; the owner then
// forgets its pointer.  An owner keeps at most one report window.  Enter
// does nothing.
//
// Receipts: title = the trade's name, heading = the trade's name + "成功";
// lines "交易名称:", "交易流水号:", "交易日期:", "交易时间:", "用户名称:",
// "合作行机构号:", then the trade's own rows.
//
// ShowStatement(daily, answer, date): caption "日结单查询" / "月结单查询",
// the view loads the answer, the title is BuildTitle.  A daily statement
// asks "2201" (oper_flag 1, acct_no = the gold user id, affirm_date = date)
// and shows the confirm button when ConfirmAllowed says so; a failed call
// shows "连接服务器失败！" and keeps the button hidden.  The confirm button
// asks "2201" with oper_flag 2: success hides the button, shows
// "日结单确认成功" and closes the window; a failure keeps both and shows
// "连接服务器失败！" or the server's rsp_msg.
//
// The window is placed at (300, 150), 780 x 500, without activation.
// Layout on WM_SIZE: the view over (0, 0, cx, cy - 32); close at the right
// (25 from the edge), confirm left of it, export at x 25, preview right of
// export; all 5 above the bottom.
#pragma once

#include "CButtonST.h"
#include "CDialog.h"
#include "GoldRecords.h"
#include "ReportLine.h"

#include <string>
#include <vector>

class CReportView;
class CTranHandler;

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
    CReportView* View() const { return m_pView; }
    CString BuildTitle() const;

    // The handler that carries "2201" (the gold handler unless set).
    void SetTranHandler(CTranHandler* handler) { m_handler = handler; }

    // The report title: the heading of a list; "客户日结单" + yyyy年mm月dd日
    // for an eight-character date (otherwise the date as it is);
    // "客户月结单" + yyyy年<rest>月 for a month text longer than five
    // characters (otherwise as it is).
    static CString BuildTitle(bool list, bool daily, const CString& heading, const std::string& date);
    // Whether a daily statement of date can still be confirmed: the exchange
    // date is past it (or equal while the market state is "7") and it was
    // not confirmed on or after it; all compared as texts.
    static bool ConfirmAllowed(const std::string& sysStat, const std::string& exchDate, const std::string& date,
                               const std::string& affirmDate);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnConfirm();
    afx_msg void OnPreview();
    afx_msg void OnExport();
    DECLARE_MESSAGE_MAP()

private:
    void SkinButton(CButtonST& button, const char* normal, const char* hover);
    void ShowAt();
    int Request2201(int operFlag, tagRsp2201& rsp, tagRspHead& head);

    CReportView* m_pView = nullptr;
    bool m_daily = true;
    bool m_list = false;
    tagRsp6007 m_answer;
    std::string m_date;
    CButtonST m_btnExport, m_btnPreview, m_btnConfirm, m_btnClose;
    HWND m_hOwner = nullptr;
    std::vector<ReportLine> m_lines;
    CString m_heading;
    CTranHandler* m_handler = nullptr;
};
