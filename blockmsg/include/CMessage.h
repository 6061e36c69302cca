// CMessage: a message of numbered, typed fields (the abstract interface).
//
// A field is stored under an int key; there is at most one field per key.
// Field types, by their one-letter code:
//   's'  text: a byte string that ends at its first NUL
//   'b'  binary: any bytes, NUL included
//   'n'  16-bit unsigned number
//   'l'  32-bit unsigned number
// Strings are std::string byte strings (GBK text in this program).
//
// Results: 0 success, -1 failure (absent key, malformed text).  Getters leave
// their out argument as documented by the implementation when the key is
// absent.
//
// The interface holds no data; copying or assigning a CMessage copies
// nothing.  Implementations are not thread-safe: a message is used by one
// thread at a time.
//
// The slots below are in a fixed order (the getters, the setters, the binary
// pair, Copy, Erase, Clear, Size, GetKeys, ToString, FromString); the virtual
// destructor comes after them so the order of the operations stays as it is.
#pragma once

#include "TavrelExport.h"

#include <cstdint>
#include <string>
#include <vector>

class TAVREL_API CMessage {
public:
    CMessage() = default;
    CMessage(const CMessage&) = default;
    CMessage& operator=(const CMessage&) = default;

    virtual int GetField(int key, std::uint32_t& value) const = 0;
    virtual int GetField(int key, std::uint16_t& value) const = 0;
    virtual int GetField(int key, std::string& value) const = 0;
    virtual int SetField(int key, std::uint32_t value) = 0;
    virtual int SetField(int key, std::uint16_t value) = 0;
    virtual int SetField(int key, const std::string& value) = 0;
    virtual int GetBinaryField(int key, std::string& value) const = 0;
    virtual int SetBinaryField(int key, const std::string& value) = 0;
    virtual int Copy(const CMessage& source, bool overwrite) = 0;
    virtual int Erase(int key) = 0;
    virtual void Clear() = 0;
    virtual std::uint32_t Size() const = 0;
    virtual std::vector<int> GetKeys() const = 0;
    virtual std::string ToString() const = 0;
    virtual int FromString(const std::string& text, char fieldSep, char keySep) = 0;

    virtual ~CMessage();
};
