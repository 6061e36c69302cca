// The packed form of a quotation broadcast: the key "sZipBuff" holds Base64
// text (line breaks allowed) of items with no separator and no count:
//
//   header byte   bits 7-2 field number (0-63), bits 1-0 value length - 3
//   value         3 to 6 bytes, unsigned, most significant first
//
// Fields 0-38 are tagQuotation's texts from lastSettle on (field 0
// lastSettle ... 35 average, 36 sequenceNo, 37 quoteTime, 38 upDownRate; see
// ZipFieldTarget); 39 and 40 are skipped; 41-63 are logged
// ("行情报文字段序号[%d]不存在!") and skipped.  Prices and amounts are the value
// / 1000 with 3 decimals, lots, volume, position and sequence number the
// whole part of value / 1000, upDownRate the value / 100000 with 5 decimals,
// quoteTime the value hhmmss as "hh:mm:ss" (each part at least two digits).
// Texts are made from the value's full decimal digits (no 32-bit limit, no
// trimming, no separators).
//
// DecodeZipItems reads the items of the decoded bytes into a list of
// (member, text) updates.  An item whose value would reach the end of the
// bytes (header position + length >= byte count) ends decoding: it logs
// "行情报文长度异常!" and returns false, keeping the updates read so far.  It
// never reads outside the bytes.  ApplyZipUpdates writes the updates into a
// quotation.
//
// Log lines name "HJTranHandler::CHJTranHandler::TranslateZipPacket", level
// error.  Threading: plain functions; any thread.
#pragma once

#include "GoldBroadcastRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gold {

struct ZipUpdate {
    std::string tagQuotation::* member = nullptr;
    std::string text;
};

// The quotation member of a packed field number; nullptr for 39 and up.
std::string tagQuotation::* ZipFieldTarget(int field);

// value / divisor as text: k decimals for a divisor of 10^k, or only the
// whole part.  2075000 -> "2075.000", 5 -> "0.005"; whole: 999 -> "0".
std::string FormatScaledValue(std::uint64_t value, std::uint64_t divisor, bool wholeOnly);
// hhmmss -> "hh:mm:ss": 93005 -> "09:30:05".
std::string FormatQuoteTime(std::uint64_t value);

// Decodes the Base64 text of "sZipBuff" (line breaks removed first).
std::string DecodeZipBuffer(const std::string& zipBuff);
// Reads every item; false when the bytes end inside an item.
bool DecodeZipItems(std::string_view bytes, std::vector<ZipUpdate>& updates);
void ApplyZipUpdates(const std::vector<ZipUpdate>& updates, tagQuotation& quotation);

} // namespace gold
