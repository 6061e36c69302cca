/*
 * Moves values between a dialog's controls and its member variables. The direction comes from
 * m_bSaveAndValidate: when it is set, values go from control to variable and validation can fail,
 * and when it is clear, variables are written into the controls. Each helper looks up its control
 * with PrepareCtrl, which logs a missing id and calls Fail, and then returns without touching the
 * value.
 */
#include "CDataExchange.h"

#include "CWnd.h"

#include <cstdio>
#include <cstdlib>

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* item = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // A dialog without a window is treated like a missing control, so both cases are logged and
    // passed to Fail.
    if (!item) {
        std::fprintf(stderr, "DDX: no control %d\n", nIDC);
        Fail();
    }
    return item;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control object that already has a window is left as it is, so calling this on every
    // exchange attaches it only once.
    if (rControl.GetSafeHwnd())
        return;
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (item && !rControl.SubclassWindow(item->GetSafeHwnd()))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate)
        item->GetWindowText(value);
    else
        item->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate) {
        CString text;
        item->GetWindowText(text);
        text.Trim();
        char* end = nullptr;
        // The trimmed text must parse completely in base 10, or Fail is called and value is left
        // unchanged. For example, " 42 " gives 42, while "" and "12x" both fail.
        const long v = std::strtol(text.GetString(), &end, 10);
        if (text.IsEmpty() || *end != 0)
            pDX->Fail();
        else
            value = static_cast<int>(v);
    } else {
        CString text;
        text.Format("%d", value);
        item->SetWindowText(text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(item->SendMessage(BM_GETCHECK));
    else
        item->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
}

// The group runs from nIDC through following siblings until the next one that carries WS_GROUP.
// Saving gives the index of the first checked button, or -1 when none is checked. Loading checks
// only the button whose index equals value, so an out-of-range value clears them all. For example,
// with three buttons and the second one checked, value becomes 1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    // -1 is kept when the loop finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CWnd* w = item; w; w = w->GetWindow(GW_HWNDNEXT), ++index) {
        if (w != item && (w->GetStyle() & WS_GROUP))
            break;
        if (pDX->m_bSaveAndValidate) {
            if (w->SendMessage(BM_GETCHECK) == BST_CHECKED) {
                value = index;
                break;
            }
        } else {
            w->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(item->SendMessage(CB_GETCURSEL));
    else
        item->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item)
        return;
    if (pDX->m_bSaveAndValidate)
        item->GetWindowText(value);
    else
        item->SetWindowText(value);
}

// Only checked while saving, so loading never fails here.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars)
        pDX->Fail();
}
