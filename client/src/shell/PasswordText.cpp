/*
 * Turns a clear password into its MD5 digest and overwrites password text, in a std::string or a
 * CString, with OPENSSL_cleanse.
 */
#include "PasswordText.h"

#include "MD5.h"

#include <openssl/crypto.h>

std::string DigestPassword(const std::string& password)
{
    return MD5::ToMD5(password);
}

void WipeText(std::string& text)
{
    if (!text.empty())
        OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

void WipeText(CString& text)
{
    const int n = text.GetLength();
    if (n > 0) {
        char* p = text.GetBuffer(n);
        OPENSSL_cleanse(p, static_cast<std::size_t>(n));
        text.ReleaseBuffer(0);
    }
    text.Empty();
}

std::string DigestAndWipe(std::string& password)
{
    // Digest first: wiping first would hash an emptied string.
    std::string digest = DigestPassword(password);
    WipeText(password);
    return digest;
}
