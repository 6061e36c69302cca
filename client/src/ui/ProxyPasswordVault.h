// CProxyPasswordVault - keeps the proxy password of proxy.ini in a form that
// only the same user on the same machine can turn back into the password.
//
// Protected form: "QPP1:" followed by Base64 of a 12-byte random nonce, the
// AES-256-GCM cipher text of the password and the 16-byte tag (additional
// data "Quorin proxy.ini proxypassword").  The key is 32 random bytes in a
// key file of the user: $XDG_CONFIG_HOME/Quorin/proxy.key, or
// ~/.config/Quorin/proxy.key when XDG_CONFIG_HOME is unset, empty or not
// absolute.  Protect creates the file on first use (folder mode 0700, file
// mode 0600, created exclusively, never following a symbolic link).  A key
// file that is not a regular file of the user, that group or others may
// read or write, or that does not hold exactly 32 bytes is not used.  No key
// is built into the program.
//
// Reveal: a stored value in the protected form gives the password, or an
// empty text when it cannot be opened (another user's or a lost key file, a
// changed value); any other value is taken as the password itself, so a
// clear-text password written by hand still works.
//
// SetKeyFilePath points the vault at another key file (tests); an empty
// path returns to the default place.
//
// Threading: any thread; key-file creation is serialised within the process.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

class CProxyPasswordVault {
public:
    CProxyPasswordVault() = delete;

    static constexpr std::string_view kPrefix = "QPP1:";

    // The protected form, or nothing when no key file can be used or made.
    static std::optional<std::string> Protect(std::string_view password);
    static std::string Reveal(std::string_view stored);
    static bool IsProtectedForm(std::string_view stored);
    // The same with a key given in memory (32 bytes; any other size fails).
    static std::optional<std::string> ProtectWith(std::string_view password, std::span<const unsigned char> key);
    static std::string RevealWith(std::string_view stored, std::span<const unsigned char> key);

    static std::string KeyFilePath();
    static void SetKeyFilePath(const std::string& localPath);
};
