/*
 * Holds the process-wide CServices: SetServices installs one and returns the one it replaces, and
 * GetServices returns it, or a lazily built CBasicServices when none is installed.
 * DefaultMessageBoxAnswer picks the button a message box answers with when no user answers.
 */
#include "Services.h"

#include "BasicServices.h"

#include <atomic>

namespace mfc {

namespace {

std::atomic<CServices*> g_installed{nullptr};

CServices& Basic()
{
    static CBasicServices basic;
    return basic;
}

} // namespace

CServices& GetServices()
{
    // Acquire pairs with the exchange in SetServices, so a freshly installed object is seen fully
    // built.
    CServices* s = g_installed.load(std::memory_order_acquire);
    return s != nullptr ? *s : Basic();
}

CServices* SetServices(CServices* services)
{
    return g_installed.exchange(services, std::memory_order_acq_rel);
}

int DefaultMessageBoxAnswer(UINT type)
{
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},                 // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},         // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},       // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},            // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},      // MB_RETRYCANCEL
    };
    const UINT kind = type & MB_TYPEMASK;
    if (kind >= sizeof buttons / sizeof buttons[0])
        return IDOK;
    // The default-button bits select the column; e.g. MB_YESNOCANCEL with the second button as
    // default gives IDNO; a default past the third falls back to the first.
    const UINT def = (type & MB_DEFMASK) >> 8;
    return buttons[kind][def < 3 ? def : 0];
}

} // namespace mfc
