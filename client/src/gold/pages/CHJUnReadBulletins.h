// CHJUnReadBulletins - the member bulletins that were unread at the gold
// login (template 245 "未读会员公告列表"), run modally once by the gold
// business page when that list is not empty.
//
// Grid 1173 (header 21, rows 25 pixels): "序号" (45) = the row's field 0,
// the bulletin id; "标题" (290) = field 1.  "查看" (1071): without a selected
// row "请先选中项"; otherwise "8031" for the row's id, then "连接服务器失败！"
// when it got no answer, the answer's rsp_msg on a refusal, or the bulletin
// in CHJHYGGCHXXXDlg; the list stays open.  "关闭" (2) ends it.  Every
// control is painted on white.
//
// Threading: user-interface thread only.
#pragma once

#include "CBrush.h"
#include "CButtonST.h"
#include "CGuiGridCtrl.h"
#include "CPopupBaseDlg.h"

class CTranHandler;

class CHJUnReadBulletins : public CPopupBaseDlg {
public:
    enum { IDD = 245, IDC_GRID = 1173, IDC_VIEW = 1071 };
    explicit CHJUnReadBulletins(CWnd* pParent = nullptr);

    void SetHandler(CTranHandler* handler) { m_pHandler = handler; }
    CGuiGridCtrl& GetGrid() { return m_grid; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnView();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CButtonST m_btnView;
    CButtonST m_btnClose;
    CBrush m_brush;
    CTranHandler* m_pHandler;
};
