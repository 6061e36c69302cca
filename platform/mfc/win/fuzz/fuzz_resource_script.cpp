// Resource-script text of any bytes (GBK, UTF-8 or UTF-16 with its mark):
// the reader accepts it or fails with a message, and every dialog it keeps
// is found again under its own id.
#include "FuzzCheck.h"
#include "CResourceScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using mfc::CResourceScript;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CResourceScript rc;
    std::string error;
    // The folder does not exist, so no #include reaches a file.
    if (!rc.LoadText(text, "/nonexistent-fuzz-folder/", &error))
        Check(!error.empty());
    for (UINT id : rc.DialogIds()) {
        const mfc::DialogTemplate* dlg = rc.FindDialog(id);
        Check(dlg != nullptr && dlg->id == id);
        (void)CResourceScript::DluToPixelsX(dlg->cx);
        (void)CResourceScript::DluToPixelsY(dlg->cy);
    }
    std::string s;
    (void)rc.FindString(1, s);
    return 0;
}
