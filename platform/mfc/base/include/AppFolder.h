// AppFolder.h - the application folder: the folder of the program file,
// where the program finds its configuration files, skins and templates.
//
// GetAppFolder returns it in the program's form: GBK, Windows separators,
// ending in a backslash ("\\opt\\quorin\\"), so that the program's own path
// joining ("Config.ini", "skin\\blue\\Btn.bmp") works unchanged and
// ToLocalPath turns the result back into a Linux path.  It is taken from
// /proc/self/exe the first time it is asked for.
//
// SetAppFolder overrides it (a Linux folder, UTF-8; tests point it at a
// fixture folder); an empty text returns to the folder of the program file.
// GetModuleFileName gives the program file in the same form.
//
// Threading: any thread; the override is guarded by a mutex.
#pragma once

#include "CString.h"
#include "MfcTypes.h"

#include <string>

namespace mfc {

CString GetAppFolder();
std::string GetAppFolderLocal();      // UTF-8, '/' separators, ending in '/'
void SetAppFolder(const std::string& localFolder);

} // namespace mfc

// Windows-shaped: the program file's full path (module must be nullptr);
// returns the bytes copied without the terminator, cut to size - 1.
DWORD GetModuleFileName(void* module, LPSTR fileName, DWORD size);
