// Byte formats of the Merrow packet library.
//
// Numbers on the wire are fixed-width ASCII decimal digits with leading zeros;
// no terminators travel.  A pair block is the command id as 4 digits of length
// and its bytes, 6 digits of parameter count, then each parameter as 4 digits
// of key length, the key, 8 digits of value length and the value; the block
// must end exactly after the last parameter (keys and values are raw bytes:
// blanks, zeros, CR/LF and GBK survive).  A trade packet
// is the request or answer header as its twelve fields at their widths without
// terminators (72 bytes: reserved 8, serialNo 8, flagA 1, commandKey 4,
// flagB 1, flagC 2, flagD 2, userIdField 10, blank4 4, branchId 12,
// ext1/returnCode 10, ext2 10), then 8 digits of body length and the body,
// then the count and parameters as in a pair block (no command id); its first
// 8 bytes are the `reserved` field, which short frames leave out, and byte 21
// is `flagB`.  A broadcast packet is 8 digits giving the length of what follows
// and a pair block, so the long connection reads it with the layout (8 digits
// at offset 0, text, no adjustment, 8 bytes in front).  A plain pair packet is
// a pair block.  Container text forms fit on one ini line: an ArrayListMsg is
// "(" items ")" with items separated by "," where an item is a nested list or
// a quoted text '...'; a HashtableMsg is "<" rows ">" with rows separated by
// ";", a row "(" key=value pairs separated by "," ")".  Inside keys and texts
// the bytes 0x00-0x1F, 0x7F and % ' ( ) , ; < = > are written as %XX (two
// upper-case hex digits); every other byte, GBK included, stays as it is.
// All structural characters are below 0x40, so GBK trail bytes never clash.
#pragma once

#include <cstddef>

namespace merrow {

constexpr std::size_t kHeadWireSize = 72;      // header fields without terminators
constexpr std::size_t kShortFrameSkip = 8;     // leading bytes short frames leave out
constexpr std::size_t kCmdLenDigits = 4;
constexpr std::size_t kKeyLenDigits = 4;
constexpr std::size_t kValueLenDigits = 8;
constexpr std::size_t kCountDigits = 6;
constexpr std::size_t kMaxParams = 999999;
constexpr std::size_t kBodyLenDigits = 8;
constexpr std::size_t kFrameLenDigits = 8;     // broadcast packet length prefix
constexpr std::size_t kMaxKeyLen = 9999;
constexpr std::size_t kMaxValueLen = 99999999;
constexpr std::size_t kMaxContainerDepth = 64;

} // namespace merrow
