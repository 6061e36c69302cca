/*
 * Builds the risk or delivery page for a tree item and creates its window as a child of parent.
 * Make hands the handler over before Create, so it is already set when creation runs. It deletes
 * the object when Create fails, so no half-made page is returned.
 */
#include "GoldRiskPages.h"

#include "CHJQPDCHXDlg.h"
#include "CHJRJDCHXDlg.h"
#include "CHJTHSHQDlg.h"
#include "CHJYJDCHXDlg.h"
#include "CHJYQPCSHSDlg.h"

namespace {

template <class Page>
CDialog* Make(CWnd* parent, CTranHandler* handler)
{
    auto* page = new Page;
    if (handler != nullptr)
        page->SetHandler(handler);
    if (!page->Create(Page::IDD, parent)) {
        delete page;
        return nullptr;
    }
    return page;
}

} // namespace

CDialog* CreateGoldRiskPage(int itemNo, CWnd* parent, CTranHandler* handler)
{
    switch (itemNo) {
    case 4:
        return Make<CHJTHSHQDlg>(parent, handler);
    case 5:
        return Make<CHJYQPCSHSDlg>(parent, handler);
    case 41:
        return Make<CHJRJDCHXDlg>(parent, handler);
    case 42:
        return Make<CHJYJDCHXDlg>(parent, handler);
    case 43:
        return Make<CHJQPDCHXDlg>(parent, handler);
    default:
        return nullptr;
    }
}
