// ProxySettingsFile - proxy.ini of the application folder, section "main",
// and the process-wide proxy settings (proxySettings of SessionInfo.h).
//
//   key              default  buffer  field
//   "proxytype"      "0"      256     type (decimal number; "abc" gives 0)
//   "proxyip"        "0"      256     address
//   "proxyport"      "0"      256     port (decimal number)
//   "proxyuser"      "0"      256     user
//   "proxypassword"  "0"      whole   password, stored in the protected form
//                                     of CProxyPasswordVault (read whole: a
//                                     password of up to 255 bytes, the SOCKS5
//                                     limit, outgrows 256 bytes in that form);
//                                     a clear-text value is taken as the
//                                     password itself
// A missing file therefore gives type 0, address "0", port 0, user "0" and
// password "0".
//
// ReadProxySettings reads the file into a value; LoadProxySettings fills the
// process-wide proxySettings from it (start-up calls it once).
// SaveProxySettings writes all five keys (type and port as "%d", the password
// protected, an empty password empty) and returns false when a write failed.
// When a password cannot be protected (no key file can be used) nothing is
// written and the result is false: the file keeps the old settings, and a
// password never goes to the file in clear text.  A failed save is logged
// at error level with the file and its cause (the key file that cannot be
// used, or the key whose write failed and the system's text for the error);
// the password itself is never logged.
//
// Threading: user-interface thread.
#pragma once

#include "CString.h"
#include "SessionInfo.h"

#include <string_view>

CString GetProxyIniPath();
ProxySettings ReadProxySettings();
// The settings of proxy.ini's bytes held in memory, the password in its
// stored form (not revealed).
ProxySettings ProxySettingsFromText(std::string_view content);
void LoadProxySettings();
bool SaveProxySettings(const ProxySettings& settings);
