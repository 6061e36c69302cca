/*
 * Builds the program's folders from the application folder on every call, adding the skin
 * subfolder of the current scheme, which is kept in a relaxed atomic flag that starts as blue.
 */
#include "AppPaths.h"

#include "AppFolder.h"

#include <atomic>

namespace {
std::atomic<bool> g_yellowSkin{false};
}

CString AppFolder()
{
    return mfc::GetAppFolder();
}

CString CommonSkinFolder()
{
    return AppFolder() + "skin\\";
}

CString SkinFolder()
{
    return CommonSkinFolder() + (IsYellowSkin() ? "yellow\\" : "blue\\");
}

CString LogoFolder()
{
    return CommonSkinFolder() + "logo\\";
}

CString TemplateFolder()
{
    return AppFolder() + "Template\\";
}

bool IsYellowSkin()
{
    return g_yellowSkin.load(std::memory_order_relaxed);
}

void SetYellowSkin(bool yellow)
{
    g_yellowSkin.store(yellow, std::memory_order_relaxed);
}
