// AppPaths - the process-wide folders of the program and its skin scheme.
//
// Every folder is given in the program's own form: GBK text with Windows
// separators, ending in a backslash, built from the application folder
// (mfc::GetAppFolder, the folder of the program file; tests point it at a
// fixture with mfc::SetAppFolder):
//   AppFolder()          the application folder
//   CommonSkinFolder()   AppFolder() + "skin\"
//   SkinFolder()         AppFolder() + "skin\" + "yellow" or "blue" + "\"
//   LogoFolder()         AppFolder() + "skin\logo\"
//   TemplateFolder()     AppFolder() + "Template\"
// The folders are computed on every call, so they follow the application
// folder.  The skin scheme is a process-wide flag: blue until start-up sets
// it (SetYellowSkin) from Config.ini "SkinStyle"; a switch written by the
// business pages takes effect at the next start.
//
// Threading: the scheme flag is set on the user-interface thread at start-up
// and only read afterwards; the folder functions may be called from any
// thread.
#pragma once

#include "CString.h"

CString AppFolder();
CString CommonSkinFolder();
CString SkinFolder();
CString LogoFolder();
CString TemplateFolder();

bool IsYellowSkin();
void SetYellowSkin(bool yellow);
