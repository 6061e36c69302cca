/*
 * Provides the header of a list control without storing any data of its own. Item queries and
 * changes go to the parent CListCtrl and its model's columns. Without a list parent, the header
 * has no items and every call fails. Item rectangles come from the QHeaderView's geometry.
 * HDM_LAYOUT places the header across the top of the given rectangle at the host's natural height.
 */
#include "CHeaderCtrl.h"

#include <algorithm>
#include <cstring>

#include <QHeaderView>

#include "CListCtrl.h"
#include "ListModel.h"

CListCtrl* CHeaderCtrl::List() const
{
    return dynamic_cast<CListCtrl*>(GetParent());
}

int CHeaderCtrl::GetItemCount() const
{
    CListCtrl* list = List();
    return list ? list->GetColumnCount() : 0;
}

BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pItem) const
{
    CListCtrl* list = List();
    if (!pItem || !list || nPos < 0 || nPos >= list->GetColumnCount())
        return FALSE;
    const ListColumn& c = list->Model()->Columns()[size_t(nPos)];
    if (pItem->mask & HDI_FORMAT)
        pItem->fmt = (c.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
    if (pItem->mask & HDI_WIDTH)
        pItem->cxy = list->GetColumnWidth(nPos);
    if (pItem->mask & HDI_LPARAM)
        pItem->lParam = c.headerData;
    if ((pItem->mask & HDI_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        // The text is cut to fit the buffer with its terminator. Example: with cchTextMax 4, the
        // title "Name" is copied as "Nam".
        const int n = std::min(c.title.GetLength(), pItem->cchTextMax - 1);
        std::memcpy(pItem->pszText, c.title.GetString(), size_t(n));
        pItem->pszText[n] = 0;
    }
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pItem)
{
    CListCtrl* list = List();
    if (!pItem || !list || nPos < 0 || nPos >= list->GetColumnCount())
        return FALSE;
    if (pItem->mask & HDI_LPARAM)
        list->Model()->Columns()[size_t(nPos)].headerData = pItem->lParam;
    // A change to lParam only is stored directly, without calling SetColumn.
    if (!(pItem->mask & (HDI_FORMAT | HDI_WIDTH | HDI_TEXT)))
        return TRUE;
    LVCOLUMN col{};
    if (pItem->mask & HDI_FORMAT) {
        col.mask |= LVCF_FMT;
        col.fmt = pItem->fmt & HDF_JUSTIFYMASK;
    }
    if (pItem->mask & HDI_WIDTH) {
        col.mask |= LVCF_WIDTH;
        col.cx = pItem->cxy;
    }
    if (pItem->mask & HDI_TEXT) {
        col.mask |= LVCF_TEXT;
        col.pszText = pItem->pszText;
    }
    return list->SetColumn(nPos, &col);
}

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    auto* h = dynamic_cast<QHeaderView*>(m_pWidget);
    if (!h || !lpRect || nIndex < 0 || nIndex >= h->count())
        return FALSE;
    // This is the position in the viewport, so a scrolled header reports shifted x values.
    const int x = h->sectionViewportPosition(nIndex);
    *lpRect = RECT{x, 0, x + h->sectionSize(nIndex), h->height()};
    return TRUE;
}

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HDM_LAYOUT) {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        auto* host = dynamic_cast<ListHeaderHost*>(m_pWidget);
        if (!layout || !layout->prc || !layout->pwpos || !host)
            return FALSE;
        const int cy = host->NaturalHeight();
        *layout->pwpos = WINDOWPOS{m_hWnd, nullptr, layout->prc->left, layout->prc->top,
                                   layout->prc->right - layout->prc->left, cy, 0};
        // The space taken by the header is removed from the top of the remaining rectangle.
        layout->prc->top += cy;
        return TRUE;
    }
    if (message == HDM_GETITEMCOUNT)
        return GetItemCount();
    if (message == HDM_GETITEMRECT)
        return GetItemRect(int(wParam), reinterpret_cast<LPRECT>(lParam));
    return CWnd::DefWindowProc(message, wParam, lParam);
}
