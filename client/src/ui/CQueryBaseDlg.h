// CQueryBaseDlg - a list page with a criteria band above the list.
//
// The criteria row count (default 3) places the list: fewer than 3 rows
// -> list top 65; 3 or 4 -> 110; 5 or 6 -> 136; more than 6 -> the count
// itself, taken as a pixel value.  List height: client height - list top
// - 68, 27 more with the paging bar hidden.  The criteria band picture is
// "query_bk2.bmp" painted into (10, 10, w - 10, 54) for fewer than 3 rows,
// else "TradeBK.bmp" into (10, 10, w - 10, 110); the label "查询条件" sits
// at (20, 15) 100 x 30.  Everything else as CListBaseDlg.
//
// With 5 or 6 rows the band reaches down to the list's top (136), as it
// does with 3 or 4 (110): the rows that make the list start lower are on
// the band, not on the white between it and the list.
//
// ShowPagingControls shows or hides first, previous, next, last, the first
// separator, the current-page label and the second separator; the
// page-count label is always hidden.
//
// Threading: user-interface thread only.
#pragma once

#include "CListBaseDlg.h"

class CQueryBaseDlg : public CListBaseDlg {
public:
    explicit CQueryBaseDlg(UINT nIDTemplate = kPlaceholderTemplate, CWnd* pParent = nullptr);
    ~CQueryBaseDlg() override;

    // A number the derived query pages give for themselves (1, 3 or 4);
    // the bases never ask for it.
    virtual int GetQueryKind() { return 0; }
    int GetListTop() override;
    int GetListHeight(int clientHeight) override;

    void ShowPagingControls(bool first, bool prev, bool next, bool last, bool sep1, bool curPage, bool sep2);

    int GetCriteriaRows() const { return m_nCriteriaRows; }
    void SetCriteriaRows(int rows) { m_nCriteriaRows = rows; }
    // Bottom of the painted criteria band.
    int GetCriteriaBandBottom() const
    {
        return m_nCriteriaRows < 3 ? 54 : (m_nCriteriaRows == 5 || m_nCriteriaRows == 6) ? 136 : 110;
    }

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CGuiLabel m_lblCriteria;
    CPicture m_picCriteriaBand;
    int m_nCriteriaRows = 3;
};
