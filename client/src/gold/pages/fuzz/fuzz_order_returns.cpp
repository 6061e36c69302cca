// Order, match and cancel returns and the new trading day applied to the
// order and match grids in any order: each input byte picks an event and
// the fields come from the following bytes.  The grids keep whole rows, an
// open order at most once, no finished order and no duplicate match.
#include "GoldOrderRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

using namespace goldorders;

namespace {

struct Reader {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t Next()
    {
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
    std::string Text(int choices) { return std::string(1, static_cast<char>('0' + Next() % choices)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in{data, size};
    CTableRows orders, matches;
    std::set<std::string> finished;
    static const char* const kStatus[] = {"o", "p", "1", "2", "m", "c", ""};
    while (in.n > 0) {
        const int op = in.Next() % 5;
        if (op == 0) {
            OrderReturn o;
            o.localOrderNo = "L" + in.Text(6) + (in.Next() % 2 ? "8" : "") + in.Text(3);
            o.orderNo = in.Next() % 3 ? "E" + in.Text(6) : "";
            o.status = kStatus[in.Next() % 7];
            o.remainAmount = static_cast<int>(in.Next() % 4) - 1;
            o.amount = 3;
            o.rspMsg = std::string(in.Next() % 8, 'x');
            ApplyOrderReturn(orders, o, &finished);
        } else if (op == 1) {
            MatchReturn m;
            m.matchNo = "M" + in.Text(5);
            m.orderNo = "E" + in.Text(6);
            AddMatchReturn(matches, m);
        } else if (op == 2) {
            RemoveCancelled(orders, in.Next() % 4 ? "E" + in.Text(6) : "");
        } else if (op == 3) {
            orders.Clear();
            matches.Clear();
            finished.clear();
        } else {
            CollectOrderNos(orders, in.Next() % 2 == 0, static_cast<int>(in.Next() % 8) - 1);
        }
    }
    std::set<std::string> keys;
    for (int i = 0; i < orders.Count(); ++i) {
        if (!keys.insert(orders.Cell(i, 0)).second)
            std::abort();
        if (finished.count(orders.Cell(i, 0)))
            std::abort();
    }
    std::set<std::string> matchKeys;
    for (int i = 0; i < matches.Count(); ++i)
        if (!matchKeys.insert(matches.Cell(i, 0) + ":" + matches.Cell(i, 1)).second)
            std::abort();
    return 0;
}
