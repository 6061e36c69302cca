/*
 * Builds what the fund pages share on screen: grid columns and rows from answer rows, the amount
 * texts of answers, the trading-password check, the receipt's common lines and its modeless
 * window, and the list pages' paging bar. Each Fill function clears its grid and inserts rows in
 * answer order. It writes cells by column number, so the columns a page added must line up with
 * the fill it calls. Answer amounts are integer texts shown with 2 or 4 decimals through Scaled.
 */
#include "FundPageSupport.h"

#include "CGLJYMMYZHDlg.h"
#include "CReportDlg.h"
#include "FundMoney.h"
#include "MoneyFormat.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"

void AddColumns(CListCtrl& grid, const std::vector<FundColumn>& columns)
{
    // Columns go to positions 0, 1, 2 and so on in vector order.
    int i = 0;
    for (const FundColumn& c : columns)
        grid.InsertColumn(i++, c.title, c.format, c.width);
}

CString Scaled(const std::string& text, int decimals)
{
    CString fast;
    // The exact point shift is tried first; any text it refuses, such as one with a point, letters
    // or more than 17 digits, goes to FormatScaled with width 0.
    if (FundMoney::ScaleInteger(text, decimals, fast))
        return fast;
    return FormatScaled(CString(text), decimals, 0);
}

bool AskTradingPassword(CWnd* page)
{
    CGLJYMMYZHDlg dlg(page);
    // Any other end of the window, such as cancel, counts as refused.
    return dlg.DoModal() == IDOK;
}

std::vector<ReportLine> ReceiptHead(const CString& name, const FundsPkt::tagFundRsp& rsp)
{
    std::vector<ReportLine> lines;
    lines.emplace_back("交易名称:", name);
    lines.emplace_back("交易流水号:", CString(rsp.SerialNo()));
    lines.emplace_back("交易日期:", FormatDateTime(CString(rsp.Date()), false));
    // Only the first six characters of the time field are formatted; substr from 0 also accepts a
    // shorter field.
    lines.emplace_back("交易时间:", FormatTime(CString(rsp.Time().substr(0, 6))));
    lines.emplace_back("用户名称:", CString(sessionInfo.customerName));
    lines.emplace_back("合作行机构号:", CString(SessionValues::PartnerBankNo()));
    return lines;
}

int SelectedRow(const CListCtrl& grid)
{
    // The search starts before row 0, so the lowest selected index comes back, or -1 when no row
    // is selected.
    return grid.GetNextItem(-1, LVNI_SELECTED);
}

bool CReceiptHolder::Show(CWnd* page, const std::vector<ReportLine>& lines, const CString& title)
{
    // A receipt that is still open blocks a second one; the caller gets false and nothing is
    // built.
    if (Window() != nullptr)
        return false;
    m_pReport = new CReportDlg;
    m_pReport->Create(CReportDlg::IDD, page);
    // The handle is kept beside the pointer so that Window() can test whether the window still
    // exists before the pointer is used.
    m_hReport = m_pReport->GetSafeHwnd();
    m_pReport->SetOwnerPage(page);
    // The title is passed twice: as it is, and with "成功" appended.
    m_pReport->ShowDetailList(lines, title, title + "成功");
    return true;
}

CReportDlg* CReceiptHolder::Window() const
{
    // Once the window is destroyed IsWindow fails and null comes back, even before Forget clears
    // the fields.
    return ::IsWindow(m_hReport) ? m_pReport : nullptr;
}

#include "CListBaseDlg.h"
#include "JJCodeTables.h"
#include "JJTranHandler.h"

void UsePrevNextOnly(CListBaseDlg& page)
{
    // A control the page lacks gives a null GetDlgItem and is skipped.
    for (UINT id : {CListBaseDlg::IDC_FIRSTPAGE, CListBaseDlg::IDC_LASTPAGE, CListBaseDlg::IDC_PAGE_SEP1,
                    CListBaseDlg::IDC_PAGE_SEP2, CListBaseDlg::IDC_PAGECOUNT})
        if (CWnd* w = page.GetDlgItem(static_cast<int>(id)))
            w->ShowWindow(SW_HIDE);
}

void ShowIndexPaging(CListBaseDlg& page, const JJTranHandler::IndexPaging& paging)
{
    // Both buttons follow the paging flags, so a single page that is both first and last disables
    // both.
    page.EnablePrevPageButton(!paging.atFirst);
    page.EnableNextPageButton(!paging.atLast);
    page.SetCurPageText(paging.pageNo);
}

void FillHoldingsGrid(CListCtrl& grid, const std::vector<FundsPkt::tagHoldingRow>& rows, bool withDividend,
                      int netValueWidth)
{
    grid.DeleteAllItems();
    int row = 0;
    for (const FundsPkt::tagHoldingRow& h : rows) {
        int col = 0;
        // Columns are counted with ++col, so leaving out the dividend column moves the state text
        // one column left; the page's columns must match the withDividend it passes.
        grid.InsertItem(row, h.FundCode().c_str());
        grid.SetItemText(row, ++col, h.FundName().c_str());
        grid.SetItemText(row, ++col, Scaled(h.Available(), 2));
        grid.SetItemText(row, ++col, Scaled(h.Frozen(), 2));
        // The net value keeps four decimals; a width above 0 goes to FormatScaled for the padded
        // form, and otherwise to the exact shift.
        grid.SetItemText(row, ++col, netValueWidth > 0 ? FormatScaled(CString(h.NetValue()), 4, netValueWidth)
                                                       : Scaled(h.NetValue(), 4));
        grid.SetItemText(row, ++col, Scaled(h.TotalNetValue(), 2));
        grid.SetItemText(row, ++col, Scaled(h.MarketValue(), 2));
        if (withDividend)
            grid.SetItemText(row, ++col, JJDividendText(CString(h.Dividend())));
        grid.SetItemText(row, ++col, JJFundStatusText(CString(h.State())));
        ++row;
    }
}

void AddOrderColumns(CListCtrl& grid)
{
    AddColumns(grid, {{"交易流水号", 120, LVCFMT_CENTER},
                      {"基金代码", 100, LVCFMT_CENTER},
                      {"基金名称", 200, LVCFMT_CENTER},
                      {"业务种类", 150, LVCFMT_CENTER},
                      {"委托金额（份额）", 200, LVCFMT_CENTER},
                      {"委托状态", 150, LVCFMT_CENTER}});
}

void FillOrdersGrid(CListCtrl& grid, const std::vector<FundsPkt::tagOrderRow>& rows)
{
    grid.DeleteAllItems();
    int row = 0;
    for (const FundsPkt::tagOrderRow& o : rows) {
        grid.InsertItem(row, o.SerialNo().c_str());
        grid.SetItemText(row, 1, o.FundCode().c_str());
        grid.SetItemText(row, 2, o.FundName().c_str());
        grid.SetItemText(row, 3, o.Kind().c_str());
        // One cell holds both figures: amount "10000" and shares "250" show as "100.00(2.50)".
        grid.SetItemText(row, 4, Scaled(o.Amount(), 2) + "(" + Scaled(o.Shares(), 2) + ")");
        grid.SetItemText(row, 5, o.State().c_str());
        ++row;
    }
}

void AddPlanColumns(CListCtrl& grid)
{
    AddColumns(grid, {{"协议编号", 100, LVCFMT_CENTER},
                      {"基金名称", 200, LVCFMT_CENTER},
                      {"基金代码", 80, LVCFMT_CENTER},
                      {"首次扣款日期", 80, LVCFMT_CENTER},
                      {"首次扣款金额", 80, LVCFMT_CENTER},
                      {"后续扣款方式", 120, LVCFMT_CENTER},
                      {"后续扣款金额", 100, LVCFMT_CENTER},
                      {"终止条件", 120, LVCFMT_CENTER},
                      {"状态", 80, LVCFMT_CENTER},
                      {"已扣款次数", 80, LVCFMT_CENTER},
                      {"连续失败次数", 80, LVCFMT_CENTER},
                      {"累计失败次数", 80, LVCFMT_CENTER},
                      {"累计扣款金额（元）", 120, LVCFMT_CENTER}});
}

void FillPlansGrid(CListCtrl& grid, const std::vector<FundsPkt::tagPlanRow>& rows, bool formatDates)
{
    grid.DeleteAllItems();
    int row = 0;
    for (const FundsPkt::tagPlanRow& p : rows) {
        const CString firstDate(p.FirstDate());
        CString termValue(p.TermValue());
        // Only a termination of kind "0" has its value formatted as a date; other kinds keep the
        // raw text.
        if (formatDates && p.TermKind() == "0")
            termValue = FormatDateTime(termValue, false);
        grid.InsertItem(row, p.AgreementNo().c_str());
        grid.SetItemText(row, 1, p.FundName().c_str());
        grid.SetItemText(row, 2, p.FundCode().c_str());
        grid.SetItemText(row, 3, formatDates ? FormatDateTime(firstDate, false) : firstDate);
        grid.SetItemText(row, 4, Scaled(p.FirstAmount(), 2));
        grid.SetItemText(row, 5, JJDeductionMethodText(CString(p.Method())));
        grid.SetItemText(row, 6, Scaled(p.NextAmount(), 2));
        // The termination cell is the kind's text followed by its value in parentheses.
        grid.SetItemText(row, 7, JJTerminationText(CString(p.TermKind())) + "(" + termValue + ")");
        grid.SetItemText(row, 8, p.State().c_str());
        grid.SetItemText(row, 9, p.Debits().c_str());
        grid.SetItemText(row, 10, p.ConsecutiveFailures().c_str());
        grid.SetItemText(row, 11, p.Failures().c_str());
        grid.SetItemText(row, 12, Scaled(p.Cumulative(), 2));
        ++row;
    }
}

void FillHistoryGrid(CListCtrl& grid, const std::vector<FundsPkt::tagHistoryRow>& rows)
{
    grid.DeleteAllItems();
    int row = 0;
    for (const FundsPkt::tagHistoryRow& h : rows) {
        grid.InsertItem(row, h.SerialNo().c_str());
        grid.SetItemText(row, 1, h.TransactionName().c_str());
        grid.SetItemText(row, 2, h.FundCode().c_str());
        grid.SetItemText(row, 3, h.FundName().c_str());
        // Amount and shares share one cell, each with two decimals and separated by "/".
        grid.SetItemText(row, 4, Scaled(h.Amount(), 2) + "/" + Scaled(h.Shares(), 2));
        grid.SetItemText(row, 5, h.Date().c_str());
        grid.SetItemText(row, 6, h.State().c_str());
        ++row;
    }
}

