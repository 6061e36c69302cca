// Fuzz target of the keyed message's text form.
//
// The whole input is read with '&' and '='; when it has more than two bytes,
// the rest after them is also read with the first two bytes as the field and
// key separators.  Whatever was read (also before a fault) must write a text
// that reads back without fault to the same fields.
#include "FuzzCheck.h"
#include "CMessageImpl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

namespace {

void ReadAndCheck(const std::string& input, char fieldSep, char keySep)
{
    CMessageImpl m;
    const int result = m.FromString(input, fieldSep, keySep);
    Check(result == 0 || result == -1);
    const std::string text = m.ToString();
    CMessageImpl back;
    Check(back.FromString(text, '&', '=') == 0);
    Check(back.ToString() == text);
    Check(back.Size() == m.Size());
    for (int key : m.GetKeys()) {
        std::string a, b;
        Check(m.GetBinaryField(key, a) == 0);
        Check(back.GetBinaryField(key, b) == 0);
        Check(a == b);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    ReadAndCheck(input, '&', '=');
    if (size > 2)
        ReadAndCheck(input.substr(2), input[0], input[1]);
    return 0;
}
