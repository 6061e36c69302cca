// CMessageImpl: the keyed message, fields held in a map ordered by key.
//
// Each field keeps a type letter, a 32-bit value and a text:
//   's'  value 0, text = the string up to its first NUL
//   'b'  value 0, text = all the bytes
//   'n'  value = the number, text = 4 upper-case hex digits ("001F")
//   'l'  value = the number, text = 8 upper-case hex digits ("0000001F")
// The typed setter SetField(key, type, text) stores any letter; for 'n' and
// 'l' it takes the value from the hex reading of the text (all 32 bits).
// Every setter replaces a field with the same key whole and returns 0.
//
// Getters return -1 for an absent key, 0 otherwise:
//   number getters: an 'n' or 'l' field gives its value, any other field the
//     hex reading of its text; the 16-bit getter keeps the low 16 bits; an
//     absent key leaves the argument as it was;
//   string getter: emptied first; a 'b' field gives two upper-case hex digits
//     per byte, any other field its text up to the first NUL;
//   GetBinaryField: emptied first; all bytes of the text, whatever the type.
//
// Hex reading (ReadHex): leading white space skipped, an optional sign and
// "0x" prefix, digits of either case up to the first non-digit; no digit
// gives 0, a minus sign negates modulo 2^32, a value beyond 32 bits gives
// 0xFFFFFFFF.
//
// Text form (ToString / FromString with '&' and '='):
//   fields in ascending key order joined by '&'; a field is
//   KEY=TVALUE, KEY = the key as at least 4 upper-case hex digits (a
//   negative key as its unsigned 32-bit value), T = the type letter, VALUE =
//   hex digits of the bytes for 'b', the URL-encoded text otherwise.
//   Example: 0001=sa+b&0002=n001F&0012=b01FF
// FromString clears the message, then reads field after field.  The key must
// be exactly 4 characters and read as a non-negative number; the type must
// be b, l, n or s; a 'b' value must be an even number of hex digits; the text
// must not end inside a field.  Any fault gives -1 and keeps the fields read
// before it.  An empty text gives 0 and an empty message.
//
// Copy(source, overwrite) takes every field of the source, in key order; a key
// this message already has is replaced only with overwrite set.  A source of
// another class than CMessageImpl writes a critical log line; a source that is
// no CMessageImpl at all then throws std::bad_cast before anything is copied.
//
// Not thread-safe: one thread at a time.
#pragma once

#include "CMessage.h"
#include "TavrelExport.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TAVREL_API CMessageImpl : public CMessage {
public:
    CMessageImpl() = default;
    CMessageImpl(const CMessageImpl& source);
    CMessageImpl& operator=(const CMessageImpl& source);
    ~CMessageImpl() override;

    int GetField(int key, std::uint32_t& value) const override;
    int GetField(int key, std::uint16_t& value) const override;
    int GetField(int key, std::string& value) const override;
    int SetField(int key, std::uint32_t value) override;
    int SetField(int key, std::uint16_t value) override;
    int SetField(int key, const std::string& value) override;
    int GetBinaryField(int key, std::string& value) const override;
    int SetBinaryField(int key, const std::string& value) override;
    int Copy(const CMessage& source, bool overwrite) override;
    int Erase(int key) override;
    void Clear() override;
    std::uint32_t Size() const override;
    std::vector<int> GetKeys() const override;
    std::string ToString() const override;
    int FromString(const std::string& text, char fieldSep, char keySep) override;

    // Typed access: store under any type letter; read as binary with 'b',
    // as the string getter with any other letter.
    int SetField(int key, char type, const std::string& value);
    int GetField(int key, char type, std::string& value) const;

    // Reads text as an unsigned hex number (see the header comment).
    static std::uint32_t ReadHex(const std::string& text);

private:
    struct Field {
        char type = 's';
        std::uint32_t value = 0;
        std::string text;
    };

    std::map<int, Field> m_fields;
};
