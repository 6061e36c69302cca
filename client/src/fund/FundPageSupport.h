// FundPageSupport - what the fund pages share: grid columns, the amount
// texts of answers, the trading-password window, the receipt window a page
// keeps, the common receipt lines and the row a grid has chosen.
//
//   AddColumns(grid, columns)      inserts the columns in order
//   Scaled(text, decimals)         an answer's integer text shown with that
//                                  many decimals (FormatScaled)
//   AskTradingPassword(page)       the trading-password window, modal; true
//                                  only when it ended with IDOK
//   ReceiptHead(name, rsp)         "交易名称:" name, "交易流水号:", "交易日期:"
//                                  (yyyy-mm-dd), "交易时间:" (hh:mm:ss from the
//                                  time field's first six characters),
//                                  "用户名称:" and "合作行机构号:" (the session's
//                                  customer name and branch code)
//   CReceiptHolder                 the page's one receipt window: Show makes
//                                  it (template 238, parent and owner the
//                                  page) unless one is open; Forget on the
//                                  window's WM_USER+2; Window() for tests
//   SelectedRow(grid)              the first selected row, or -1
//
// Threading: user-interface thread only.
#pragma once

#include "CListCtrl.h"
#include "CString.h"
#include "FundsPkt.h"
#include "ReportLine.h"

#include <vector>

class CReportDlg;
class CWnd;

struct FundColumn {
    const char* title;
    int width;
    int format;   // LVCFMT_*
};

void AddColumns(CListCtrl& grid, const std::vector<FundColumn>& columns);
CString Scaled(const std::string& text, int decimals);
bool AskTradingPassword(CWnd* page);
std::vector<ReportLine> ReceiptHead(const CString& name, const FundsPkt::tagFundRsp& rsp);
int SelectedRow(const CListCtrl& grid);

class CReceiptHolder {
public:
    CReceiptHolder() = default;
    CReceiptHolder(const CReceiptHolder&) = delete;
    CReceiptHolder& operator=(const CReceiptHolder&) = delete;

    // False when a receipt window of the page is still open.
    bool Show(CWnd* page, const std::vector<ReportLine>& lines, const CString& title);
    void Forget() { m_pReport = nullptr, m_hReport = nullptr; }
    CReportDlg* Window() const;

private:
    CReportDlg* m_pReport = nullptr;
    HWND m_hReport = nullptr;   // checked before m_pReport is touched
};

class CListBaseDlg;
namespace JJTranHandler {
struct IndexPaging;
}

// Hides the first and last buttons, the separators and the page-count
// label of a list page's paging bar (previous, next and the current page
// stay).
void UsePrevNextOnly(CListBaseDlg& page);
// Previous enabled unless at the first page, next unless at the last, and
// the current-page label.
void ShowIndexPaging(CListBaseDlg& page, const JJTranHandler::IndexPaging& paging);
// The holdings grid: with the dividend column (holdings query, dividend
// change) or without (redemption); widths as each page gives them.  A
// netValueWidth above 0 right-aligns the latest net value in that width
// plus 1 characters (the redemption grid's 7).
void FillHoldingsGrid(CListCtrl& grid, const std::vector<FundsPkt::tagHoldingRow>& rows, bool withDividend,
                      int netValueWidth = 0);
// The order grid of the cancellation and today's-orders pages: columns and
// rows (column 4: amount "(" shares ")", both with two decimals).
void AddOrderColumns(CListCtrl& grid);
void FillOrdersGrid(CListCtrl& grid, const std::vector<FundsPkt::tagOrderRow>& rows);
// The history grid: serial, transaction, code, name, amount "/" shares, date,
// state.
void FillHistoryGrid(CListCtrl& grid, const std::vector<FundsPkt::tagHistoryRow>& rows);
// The plan grid of the plan change and pause pages (13 columns); with
// formatDates the first debit date and an end-date termination value show
// as yyyy-mm-dd.
void AddPlanColumns(CListCtrl& grid);
void FillPlansGrid(CListCtrl& grid, const std::vector<FundsPkt::tagPlanRow>& rows, bool formatDates);
