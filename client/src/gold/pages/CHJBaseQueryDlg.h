// CHJBaseQueryDlg - the base of the gold pages that query the exchange's
// records page by page with "6002" (template 105: grid 1173, "查询(Q)"
// 1071, page combo 1106, page-size combo 1107).  A derived page gives its
// query id (also the name of its column file, CGoldQueryColumns), its title
// (the export's title), its condition controls (LayoutConditions) and its
// condition pairs (BuildConditions).
//
// Opening: the query button skinned, the grid skinned (header 21, rows 25),
// the paging bar without its current-page label, the export button 1109
// ("    导出Excel", "export.bmp") and the column-settings button 1108
// ("    设置", "setting.bmp"), the columns of the column file, the page
// combo holding "第1页" only and the page-size combo the descriptions of the
// paginal_num code table in table order, first selected.  No query runs by
// itself.
//
// Conditions: LayoutConditions({id, kind}...) makes, per condition, a
// right-aligned label (id + 20, ConditionLabel(id)) and a sorted drop-down
// list (kind kCombo) or a date picker (kind kDate, at the gold session's
// last_exch_date when that is a date, else today).  Up to two conditions
// stand side by side in one row, more in two columns 30 pixels apart; the
// query button moves behind them.  A label is as high as its control's row
// (20 pixels, text centred), and five or more conditions (three rows) set
// five criteria rows, so the list and its title band start below them.  Combo(id) and Picker(id) find them.  A
// selection change of condition 2001 refills condition 2002, when the page
// has it, with GetExchTypesOfProduct of the chosen contract (the empty text
// for the empty item), nothing selected.
//
// Query (1071): with a date range (SetDateRange) a start (2007) after the
// end (2008) gives "查询的开始日期不能大于结束日期" and nothing is sent.
// Otherwise BuildConditions, the grid emptied, "6002" for the page chosen in
// 1106 and the size chosen in 1107 (GoldPagedQuery); not sent: "连接服务器
// 失败！" and page 1 of 1; no rows: "当前查询结果为空！"; then 1106 offers
// "第1页" ... "第N页" of the answer with its current page selected.
// 1106 chosen: that page is queried.  1107 chosen: 1106 back to "第1页", no
// query.  Paging buttons (nothing while the grid is empty): first and
// previous refuse on the first page ("已经是首页"), next and last on the
// last ("已经是末页"); otherwise they choose the page and query it.
// 1108: the column settings (CHJSetColumnDlg) for the query id; on OK the
// grid loses its rows and columns and takes the file's columns again.
// 1109: the grid into the list template "报表.xls" of the template folder
// (title and sheet name the page title, the columns' alignment codes).
// Messages are prompts (error icon, OK only).
//
// Threading: user-interface thread only; the query blocks it.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CGuiBitmapButton.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQueryBaseDlg.h"
#include "GoldCacheTypes.h"
#include "GoldQueryColumns.h"

#include "GoldQueryResource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CHJBaseQueryDlg : public CQueryBaseDlg {
public:
    enum { IDD = IDD_GQ_QUERY };
    enum : UINT {
        IDC_GRID = IDC_GQ_GRID,
        IDC_QUERY = IDC_GQ_QUERY,
        IDC_PAGE = IDC_GQ_PAGE,
        IDC_PAGE_SIZE = IDC_GQ_PAGE_SIZE,
        IDC_SETTINGS = IDC_GQ_SETTINGS,
        IDC_EXPORT = IDC_GQ_EXPORT,
        IDC_COND_CONTRACT = IDC_GQ_PROD_CODE,
        IDC_COND_EXCH = IDC_GQ_EXCH_CODE,
        IDC_COND_OFFSET = IDC_GQ_OFFSET_FLAG,
        IDC_COND_LONG_SHORT = IDC_GQ_LONG_SHORT,
        IDC_COND_ACCESS = IDC_GQ_ACCESS_WAY,
        IDC_COND_VARIETY = IDC_GQ_VARIETY,
        IDC_COND_START = IDC_GQ_START_DATE,
        IDC_COND_END = IDC_GQ_END_DATE,
    };
    enum EKind { kCombo = 1, kDate = 2 };
    struct Condition {
        UINT id;
        EKind kind;
    };

    CHJBaseQueryDlg();
    ~CHJBaseQueryDlg() override;

    virtual void BuildConditions(std::vector<StringPair>& conditions, std::string& queryId);
    virtual CString GetQueryId();
    virtual CString GetQueryTitle();

    static const char* ConditionLabel(UINT id);

    BOOL OnInitDialog() override;

    CGuiGridCtrl& Grid() { return m_grid; }
    CComboBox& PageCombo() { return m_cmbPage; }
    CComboBox& PageSizeCombo() { return m_cmbPageSize; }
    CComboBox* Combo(UINT id);
    CDateTimeCtrl* Picker(UINT id);
    const CGoldQueryColumns& Columns() const { return m_columns; }
    bool HasDateRange() const { return m_bDateRange; }

    afx_msg void OnQuery();
    afx_msg void OnPageChosen();
    afx_msg void OnPageSizeChosen();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg void OnExport();
    afx_msg void OnSetColumns();
    afx_msg void OnContractChanged();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void SetDateRange(bool on) { m_bDateRange = on; }
    void LayoutConditions(const std::vector<Condition>& conditions);
    void LoadColumns();
    void ResetColumns();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid(const std::vector<std::vector<CString>>& rows);
    void FillPageCombo(int pageCount, int currPage);
    void Page(int move);

    CGuiGridCtrl m_grid;
    CButtonST m_btnQuery;
    CComboBox m_cmbPage;
    CComboBox m_cmbPageSize;
    CGuiBitmapButton m_btnExport;
    CGuiBitmapButton m_btnSettings;
    CGoldQueryColumns m_columns;
    bool m_bDateRange = false;
    std::vector<std::unique_ptr<CGuiLabel>> m_labels;
    std::map<UINT, std::unique_ptr<CComboBox>> m_combos;
    std::map<UINT, std::unique_ptr<CDateTimeCtrl>> m_pickers;
};
