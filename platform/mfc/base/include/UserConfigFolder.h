// UserConfigFolder.h - the client's per-user configuration folder:
// $XDG_CONFIG_HOME/Quorin, or ~/.config/Quorin when XDG_CONFIG_HOME is
// unset, empty or not absolute.  It holds the application's profile and the
// proxy key file, so it is kept readable by its owner only.
//
// Make creates the folder and any missing parent with mode 0700; Narrow (and
// Make) sets an existing folder of the user that group or others may use to
// 0700.  A symbolic link, a file or another user's folder at that place is
// left as it is.
//
// Threading: any thread.
#pragma once

#include <string>

namespace mfc {

class CUserConfigFolder {
public:
    CUserConfigFolder() = delete;

    // The folder's local path, without a trailing slash.
    static std::string Path();
    // Makes the folder when missing and narrows it; true when it is a folder
    // afterwards.
    static bool Make();
    // Narrows the folder when it exists with wider rights; nothing otherwise.
    static void Narrow();
};

} // namespace mfc
