// CJJJSZHBGDLG - the fund settlement-account change form (template 222):
// identity type and number, old and new bank account and "提交变更" 1124,
// whose handler does nothing.  The fund tree has no item that opens it.
// Like the other fund pages it deletes itself when its window ends.
//
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"

class CJJJSZHBGDLG : public CBaseDlg {
public:
    CJJJSZHBGDLG();

protected:
    afx_msg void OnSubmit();
    DECLARE_MESSAGE_MAP()
};
