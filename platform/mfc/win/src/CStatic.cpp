/*
 * Maps a static control onto a hosted QLabel, where the style bits decide alignment, word wrap,
 * frame, fill colour and whether mouse input reaches the widget. ApplyStyle runs when the widget
 * attaches and again on each style change, so a new style also reshapes an existing label. Text
 * reaches the label only for non-image types, while SetBitmap keeps the handle and shows it as a
 * pixmap. DefWindowProc does owner-draw painting by wrapping a QPainter in a DRAWITEMSTRUCT for
 * WM_DRAWITEM, sends STN_ click notices when SS_NOTIFY is set, and serves
 * STM_SETIMAGE/STM_GETIMAGE from the stored bitmap.
 */
#include "CStatic.h"

#include "CBitmap.h"
#include "WndHost.h"
#include "WndInternal.h"

#include <QLabel>
#include <QPainter>

using namespace mfc_win;

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "Static", lpszText, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QWidget* CStatic::CreateQWidget(QWidget* parent, const CREATESTRUCT&)
{
    // Plain text keeps Qt from guessing rich text, so characters such as '<' in window text are
    // shown as typed.
    auto* label = new CWndHost<QLabel>(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void CStatic::OnWidgetAttached() { ApplyStyle(); }

void CStatic::OnStyleChanged(DWORD, DWORD)
{
    // The style is re-applied and a repaint is requested, because a change of type, for example
    // into SS_OWNERDRAW, alters what the next paint draws.
    ApplyStyle();
    if (m_pWidget)
        m_pWidget->update();
}

void CStatic::ApplyStyle()
{
    // Does nothing until a QLabel widget exists; OnWidgetAttached calls this again once it does.
    auto* label = qobject_cast<QLabel*>(m_pWidget);
    if (!label)
        return;
    const DWORD style = m_dwStyle;
    const DWORD type = style & SS_TYPEMASK;
    Qt::Alignment align = Qt::AlignLeft;
    if (type == SS_CENTER)
        align = Qt::AlignHCenter;
    else if (type == SS_RIGHT)
        align = Qt::AlignRight;
    // Image types align as a block. SS_ICON with SS_CENTERIMAGE is centred both ways, and without
    // it is top-left. Text types keep their horizontal choice and add a vertical one, so
    // SS_CENTER|SS_CENTERIMAGE gives AlignHCenter|AlignVCenter.
    if (type == SS_BITMAP || type == SS_ICON)
        align = (style & SS_CENTERIMAGE) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
    else
        align |= (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    // Only the left, centre and right text types wrap; every other type stays on one line.
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    label->setFocusPolicy(Qt::NoFocus);
    // Without SS_NOTIFY, mouse events pass through to what lies beneath, so only notifying statics
    // get the presses that DefWindowProc turns into STN_CLICKED and STN_DBLCLK.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !(style & SS_NOTIFY));
    switch (type) {
    case SS_ETCHEDHORZ: label->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case SS_ETCHEDVERT: label->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case SS_ETCHEDFRAME: label->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    default:
        // Types without a frame of their own get a sunken panel if SS_SUNKEN or either edge
        // ex-style is set.
        label->setFrameStyle((style & SS_SUNKEN) || (m_dwExStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE))
                                 ? (QFrame::Panel | QFrame::Sunken)
                                 : QFrame::NoFrame);
        break;
    }
    // Filled rectangles colour the palette's Window role, and autoFillBackground is needed for Qt
    // to paint it.
    if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, type == SS_BLACKRECT ? Qt::black : type == SS_GRAYRECT ? Qt::gray : Qt::white);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
}

void CStatic::SetWidgetText(const CString& text)
{
    if (auto* label = qobject_cast<QLabel*>(m_pWidget)) {
        const DWORD type = m_dwStyle & SS_TYPEMASK;
        // Image types skip setText because QLabel::setText would replace the pixmap shown by
        // SetBitmap.
        if (type != SS_BITMAP && type != SS_ICON)
            label->setText(ToQ(text));
    }
}

// Returns the stored window text instead of reading the label, so image statics still report their
// text.
CString CStatic::GetWidgetText() const { return m_strWindowText; }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    const HBITMAP old = m_hBitmap;
    m_hBitmap = hBitmap;
    if (auto* label = qobject_cast<QLabel*>(m_pWidget)) {
        // A null handle clears the label. The previous handle is returned either way, as
        // STM_SETIMAGE expects.
        if (hBitmap)
            label->setPixmap(QPixmap::fromImage(CBitmap::ImageOf(hBitmap)));
        else
            label->clear();
    }
    return old;
}

// Records the handle and returns the previous one; the label itself is not changed here.
HICON CStatic::SetIcon(HICON hIcon)
{
    const HICON old = m_hIcon;
    m_hIcon = hIcon;
    return old;
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        if ((m_dwStyle & SS_TYPEMASK) == SS_OWNERDRAW && m_pWidget) {
            // A QPainter on a widget works only inside its paint event, so a WM_PAINT arriving at
            // any other time just schedules one.
            if (!m_pWidget->testAttribute(Qt::WA_WState_InPaintEvent)) {
                m_pWidget->update();   // a WM_PAINT sent from outside a paint: drawn by the next paint
                return 0;
            }
            QPainter painter(m_pWidget);
            // The HDC wraps this painter, so whatever the parent draws through dis.hDC lands in
            // the current paint event.
            HDC__ dc{&painter};
            DRAWITEMSTRUCT dis{ODT_STATIC, m_nID, 0, ODA_DRAWENTIRE, m_pWidget->isEnabled() ? 0u : UINT(ODS_DISABLED),
                               m_hWnd, &dc, RECT{0, 0, m_pWidget->width(), m_pWidget->height()}, 0};
            // The parent receives WM_DRAWITEM with the control ID; a parentless static draws
            // through its own DrawItem.
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_DRAWITEM, m_nID, reinterpret_cast<LPARAM>(&dis));
            else
                DrawItem(&dis);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (m_dwStyle & SS_NOTIFY) {
            // The handle is saved first because the parent's handler may destroy this control; if
            // it did, nothing further may touch members, so the base class call is skipped.
            const HWND self = m_hWnd;
            NotifyParent(STN_CLICKED);
            if (!::IsWindow(self))
                return 0;
        }
        break;
    case WM_LBUTTONDBLCLK:
        if (m_dwStyle & SS_NOTIFY) {
            const HWND self = m_hWnd;
            NotifyParent(STN_DBLCLK);
            if (!::IsWindow(self))
                return 0;
        }
        break;
    case STM_SETIMAGE:
        // wParam, the image type, is not examined; any lParam is treated as a bitmap handle.
        return reinterpret_cast<LRESULT>(SetBitmap(reinterpret_cast<HBITMAP>(lParam)));
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(m_hBitmap);
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

UINT CStatic::GetCtlColorMessage() const
{
    return WM_CTLCOLORSTATIC;
}
