/*
 * Loads a button's normal and hover bitmaps from the common skin folder, hands them to CButtonST
 * with black as the transparent colour, then sets the caption.
 */
#include "ShellSkin.h"

#include "AppPaths.h"

#include "CButtonST.h"
#include "WinGdi.h"

void SkinCommonButton(CButtonST& button, const char* normalFile, const char* hoverFile, const char* caption)
{
    const CString folder = CommonSkinFolder();
    HBITMAP normal = normalFile ? static_cast<HBITMAP>(LoadImage(nullptr, folder + normalFile, IMAGE_BITMAP, 0, 0,
                                                                 LR_LOADFROMFILE | LR_CREATEDIBSECTION))
                                : nullptr;
    HBITMAP hover = hoverFile ? static_cast<HBITMAP>(LoadImage(nullptr, folder + hoverFile, IMAGE_BITMAP, 0, 0,
                                                               LR_LOADFROMFILE | LR_CREATEDIBSECTION))
                              : nullptr;
    if (normal != nullptr || hover != nullptr) {
        // With a hover picture, it goes first and the normal picture second; with only the normal
        // picture, it goes first and nothing second.
        button.SetBitmaps(hover != nullptr ? hover : normal, RGB(0, 0, 0), hover != nullptr ? normal : nullptr,
                          RGB(0, 0, 0));
        button.SetAlign(ST_ALIGN_OVERLAP);
        button.SizeToContent();
    }
    if (caption)
        button.SetWindowText(caption);
}
