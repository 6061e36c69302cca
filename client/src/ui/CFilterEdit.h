// CFilterEdit - the input field for numbers, amounts, telephone numbers and
// length-limited texts: typed characters that do not fit the field's filter
// type and limits are dropped without a sound or message.
//
// Filter types (m_strFilter):
//   "max"    any character; only the maximum length applies
//   "num"    digits;  "phone"  digits and "-"
//   "int"    digits; no digit after a leading "0" (typed after position 0),
//            at most m_nIntDigits characters
//   "float"  digits and one "." (not at position 0); before the point as
//            "int", after it at most m_nDecDigits digits
//   "rmb"    as "float"; after every accepted character or backspace the
//            parent gets WM_USER+1 (both parameters 0), so the page can show
//            the amount in words
//   other    nothing but backspace (also for the empty type)
// Backspace (8) is always handled.  The checks look at the text and the
// caret (start of the selection) only, not at a selection the character
// would replace.  Control characters typed with Ctrl (copy, paste ...) are
// characters like others: the digit types drop them, "max" lets them through.
//
// Maximum length (m_nMaxLen, -1 no limit) counts GBK bytes, as the field's
// text does.  It holds for what the user puts in: a typed character is
// refused when the field is full (or a double-byte character would pass the
// limit) and pasted text is cut to what fits.  Text the program sets is kept
// whole, and setting a filter leaves the text as it is: the pages check
// lengths again before they send.
//
// In "rmb" and "float" fields the right button is swallowed, so no context
// menu (and no paste through it) appears.
// Threading: user-interface thread only.
#pragma once

#include "CEdit.h"

class CFilterEdit : public CEdit {
public:
    CFilterEdit() = default;
    CFilterEdit(const CFilterEdit&) = delete;
    CFilterEdit& operator=(const CFilterEdit&) = delete;

    /// Type and maximum length (-1: no limit).
    void SetFilter(LPCTSTR lpszFilter, int nMaxLen = -1);
    /// The same with the arguments the other way round.
    void SetLengthAndFilter(int nMaxLen, LPCTSTR lpszFilter);
    /// "rmb" with that many integer digits and 2 decimal digits, no
    /// maximum length (a limit an earlier filter set goes).
    void SetRmb(int nIntDigits);

    /// Whether the field takes character nChar now (not backspace), given
    /// its text and caret; the length test included.
    bool Accepts(UINT nChar) const;

    CString m_strFilter;
    int m_nIntDigits = 100;
    int m_nDecDigits = 100;
    int m_nMaxLen = -1;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyLimit();
    void NotifyAmount();
};
