// ProfileFile.h - profile (ini) files with the semantics of the Windows
// profile functions, over Linux files of GBK text.
//
// File format: lines end at CR LF, LF or CR.  A line whose first non-blank
// byte is '[' opens a section: its name runs to the next ']' (or the end of
// the line), blanks trimmed.  Any other non-empty line is a key: the text
// before the first '=' (blanks trimmed) is the key, the rest (trimmed) the
// value; a value wrapped in matching single or double quotes loses them.  A
// line without '=' is a key without a value (reads give the default).
// Section and key names are matched without regard to ASCII case (double-
// byte characters compare exactly); the first matching section and, in it,
// the first matching key win.
//
// Reading (GetString): copies the value, or the default with its trailing
// blanks removed when the file, section or key is missing, into a buffer
// of `size` bytes including the terminator.  A longer text is cut to
// size - 1 bytes (one less when the cut would split a double-byte
// character).  The result is the number of bytes copied, terminator not
// counted.  A null section lists the section names, a null key the key
// names of the section, each zero-terminated, with a second zero at the end;
// when the list does not fit, the last name is cut and the result is
// size - 2.  size 0 copies nothing and returns 0.
//
// GetInt: the value read as a decimal number (leading blanks, a sign,
// digits up to the first other byte; "0x" introduces hexadecimal); no
// digits give 0; a missing or empty value gives the default.
//
// Writing (WriteString): a new value replaces the value of the first
// matching key (the key keeps its spelling); a new key goes after the last
// non-blank line of its section; a new section goes at the end of the file;
// a null value removes the key's line, a null key removes the section with
// all its lines.  Every other byte of the file stays as it was.  New lines
// end like the file's first line (CR LF in a new file).  The file is written
// to a temporary file in the same folder and renamed over the old one, so a
// reader sees the old or the new file, never half of one; the old file's
// permissions are kept, or set to owner-only (0600) for a file of keys or
// user data (EAccess::kOwnerOnly).  A missing file is created, a missing
// folder is not.  The temporary file is ".<name>.tmp-<pid>-<n>" beside the
// file; such files that a write of the same file left behind when its
// process was killed (their pid names no live process) are removed by the
// next write.
//
// Paths: CProfileFile takes local (UTF-8) paths; the Windows-shaped
// functions take the program's GBK paths and convert them with ToLocalPath.
// A file name without a folder is taken from the application folder.
//
// Threading: any thread; writes are serialised within the process.  Nothing
// is cached: every call reads the file.
#pragma once

#include "CString.h"
#include "MfcTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace mfc {

class CProfileFile {
public:
    static DWORD GetString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                           const std::string& localPath);
    static UINT GetInt(const char* section, const char* key, int def, const std::string& localPath);
    // Who may read and write the file: kKeep keeps an existing file's
    // permissions (a new file gets the process's default); kOwnerOnly
    // creates the file readable and writable by its owner only (0600) and
    // narrows an existing file to that.
    enum class EAccess { kKeep, kOwnerOnly };
    static bool WriteString(const char* section, const char* key, const char* value, const std::string& localPath,
                            EAccess access = EAccess::kKeep);

    // The value of a key, or nothing when the file, section or key (or its
    // value) is missing; no size limit.
    static std::optional<std::string> Lookup(const char* section, const char* key, const std::string& localPath);

    // The same reads and edits over a file's bytes held in memory (a missing
    // file reads like empty content).  EditText changes `content` as
    // WriteString would change the file.
    enum class Edit { Refused, Unchanged, Changed };
    // The bytes of a regular file; false (content empty) when it cannot be read.
    static bool ReadContent(const std::string& localPath, std::string& content);
    static std::optional<std::string> LookupText(std::string_view content, const char* section, const char* key);
    static DWORD GetStringText(std::string_view content, const char* section, const char* key, const char* def,
                               char* buffer, DWORD size);
    static UINT GetIntText(std::string_view content, const char* section, const char* key, int def);
    static Edit EditText(std::string& content, const char* section, const char* key, const char* value);

    // The local path that the Windows-shaped functions use for a file name.
    static std::string LocalPathOf(const char* fileName);
};

} // namespace mfc

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, DWORD size, LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT def, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
#define GetPrivateProfileStringA GetPrivateProfileString
#define GetPrivateProfileIntA GetPrivateProfileInt
#define WritePrivateProfileStringA WritePrivateProfileString
