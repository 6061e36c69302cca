/*
 * Runs the single modeless on-screen keyboard. Toggle creates it under a target window and records
 * it in the static s_pOpen and in the owner's optional pointer. OnInitDialog places it and
 * shuffles the key captions, and the key handlers send characters to the target as WM_CHAR. Every
 * destruction path goes through Forget, which clears s_pOpen and the owner's pointer.
 * PostNcDestroy deletes the object, so it has to be allocated with new.
 */
#include "CKeyBoard.h"

#include <vector>

#include "CCreateVerificationCode.h"

CKeyBoard* CKeyBoard::s_pOpen = nullptr;

BEGIN_MESSAGE_MAP(CKeyBoard, CDialog)
    ON_COMMAND_RANGE(IDC_KEY_FIRST_DIGIT, IDC_KEY_LAST_LETTER, &CKeyBoard::OnKey)
    ON_BN_CLICKED(IDC_KEY_BACK, &CKeyBoard::OnBack)
    ON_BN_CLICKED(IDC_KEY_CASE, &CKeyBoard::OnCase)
    ON_BN_CLICKED(IDC_KEY_CLOSE, &CKeyBoard::OnCloseKey)
    ON_BN_CLICKED(IDC_KEY_OK, &CKeyBoard::OnCloseKey)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CKeyBoard::CKeyBoard(CWnd* pTarget)
    : CDialog(IDD, pTarget), m_hTarget(pTarget ? pTarget->GetSafeHwnd() : nullptr)
{
}

CKeyBoard::~CKeyBoard()
{
    // Clears the shared pointers even when the object is destroyed without its window going
    // through OnDestroy.
    Forget();
}

CKeyBoard* CKeyBoard::Toggle(CWnd* pTarget, CKeyBoard** ppHeld)
{
    // Any open keyboard is closed, even under a different target, so a second call acts as a
    // toggle.
    if (s_pOpen) {
        Close();
        return nullptr;
    }
    if (!pTarget || !::IsWindow(pTarget->GetSafeHwnd()))
        return nullptr;
    auto* keyboard = new CKeyBoard(pTarget);
    // A failed Create leaves s_pOpen and *ppHeld untouched and returns nullptr.
    if (!keyboard->Create(IDD, pTarget)) {
        delete keyboard;
        return nullptr;
    }
    s_pOpen = keyboard;
    keyboard->m_ppHeld = ppHeld;
    // ppHeld is also stored on the object, so Forget can clear it later.
    if (ppHeld)
        *ppHeld = keyboard;
    keyboard->ShowWindow(SW_SHOW);
    return keyboard;
}

void CKeyBoard::Close()
{
    if (CKeyBoard* open = s_pOpen) {
        // A keyboard whose window is already gone is only forgotten, not destroyed.
        if (::IsWindow(open->GetSafeHwnd()))
            open->DestroyWindow();
        else
            open->Forget();
    }
}

void CKeyBoard::Forget()
{
    if (s_pOpen == this)
        s_pOpen = nullptr;
    // The owner's pointer is cleared only while it still points at this keyboard, so a pointer
    // already reused is left alone.
    if (m_ppHeld && *m_ppHeld == this)
        *m_ppHeld = nullptr;
    m_ppHeld = nullptr;
}

BOOL CKeyBoard::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CWnd* target = CWnd::FromHandle(m_hTarget)) {
        CRect rc;
        target->GetWindowRect(&rc);
        m_ptPlaced = CPoint(rc.left, rc.bottom);
        // Above all other windows, keeping its size.
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, rc.left, rc.bottom, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Digit keys use the ten consecutive ids from IDC_KEY_FIRST_DIGIT, and letter keys the 26
    // consecutive ids from IDC_KEY_FIRST_LETTER.
    Shuffle(IDC_KEY_FIRST_DIGIT, "0123456789", 10);
    Shuffle(IDC_KEY_FIRST_LETTER, "abcdefghijklmnopqrstuvwxyz", 26);
    return TRUE;
}

void CKeyBoard::Shuffle(UINT nFirstId, const char* chars, int count)
{
    CCreateVerificationCode::RandomSource next = CCreateVerificationCode::MakeRandom();
    // taken maps each key slot to the index of the character it shows; -1 marks a free slot.
    std::vector<int> taken(std::size_t(count), -1);
    for (int c = 0; c < count; ++c) {
        int slot = -1;
        // Draw until a free slot comes up; a generator that keeps missing
        // (far beyond what a fair one ever needs) gets the first free slot.
        for (int tries = 0; tries < 10000 && slot < 0; ++tries) {
            const int s = int(next() % std::uint32_t(count));
            if (taken[std::size_t(s)] < 0)
                slot = s;
        }
        if (slot < 0)
            for (int s = 0; s < count && slot < 0; ++s)
                if (taken[std::size_t(s)] < 0)
                    slot = s;
        // Example with count 3 and draws 1, then 1 and 0, then 2: taken becomes {1, 0, 2}, so the
        // keys read "b", "a", "c".
        taken[std::size_t(slot)] = c;
    }
    for (int k = 0; k < count; ++k) {
        const char caption[2] = {chars[taken[std::size_t(k)]], 0};
        // Each caption is a one-character string.
        SetDlgItemText(int(nFirstId) + k, caption);
    }
}

void CKeyBoard::TypeChar(char ch)
{
    // A WM_CHAR without repeat count or flags: the target's OnChar sees it
    // first and the field edits exactly as for keyboard input.
    if (::IsWindow(m_hTarget))
        ::SendMessage(m_hTarget, WM_CHAR, static_cast<unsigned char>(ch), 0);
}

void CKeyBoard::OnKey(UINT nID)
{
    CString caption;
    GetDlgItemText(int(nID), caption);
    // The caption is read at press time, so the shuffle and the case switch decide which character
    // is typed.
    if (!caption.IsEmpty())
        TypeChar(caption.GetAt(0));
}

void CKeyBoard::OnBack()
{
    // 8 is the backspace character, which the edit handles like the backspace key.
    TypeChar(8);
}

void CKeyBoard::OnCase()
{
    for (UINT id = IDC_KEY_FIRST_LETTER; id <= IDC_KEY_LAST_LETTER; ++id) {
        CString caption;
        GetDlgItemText(int(id), caption);
        if (caption.IsEmpty())
            continue;
        const char c = caption.GetAt(0);
        // Only the first character of each caption changes case; captions starting with anything
        // other than a letter are written back unchanged.
        if (c >= 'a' && c <= 'z')
            caption.SetAt(0, char(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z')
            caption.SetAt(0, char(c - 'A' + 'a'));
        SetDlgItemText(int(id), caption);
    }
}

void CKeyBoard::OnCloseKey()
{
    // Forget runs before DestroyWindow; OnDestroy repeats it and finds nothing left to clear.
    Forget();
    DestroyWindow();
}

void CKeyBoard::OnDestroy()
{
    Forget();
    CDialog::OnDestroy();
}

void CKeyBoard::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object is deleted last, so nothing may touch it once its window is destroyed.
    delete this;
}
