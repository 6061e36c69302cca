// CHJRiskNotifyDlg - one risk notice in full (template 175 "风险通知") over
// the picture "查看公告详情.bmp", centred on the screen.  The caller fills
// m_record and runs it modally; "关闭" (button 2) ends it.
//
//   edit 1030 "风险通知标题："  notify_title
//   edit 1144 "相关交易编码："  acct_no
//   edit 1145 "客户风险度："    risk_idx2 as sent
//   edit 1146 "追保金额："      call_margin as an amount (FormatMoney)
//   edit 1147 "交易日期："      the first 8 characters of exch_date as
//                               yyyy-mm-dd
//   edit 1143 "风险通知内容："  notify_content
// The six caption labels are right-aligned.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiEdit.h"
#include "CGuiLabel.h"
#include "CPopupBaseDlg.h"
#include "GoldBroadcastRecords.h"

class CHJRiskNotifyDlg : public CPopupBaseDlg {
public:
    enum { IDD = 175 };
    explicit CHJRiskNotifyDlg(CWnd* pParent = nullptr);

    tagTRiskNotity m_record;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGuiLabel m_labels[6];
    CGuiEdit m_editContent;
    CButtonST m_btnClose;
};
