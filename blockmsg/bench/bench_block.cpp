// Block encode and decode of a typical 20-field message.
//
// Baselines in the same run: memcpy of as many bytes as the encoding, and a
// plain snprintf text form of the same 20 values.  After the table the
// program prints how many times slower the codec is than each baseline.
#include "CMsgBlock.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A request of 20 fields of every kind: the format a derived block defines.
class SampleBlock : public CMsgBlock {
public:
    CMessageImpl& Msg() { return m_message; }

    // Each writer in Encode needs a field of the matching type. The uint16 and uint32 overloads
    // store 'n' and 'l' numbers, text goes in as 's' and bytes as 'b'. Fields 15 and 20 are whole
    // numbers of records (32 = 4 × 8, 12 = 3 × 4), so the REC writers accept them.
    void Fill()
    {
        CMessageImpl& m = m_message;
        m.SetField(1, std::uint16_t{7});                      // message kind
        m.SetField(2, std::uint16_t{0x0102});                 // version
        m.SetField(3, std::uint32_t{123456789});              // serial number
        m.SetField(4, std::uint32_t{20261214});               // date
        m.SetField(5, "6222020200012345678");                 // account
        m.SetField(6, "张三丰 Zhang");                         // customer name
        m.SetField(7, "AU9999");                              // instrument
        m.SetBinaryField(8, std::string(40, '\x5A'));         // remark
        m.SetField(9, std::uint32_t{1500000});                // amount in hundredths
        m.SetField(10, std::uint32_t{41235});                 // price
        m.SetField(11, std::uint16_t{20});                    // quantity
        m.SetBinaryField(12, "\x01\x02\x03\x04\x05\x06\x07\x08");  // session
        m.SetBinaryField(13, std::string(120, '\x33'));       // memo
        // MFS8 with width 6 writes a count byte of 4 and four 6-byte items, 25 bytes in all.
        // "AG999" gets one NUL of padding.
        m.SetField(14, "AU9999,AG999,AUTD,AGTD");              // code list
        m.SetBinaryField(15, std::string(4 * 8, '\x11'));     // 4 records of 8
        m.SetField(16, std::uint16_t{1});                     // flag
        m.SetField(17, "20261214");                           // trade date
        m.SetField(18, "093000");                             // trade time
        m.SetField(19, "0101");                               // branch
        m.SetBinaryField(20, std::string(3 * 4, '\x22'));     // 3 records of 4
    }

    // Writes the message again from the start of the buffer.
    bool Encode()
    {
        // Setting the position back to 0 makes each call write over the last encoding. After the
        // first call the buffer already has room, so later calls do not grow it.
        m_position = 0;
        // The && chain stops at the first writer that fails. Earlier writers keep their bytes, so
        // on false DataLength counts only a partial encoding.
        return WriteInt8(1) && WriteInt16(2) && WriteInt32(3) && WriteInt32(4) &&
               WriteOctStr(5, 20, ' ') && WriteOctStr(6, 32, ' ') && WriteVLS(7) && WriteVLD8(8) &&
               WriteInt32(9) && WriteInt32(10) && WriteInt16(11) && WriteBinary(12, 8, '\0') &&
               WriteVLD16(13) && WriteMFS8(14, 6) && WriteREC8(15, 8) && WriteInt8(16) &&
               WriteOctStr(17, 8, ' ') && WriteOctStr(18, 6, ' ') && WriteVLS(19) && WriteREC16(20, 4);
    }

    // The reads must match Encode's order and widths. OctStr reading cuts only at a NUL, so the
    // space padding written by Encode stays in fields 5, 6, 17 and 18.
    bool Decode(const void* data, std::uint32_t length)
    {
        // Clearing first means each pass starts with an empty message, so a failed pass holds only
        // the fields it read.
        m_message.Clear();
        SetReadData(data, length);
        return ReadInt8(1) && ReadInt16(2) && ReadInt32(3) && ReadInt32(4) && ReadOctStr(5, 20) &&
               ReadOctStr(6, 32) && ReadVLS(7) && ReadVLD8(8) && ReadInt32(9) && ReadInt32(10) &&
               ReadInt16(11) && ReadBinary(12, 8) && ReadVLD16(13) && ReadMFS8(14, 6) &&
               ReadREC8(15, 8) && ReadInt8(16) && ReadOctStr(17, 8) && ReadOctStr(18, 6) &&
               ReadVLS(19) && ReadREC16(20, 4);
    }
};

// The decode benchmark and both baselines use these exact bytes. The Encode result is not checked.
std::vector<unsigned char> EncodedSample()
{
    SampleBlock b;
    b.Fill();
    b.Encode();
    return std::vector<unsigned char>(b.GetData(), b.GetData() + b.DataLength());
}

void BM_BlockEncode(benchmark::State& state)
{
    SampleBlock b;
    b.Fill();
    // Fill runs once, outside the loop, so only the writers are timed.
    for (auto _ : state) {
        bool ok = b.Encode();
        benchmark::DoNotOptimize(ok);
        // Marking the buffer as used keeps the compiler from dropping the writes.
        benchmark::DoNotOptimize(b.GetData());
    }
    // DataLength after the loop is the size of the last encoding, and every iteration writes the
    // same number of bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * b.DataLength());
}
BENCHMARK(BM_BlockEncode);

void BM_BlockDecode(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = EncodedSample();
    SampleBlock b;
    for (auto _ : state) {
        // Decode points the block at the bytes again on every call, so each iteration reads from
        // offset 0.
        bool ok = b.Decode(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BlockDecode);

void BM_MemcpyBaseline(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = EncodedSample();
    std::vector<unsigned char> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(out.data());
        // ClobberMemory makes the copied bytes count as observed, so the memcpy cannot be removed.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpyBaseline);

// Every value from Fill is printed as text. The binary fields appear as printable characters, and
// the name field uses only its Latin part. %-20s and %-32s pad to the OctStr widths. No byte count
// is set, so only the times are compared.
void BM_SnprintfBaseline(benchmark::State& state)
{
    char out[1024];
    const std::string remark(40, 'Z');
    const std::string memo(120, '3');
    for (auto _ : state) {
        // n is the length snprintf would have written; the 1024-byte buffer bounds what is
        // actually stored.
        int n = std::snprintf(out, sizeof out,
                              "%u|%u|%u|%u|%-20s|%-32s|%s|%s|%u|%u|%u|%s|%s|%s|%s|%u|%s|%s|%s|%s",
                              7u, 0x0102u, 123456789u, 20261214u, "6222020200012345678", "Zhang",
                              "AU9999", remark.c_str(), 1500000u, 41235u, 20u, "0102030405060708",
                              memo.c_str(), "AU9999,AG999,AUTD,AGTD", "11111111111111111111111111111111",
                              1u, "20261214", "093000", "0101", "222222222222");
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_SnprintfBaseline);

}  // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    // A false result from the benchmark run ends the program with status 1 before any ratio is
    // printed.
    if (!RunRatioBenchmarks(reporter, argc, argv, 5))
        return 1;
    // EncodedSample is run again here only to print the encoded size.
    std::printf("\nencoded size %zu bytes; time ratios (codec / baseline):\n", EncodedSample().size());
    // Four ratios are printed: each codec timing against each of the two baselines.
    for (const char* codec : {"BM_BlockEncode", "BM_BlockDecode"})
        for (const char* base : {"BM_MemcpyBaseline", "BM_SnprintfBaseline"})
            PrintRatio(reporter, (std::string(codec) + " / " + base).c_str(), codec, base, 0);
    benchsupport::PrintLogWriteCost();
    return 0;
}
