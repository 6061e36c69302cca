// CKeyBoard - the on-screen keyboard that a password window opens under its
// password field, so that the password can be typed with the mouse.
//
// Template 239: a caption-less pop-up with the text
// "为了您的密码安全，请使用密码软键盘输入", digit keys 1407-1416, letter keys
// 1417-1442, backspace 1443 ("<----退格"), case switch 1444 ("大小写"),
// close 1445 ("关闭") and confirm 1446 ("确认").
//
// Opening: its top-left corner goes to the bottom-left corner of the target
// edit, above all other windows, keeping its size.  The digit keys get the
// digits 0-9 and the letter keys the letters a-z in a new random order each
// time (generator seeded from the millisecond clock, see
// CCreateVerificationCode::MakeRandom): for each digit (letter) in turn,
// slot numbers are drawn (next number mod 10, or 26) until a free slot comes
// up; should a generator keep missing, the first free slot is taken.
//
// Keys: a digit or letter key types the first character of its caption into
// the target edit, backspace types 8; the edit's own input rules apply (a
// refused character leaves it unchanged).  Keys are sent to the edit as
// WM_CHAR (no repeat count or flags), which takes the same road as keyboard
// input (OnChar first).  "大小写" switches every letter key between lower and upper
// case.  Close and confirm destroy the keyboard.
//
// One keyboard at a time in the whole program: Toggle opens one under a
// target, or, when any keyboard is open, closes it instead; Close closes the
// open one (owners call it when their window moves).  The open keyboard is
// forgotten whenever its window is destroyed by whatever path (its keys, an
// owner, the owner window's end), and so is the owner's pointer to it; the
// object deletes itself after its window is gone.
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"

class CKeyBoard : public CDialog {
public:
    enum { IDD = 239 };
    enum : UINT {
        IDC_KEY_FIRST_DIGIT = 1407,
        IDC_KEY_FIRST_LETTER = 1417,
        IDC_KEY_LAST_LETTER = 1442,
        IDC_KEY_BACK = 1443,
        IDC_KEY_CASE = 1444,
        IDC_KEY_CLOSE = 1445,
        IDC_KEY_OK = 1446,
        IDC_KEYBOARD_BUTTON = 1448,   // the owners' button that opens it
    };

    /// A keyboard typing into pTarget, which is also its parent.
    explicit CKeyBoard(CWnd* pTarget);
    ~CKeyBoard() override;
    CKeyBoard(const CKeyBoard&) = delete;
    CKeyBoard& operator=(const CKeyBoard&) = delete;

    /// Closes the open keyboard when there is one (and returns nullptr);
    /// otherwise opens a keyboard under pTarget, modeless and shown, and
    /// returns it.  *ppHeld (when given) follows the keyboard: it is set to
    /// the new keyboard and cleared when that keyboard's window goes.
    static CKeyBoard* Toggle(CWnd* pTarget, CKeyBoard** ppHeld = nullptr);
    /// Destroys the open keyboard, if any.
    static void Close();
    /// The keyboard-open flag: the open keyboard, or nullptr.
    static CKeyBoard* GetOpen() { return s_pOpen; }
    static bool IsOpen() { return s_pOpen != nullptr; }

    BOOL OnInitDialog() override;
    HWND GetTarget() const { return m_hTarget; }
    /// The top-left corner where the keyboard was placed (screen coordinates).
    CPoint GetPlacedAt() const { return m_ptPlaced; }

protected:
    afx_msg void OnKey(UINT nID);
    afx_msg void OnBack();
    afx_msg void OnCase();
    afx_msg void OnCloseKey();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    void Shuffle(UINT nFirstId, const char* chars, int count);
    void TypeChar(char ch);
    void Forget();

    HWND m_hTarget = nullptr;
    CPoint m_ptPlaced;
    CKeyBoard** m_ppHeld = nullptr;
    static CKeyBoard* s_pOpen;
};
