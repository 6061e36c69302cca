// WealthPageKit - the small pieces that the wealth-management pages share:
// grid columns and rows, the paging bar, the one receipt window of a page,
// and the list query of the pages that step back on "YY0053".
//
//   InsertCentredColumns(grid, columns)  columns (title, width), centred
//   FillGrid(grid, rows)                 all rows replaced by the texts
//   ApplyPaging(page, current, pages)    the four paging buttons as
//                                        PagingButtonsFor says, then the
//                                        current-page and page-count labels
//   ReceiptWindow                        a page's receipt window: Show
//                                        opens one (template 238, owner the
//                                        page) only while none is open and
//                                        gives whether it did; Forget on
//                                        WM_USER+2; Current() the open one
//   QueryListPage(key, req, rsp, page, pages, rows)
//       not sent: ShowCommError(key), page = pages = 0, rows emptied, false;
//       "YY0053": page steps back by one, no message, the answer is taken;
//       another refused code: CheckRspCode (shown), 0, 0, rows emptied,
//       false; otherwise rows = the answer's rows, pages = its total pages.
//   GridRowOf(notify)                    the row of an NM_CLICK (-1 none)
//   RowClicks (ui/RowClicks.h)           which clicks look a grid row up
//
// Threading: user-interface thread only.
#pragma once

#include "RowClicks.h"

#include "CString.h"
#include "CommCtrl.h"
#include "ReportLine.h"
#include "WealthGrids.h"

#include <string>
#include <utility>
#include <vector>

class CGuiGridCtrl;
class CListBaseDlg;
class CReportDlg;
class CTranHandler;
class CWnd;

namespace FinanceMagPkt {
struct tagFmReq;
struct tagPagedRsp;
} // namespace FinanceMagPkt

namespace wealth {

struct Column {
    const char* title;
    int width;
};

void InsertCentredColumns(CGuiGridCtrl& grid, std::initializer_list<Column> columns);
void FillGrid(CGuiGridCtrl& grid, const std::vector<RowTexts>& rows);
void ApplyPaging(CListBaseDlg& page, int current, int pages);

class ReceiptWindow {
public:
    bool Show(CWnd* owner, const std::vector<ReportLine>& lines, const CString& title, const CString& heading);
    void Forget() { m_report = nullptr; m_hWnd = nullptr; }
    CReportDlg* Current() const;

private:
    CReportDlg* m_report = nullptr;
    HWND m_hWnd = nullptr;
};

bool QueryListPage(const char* key, FinanceMagPkt::tagFmReq& req, FinanceMagPkt::tagPagedRsp& rsp, int& page,
                   int& pages, std::vector<std::string>& rows);

int GridRowOf(const NMHDR* notify);

} // namespace wealth
