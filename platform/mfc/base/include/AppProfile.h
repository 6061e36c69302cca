// AppProfile.h - the application's registry profile (what the framework's
// application object keeps under its registry key), stored as a profile
// file: $XDG_CONFIG_HOME/Quorin/<name>.ini, or ~/.config/Quorin/<name>.ini
// when XDG_CONFIG_HOME is unset, empty or not absolute.  The name is
// "QuorinClient" unless SetName changes it; SetFilePath points the profile
// at any local file (tests).  The folder is created on the first write.
// The configuration folder is owner-only (see UserConfigFolder.h): every
// read and write of the profile there narrows it when it has wider rights.
// The profile file itself is written owner-only (0600), wherever it lies.
//
// Sections and keys are GBK text matched without regard to case (a section
// may contain a backslash, "splt\init_v1010").  Integers are written as
// decimal text.  A value that is missing gives the default; the profile
// file follows the rules of ProfileFile.h.
//
// Threading: any thread.
#pragma once

#include "CString.h"
#include "MfcTypes.h"

#include <string>

namespace mfc {

class CAppProfile {
public:
    static UINT GetProfileInt(LPCSTR section, LPCSTR key, int def);
    static BOOL WriteProfileInt(LPCSTR section, LPCSTR key, int value);
    static CString GetProfileString(LPCSTR section, LPCSTR key, LPCSTR def = nullptr);
    static BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

    static void SetName(const std::string& name);
    static void SetFilePath(const std::string& localPath);   // empty: back to the default place
    static std::string FilePath();

private:
    // True when the profile lives in the user's configuration folder.
    static bool InConfigFolder();
};

} // namespace mfc
