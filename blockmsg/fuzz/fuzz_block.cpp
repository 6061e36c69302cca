// Fuzz target of the block decoder.
//
// Input: a count byte k (up to 32), then k pairs (reader, parameter), then the
// bytes to decode.  The readers run in order over the bytes, each storing
// under its own key.  Checked on every input:
//   - a failed reader leaves the position and the message as they were;
//   - a successful reader moves the position forward, never past the end;
//   - the decoded fields, written back with the matching writers and decoded
//     again with the same program, give the same fields (multi-field text
//     excepted: its items may hold commas);
//   - the decoded message survives its text form unchanged.
#include "FuzzCheck.h"
#include "CMsgBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using quorin_fuzz::Check;

namespace {

enum Op : std::uint8_t {
    kInt8, kInt16, kInt32, kVLD8, kVLD16, kVLD32, kVLS, kOctStr, kBinary, kMFS8, kREC8, kREC16, kOpCount
};

struct Step {
    Op op;
    std::uint32_t param;
};

std::uint32_t Param(std::uint8_t p)
{
    static const std::uint32_t big[] = {0, 0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000001u, 0xFFFFFFFFu};
    return p < 250 ? p : big[p - 250];
}

class FuzzBlock : public CMsgBlock {
public:
    CMessageImpl& Msg() { return m_message; }

    // Runs the program over the bytes; returns which steps succeeded.
    std::vector<bool> Decode(const std::vector<Step>& program, const void* data, std::uint32_t size)
    {
        SetReadData(data, size);
        std::vector<bool> done;
        for (std::size_t i = 0; i < program.size(); ++i) {
            const std::uint32_t before = m_position;
            const std::string fields = m_message.ToString();
            const bool ok = Read(program[i], static_cast<int>(i));
            if (ok) {
                Check(m_position >= before && m_position <= m_end);
            } else {
                Check(m_position == before);
                Check(m_message.ToString() == fields);
            }
            done.push_back(ok);
        }
        return done;
    }

    bool Write(const Step& s, int key)
    {
        switch (s.op) {
        case kInt8: return WriteInt8(key);
        case kInt16: return WriteInt16(key);
        case kInt32: return WriteInt32(key);
        case kVLD8: return WriteVLD8(key);
        case kVLD16: return WriteVLD16(key);
        case kVLD32: return WriteVLD32(key);
        case kVLS: return WriteVLS(key);
        case kOctStr: return WriteOctStr(key, s.param, '\0');
        case kBinary: return WriteBinary(key, s.param, '\0');
        case kMFS8: return WriteMFS8(key, s.param);
        case kREC8: return WriteREC8(key, s.param);
        case kREC16: return WriteREC16(key, s.param);
        default: return false;
        }
    }

private:
    bool Read(const Step& s, int key)
    {
        switch (s.op) {
        case kInt8: return ReadInt8(key);
        case kInt16: return ReadInt16(key);
        case kInt32: return ReadInt32(key);
        case kVLD8: return ReadVLD8(key);
        case kVLD16: return ReadVLD16(key);
        case kVLD32: return ReadVLD32(key);
        case kVLS: return ReadVLS(key);
        case kOctStr: return ReadOctStr(key, s.param);
        case kBinary: return ReadBinary(key, s.param);
        case kMFS8: return ReadMFS8(key, s.param);
        case kREC8: return ReadREC8(key, s.param);
        case kREC16: return ReadREC16(key, s.param);
        default: return false;
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t k = data[0] % 33;
    std::size_t at = 1;
    std::vector<Step> program;
    while (program.size() < k && size - at >= 2) {
        program.push_back(Step{static_cast<Op>(data[at] % kOpCount), Param(data[at + 1])});
        at += 2;
    }
    const std::uint8_t* bytes = data + at;
    const auto length = static_cast<std::uint32_t>(size - at);

    FuzzBlock first;
    const std::vector<bool> done = first.Decode(program, bytes, length);

    // Keep the fields that were read, up to the first failure (later steps
    // may have read again from where the failed one stopped).
    std::vector<Step> read;
    for (std::size_t i = 0; i < program.size() && done[i]; ++i)
        read.push_back(program[i]);
    for (std::size_t i = read.size(); i < program.size(); ++i)
        first.Msg().Erase(static_cast<int>(i));

    // Write them back and decode again.
    FuzzBlock writer;
    writer.Msg() = first.Msg();
    for (std::size_t i = 0; i < read.size(); ++i) {
        const bool zeroWidthRecord = (read[i].op == kREC8 || read[i].op == kREC16) && read[i].param == 0;
        const bool emptyMulti = read[i].op == kMFS8;  // may fail on an empty text
        const bool ok = writer.Write(read[i], static_cast<int>(i));
        Check(ok || zeroWidthRecord || emptyMulti);
        if (!ok)
            return 0;
    }
    FuzzBlock second;
    const std::vector<bool> again = second.Decode(read, writer.GetData(), writer.DataLength());
    for (std::size_t i = 0; i < read.size(); ++i) {
        Check(again[i]);
        if (read[i].op == kMFS8) {
            first.Msg().Erase(static_cast<int>(i));
            second.Msg().Erase(static_cast<int>(i));
        }
    }
    Check(second.DataLength() == writer.DataLength());
    Check(first.Msg().ToString() == second.Msg().ToString());

    // The text form carries every decoded field unchanged.
    const std::string text = first.Msg().ToString();
    CMessageImpl back;
    Check(back.FromString(text, '&', '=') == 0);
    Check(back.ToString() == text);
    return 0;
}
