/*
 * Builds dialogs from resource-script templates and runs them modeless or modal.
 * CreateFromTemplate converts dialog units to pixels, creates a hidden frame, creates each control
 * through its registered class factory, sends WM_INITDIALOG and then sets focus and visibility.
 * DoModal first offers the dialog to the services' InterceptModal; if that gives no answer, it
 * shows the dialog and runs a modal loop, whose result EndDialog supplies. PreTranslateMessage
 * hands key-downs aimed at the dialog to IsDialogMessage, which turns Enter, Escape and Tab into
 * button commands and focus moves. WM_CLOSE becomes a click on IDCANCEL.
 */
#include "CDialog.h"

#include "CButton.h"
#include "CResourceScript.h"
#include "CWinApp.h"
#include "ControlClasses.h"
#include "Services.h"
#include "WndHost.h"
#include "WndInput.h"
#include "WndInternal.h"

#include <QWidget>

#include <cstdio>

using namespace mfc_win;

namespace {

bool IsPushType(DWORD style)
{
    const DWORD t = style & BS_TYPEMASK;
    // Owner-drawn buttons count as push buttons here, so Enter on a focused one clicks it.
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW || t == BS_PUSHBOX;
}

} // namespace

void CDialog::RegisterControlClass(const char* className, ControlFactory factory)
{
    mfc_win::RegisterControlClass(className, factory);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnIdOk)
    ON_COMMAND(IDCANCEL, &CDialog::OnIdCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::OnInitDialogMessage)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, bool modal)
{
    const mfc::DialogTemplate* t = mfc::CResourceScript::Global().FindDialog(nIDTemplate);
    // Fails when the template is unknown or this object already has a window.
    if (!t || m_hWnd)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    DWORD style = t->style;
    // A modal dialog is always a top-level popup, even if its template describes a child.
    if (modal)
        style = (style & ~WS_CHILD) | WS_POPUP;
    const bool child = style & WS_CHILD;
    if (child && (!pParentWnd || !pParentWnd->GetSafeHwnd()))
        return FALSE;
    const int cx = mfc::CResourceScript::DluToPixelsX(t->cx);
    const int cy = mfc::CResourceScript::DluToPixelsY(t->cy);
    int x = mfc::CResourceScript::DluToPixelsX(t->x);
    int y = mfc::CResourceScript::DluToPixelsY(t->y);
    // A popup's template position is taken relative to the parent's client origin and shifted to
    // screen coordinates. For example, a parent client area at screen (200, 100) moves a template
    // position of (15, 20) pixels to (215, 120).
    if (!child && pParentWnd && pParentWnd->GetSafeHwnd()) {
        POINT origin{0, 0};
        pParentWnd->ClientToScreen(&origin);
        x += origin.x;
        y += origin.y;
    }
    // The frame is created hidden, so controls and WM_INITDIALOG are handled before anything is
    // shown.
    if (!CreateEx(t->exStyle, "#32770", t->caption, style & ~WS_VISIBLE, CRect(x, y, x + cx, y + cy), pParentWnd,
                  0))
        return FALSE;
    // Control creation or WM_INITDIALOG handlers may destroy the dialog, so the handle is kept and
    // checked with IsWindow after each of those steps.
    const HWND self = m_hWnd;
    if (t->fontPoints > 0) {
        QFont font = m_pWidget->font();
        // Converts points to pixels at 96 per inch, rounding to nearest (36 is half of 72). For
        // example, 9 pt gives (864 + 36) / 72 = 12 px. A weight of 700 or more makes the font
        // bold.
        font.setPixelSize((t->fontPoints * 96 + 36) / 72);
        if (t->fontWeight >= 700)
            font.setBold(true);
        font.setItalic(t->fontItalic);
        m_pWidget->setFont(font);
    }
    for (const mfc::DialogItemTemplate& item : t->items) {
        const ControlFactory factory = FindControlClass(item.className);
        if (!factory) {
            // The script reader refuses such templates; a class unregistered
            // since must not become a blank window either.
            std::fprintf(stderr, "dialog %u: control %u has the unknown window class \"%s\"\n", nIDTemplate,
                         item.id, item.className.GetString());
            DestroyWindow();
            return FALSE;
        }
        CWnd* ctl = factory();
        // A control that fails to create is deleted here, and the rest of the dialog is still
        // built.
        ctl->SetAutoDelete(true);
        const int ix = mfc::CResourceScript::DluToPixelsX(item.x);
        const int iy = mfc::CResourceScript::DluToPixelsY(item.y);
        const CRect r(ix, iy, ix + mfc::CResourceScript::DluToPixelsX(item.cx),
                      iy + mfc::CResourceScript::DluToPixelsY(item.cy));
        if (!ctl->CreateEx(item.exStyle, item.className, item.text, item.style | WS_CHILD, r, this, item.id))
            delete ctl;
        if (!::IsWindow(self))
            return FALSE;
    }
    if (!child && (t->style & DS_CENTER))
        CenterWindow();
    // A nonzero reply from WM_INITDIALOG asks for focus on the first tab stop; a zero reply leaves
    // focus where the handler put it.
    const LRESULT focusDefault = SendMessage(WM_INITDIALOG, 0, 0);
    if (!::IsWindow(self))
        return FALSE;
    if (focusDefault) {
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    }
    // Checks the template's own style, because WS_VISIBLE was stripped at creation. Modal dialogs
    // are shown later by DoModal.
    if (!modal && (t->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_bModal = false;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(nIDTemplate, m_pParentWnd, false);
}

INT_PTR CDialog::DoModal()
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // An owner object without a window is treated as no owner.
    if (owner && !owner->GetSafeHwnd())
        owner = nullptr;
    m_nModalResult = -1;
    m_bModalEndRequested = false;
    m_bModal = true;
    if (!CreateFromTemplate(m_nIDTemplate, owner, true)) {
        m_bModal = false;
        return -1;
    }
    const HWND self = m_hWnd;
    // If m_bModalEndRequested is already set during creation, neither the service nor the loop
    // runs, and the result stored so far is returned.
    if (!m_bModalEndRequested) {
        mfc::ModalInfo info;
        info.templateId = m_nIDTemplate;
        info.caption = m_strWindowText.Str();
        for (CWnd* c : ChildWindows(m_pWidget)) {
            CString text;
            c->GetWindowText(text);
            info.texts.push_back(text.Str());
        }
        info.dialog = this;
        // A service answer becomes the result only if the dialog was not ended or destroyed while
        // the service handled it.
        const std::optional<INT_PTR> answer = mfc::GetServices().InterceptModal(info);
        if (answer) {
            if (!m_bModalEndRequested && ::IsWindow(self))
                m_nModalResult = static_cast<int>(*answer);
        } else if (::IsWindow(self)) {
            m_pWidget->setWindowModality(Qt::ApplicationModal);
            ShowWindow(SW_SHOW);
            RunModalLoop();
        }
    }
    const int result = m_nModalResult;
    m_bModalEndRequested = false;
    // Cleanup happens only while the handle still maps to this object, so a dialog already
    // destroyed elsewhere is not destroyed again. The result stays -1 when nothing set it.
    if (FromHandle(self) == this) {
        m_bModal = false;
        m_pWidget->hide();
        DestroyWindow();
    }
    return result;
}

void CDialog::EndDialog(int nResult)
{
    // A modeless dialog is only hidden, not destroyed.
    if (m_bModal)
        EndModalLoop(nResult);
    else
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed validation keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnIdOk() { OnOK(); }
void CDialog::OnIdCancel() { OnCancel(); }
LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        // Closing becomes a click on IDCANCEL, and the message is sent even when the dialog has no
        // such button.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel ? cancel->GetSafeHwnd() : nullptr));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

DWORD CDialog::GetDefID() const
{
    // An id set through SetDefID wins. Otherwise the first Button child with BS_DEFPUSHBUTTON is
    // used, and 0 means there is none.
    if (m_nDefID)
        return m_nDefID;
    for (CWnd* c : ChildWindows(m_pWidget)) {
        if (c->GetWndClassName().CompareNoCase("Button") == 0 && (c->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return static_cast<DWORD>(c->GetDlgCtrlID());
    }
    return 0;
}

void CDialog::SetDefID(UINT nID) { m_nDefID = nID; }

void CDialog::MapDialogRect(LPRECT r) const
{
    // Each edge is converted on its own, so the rectangle's size scales the same way as its
    // position.
    r->left = mfc::CResourceScript::DluToPixelsX(r->left);
    r->right = mfc::CResourceScript::DluToPixelsX(r->right);
    r->top = mfc::CResourceScript::DluToPixelsY(r->top);
    r->bottom = mfc::CResourceScript::DluToPixelsY(r->bottom);
}

void CDialog::NextDlgCtrl() const
{
    if (WndHostBase* host = WndHostBase::Of(m_pWidget))
        host->FocusNext(true);
}

void CDialog::PrevDlgCtrl() const
{
    if (WndHostBase* host = WndHostBase::Of(m_pWidget))
        host->FocusNext(false);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        pWndCtrl->SetFocus();
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* target = FromHandle(pMsg->hwnd);
    // Only keys aimed at the dialog itself or one of its children get dialog handling.
    if (!target || (target != this && !IsChild(target)))
        return FALSE;
    return IsDialogMessage(pMsg);
}

BOOL CDialog::IsDialogMessage(LPMSG pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* focus = FromHandle(pMsg->hwnd);
    switch (pMsg->wParam) {
    case VK_RETURN: {
        // A multi-line edit that asks for Enter keeps it; both style bits are needed.
        if (focus && focus->GetWndClassName().CompareNoCase("Edit") == 0 &&
            (focus->GetStyle() & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
            return FALSE;
        UINT id = 0;
        CWnd* button = nullptr;
        // A focused push button of this dialog is clicked itself. Otherwise the default button's
        // id is used, or IDOK when there is none. A disabled target swallows the key, and a
        // missing button still gets its command sent with no window handle.
        if (focus && focus != this && focus->GetParent() == this && dynamic_cast<CButton*>(focus) &&
            IsPushType(focus->GetStyle())) {
            button = focus;
            id = static_cast<UINT>(focus->GetDlgCtrlID());
        } else {
            id = GetDefID();
            if (!id)
                id = IDOK;
            button = GetDlgItem(static_cast<int>(id));
        }
        if (button && !button->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->GetSafeHwnd() : nullptr));
        return TRUE;
    }
    case VK_ESCAPE: {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel && !cancel->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel ? cancel->GetSafeHwnd() : nullptr));
        return TRUE;
    }
    case VK_TAB: {
        // The direction comes from WndInput::LastKeyBackward, and the key is always consumed even
        // when the dialog has no host.
        const bool back = WndInput::LastKeyBackward();
        if (WndHostBase* host = WndHostBase::Of(m_pWidget))
            host->FocusNext(!back);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
