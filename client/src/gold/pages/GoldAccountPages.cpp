/*
 * Maps a navigation item number to a newly created page window under the parent, through one
 * template that builds each page class and creates it from its own template id.
 */
#include "GoldAccountPages.h"

#include "CHJBZHJZHZHDlg.h"
#include "CHJKHXXCHXDlg.h"
#include "CHJLSCHRJLSHCHXDlg.h"
#include "CHJMMXGDlg.h"

namespace {

template <class Page>
CDialog* Make(CWnd* parent)
{
    auto* page = new Page;
    page->Create(Page::IDD, parent);
    return page;
}

} // namespace

CDialog* CreateAccountPage(int itemNo, CWnd* parent)
{
    switch (itemNo) {
    case 3: return Make<CHJBZHJZHZHDlg>(parent);
    case 11: return Make<CHJKHXXCHXDlg>(parent);
    case 12: return Make<CHJDLMMXGDlg>(parent);
    case 13: return Make<CHJZJMMXGDlg>(parent);
    case 36: return Make<CHJLSCHRJLSHCHXDlg>(parent);
    default: return nullptr;
    }
}
