/*
 * Buttons are backed by Qt widgets. CreateQWidget picks a check box, radio button, group box or
 * push button from the style's type bits. OnWidgetAttached links the widget's clicked signal to
 * Clicked, which unchecks the other radios of the group and sends BN_CLICKED to the parent. The
 * check and state calls translate between BST_ values and widget state, and DefWindowProc answers
 * the BM_ messages and routes owner-draw painting through WM_DRAWITEM.
 */
#include "CButton.h"

#include "CBitmap.h"
#include "WndHost.h"
#include "WndInternal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace mfc_win;

namespace {

enum class CheckMode { Auto, Manual, AutoRadio };

// The mode decides what a user click does to the check state. Manual leaves it to the program
// (BS_CHECKBOX, BS_3STATE, BS_RADIOBUTTON). AutoRadio only ever sets checked, so clicking a
// checked auto radio keeps it checked. Auto follows Qt's own cycle.
template <class Q>
class ButtonHost : public CWndHost<Q> {
public:
    using CWndHost<Q>::CWndHost;
    CheckMode mode = CheckMode::Auto;

protected:
    void nextCheckState() override
    {
        if (mode == CheckMode::Manual)
            return;
        if (mode == CheckMode::AutoRadio)
            this->setChecked(true);
        else
            Q::nextCheckState();
    }
};

// Only the low four bits name the type, so BS_AUTOCHECKBOX | BS_LEFTTEXT (0x23) gives 3.
DWORD TypeOf(DWORD style) { return style & BS_TYPEMASK; }

bool IsCheckType(DWORD t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }
bool IsRadioType(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

} // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "Button", lpszCaption, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QWidget* CButton::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    const DWORD type = TypeOf(static_cast<DWORD>(cs.style));
    if (IsCheckType(type)) {
        auto* box = new ButtonHost<QCheckBox>(parent);
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        box->mode = (type == BS_CHECKBOX || type == BS_3STATE) ? CheckMode::Manual : CheckMode::Auto;
        return box;
    }
    if (IsRadioType(type)) {
        auto* radio = new ButtonHost<QRadioButton>(parent);
        // Qt's auto-exclusivity would group radios by parent widget, whereas here grouping follows
        // WS_GROUP in Clicked.
        radio->setAutoExclusive(false);
        radio->mode = type == BS_RADIOBUTTON ? CheckMode::Manual : CheckMode::AutoRadio;
        return radio;
    }
    if (type == BS_GROUPBOX) {
        auto* group = new CWndHost<QGroupBox>(parent);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    auto* push = new CWndHost<QPushButton>(parent);
    // Without autoDefault a focused push button does not become the default one; only
    // BS_DEFPUSHBUTTON makes it default, in OnStyleChanged.
    push->setAutoDefault(false);
    return push;
}

void CButton::OnWidgetAttached()
{
    ApplyTabStop();
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) {
        // The owner is looked up through the host at click time rather than captured, so a click
        // after the owner has gone does nothing. Using the button as context ends the connection
        // along with the widget.
        QObject::connect(button, &QAbstractButton::clicked, button, [button] {
            WndHostBase* host = WndHostBase::Of(button);
            if (auto* self = host ? dynamic_cast<CButton*>(host->Owner()) : nullptr)
                self->Clicked();
        });
    }
    // The initial style is applied by passing the same style as both the old and the new one.
    OnStyleChanged(m_dwStyle, m_dwStyle);
}

void CButton::OnStyleChanged(DWORD, DWORD newStyle)
{
    if (auto* push = qobject_cast<QPushButton*>(m_pWidget)) {
        push->setDefault(TypeOf(newStyle) == BS_DEFPUSHBUTTON);
        push->setFlat(newStyle & BS_FLAT);
    }
    if (m_pWidget)
        m_pWidget->update();
}

void CButton::Clicked()
{
    // The handle is taken before the sibling walk and checked with IsWindow, so BN_CLICKED goes
    // out only if this window still exists after the unchecking.
    const HWND self = m_hWnd;
    if (TypeOf(m_dwStyle) == BS_AUTORADIOBUTTON) {
        // Clear the other radio buttons of the group.
        CWnd* first = this;
        // This walks back to the group's first window, which is the nearest one with WS_GROUP or
        // else the first sibling. With radios A(WS_GROUP) B C D(WS_GROUP) E, clicking C starts at
        // A, visits A, B and C, stops at D, and unchecks A and B.
        while (!(first->GetStyle() & WS_GROUP)) {
            CWnd* prev = first->GetWindow(GW_HWNDPREV);
            if (!prev)
                break;
            first = prev;
        }
        for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
            if (w != first && (w->GetStyle() & WS_GROUP))
                break;
            auto* b = dynamic_cast<CButton*>(w);
            // Only radio-type buttons are unchecked, manual radios included, and other controls in
            // the group are passed over.
            if (b && b != this && IsRadioType(TypeOf(b->m_dwStyle)))
                b->SetCheck(BST_UNCHECKED);
        }
    }
    if (::IsWindow(self))
        NotifyParent(BN_CLICKED);
}

int CButton::GetCheck() const
{
    // QCheckBox is tested before the QAbstractButton case because it is one too, and only it has a
    // partial state.
    if (auto* box = qobject_cast<QCheckBox*>(m_pWidget)) {
        switch (box->checkState()) {
        case Qt::Checked: return BST_CHECKED;
        case Qt::PartiallyChecked: return BST_INDETERMINATE;
        default: return BST_UNCHECKED;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        return button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    if (auto* box = qobject_cast<QCheckBox*>(m_pWidget)) {
        // BST_INDETERMINATE is honoured only on a tristate box, and any value other than checked
        // or indeterminate unchecks. Push buttons are left alone.
        box->setCheckState(nCheck == BST_CHECKED ? Qt::Checked
                                                 : nCheck == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                                                    : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(m_pWidget)) {
        radio->setChecked(nCheck == BST_CHECKED);
    }
}

UINT CButton::GetState() const
{
    // The check value is combined with the PUSHED and FOCUS bits: a checked box held down with
    // focus gives 0x1 | 0x4 | 0x8 = 0xD.
    UINT state = static_cast<UINT>(GetCheck());
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) {
        if (button->isDown() || m_bHighlight)
            state |= BST_PUSHED;
        if (button->hasFocus())
            state |= BST_FOCUS;
    }
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    // The highlight is kept apart from Qt's down state, so GetState and owner draw still report
    // pushed if Qt releases the button.
    m_bHighlight = bHighlight != FALSE;
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setDown(m_bHighlight);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    // Only the low 16 class-specific bits are replaced, and the WS_ bits in the high word are
    // kept.
    ModifyStyle(0xFFFF, nStyle & 0xFFFF);
    if (bRedraw)
        Invalidate();
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    const HBITMAP old = m_hBitmap;
    m_hBitmap = hBitmap;
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) {
        // The icon size follows the image so it is shown unscaled, and a null handle clears the
        // icon. The previous handle is returned, not freed.
        if (hBitmap) {
            const QImage& image = CBitmap::ImageOf(hBitmap);
            button->setIcon(QIcon(QPixmap::fromImage(image)));
            button->setIconSize(image.size());
        } else {
            button->setIcon(QIcon());
        }
    }
    return old;
}

HICON CButton::SetIcon(HICON hIcon)
{
    const HICON old = m_hIcon;
    // The icon is only remembered; the widget does not show it.
    m_hIcon = hIcon;
    return old;
}

void CButton::SetWidgetText(const CString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setText(ToQ(text));
    else if (auto* group = qobject_cast<QGroupBox*>(m_pWidget))
        group->setTitle(ToQ(text));
}

CString CButton::GetWidgetText() const { return m_strWindowText; }

void CButton::PaintOwnerDraw()
{
    auto* button = qobject_cast<QAbstractButton*>(m_pWidget);
    if (!button)
        return;
    // A QPainter may open on the widget only inside its own paint event, so a call from anywhere
    // else just schedules a repaint.
    if (!button->testAttribute(Qt::WA_WState_InPaintEvent)) {
        button->update();   // a WM_PAINT sent from outside a paint: drawn by the next paint
        return;
    }
    QPainter painter(button);
    // The HDC lives on the stack for this call only, so a WM_DRAWITEM handler must not keep
    // dis.hDC.
    HDC__ dc{&painter};
    UINT state = 0;
    if (button->isDown() || m_bHighlight)
        state |= ODS_SELECTED;
    if (button->hasFocus())
        state |= ODS_FOCUS;
    if (!button->isEnabled())
        state |= ODS_DISABLED;
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
        state |= ODS_DEFAULT;
    DRAWITEMSTRUCT dis{ODT_BUTTON, m_nID, 0, ODA_DRAWENTIRE, state, m_hWnd, &dc,
                       RECT{0, 0, button->width(), button->height()}, 0};
    // The parent gets WM_DRAWITEM with the control id as wParam, and a button without a parent
    // draws itself through DrawItem.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, m_nID, reinterpret_cast<LPARAM>(&dis));
    else
        DrawItem(&dis);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        // Only owner-draw buttons paint here; every other type falls through to the default
        // handling, which paints the Qt widget.
        if (TypeOf(m_dwStyle) == BS_OWNERDRAW) {
            PaintOwnerDraw();
            return 0;
        }
        break;
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
    case BM_GETSTATE: return GetState();
    case BM_SETSTATE: SetState(static_cast<BOOL>(wParam)); return 0;
    case BM_SETSTYLE: SetButtonStyle(static_cast<UINT>(wParam), static_cast<BOOL>(lParam)); return 0;
    case BM_CLICK:
        // A disabled button ignores BM_CLICK. Otherwise click() emits clicked, which reaches
        // Clicked and sends BN_CLICKED.
        if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget); button && button->isEnabled())
            button->click();
        return 0;
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

UINT CButton::GetCtlColorMessage() const
{
    const DWORD t = m_dwStyle & BS_TYPEMASK;
    // 0 means an owner-draw button asks for no colour message. Push types ask WM_CTLCOLORBTN,
    // while check boxes, radios and group boxes ask WM_CTLCOLORSTATIC.
    if (t == BS_OWNERDRAW)
        return 0;
    return (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_PUSHBOX) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
}
