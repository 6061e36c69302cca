// CHJSetQuotationDlg - the quotation-list chooser (template 237, caption
// "设置显示列对话框"): the contracts of the user's quotation list in order,
// checked where shown; "上移" / "下移" order them, "恢复默认" (1453) lists
// Config.ini "HJ.default_quotation" instead (nothing is written before
// "保存").  Save writes "HJ.user_quotation": every entry in list order as
// code + "｜" + "1" (checked) or "0" + "∧".
//
// Threading: user-interface thread only.
#pragma once

#include "CHJSettingsListDlg.h"

class CHJSetQuotationDlg : public CHJSettingsListDlg {
public:
    enum { IDD = 237 };
    explicit CHJSetQuotationDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Fills the list from "HJ.user_quotation" (false) or "HJ.default_quotation" (true).
    void FillQuotationList(bool defaults);

    afx_msg void OnDefault();

protected:
    void Write() override;
    DECLARE_MESSAGE_MAP()
};
