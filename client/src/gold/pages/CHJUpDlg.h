// CHJUpDlg - the quotation board: the pane across the top of the gold
// business page with the contracts of the user's quotation list and their
// live quotation fields, and beside it the depth grid (five sell and five
// buy levels of the selected contract).
//
// Life: the gold page creates it on template 130 (Create(IDD, page)), shows
// it and calls LoadBoard; it deletes itself when its window is destroyed
// (CBaseDlg).  OnInitDialog registers the window with the gold handler
// (theHJTranHandler) under notify ids 29-35; PostNcDestroy removes it.
//
// LoadBoard: the columns of QueryConfig\Quotation.ini (CQuotationColumns),
// the rows of Config.ini "HJ.user_quotation" (QuotationList.h), both grids
// skinned (header 21, row 19), the depth grid's columns "品种" 70, "价格"
// 70, "数量" 50 and its eleven rows in red on black, then the splitter
// (CSSplitter) over the client area with the quotation grid left and the
// depth grid right.  The first load also gives the gold handler a quotation
// and an instrument-state entry for every listed contract (shown or not)
// that has none yet: the handler keeps broadcasts only for those.
//
// Columns: the column list is the all-column index of every grid column (a
// listed index that the file's name, width or alignment lists lack is left
// out).  Positions 0, 1, 2 hold row number, code and name (written when the
// rows are loaded), position 3 the trade state; quotation broadcasts write
// the positions from the first quotation column on whose index is above 3
// (FormatQuotationColumn).  Rows are found by the code in position 1, so
// every broadcast of a shown contract reaches its row whatever the hidden
// contracts are (a table of code to row, made with the rows, keeps the
// search short).
//
// Messages: WM_HJ_QUOTATION (index in the quotation cache), WM_HJ_INST_STATE
// (index in the state cache), kMsgSelectQuotation (WM_USER+27, wParam a
// CString* code, sent by the order entry), a click on the quotation grid
// (depth), a right click (the context menu: 32771 deferred-delivery
// quotations, 32772 columns, 32773 quotation list, 32774 details, 32775
// states), size (the splitter fills the client area less 10 pixels each
// side).  Up and down arrows in the quotation grid move the selection and
// refresh the depth, except up on the first row and down on the last.
//
// After the quotation list changed, kMsgReloadContracts (WM_USER+28) is
// posted to the order entry, which the gold page names with
// SetOrderEntryFinder (nothing is posted while it gives no window).
//
// Threading: user-interface thread; the handler's sent state updates block
// the broadcast thread until the row is written.
#pragma once

#include "HJPageMessages.h"

#include "CBaseDlg.h"
#include "CGuiGridCtrl.h"
#include "CSSplitter.h"
#include "CString.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CHJUpDlg : public CBaseDlg {
public:
    enum { IDD = 130 };
    static constexpr UINT kMsgSelectQuotation = WM_HJ_SELECT_QUOTATION;
    static constexpr UINT kMsgReloadContracts = WM_HJ_RELOAD_CONTRACTS;
    static constexpr int kDepthRows = 11;

    CHJUpDlg();
    ~CHJUpDlg() override;

    void LoadBoard();
    void LoadColumns(const CString& file);
    // firstLoad: also the handler's cache entries.
    void LoadRows(bool firstLoad);
    // The row whose code (position 1) is code; -1 when none.
    int FindRow(const CString& code) const;
    int FindRow(const std::string& code) const;
    void ShowDepth();
    void RefreshAllStates();
    void RefreshAllQuotations();

    // The order entry window of the gold page (or null).
    void SetOrderEntryFinder(std::function<CWnd*()> finder) { m_orderEntry = std::move(finder); }

    CGuiGridCtrl& QuotationGrid() { return m_gridQuotation; }
    CGuiGridCtrl& DepthGrid() { return m_gridDepth; }
    const std::vector<int>& ColumnList() const { return m_columns; }
    int FirstQuotationColumn() const { return m_nFirstQuotationColumn; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    // Context-menu commands.
    afx_msg void OnDeliveryQuotations();
    afx_msg void OnSetColumns();
    afx_msg void OnSetQuotationList();
    afx_msg void OnShowDetails();
    afx_msg void OnShowStates();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnQuotation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInstState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectQuotation(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClickGrid(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClickGrid(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyQuotation(int index);
    void ApplyInstState(int index);
    void SelectRow(int row);
    void InitDepthGrid();
    void RegisterNotify(bool on);

    CGuiGridCtrl m_gridQuotation;
    CGuiGridCtrl m_gridDepth;
    CSSplitter m_splitter;
    std::vector<int> m_columns;
    int m_nFirstQuotationColumn = 4;
    std::function<CWnd*()> m_orderEntry;
    // The row of each shown code (the first row when listed twice), made
    // with the rows.
    std::unordered_map<std::string, int> m_rowOfCode;
    bool m_bRegistered = false;
};
