// CHJHYGGCHXDlg - the member bulletin query page of the gold business page
// (tree item 6, template 148): bulletin number (edit 1028), title (edit
// 1030), start and end date (pickers 1221 and 1223, today at first), "查询"
// (1071), "查看详情" (1032) and the result list (1031); "关闭" (1063) stays
// hidden and does nothing.  Four criteria rows; no paging controls.
//
// List: 序号 80, 标题 120, 内容 240, 发布时间 120 pixels, left-aligned; grid
// skin with header height 21 and row height 25.
//
// Query (1071): a start date after the end date prompts "查询的开始日期不能
// 大于结束日期" and sends nothing; otherwise the list is emptied and "8031"
// goes out with the four conditions (MemberBulletinQuery.h).  A failed query
// prompts "连接服务器失败！", the answer's rsp_msg or "当前查询结果为空！"
// (error icon, OK only) and leaves the list empty; a good one shows one row
// a bulletin, its content decoded.
//
// Detail (1032, or a double click on a row, which selects it first; a double
// click beside the rows does nothing): without a selected row
// "请先选中项" (error icon, OK only); otherwise the detail window
// CHJHYGGCHXXXDlg runs modally with the row's title, publish time and
// content.  The content handed to it is the row's text as received, which
// the window decodes itself, so it is decoded exactly once.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CQueryBaseDlg.h"
#include "MemberBulletinQuery.h"

#include <vector>

class CHJHYGGCHXDlg : public CQueryBaseDlg {
public:
    enum { IDD = 148, IDC_QUERY = 1071, IDC_DETAIL = 1032, IDC_LIST = 1031 };

    CHJHYGGCHXDlg();

    int GetQueryKind() override { return 4; }
    BOOL OnInitDialog() override;

    CGuiGridCtrl& GetList() { return m_list; }
    CDateTimeCtrl& StartPicker() { return m_pickStart; }
    CDateTimeCtrl& EndPicker() { return m_pickEnd; }
    // The rows of the last query as received (list row i is rows[i]).
    const std::vector<hjbulletin::Row>& Rows() const { return m_rows; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void OnViewDetail();
    afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CGuiLabel m_labels[4];
    CEdit m_editId;
    CEdit m_editTitle;
    CDateTimeCtrl m_pickStart;
    CDateTimeCtrl m_pickEnd;
    CButtonST m_btnQuery;
    CButtonST m_btnDetail;
    CGuiGridCtrl m_list;
    std::vector<hjbulletin::Row> m_rows;
};
