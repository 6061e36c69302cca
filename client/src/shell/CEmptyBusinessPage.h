// CEmptyBusinessPage - the business page shown under a business button whose
// pages are not built yet: the business page frame (CMainBaseDlg, template
// 118) with its title, an empty navigation tree and the instruction
// "本业务的页面尚未开放。".
//
// Like every business page it is made with new, created modeless as a child
// of the main window and deletes itself when its window is destroyed.
//
// Threading: user-interface thread only.
#pragma once

#include "CMainBaseDlg.h"

class CEmptyBusinessPage : public CMainBaseDlg {
public:
    // business: CMainBaseDlg::kGold ... kManage.
    explicit CEmptyBusinessPage(int business);

    CString GetBusinessTitle() override;
    BOOL OnInitDialog() override;

    static const char* TitleOf(int business);

private:
    int m_nBusinessKind;
};
