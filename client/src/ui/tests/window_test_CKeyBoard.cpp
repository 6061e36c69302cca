// The captcha text through chosen and clock-seeded random numbers, and the
// on-screen keyboard: placement, shuffled key layout, the characters its keys
// type into the target field, and its one-at-a-time life.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "CCreateVerificationCode.h"
#include "CFilterEdit.h"
#include "CKeyBoard.h"
#include "ControlTestSupport.h"
#include "TestServices.h"

namespace {

/// A random source that returns the numbers f(0), f(1), ... (state shared
/// by every copy, as the keyboard copies the source for each shuffle).
CCreateVerificationCode::RandomSource Sequence(std::function<std::uint32_t(std::uint32_t)> f)
{
    // The counter lives in a shared_ptr, so every copy of the returned function advances the same
    // count and continues the sequence instead of restarting at f(0).
    auto n = std::make_shared<std::uint32_t>(0);
    return [n, f] { return f((*n)++); };
}

class CaptchaTest : public ::testing::Test {
protected:
    // Clears the installed source so later tests fall back to the clock-seeded numbers.
    void TearDown() override { CCreateVerificationCode::SetRandomSource(nullptr); }
    mfc::CTestServices services;
    // Installs the test services, including the clock that services.Advance moves, for the
    // lifetime of the fixture.
    mfc::CScopedServices scope{services};
};

TEST_F(CaptchaTest, EachNumberPicksItsCharacterModulo62)
{
    // Each number picks index n % 62 of digits, then lower case, then upper case: 0→'0', 9→'9',
    // 10→'a', 35→'z', 36→'A', 61→'Z', 62→'0', 125→'1', giving "09azAZ01".
    const std::uint32_t numbers[] = {0, 9, 10, 35, 36, 61, 62, 125};
    CCreateVerificationCode::SetRandomSource(Sequence([&](std::uint32_t i) { return numbers[i % 8]; }));
    CCreateVerificationCode code(8);
    EXPECT_EQ(code.GetVerifyCode(), CString("09azAZ01"));
    // Length 0 gives an empty code.
    CCreateVerificationCode none(0);
    EXPECT_EQ(none.GetVerifyCode(), CString());
}

TEST_F(CaptchaTest, SeededFromTheMillisecondClock)
{
    // No source is installed here, so the code is seeded from the test clock.
    CCreateVerificationCode code;   // length 4
    const CString first = code.GetVerifyCode();
    ASSERT_EQ(first.GetLength(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(std::string(CCreateVerificationCode::kAlphabet).find(first.GetAt(i)), std::string::npos);
    EXPECT_EQ(code.GetVerifyCode(), first);   // same millisecond, same seed
    services.Advance(std::chrono::milliseconds(1));
    // One millisecond later the seed differs and the four characters change.
    EXPECT_NE(code.GetVerifyCode(), first);
}

class KeyBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctltest::LoadFixture();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "login", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(password.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 50, 150, 70), &owner, 1402));
        // A limit of 8 characters; the typing test later replaces it with a digits-only rule of 3.
        password.SetFilter("max", 8);
    }
    void TearDown() override
    {
        // Ends any keyboard a test left open, since only one can be open at a time and the next
        // test's Toggle must open a fresh one.
        CKeyBoard::Close();
        if (::IsWindow(owner.m_hWnd))
            owner.DestroyWindow();
        ctltest::Pump();
        CCreateVerificationCode::SetRandomSource(nullptr);
    }
    // Concatenates the captions of count consecutive control IDs; reading 36 from the first digit
    // spans digits and letters, as Press's loop over the same ID range also assumes.
    static std::string Captions(CKeyBoard* kb, UINT first, int count)
    {
        std::string s;
        for (int k = 0; k < count; ++k) {
            CString c;
            kb->GetDlgItemText(int(first) + k, c);
            s += c.GetString();
        }
        return s;
    }
    /// Clicks the key whose caption is ch.
    static void Press(CKeyBoard* kb, char ch)
    {
        for (UINT id = CKeyBoard::IDC_KEY_FIRST_DIGIT; id <= CKeyBoard::IDC_KEY_LAST_LETTER; ++id) {
            CString c;
            kb->GetDlgItemText(int(id), c);
            if (c.GetLength() == 1 && c.GetAt(0) == ch) {
                kb->GetDlgItem(int(id))->SendMessage(BM_CLICK);
                return;
            }
        }
        ADD_FAILURE() << "no key " << ch;
    }
    static void Click(CKeyBoard* kb, UINT id) { kb->GetDlgItem(int(id))->SendMessage(BM_CLICK); }
    CString Text() const
    {
        CString t;
        password.GetWindowText(t);
        return t;
    }

    mfc::CTestServices services;
    mfc::CScopedServices scope{services};
    CWnd owner;
    CFilterEdit password;
    // Toggle stores the open keyboard here and sets it back to nullptr whenever that keyboard
    // ends.
    CKeyBoard* held = nullptr;
};

TEST_F(KeyBoardTest, OpensUnderItsFieldWithEveryDigitAndLetterOnce)
{
    CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(held, kb);
    EXPECT_EQ(CKeyBoard::GetOpen(), kb);
    EXPECT_TRUE(kb->IsWindowVisible());
    CRect field, board;
    password.GetWindowRect(&field);
    kb->GetWindowRect(&board);
    // The keyboard's top-left corner is the field's bottom-left corner, in screen coordinates.
    EXPECT_EQ(board.TopLeft(), CPoint(field.left, field.bottom));
    EXPECT_EQ(kb->GetPlacedAt(), CPoint(field.left, field.bottom));

    std::string digits = Captions(kb, CKeyBoard::IDC_KEY_FIRST_DIGIT, 10);
    std::string letters = Captions(kb, CKeyBoard::IDC_KEY_FIRST_LETTER, 26);
    // Sorting removes the shuffle, so equality means every digit and letter appears exactly once.
    std::sort(digits.begin(), digits.end());
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(digits, "0123456789");
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(KeyBoardTest, ShuffleDrawsSlotsUntilAFreeOneAndNeverHangs)
{
    // 9, 8, ... 0, 9, 8 ...: digit d lands in slot 9 - d; the letters fill
    // slots 9..0 the same way, then the numbers never hit a free slot again
    // and each further letter takes the first free one.
    CCreateVerificationCode::SetRandomSource(Sequence([](std::uint32_t i) { return 9 - i % 10; }));
    CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(Captions(kb, CKeyBoard::IDC_KEY_FIRST_DIGIT, 10), "9876543210");
    // After a..j take slots 9..0, the next numbers keep hitting taken slots and k..z fall into the
    // remaining slots in order.
    EXPECT_EQ(Captions(kb, CKeyBoard::IDC_KEY_FIRST_LETTER, 26), "jihgfedcbaklmnopqrstuvwxyz");
}

TEST_F(KeyBoardTest, EachOpeningShufflesAgainFromTheClock)
{
    CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    const std::string first = Captions(kb, CKeyBoard::IDC_KEY_FIRST_DIGIT, 36);
    // Toggling while the keyboard is open closes it and returns nullptr.
    EXPECT_EQ(CKeyBoard::Toggle(&password, &held), nullptr);   // second press closes
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(CKeyBoard::IsOpen());
    // Seven milliseconds later the seed differs, so the reopened keyboard gets a different layout.
    services.Advance(std::chrono::milliseconds(7));
    kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    EXPECT_NE(Captions(kb, CKeyBoard::IDC_KEY_FIRST_DIGIT, 36), first);
}

TEST_F(KeyBoardTest, KeysTypeIntoTheFieldThroughItsRules)
{
    CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    Press(kb, '1');
    Press(kb, 'a');
    // The case key turns every letter caption to upper case; no lower-case letter may remain.
    Click(kb, CKeyBoard::IDC_KEY_CASE);
    EXPECT_EQ(Captions(kb, CKeyBoard::IDC_KEY_FIRST_LETTER, 26).find_first_of("abcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
    Press(kb, 'B');
    Click(kb, CKeyBoard::IDC_KEY_CASE);
    Press(kb, 'c');
    EXPECT_EQ(Text(), CString("1aBc"));
    // The back key removes only the last character.
    Click(kb, CKeyBoard::IDC_KEY_BACK);
    EXPECT_EQ(Text(), CString("1aB"));

    // The field's own rules apply: a digit field drops letters, a full
    // field drops everything.
    password.SetFilter("num", 3);
    password.SetWindowText("");
    Press(kb, 'x');
    Press(kb, '4');
    Press(kb, '5');
    Press(kb, '6');
    Press(kb, '7');
    // 'x' is dropped by the digit rule and '7' because the field already holds 3 characters.
    EXPECT_EQ(Text(), CString("456"));
}

TEST_F(KeyBoardTest, CloseAndConfirmEndTheKeyboardAndClearTheFlag)
{
    // Both the close key and the confirm key must end the keyboard in the same way.
    for (UINT key : {UINT(CKeyBoard::IDC_KEY_CLOSE), UINT(CKeyBoard::IDC_KEY_OK)}) {
        CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
        ASSERT_NE(kb, nullptr);
        const HWND h = kb->GetSafeHwnd();
        Click(kb, key);
        // Pumping lets queued messages run before the handle is checked.
        ctltest::Pump();
        EXPECT_FALSE(::IsWindow(h));
        EXPECT_FALSE(CKeyBoard::IsOpen());
        EXPECT_EQ(held, nullptr);
    }
    // Then a press opens a new one.
    EXPECT_NE(CKeyBoard::Toggle(&password, &held), nullptr);
}

TEST_F(KeyBoardTest, OwnerMovingOrClosingEndsTheKeyboard)
{
    ASSERT_NE(CKeyBoard::Toggle(&password, &held), nullptr);
    CKeyBoard::Close();   // what an owner does on WM_MOVE
    EXPECT_FALSE(CKeyBoard::IsOpen());
    EXPECT_EQ(held, nullptr);

    CKeyBoard* kb = CKeyBoard::Toggle(&password, &held);
    ASSERT_NE(kb, nullptr);
    const HWND h = kb->GetSafeHwnd();
    // Destroying the owner must also end the keyboard and clear held.
    owner.DestroyWindow();
    ctltest::Pump();
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_FALSE(CKeyBoard::IsOpen());
    EXPECT_EQ(held, nullptr);
}

} // namespace
