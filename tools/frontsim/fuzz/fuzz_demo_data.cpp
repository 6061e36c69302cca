// The demo data loader: any input is refused or loads, and a data set that
// loads gives the frontsim program's "user ..." lines (DemoUserLines, printed
// before "ready") as whole lines -- one a customer, each "user " and four
// fields, with no NUL byte and no line break inside.
#include "frontsim/DemoData.h"
#include "frontsim/FrontSim.h"

#include "FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    frontsim::DemoData d;
    if (d.LoadText(std::string_view(reinterpret_cast<const char*>(data), size)) != 0) {
        Check(!d.Error().empty());
        return 0;
    }
    std::size_t customers = 0;
    for (const std::string& s : d.SectionsWithPrefix("customer."))
        customers += s.find('.', 9) == std::string::npos ? 1 : 0;
    const std::string lines = frontsim::DemoUserLines(d);
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        Check(end != std::string::npos);   // every line ends in a line break
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        Check(line.substr(0, 5) == "user ");
        std::size_t blanks = 0;
        for (const char c : line) {
            Check(c != '\0' && c != '\r');
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
            blanks += c == ' ' ? 1 : 0;
        }
        Check(blanks >= 4);
        ++count;
        start = end + 1;
    }
    Check(count == customers);
    return 0;
}
