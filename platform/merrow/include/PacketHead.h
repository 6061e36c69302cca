// tagReqHead / tagRspHead: the 84-byte request and answer headers of a trade
// packet.  Twelve text fields, each followed by a terminating zero byte; the
// answer header holds its return code where the request header has ext1.
// Setters live with the client; the library only copies the fields.  On the
// wire a header is its twelve fields at their widths without terminators
// (MerrowFormat.h); decoding always writes zero terminators.
#pragma once

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct tagReqHead {
    char reserved[9];
    char serialNo[9];
    char flagA[2];
    char commandKey[5];
    char flagB[2];
    char flagC[3];
    char flagD[3];
    char userIdField[11];
    char blank4[5];
    char branchId[13];
    char ext1[11];
    char ext2[11];
};

struct tagRspHead {
    char reserved[9];
    char serialNo[9];
    char flagA[2];
    char commandKey[5];
    char flagB[2];
    char flagC[3];
    char flagD[3];
    char userIdField[11];
    char blank4[5];
    char branchId[13];
    char returnCode[11];
    char ext2[11];
};
#pragma pack(pop)

static_assert(sizeof(tagReqHead) == 84, "tagReqHead is 84 bytes");
static_assert(sizeof(tagRspHead) == 84, "tagRspHead is 84 bytes");
static_assert(offsetof(tagRspHead, returnCode) == offsetof(tagReqHead, ext1),
              "the return code lies in the place of ext1");

namespace merrow {

// Field widths (without terminators) in header order.
constexpr std::size_t kHeadFieldWidths[12] = {8, 8, 1, 4, 1, 2, 2, 10, 4, 12, 10, 10};

// Writes the 72 wire bytes of a header (either kind; same layout).
void EncodeHead(const char* head84, char* out72);
// Reads 72 wire bytes into an 84-byte header with zero terminators.
void DecodeHead(const char* in72, char* head84);

} // namespace merrow
