// The gold requests that go to the bank instead of the exchange, with
// fixed-width bodies that begin with the 200-byte bank head (BankHead.h):
// margin transfer "E013" (trade code 911003), today's deposits and
// withdrawals "E009" (911009) and their history "E014" (911010).
//
// Requests: the constructor builds the bank head (blanks, defaults, the
// clock's date and time), writes the trade code at 0-5 and the business code
// "1101" at 196-199 and blanks every other field.  Setters write a text
// left-aligned and blank-padded into its field; a longer text is cut to the
// field's width, never inside a double-byte (GBK) character.  Pack writes
// the body (248, 233 or 253 bytes) with CTradePacket::SetBody.
//
//   911003: 200 account (32), 232 amount (15), 247 direction (1: "1"/"2")
//   911009: 200 account (32), 232 one blank
//   911010: 200 account (32), 232 start date (8), 240 end date (8),
//           248 direction (1: "1", "2" or blank), 249 four blanks
//
// Answers:
//   tagRsp911003 keeps the first 216 bytes of the body (the bank head and 16
//   bytes nobody reads); a shorter body fills what it holds, the rest stays
//   blank.
//   tagRsp911009 / tagRsp911010 keep the head, their 4-character fields (one
//   at 200, or three at 200, 204, 208 of which the last is the row count)
//   and a copy of the rows of 261 bytes from 204 or 212 on.  The count is
//   read and clamped to the whole rows the body holds by CountAnswerRecords
//   (AnswerCount.h).  A body shorter than the head gives no rows.
//
// Threading: one record belongs to one thread at a time.
#pragma once

#include "BankHead.h"
#include "TranHandler.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace gold {
// Writes text into a field of `width` bytes: left-aligned, blank-padded, cut
// at the last whole GBK character that fits.
void PutFixed(char* field, std::size_t width, std::string_view text);
} // namespace gold

struct tagReq911003 : tagReq {
    struct Body {
        BankHead head;
        char account[32];
        char amount[15];
        char direction[1];
    };
    static constexpr std::size_t kBodySize = 248;

    Body body;

    tagReq911003();
    void SetAccount(std::string_view text) { gold::PutFixed(body.account, sizeof body.account, text); }
    void SetAmount(std::string_view text) { gold::PutFixed(body.amount, sizeof body.amount, text); }
    void SetDirection(std::string_view text) { gold::PutFixed(body.direction, sizeof body.direction, text); }
    void Pack(CTradePacket& packet) override;
    BankHead* GetBankHead() override { return &body.head; }
};

struct tagReq911009 : tagReq {
    struct Body {
        BankHead head;
        char account[32];
        char flag[1];
    };
    static constexpr std::size_t kBodySize = 233;

    Body body;

    tagReq911009();
    void SetAccount(std::string_view text) { gold::PutFixed(body.account, sizeof body.account, text); }
    void Pack(CTradePacket& packet) override;
    BankHead* GetBankHead() override { return &body.head; }
};

struct tagReq911010 : tagReq {
    struct Body {
        BankHead head;
        char account[32];
        char startDate[8];
        char endDate[8];
        char direction[1];
        char reserved[4];
    };
    static constexpr std::size_t kBodySize = 253;

    Body body;

    tagReq911010();
    void SetAccount(std::string_view text) { gold::PutFixed(body.account, sizeof body.account, text); }
    void SetStartDate(std::string_view text) { gold::PutFixed(body.startDate, sizeof body.startDate, text); }
    void SetEndDate(std::string_view text) { gold::PutFixed(body.endDate, sizeof body.endDate, text); }
    void SetDirection(std::string_view text) { gold::PutFixed(body.direction, sizeof body.direction, text); }
    void SetReserved(std::string_view text) { gold::PutFixed(body.reserved, sizeof body.reserved, text); }
    void Pack(CTradePacket& packet) override;
    BankHead* GetBankHead() override { return &body.head; }
};

struct tagRsp911003 : tagRsp {
    struct Body {
        BankHead head;
        char extra[16];
    };
    static constexpr std::size_t kBodySize = 216;

    Body body;

    tagRsp911003();
    int Unpack(CTradePacket& packet) override;
};

// The rows of a fixed-width flow answer (261 bytes each).
class GoldFlowRows {
public:
    static constexpr std::size_t kRowSize = 261;

    int RowCount() const { return m_count; }
    // Row i (kRowSize bytes), empty for an index outside the rows.
    std::string_view Row(int index) const;
    // A field of row i, empty outside the rows or the row.
    std::string Field(int index, std::size_t offset, std::size_t width) const;
    const std::string& Bytes() const { return m_rows; }

protected:
    // Reads head, `fields` 4-character fields from 200 and the rows after them.
    void Read(const std::string& body, int fields, BankHead& head, std::string* out, const char* where);

private:
    std::string m_rows;
    int m_count = 0;
};

struct tagRsp911009 : tagRsp, GoldFlowRows {
    BankHead head;
    std::string countText;   // 200-203

    int Unpack(CTradePacket& packet) override;
};

struct tagRsp911010 : tagRsp, GoldFlowRows {
    BankHead head;
    std::string field1;      // 200-203
    std::string field2;      // 204-207
    std::string countText;   // 208-211

    int Unpack(CTradePacket& packet) override;
};

static_assert(sizeof(tagReq911003::Body) == tagReq911003::kBodySize);
static_assert(sizeof(tagReq911009::Body) == tagReq911009::kBodySize);
static_assert(sizeof(tagReq911010::Body) == tagReq911010::kBodySize);
static_assert(sizeof(tagRsp911003::Body) == tagRsp911003::kBodySize);
