// CSettingsFiles - the keys the program reads and writes in the ini files of
// its application folder, each with its section, default and buffer size.
// Every call reads or writes the file through the profile functions (no file
// is kept open, nothing is cached); section names match without regard to
// case, a missing file, section or key gives the default, and a value longer
// than its buffer is cut to the buffer size less one byte (never inside a
// double-byte character).  Writes that fail are not reported.  The files
// this program writes hold keys, user ids and settings: every write leaves
// its file readable and writable by the owner only (0600), a file found
// with wider rights included.
//
// Config.ini (GetConfigIniPath()), section "Info":
//   key                      default  buffer  reader
//   "SkinStyle"              ""       2       SkinStyle() / WriteSkinStyle("0"|"1")
//   "QUORIN.APPNAME"         ""       100     AppName()
//   "QUORIN.UserID"          ""       50      UserId(), UserId(260) for the
//                                             gold login / WriteUserId()
//   "QUORIN.SCREENTIMEOUT"   "" -> 300 50     ScreenTimeoutSeconds()
//   "QUORIN.NETTIMEOUT"      "" -> 60  50     NetTimeoutSeconds()
//   "IFB1C.ip", "IFB1C.ip1", "IFB1C.port", "LOGIN.bank_no"
//                            ""       50      LoginIp(), LoginIp1(),
//                                             LoginPort(), BankNo()
//   "HJ.ver_num"             ""       260     GoldTableVersion() / Write...
//   "HJ.is_down_para"        ""       2       GoldDownloadFlag() / Write...
//   "HJ.user_quotation"      ""       whole   UserQuotation() / Write...
//   "HJ.default_quotation"   ""       whole   DefaultQuotation()
// A value read whole has no length limit (ReadWhole).
// Timeouts are the value as a decimal number (atoi: "abc" gives 0); only an
// empty value gives the default.
//
// update.ini (GetUpdateIniPath()), section "Update": "VERSION", "", 100.
// server.ini in the logo folder, section "main": key = bank number, "", 256.
// Instruction.ini, section "info": key = business prefix ("HJ", "JJ", "LC",
//   "CG", "GL") + tree item number, "", 500.
// info.ini, section "Info": keys "HJ", "JJ", "GP", "LC", "WH", "", 260.
// proxy.ini: see ProxySettingsFile.h.
//
// GetAppTitle(): AppName() or "MireloQuorin客户端" when it is empty, then "V"
// and the version of update.ini: the title of the main window, the login
// window and every prompt box.
//
// Threading: user-interface thread (the profile functions themselves are
// safe on any thread).
#pragma once

#include "CString.h"

CString GetConfigIniPath();
CString GetUpdateIniPath();
CString GetAppTitle();

class CSettingsFiles {
public:
    CSettingsFiles() = delete;

    // One value of a profile file: def when missing, cut to bufferSize - 1 bytes.
    static CString Read(const char* path, const char* section, const char* key, const char* def, int bufferSize);
    // One value without a length limit.
    static CString ReadWhole(const char* path, const char* section, const char* key);
    static bool Write(const char* path, const char* section, const char* key, const char* value);

    // Config.ini
    static CString SkinStyle();
    static bool IsYellowSkinStyle();       // SkinStyle() == "1"
    static void WriteSkinStyle(bool yellow);
    static CString AppName();
    static CString UserId(int bufferSize = 50);
    static void WriteUserId(const CString& userId);
    static int ScreenTimeoutSeconds();
    static int NetTimeoutSeconds();
    static CString LoginIp();
    static CString LoginIp1();
    static CString LoginPort();
    static CString BankNo();
    static CString GoldTableVersion();
    static void WriteGoldTableVersion(const CString& version);
    static CString GoldDownloadFlag();
    static void WriteGoldDownloadFlag(const CString& flag);
    static CString UserQuotation();
    static void WriteUserQuotation(const CString& list);
    static CString DefaultQuotation();

    // The other files.
    static CString Version();
    static CString ServerEntry(const CString& bankNo);
    static CString Instruction(const CString& key);
    static CString Instruction(const CString& businessPrefix, int item);
    static CString InfoLink(const CString& key);
};
