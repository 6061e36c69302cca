// PasswordText - what the login and the trading-password check do with a
// clear password: digest it (MD5, 32 lower-case hexadecimal characters, the
// form the bank expects) and overwrite it in memory.
//
//   DigestPassword(password)   the MD5 digest of the bytes of `password`
//   WipeText(text)             overwrites every byte (a write the compiler
//                              may not drop) and empties the string
//   DigestAndWipe(password)    both: the digest, `password` left empty
//
// Neither a password nor its digest is ever logged or written to a file.
// Threading: plain functions, any thread.
#pragma once

#include "CString.h"

#include <string>

std::string DigestPassword(const std::string& password);
void WipeText(std::string& text);
void WipeText(CString& text);
std::string DigestAndWipe(std::string& password);
