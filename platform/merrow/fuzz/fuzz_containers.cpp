// Feeds arbitrary text to the ArrayListMsg and HashtableMsg parsers; what
// parses must print to a text that parses to the same container.
#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    ArrayListMsg list;
    if (list.Parse(text) == 0) {
        ArrayListMsg again;
        if (again.Parse(list.ToString()) != 0 || !(again == list))
            std::abort();
        for (int i = 0; i < list.size(); ++i)
            (void)list.GetValue(i).size();
    }
    HashtableMsg table;
    if (table.Parse(text) == 0) {
        HashtableMsg again;
        if (again.Parse(table.ToString()) != 0 || !(again == table))
            std::abort();
    }
    return 0;
}
