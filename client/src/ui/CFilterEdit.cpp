/*
 * Filters typed characters for the numeric and length-limited field. SetFilter, SetLengthAndFilter
 * and SetRmb store the type and limits and pass the byte limit to the edit. OnChar asks Accepts
 * whether a character fits before the edit receives it, and in "rmb" mode it tells the parent
 * after each change.
 */
#include "CFilterEdit.h"

BEGIN_MESSAGE_MAP(CFilterEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

bool IsDigit(UINT c) { return c >= '0' && c <= '9'; }

} // namespace

void CFilterEdit::SetFilter(LPCTSTR lpszFilter, int nMaxLen)
{
    m_strFilter = lpszFilter;
    m_nMaxLen = nMaxLen;
    ApplyLimit();
}

void CFilterEdit::SetLengthAndFilter(int nMaxLen, LPCTSTR lpszFilter)
{
    SetFilter(lpszFilter, nMaxLen);
}

void CFilterEdit::SetRmb(int nIntDigits)
{
    m_strFilter = "rmb";
    m_nIntDigits = nIntDigits;
    m_nDecDigits = 2;
    m_nMaxLen = -1;
    ApplyLimit();
}

// A maximum of -1 or 0 passes 0 to LimitText, which is the edit's own largest limit.
void CFilterEdit::ApplyLimit()
{
    // The edit's own limit cuts pasted text and refuses a double-byte
    // character that would pass the maximum; it leaves the text in the
    // field and text set later alone.
    LimitText(m_nMaxLen > 0 ? m_nMaxLen : 0);
}

bool CFilterEdit::Accepts(UINT c) const
{
    const CString text = GetWidgetText();
    int caret = 0, selEnd = 0;
    GetSel(caret, selEnd);
    const CString& type = m_strFilter;

    if (type == "num") {
        if (!IsDigit(c))
            return false;
    } else if (type == "phone") {
        if (!IsDigit(c) && c != '-')
            return false;
    } else if (type == "int") {
        if (!IsDigit(c))
            return false;
        // A digit typed behind a leading '0' is refused, so "0" then "5" never becomes "05";
        // typing in front of the zero is still allowed.
        if (caret > 0 && text.GetAt(0) == '0')
            return false;
        if (text.GetLength() >= m_nIntDigits)
            return false;
    } else if (type == "float" || type == "rmb") {
        if (c == '.') {
            // At most one point, and never as the first character.
            if (text.Find('.') >= 0 || caret == 0)
                return false;
        } else if (IsDigit(c)) {
            const int point = text.Find('.');
            const int p = point >= 0 ? point : text.GetLength();
            const CString intPart = text.Left(p);
            const CString decPart = point >= 0 ? text.Mid(point + 1) : CString();
            // A caret at or before the point puts the digit into the integer part. For example,
            // text "12.3" with the caret at 4 and the point at 2 has the decimal part "3", 1 of 2
            // digits, so the digit is accepted.
            if (caret <= p) {
                if (caret > 0 && intPart.GetAt(0) == '0')
                    return false;
                if (intPart.GetLength() >= m_nIntDigits)
                    return false;
            } else if (decPart.GetLength() >= m_nDecDigits) {
                return false;
            }
        } else {
            return false;
        }
    } else if (type != "max") {
        return false;
    }

    // Runs for every type once the type's own test has passed; -1 skips it.
    if (m_nMaxLen != -1 && text.GetLength() >= m_nMaxLen)
        return false;
    return true;
}

void CFilterEdit::NotifyAmount()
{
    if (m_strFilter != "rmb")
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_USER + 1, 0, 0);
}

void CFilterEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Backspace never goes through Accepts, so a field can always be emptied.
    if (nChar == 8) {
        // The handle is kept so the code can check that the window still exists after the edit's
        // own handling, before the parent is notified.
        const HWND self = m_hWnd;
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        if (::IsWindow(self))
            NotifyAmount();
        return;
    }
    if (!Accepts(nChar))
        return;
    const HWND self = m_hWnd;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    if (::IsWindow(self))
        NotifyAmount();
}

void CFilterEdit::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_strFilter == "rmb" || m_strFilter == "float")
        return;
    CEdit::OnRButtonDown(nFlags, point);
}
