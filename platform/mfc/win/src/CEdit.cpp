/*
 * Runs an edit control on one of two Qt widgets, chosen once at creation by ES_MULTILINE: a
 * QLineEdit for single-line fields or a QPlainTextEdit for multi-line ones. Every operation checks
 * which of the two is attached and forwards to it. Positions, lengths and the text limit that
 * callers see count bytes of the text after FromQ conversion, and ToBytes and FromBytes translate
 * them to and from Qt character indices. Text changes reach the parent as EN_CHANGE, focus changes
 * as EN_SETFOCUS and EN_KILLFOCUS. The limit is checked in two places: the EditLimit validator on
 * line edits, and the WM_CHAR branch of DefWindowProc.
 */
#include "CEdit.h"

#include "EditTyping.h"
#include "WndHost.h"
#include "WndInternal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

using namespace mfc_win;

namespace {

// Length of the text once FromQ has converted it. Limits and selection offsets use this unit, so
// one character may count as more than one.
int GbkBytes(const QString& s) { return FromQ(s).GetLength(); }

} // namespace

// Cuts typed or pasted text to the byte limit of its edit.
class EditLimit : public QValidator {
public:
    explicit EditLimit(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override
    {
        // The validator's parent is the line edit it was installed on in OnWidgetAttached, so the
        // CEdit is found through that widget's host.
        WndHostBase* host = WndHostBase::Of(qobject_cast<QWidget*>(parent()));
        auto* edit = host ? dynamic_cast<CEdit*>(host->Owner()) : nullptr;
        // Text is accepted as it stands when there is no owning edit, no limit, or SetWidgetText
        // is running.
        if (!edit || edit->m_nLimit <= 0 || edit->m_bSettingText)
            return Acceptable;
        if (GbkBytes(input) <= edit->m_nLimit)
            return Acceptable;
        // Drop characters before the caret (the inserted ones) until it fits.
        while (pos > 0 && GbkBytes(input) > edit->m_nLimit) {
            // A low surrogate before the caret is removed together with its high surrogate, so a
            // pair is never split.
            const int n = (pos >= 2 && input[pos - 1].isLowSurrogate()) ? 2 : 1;
            input.remove(pos - n, n);
            pos -= n;
        }
        // The caret reached the start and the text still exceeds the limit. Trimming only what was
        // inserted is not enough, so the edit is rejected.
        if (GbkBytes(input) > edit->m_nLimit)
            return Invalid;
        // The shortened text is accepted and the parent is told that input was cut.
        edit->NotifyParent(EN_MAXTEXT);
        return Acceptable;
    }
};

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // WS_CHILD is always added; an edit made through Create is a child window.
    return CreateEx(0, "Edit", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QWidget* CEdit::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    // Only the creation style picks the widget. A later style change adjusts the existing widget
    // but never swaps it.
    if (cs.style & ES_MULTILINE) {
        auto* text = new CWndHost<QPlainTextEdit>(parent);
        // Tab moves focus instead of inserting a tab character.
        text->setTabChangesFocus(true);
        return text;
    }
    return new CWndHost<QLineEdit>(parent);
}

// Each accessor returns null when the attached widget is the other kind, or when none is attached.
// The methods below use this to branch.
QLineEdit* CEdit::LineEdit() const { return qobject_cast<QLineEdit*>(m_pWidget); }
QPlainTextEdit* CEdit::TextEdit() const { return qobject_cast<QPlainTextEdit*>(m_pWidget); }

void CEdit::OnWidgetAttached()
{
    ApplyTabStop();
    if (QLineEdit* line = LineEdit()) {
        // The validator is parented to the line edit and is destroyed along with it.
        line->setValidator(new EditLimit(line));
        // The owner is looked up through the host each time the signal fires, not captured.
        // textChanged also fires for text set by the program, so SetWidgetText produces EN_CHANGE
        // as well.
        QObject::connect(line, &QLineEdit::textChanged, line, [line] {
            WndHostBase* host = WndHostBase::Of(line);
            if (auto* self = host ? dynamic_cast<CEdit*>(host->Owner()) : nullptr)
                self->NotifyParent(EN_CHANGE);
        });
    } else if (QPlainTextEdit* text = TextEdit()) {
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [text] {
            WndHostBase* host = WndHostBase::Of(text);
            if (auto* self = host ? dynamic_cast<CEdit*>(host->Owner()) : nullptr)
                self->NotifyParent(EN_CHANGE);
        });
    }
    // Applies the current style to the widget that has just been attached.
    OnStyleChanged(m_dwStyle, m_dwStyle);
}

void CEdit::OnStyleChanged(DWORD, DWORD style)
{
    // ES_RIGHT takes precedence over ES_CENTER when both are set.
    Qt::Alignment align = (style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (QLineEdit* line = LineEdit()) {
        line->setAlignment(align | Qt::AlignVCenter);
        line->setReadOnly(style & ES_READONLY);
        // A non-zero password character alone is enough to switch on Qt's password echo.
        line->setEchoMode((style & ES_PASSWORD) || m_passwordChar ? QLineEdit::Password : QLineEdit::Normal);
        line->setFrame((style & WS_BORDER) || (m_dwExStyle & WS_EX_CLIENTEDGE));
    } else if (QPlainTextEdit* text = TextEdit()) {
        text->setReadOnly(style & ES_READONLY);
        // Set again on every style change, as well as at creation.
        text->setTabChangesFocus(true);
        // Scroll bars only with WS_VSCROLL / WS_HSCROLL; lines wrap at the
        // field's width unless the field scrolls sideways.
        text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        text->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        text->setFrameShape(((style & WS_BORDER) || (m_dwExStyle & WS_EX_CLIENTEDGE)) ? QFrame::StyledPanel
                                                                                       : QFrame::NoFrame);
    }
}

// Gives an empty string when no widget is attached.
static QString QTextOf(const CEdit* edit)
{
    if (QLineEdit* line = edit->LineEdit())
        return line->text();
    if (QPlainTextEdit* text = edit->TextEdit())
        return text->toPlainText();
    return QString();
}

void CEdit::SetWidgetText(const CString& text)
{
    // While this flag is set, EditLimit accepts anything, so text set by the program may exceed
    // the limit.
    m_bSettingText = true;
    if (QLineEdit* line = LineEdit())
        line->setText(ToQ(text));
    else if (QPlainTextEdit* edit = TextEdit()) {
        CString plain = text;
        // Line breaks are stored as "\n" in the widget. GetWidgetText turns them back into "\r\n".
        plain.Replace("\r\n", "\n");
        edit->setPlainText(ToQ(plain));
    }
    m_bSettingText = false;
}

CString CEdit::GetWidgetText() const
{
    CString text = FromQ(QTextOf(this));
    if (TextEdit())
        text.Replace("\n", "\r\n");
    return text;
}

// Byte count of the first qpos characters. Example: if the first two characters take 1 and 2
// bytes, ToBytes(2) is 3.
int CEdit::ToBytes(int qpos) const { return GbkBytes(QTextOf(this).left(qpos)); }

int CEdit::FromBytes(int bytes) const
{
    const QString text = QTextOf(this);
    // A negative offset means the end of the text.
    if (bytes < 0)
        return static_cast<int>(text.size());
    int q = 0;
    int b = 0;
    // Walks the text character by character, adding byte counts until the target is reached, so an
    // offset that falls inside a multi-byte character rounds up past it. Example: with characters
    // of 1, 2 and 1 bytes, FromBytes(2) returns 2.
    while (q < text.size() && b < bytes) {
        const int n = (text[q].isHighSurrogate() && q + 1 < text.size()) ? 2 : 1;
        b += GbkBytes(text.mid(q, n));
        q += n;
    }
    return q;
}

// Zero or a negative count stores 0, which every limit check treats as "no limit".
void CEdit::LimitText(int nChars) { m_nLimit = nChars > 0 ? nChars : 0; }

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (QLineEdit* line = LineEdit()) {
        // A start of -1 removes the selection. This is handled only for line edits.
        if (nStartChar == -1) {
            line->deselect();
            return;
        }
        const int a = FromBytes(nStartChar);
        const int b = FromBytes(nEndChar);
        // When the end comes before the start, the length is negative and the selection runs
        // backwards.
        line->setSelection(a, b - a);
    } else if (QPlainTextEdit* text = TextEdit()) {
        QTextCursor c = text->textCursor();
        // The anchor is placed at the start and the cursor at the end, so the caret ends at
        // nEndChar.
        c.setPosition(FromBytes(nStartChar));
        c.setPosition(FromBytes(nEndChar), QTextCursor::KeepAnchor);
        text->setTextCursor(c);
    }
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // Each word is cast to short so 0xFFFF becomes -1, which reaches the deselect and end-of-text
    // cases.
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // Both stay 0 when no widget is attached.
    nStartChar = nEndChar = 0;
    if (QLineEdit* line = LineEdit()) {
        if (line->hasSelectedText()) {
            nStartChar = ToBytes(line->selectionStart());
            nEndChar = ToBytes(line->selectionEnd());
        } else {
            // With nothing selected, the caret is reported as an empty selection.
            nStartChar = nEndChar = ToBytes(line->cursorPosition());
        }
    } else if (QPlainTextEdit* text = TextEdit()) {
        const QTextCursor c = text->textCursor();
        nStartChar = ToBytes(c.selectionStart());
        nEndChar = ToBytes(c.selectionEnd());
    }
}

DWORD CEdit::GetSel() const
{
    int a = 0, b = 0;
    GetSel(a, b);
    // Start goes in the low word and end in the high word. Values above 0xFFFF are cut.
    return static_cast<DWORD>(MAKELONG(a, b));
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    if (QLineEdit* line = LineEdit())
        line->insert(ToQ(lpszNewText));
    else if (QPlainTextEdit* text = TextEdit())
        text->insertPlainText(ToQ(lpszNewText));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    // The first argument is removed and the second added; the widget is then updated explicitly.
    ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    OnStyleChanged(m_dwStyle, m_dwStyle);
    return TRUE;
}

void CEdit::SetPasswordChar(TCHAR ch)
{
    // Only whether the character is zero changes the widget.
    m_passwordChar = ch;
    OnStyleChanged(m_dwStyle, m_dwStyle);
}

void CEdit::Clear()
{
    // On a line edit with no selection, del() removes the character after the caret. The
    // multi-line branch removes only selected text.
    if (QLineEdit* line = LineEdit())
        line->del();
    else if (QPlainTextEdit* text = TextEdit())
        text->textCursor().removeSelectedText();
}

void CEdit::Copy()
{
    if (QLineEdit* line = LineEdit())
        line->copy();
    else if (QPlainTextEdit* text = TextEdit())
        text->copy();
}

void CEdit::Cut()
{
    if (QLineEdit* line = LineEdit())
        line->cut();
    else if (QPlainTextEdit* text = TextEdit())
        text->cut();
}

void CEdit::Paste()
{
    if (QLineEdit* line = LineEdit())
        line->paste();
    else if (QPlainTextEdit* text = TextEdit())
        text->paste();
}

// Fails only when no widget is attached.
BOOL CEdit::Undo()
{
    if (QLineEdit* line = LineEdit()) {
        line->undo();
        return TRUE;
    }
    if (QPlainTextEdit* text = TextEdit()) {
        text->undo();
        return TRUE;
    }
    return FALSE;
}

int CEdit::GetLineCount() const
{
    // blockCount counts paragraphs, not wrapped visual lines. A line edit always reports 1.
    if (QPlainTextEdit* text = TextEdit())
        return text->blockCount();
    return 1;
}

void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    // Has no effect on multi-line edits.
    if (QLineEdit* line = LineEdit())
        line->setTextMargins(static_cast<int>(nLeft), 0, static_cast<int>(nRight), 0);
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR: {
        const UINT ch = static_cast<UINT>(wParam);
        const bool control = ch < 0x20;
        // With ES_NUMBER, any printable character that is not a digit is swallowed. Control
        // characters still pass.
        if ((m_dwStyle & ES_NUMBER) && !control && !(ch >= '0' && ch <= '9'))
            return 0;
        if (m_nLimit > 0 && !control && !(m_dwStyle & ES_READONLY)) {
            int a = 0, b = 0;
            GetSel(a, b);
            // Characters above 0xFF are counted as two bytes.
            const int add = ch > 0xFF ? 2 : 1;
            // The selected bytes are subtracted because typing replaces them. Example: limit 10, 9
            // bytes present, nothing selected; a two-byte character gives 9 + 2 = 11, which is
            // more than 10, so it is dropped and EN_MAXTEXT is sent.
            if (GetWidgetText().GetLength() - (b - a) + add > m_nLimit) {
                NotifyParent(EN_MAXTEXT);
                return 0;
            }
        }
        // When TypeSentChar reports the character handled, nothing more is done; otherwise the
        // default handler gets it.
        if (TypeSentChar(this, ch))
            return 0;
        break;
    }
    case WM_SETFOCUS: {
        // The base handler runs first, so focus has moved before the parent hears of it.
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(EN_SETFOCUS);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(EN_KILLFOCUS);
        return r;
    }
    case EM_LIMITTEXT: LimitText(static_cast<int>(wParam)); return 0;
    case EM_GETLIMITTEXT: return m_nLimit;
    case EM_SETSEL: SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_GETSEL: {
        int a = 0, b = 0;
        GetSel(a, b);
        // Each parameter is an optional pointer that receives one end of the selection.
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(a);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(b);
        return MAKELRESULT(a, b);
    }
    case EM_REPLACESEL: ReplaceSel(reinterpret_cast<LPCTSTR>(lParam)); return 0;
    case EM_SETREADONLY: SetReadOnly(static_cast<BOOL>(wParam)); return TRUE;
    case EM_SETPASSWORDCHAR: SetPasswordChar(static_cast<TCHAR>(wParam)); return 0;
    // The length is counted in bytes, including "\r\n" line breaks for multi-line edits.
    case WM_GETTEXTLENGTH: return GetWidgetText().GetLength();
    default: break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

UINT CEdit::GetCtlColorMessage() const
{
    // An edit that is read-only or disabled asks its parent for static-control colors instead of
    // edit colors.
    return ((m_dwStyle & ES_READONLY) || (m_pWidget && !m_pWidget->isEnabled())) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
}
