// BankHead: the 200-byte fixed-width text head at the start of every
// bank-side request and answer body (blank-filled, no terminators).
//
//   0-5     trade code (6 digits)            the record's constructor
//   6-11    return code (answers)            the server
//   12-111  return message (answers); in requests the session text
//   112-119 date "%04d%02d%02d"              constructor, local clock
//   120-127 time "%02d%02d%02d" + 2 blanks   constructor
//   128-147 time "%02d%02d%02d%03d" + 11 blanks
//   148-155 date again
//   156-159 bank number                      CopySessionFields
//   160-167 account of the request's business CopySessionFields
//   168-175 "client" + 2 blanks
//   176-191 blanks, 192 "8", 193-195 blanks
//   196-199 business code (4 digits)         the record's constructor
//
// The date and time fields come from one reading of the local clock when the
// head is built.  `bankHeadTemplate` is the process-wide template whose
// session fields (12-111, 156-159, 160-167) the login fills and every
// bank-side request copies (CopySessionFields, which does nothing on the
// template itself).  Setters cut their text to the field's width.
// Threading: the template belongs to the user-interface thread.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>

struct BankHead {
    static constexpr std::size_t kSize = 200;

    char data[kSize];

    BankHead();
    // A head whose date and time fields read the given local time.
    BankHead(const std::tm& local, int millis);

    void SetTradeCode(const std::string& code);
    void SetBusinessCode(const std::string& code);

    // Template setters: the session text (blank-filled to 100), the bank
    // number (4) and the account field (blanked, then up to 8 bytes).
    void SetSessionText(const std::string& text);
    void SetBankNo(const std::string& text);
    void SetSessionHeadField(const std::string& text);

    std::string Field(std::size_t offset, std::size_t width) const { return std::string(data + offset, width); }

    static std::string GetReturnCode(const BankHead& head);
    static std::string GetReturnMessage(const BankHead& head);
    static void CopySessionFields(BankHead& head);

private:
    void Fill(const std::tm& local, int millis);
    void Put(std::size_t offset, std::size_t width, const std::string& text);
};

static_assert(sizeof(BankHead) == BankHead::kSize, "the bank head is 200 bytes");

extern BankHead bankHeadTemplate;
