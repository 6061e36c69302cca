/*
 * Turns the bytes of a packed quotation into text updates for quotation members, then writes them
 * into a quotation. A 41-entry table maps each packed field number to a member pointer and a text
 * format. DecodeZipItems reads each header and big-endian value, looks up the field in the table,
 * and formats the value with FormatScaledValue or FormatQuoteTime. ApplyZipUpdates writes the
 * collected list through the member pointers. Because decoding and applying are separate steps,
 * the list can be built without touching the target quotation.
 */
#include "ZipQuotation.h"

#include "Logger.h"
#include "strutils.h"

namespace gold {

namespace {

const char* const kWhere = "HJTranHandler::CHJTranHandler::TranslateZipPacket";

enum class EFormat : unsigned char { Price, Whole, Rate, Time, Skip };

struct ZipField {
    // Pointer to the tagQuotation text that receives the field; null only for the Skip entries.
    std::string tagQuotation::* member;
    EFormat format;
};

// Packed field numbers 0-40 and what each becomes.
const ZipField kZipFields[41] = {
    {&tagQuotation::lastSettle, EFormat::Price}, {&tagQuotation::lastClose, EFormat::Price},
    {&tagQuotation::open, EFormat::Price},       {&tagQuotation::high, EFormat::Price},
    {&tagQuotation::low, EFormat::Price},        {&tagQuotation::last, EFormat::Price},
    {&tagQuotation::close, EFormat::Price},      {&tagQuotation::settle, EFormat::Price},
    {&tagQuotation::bid1, EFormat::Price},       {&tagQuotation::bidLot1, EFormat::Whole},
    {&tagQuotation::bid2, EFormat::Price},       {&tagQuotation::bidLot2, EFormat::Whole},
    {&tagQuotation::bid3, EFormat::Price},       {&tagQuotation::bidLot3, EFormat::Whole},
    {&tagQuotation::bid4, EFormat::Price},       {&tagQuotation::bidLot4, EFormat::Whole},
    {&tagQuotation::bid5, EFormat::Price},       {&tagQuotation::bidLot5, EFormat::Whole},
    {&tagQuotation::ask1, EFormat::Price},       {&tagQuotation::askLot1, EFormat::Whole},
    {&tagQuotation::ask2, EFormat::Price},       {&tagQuotation::askLot2, EFormat::Whole},
    {&tagQuotation::ask3, EFormat::Price},       {&tagQuotation::askLot3, EFormat::Whole},
    {&tagQuotation::ask4, EFormat::Price},       {&tagQuotation::askLot4, EFormat::Whole},
    {&tagQuotation::ask5, EFormat::Price},       {&tagQuotation::askLot5, EFormat::Whole},
    {&tagQuotation::volume, EFormat::Whole},     {&tagQuotation::weight, EFormat::Price},
    {&tagQuotation::highLimit, EFormat::Price},  {&tagQuotation::lowLimit, EFormat::Price},
    {&tagQuotation::Posi, EFormat::Whole},       {&tagQuotation::upDown, EFormat::Price},
    {&tagQuotation::turnOver, EFormat::Price},   {&tagQuotation::average, EFormat::Price},
    {&tagQuotation::sequenceNo, EFormat::Whole}, {&tagQuotation::quoteTime, EFormat::Time},
    {&tagQuotation::upDownRate, EFormat::Rate},  {nullptr, EFormat::Skip},
    {nullptr, EFormat::Skip},
};

CLogger* Log()
{
    return CSingleton<CLogger>::Instance();
}

// Decimal digits of v into buf (no terminator); the count.
int Digits(std::uint64_t v, char* buf)
{
    // A uint64_t has at most 20 decimal digits, so 24 bytes always suffice here and in the
    // callers' buffers.
    char tmp[24];
    int n = 0;
    // A do-while loop, so zero still yields one digit, "0".
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; ++i)
        buf[i] = tmp[n - 1 - i];
    return n;
}

void AppendTwoDigits(std::string& out, std::uint64_t v)
{
    char buf[24];
    // Pads only values below 10; 5 gives "05", while 123 keeps all three digits.
    if (v < 10)
        out.push_back('0');
    out.append(buf, static_cast<std::size_t>(Digits(v, buf)));
}

} // namespace

std::string tagQuotation::* ZipFieldTarget(int field)
{
    // Negative numbers and numbers above 40 give nullptr; 39 and 40 also give nullptr because
    // their table entries are null.
    return field >= 0 && field <= 40 ? kZipFields[field].member : nullptr;
}

std::string FormatScaledValue(std::uint64_t value, std::uint64_t divisor, bool wholeOnly)
{
    int k = 0;
    // k counts how many times the divisor divides by 10: 1000 gives 3 and 100000 gives 5. A
    // divisor that is not a power of ten, such as 1500, also gives 3.
    while (divisor >= 10) {
        divisor /= 10;
        ++k;
    }
    char t[24];
    const int n = Digits(value, t);
    std::string out;
    if (wholeOnly) {
        // Drops the last k digits. 2075000 with k = 3 gives "2075"; 999 has n = 3, which is not
        // greater than k, so the result is "0".
        if (n > k)
            out.assign(t, static_cast<std::size_t>(n - k));
        else
            out = "0";
        return out;
    }
    // Splits the digits k from the right: 2075000 becomes "2075" + "." + "000".
    if (n > k) {
        out.assign(t, static_cast<std::size_t>(n - k));
        out.push_back('.');
        out.append(t + (n - k), static_cast<std::size_t>(k));
    } else {
        // Left-pads with zeros to k decimals: 5 with k = 3 gives "0." + "00" + "5" = "0.005".
        out = "0.";
        out.append(static_cast<std::size_t>(k - n), '0');
        out.append(t, static_cast<std::size_t>(n));
    }
    return out;
}

std::string FormatQuoteTime(std::uint64_t value)
{
    std::string out;
    out.reserve(8);
    // Splits 93005 into 9, 30 and 5, giving "09:30:05"; an hour part above 99 keeps all its
    // digits.
    AppendTwoDigits(out, value / 10000);
    out.push_back(':');
    AppendTwoDigits(out, (value / 100) % 100);
    out.push_back(':');
    AppendTwoDigits(out, value % 100);
    return out;
}

std::string DecodeZipBuffer(const std::string& zipBuff)
{
    return strutils::base64Decode(strutils::stripNewLines(zipBuff));
}

bool DecodeZipItems(std::string_view bytes, std::vector<ZipUpdate>& updates)
{
    const std::size_t n = bytes.size();
    std::size_t p = 0;
    while (p < n) {
        const auto header = static_cast<unsigned char>(bytes[p]);
        // The top six bits are the field number and the low two bits are the length minus 3. A
        // header of 149 gives field 37 with a 4-byte value.
        const int field = header >> 2;
        const std::size_t len = (header & 0x03u) + 3u;
        // The last value byte sits at p + len and must be below n. When it is not, decoding stops,
        // and the updates already pushed stay in the list.
        if (p + len >= n) {
            Log()->Log(kWhere, __LINE__, E_ERROR, 0, "%s", "行情报文长度异常!");
            return false;
        }
        std::uint64_t value = 0;
        // Reads the value most significant byte first; at most 6 bytes, so it always fits in 48
        // bits.
        for (std::size_t i = 1; i <= len; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[p + i]);
        // Advances past the item before the field check, so an unknown field is skipped and the
        // next header stays aligned.
        p += len + 1;
        if (field > 40) {
            Log()->Log(kWhere, __LINE__, E_ERROR, 0, "行情报文字段序号[%d]不存在!", field);
            continue;
        }
        const ZipField& f = kZipFields[field];
        switch (f.format) {
        // Fields 39 and 40 produce no update.
        case EFormat::Skip: continue;
        case EFormat::Price: updates.push_back({f.member, FormatScaledValue(value, 1000, false)}); break;
        case EFormat::Whole: updates.push_back({f.member, FormatScaledValue(value, 1000, true)}); break;
        case EFormat::Rate: updates.push_back({f.member, FormatScaledValue(value, 100000, false)}); break;
        case EFormat::Time: updates.push_back({f.member, FormatQuoteTime(value)}); break;
        }
    }
    return true;
}

void ApplyZipUpdates(const std::vector<ZipUpdate>& updates, tagQuotation& quotation)
{
    // Applied in list order, so a field that appears twice ends with its last value.
    for (const ZipUpdate& u : updates)
        quotation.*(u.member) = u.text;
}

} // namespace gold
