/*
 * Maps the submit button to OnSubmit, whose body is empty, so submitting sends nothing.
 */
#include "CJJJSZHBGDLG.h"

#include "CDataExchange.h"

#include "FundResource.h"

BEGIN_MESSAGE_MAP(CJJJSZHBGDLG, CBaseDlg)
    ON_BN_CLICKED(IDC_JJ_JS_SUBMIT, &CJJJSZHBGDLG::OnSubmit)
END_MESSAGE_MAP()

CJJJSZHBGDLG::CJJJSZHBGDLG() : CBaseDlg(IDD_JJ_JSZHBG, nullptr) {}

void CJJJSZHBGDLG::OnSubmit() {}
