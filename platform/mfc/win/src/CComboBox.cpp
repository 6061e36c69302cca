/*
 * Backs a combo box window with a QComboBox. The CB_ messages and member calls become Qt item
 * operations, and Qt signals become CBN_ notifications for the parent. CreateQWidget builds the
 * widget from the create style, OnWidgetAttached wires the selection and edit signals, and
 * DefWindowProc routes messages to the same members the code calls directly. Item data lives in
 * each item's user data, and "no selection" is kept as current index -1.
 */
#include "CComboBox.h"

#include "WndHost.h"
#include "WndInternal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

using namespace mfc_win;

namespace {

// Qt's popup show and hide hooks become CBN_DROPDOWN before the list opens and CBN_CLOSEUP after
// it has closed.
class ComboHost : public CWndHost<QComboBox> {
public:
    using CWndHost<QComboBox>::CWndHost;
    void showPopup() override
    {
        Send(CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        Send(CBN_CLOSEUP);
    }
    void Send(UINT code);
};

} // namespace

void ComboHost::Send(UINT code)
{
    // The notice goes to the owner's parent as WM_COMMAND, with the control ID and code in wParam
    // and the owner's handle in lParam; with no owner or no parent nothing is sent.
    if (CWnd* owner = Owner()) {
        if (CWnd* parent = owner->GetParent())
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(owner->GetDlgCtrlID(), code),
                                reinterpret_cast<LPARAM>(owner->GetSafeHwnd()));
    }
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "ComboBox", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QComboBox* CComboBox::Combo() const { return qobject_cast<QComboBox*>(m_pWidget); }

QWidget* CComboBox::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    auto* combo = new ComboHost(parent);
    // Only CBS_DROPDOWNLIST in the low two style bits gives a non-editable combo. NoInsert stops
    // Enter from adding the typed text as a new item.
    combo->setEditable((cs.style & 0x3) != CBS_DROPDOWNLIST);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The list shows about one row per 16 pixels of the requested height, with at least 5 rows: a
    // 200-pixel height gives 12 rows.
    combo->setMaxVisibleItems(qMax(5, cs.cy / 16));
    return combo;
}

void CComboBox::Notify(UINT code) { NotifyParent(code); }

void CComboBox::OnWidgetAttached()
{
    ApplyTabStop();
    QComboBox* combo = Combo();
    if (!combo)
        return;
    // The handlers look up the owner through the host each time instead of holding a pointer, so a
    // combo whose owner is gone sends nothing. activated fires only on a user choice, so SetCurSel
    // raises no CBN_SELCHANGE.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [combo](int) {
        WndHostBase* host = WndHostBase::Of(combo);
        if (auto* self = host ? dynamic_cast<CComboBox*>(host->Owner()) : nullptr)
            self->Notify(CBN_SELCHANGE);
    });
    if (QLineEdit* edit = combo->lineEdit()) {
        // textEdited comes only from user typing; setEditText does not trigger it.
        QObject::connect(edit, &QLineEdit::textEdited, combo, [combo](const QString&) {
            WndHostBase* host = WndHostBase::Of(combo);
            if (auto* self = host ? dynamic_cast<CComboBox*>(host->Owner()) : nullptr)
                self->Notify(CBN_EDITCHANGE);
        });
    }
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    QComboBox* combo = Combo();
    if (!combo)
        return CB_ERR;
    int at = combo->count();
    // With CBS_SORT the new string goes before the first item that compares greater, so equal
    // strings land after the existing ones: adding "b" to "a","c" inserts at 1.
    if (m_dwStyle & CBS_SORT) {
        const CString text(lpszString);
        for (int i = 0; i < combo->count(); ++i) {
            if (FromQ(combo->itemText(i)).Compare(text) > 0) {
                at = i;
                break;
            }
        }
    }
    // Qt makes the first item current when an empty combo gains one, so an empty selection is
    // restored after the insert. New items carry item data 0.
    const bool none = combo->currentIndex() < 0;
    combo->insertItem(at, ToQ(lpszString), QVariant::fromValue<qulonglong>(0));
    if (none)
        combo->setCurrentIndex(-1);   // adding items selects none of them
    return at;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    QComboBox* combo = Combo();
    // An index equal to the count appends, as does any negative index; an index beyond the count
    // is an error.
    if (!combo || nIndex > combo->count())
        return CB_ERR;
    const int at = nIndex < 0 ? combo->count() : nIndex;
    const bool none = combo->currentIndex() < 0;
    combo->insertItem(at, ToQ(lpszString), QVariant::fromValue<qulonglong>(0));
    if (none)
        combo->setCurrentIndex(-1);
    return at;
}

int CComboBox::DeleteString(UINT nIndex)
{
    QComboBox* combo = Combo();
    if (!combo || static_cast<int>(nIndex) >= combo->count())
        return CB_ERR;
    combo->removeItem(static_cast<int>(nIndex));
    // The result is the number of items left.
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* combo = Combo())
        combo->clear();
}

int CComboBox::GetCount() const
{
    QComboBox* combo = Combo();
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = Combo();
    if (!combo)
        return CB_ERR;
    const int i = combo->currentIndex();
    if (i < 0)
        return CB_ERR;
    // In an editable combo the selection counts only while the edit text still equals that item's
    // text; once the user types something else, this reports CB_ERR.
    if (combo->isEditable() && combo->currentText() != combo->itemText(i))
        return CB_ERR;
    return i;
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* combo = Combo();
    if (!combo)
        return CB_ERR;
    // An index out of range, -1 included, clears both the selection and the edit text and reports
    // CB_ERR.
    if (nSelect < 0 || nSelect >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    QComboBox* combo = Combo();
    rString = (combo && nIndex >= 0 && nIndex < combo->count()) ? FromQ(combo->itemText(nIndex)) : CString();
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    QComboBox* combo = Combo();
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    const CString text = FromQ(combo->itemText(nIndex));
    std::memcpy(lpszText, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    QComboBox* combo = Combo();
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    return FromQ(combo->itemText(nIndex)).GetLength();
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    QComboBox* combo = Combo();
    if (!combo || combo->count() == 0)
        return CB_ERR;
    const QString want = ToQ(lpszString);
    const int n = combo->count();
    for (int k = 1; k <= n; ++k) {
        // The search starts just after nStartAfter and wraps once around the list: with 4 items
        // and nStartAfter 2 it tries 3, 0, 1, 2. A negative start begins at 0. Matching is a
        // case-insensitive prefix.
        const int i = ((nStartAfter < 0 ? -1 : nStartAfter) + k) % n;
        if (combo->itemText(i).startsWith(want, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    QComboBox* combo = Combo();
    if (!combo || combo->count() == 0)
        return CB_ERR;
    const QString want = ToQ(lpszFind);
    const int n = combo->count();
    for (int k = 1; k <= n; ++k) {
        // Same wrap-around order as FindString, but the whole text must match, ignoring case.
        const int i = ((nIndexStart < 0 ? -1 : nIndexStart) + k) % n;
        if (combo->itemText(i).compare(want, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int i = FindString(nStartAfter, lpszString);
    // When nothing matches, the selection is left unchanged.
    if (i != CB_ERR)
        SetCurSel(i);
    return i;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QComboBox* combo = Combo();
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    // Item data is kept as an unsigned 64-bit value in the item's user data, so a full
    // pointer-sized value survives.
    combo->setItemData(nIndex, QVariant::fromValue<qulonglong>(dwItemData));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    QComboBox* combo = Combo();
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(nIndex).toULongLong());
}

BOOL CComboBox::GetDroppedState() const
{
    QComboBox* combo = Combo();
    return combo && combo->view() && combo->view()->isVisible();
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    if (QComboBox* combo = Combo()) {
        if (bShowIt)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    QComboBox* combo = Combo();
    if (!combo || !combo->lineEdit())
        return FALSE;
    // Zero or a negative count sets a 32767-character limit; combos without an edit field return
    // FALSE.
    combo->lineEdit()->setMaxLength(nMaxChars > 0 ? nMaxChars : 32767);
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    if (QComboBox* combo = Combo())
        combo->view()->setMinimumWidth(static_cast<int>(nWidth));
    return static_cast<int>(nWidth);
}

void CComboBox::SetWidgetText(const CString& text)
{
    QComboBox* combo = Combo();
    // A drop-down list has no edit field, so window text set on it is ignored; reading returns the
    // current item's text.
    if (combo && combo->isEditable())
        combo->setEditText(ToQ(text));
}

CString CComboBox::GetWidgetText() const
{
    QComboBox* combo = Combo();
    return combo ? FromQ(combo->currentText()) : CString();
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // CB_ messages sent to the window go to the member functions, so both ways of driving the
    // combo behave alike.
    switch (message) {
    case CB_ADDSTRING: return AddString(reinterpret_cast<LPCTSTR>(lParam));
    case CB_INSERTSTRING: return InsertString(static_cast<int>(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_DELETESTRING: return DeleteString(static_cast<UINT>(wParam));
    case CB_RESETCONTENT: ResetContent(); return CB_OKAY;
    case CB_GETCOUNT: return GetCount();
    case CB_GETCURSEL: return GetCurSel();
    case CB_SETCURSEL: return SetCurSel(static_cast<int>(wParam));
    case CB_GETLBTEXT: return GetLBText(static_cast<int>(wParam), reinterpret_cast<LPTSTR>(lParam));
    case CB_GETLBTEXTLEN: return GetLBTextLen(static_cast<int>(wParam));
    case CB_FINDSTRING: return FindString(static_cast<int>(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_FINDSTRINGEXACT: return FindStringExact(static_cast<int>(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_SELECTSTRING: return SelectString(static_cast<int>(wParam), reinterpret_cast<LPCTSTR>(lParam));
    case CB_SETITEMDATA: return SetItemData(static_cast<int>(wParam), static_cast<DWORD_PTR>(lParam));
    case CB_GETITEMDATA: return static_cast<LRESULT>(GetItemData(static_cast<int>(wParam)));
    case CB_SHOWDROPDOWN: ShowDropDown(static_cast<BOOL>(wParam)); return TRUE;
    case CB_LIMITTEXT: return LimitText(static_cast<int>(wParam));
    case WM_SIZE:
        // The closed field's height, whatever the template asked for the list.
        if (QComboBox* combo = Combo()) {
            // The combo is shrunk to its natural height only when it is taller; the message then
            // still reaches CWnd's handler.
            const int h = combo->sizeHint().height();
            if (h > 0 && combo->height() > h)
                combo->resize(combo->width(), h);
        }
        break;
    case WM_SETFOCUS: {
        // The base handler runs first, then the parent hears CBN_SETFOCUS, and CBN_KILLFOCUS in
        // the case below.
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(CBN_SETFOCUS);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(CBN_KILLFOCUS);
        return r;
    }
    default: break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
