/*
 * Turns a character sent to an edit as WM_CHAR into a key press on the edit's host, so characters
 * sent by the program type like real keys. A double-byte character arrives either whole in one
 * value above 0xFF or as a lead and then a trail byte; leads wait per handle until the next
 * character. Letters, a few control codes and printable ASCII map to Qt keys, and everything else
 * types nothing.
 */
#include "EditTyping.h"

#include "CEdit.h"
#include "WndHost.h"
#include "WndInternal.h"

#include <QKeyEvent>

#include <map>

namespace mfc_win {

namespace {

// Lead bytes of double-byte characters that arrived as two WM_CHARs, by
// window, until their trail byte comes.
std::map<HWND, unsigned char>& PendingLeads()
{
    // Keyed by handle. An entry is removed by the very next character for that window, whether or
    // not it is a trail byte.
    static std::map<HWND, unsigned char> leads;
    return leads;
}

bool IsLead(UINT b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrail(UINT b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Sends only a press event, through the host's DefaultEvent.
void SendKey(WndHostBase* host, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    host->DefaultEvent(&press);
}

} // namespace

bool TypeSentChar(CEdit* edit, UINT ch)
{
    MsgContext* ctx = CurrentMsg();
    // False only while the edit's own WM_CHAR still has an unrun Qt default; the caller then lets
    // that default type the character.
    if (ctx && ctx->wnd == edit && ctx->message == WM_CHAR && ctx->qtDefault && !ctx->defaultRan)
        return false;
    WndHostBase* host = WndHostBase::Of(edit->GetQWidget());
    // With no host there is nothing to type into, and the character counts as consumed.
    if (!host)
        return true;

    const HWND h = edit->GetSafeHwnd();
    auto& leads = PendingLeads();
    const auto pending = leads.find(h);
    if (pending != leads.end()) {
        const unsigned char lead = pending->second;
        leads.erase(pending);
        // Example: lead 0xB0 followed by 0xA1 gives ch 0xB0A1. A non-trail value is handled on its
        // own.
        if (ch <= 0xFF && IsTrail(ch))
            ch = (UINT(lead) << 8) | ch;   // a lead byte without its trail is dropped
    }
    if (ch > 0xFF) {
        const char gbk[3] = {char(ch >> 8), char(ch & 0xFF), 0};
        const QString text = ToQ(gbk);
        // Bytes that convert to nothing type nothing.
        if (!text.isEmpty())
            SendKey(host, Qt::Key_unknown, Qt::NoModifier, text);
        return true;
    }
    if (IsLead(ch)) {
        leads[h] = static_cast<unsigned char>(ch);
        return true;
    }
    switch (ch) {
    // Backspace and return keep their own keys, while 3, 0x16, 0x18 and 0x1A become Ctrl+C, V, X
    // and Z.
    case 8: SendKey(host, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))); return true;
    case 13: SendKey(host, Qt::Key_Return, Qt::NoModifier, QString(QChar(13))); return true;
    case 3: SendKey(host, Qt::Key_C, Qt::ControlModifier, QString(QChar(3))); return true;
    case 0x16: SendKey(host, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16))); return true;
    case 0x18: SendKey(host, Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18))); return true;
    case 0x1A: SendKey(host, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A))); return true;
    default: break;
    }
    // Other control characters and lone trail bytes type nothing.
    if (ch < 0x20 || ch >= 0x7F)
        return true;
    const char c = static_cast<char>(ch);
    const bool upper = c >= 'A' && c <= 'Z';
    // Lower-case letters map to Qt::Key_A onward: 'b' gives Key_B with no modifier. Other
    // printable characters use their own code, so 'B' (0x42) is Key_B with Shift.
    const int key = (c >= 'a' && c <= 'z') ? Qt::Key_A + (c - 'a') : static_cast<int>(c);
    SendKey(host, key, upper ? Qt::ShiftModifier : Qt::NoModifier, QString(QChar(c)));
    return true;
}

} // namespace mfc_win
