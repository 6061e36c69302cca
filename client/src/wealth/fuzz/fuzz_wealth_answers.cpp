// The readers of the wealth-management answers: the first byte picks the
// record, the rest is the answer body as it came from the server.  Fixed
// answers keep exactly their size; paged answers never hold more rows than
// the body carries, every row is whole, and fields read from rows stay
// inside them.
#include "FuzzCheck.h"
#include "FinanceMagPkt.h"
#include "PagedAnswers.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

using quorin_fuzz::Check;

namespace {

std::unique_ptr<FinanceMagPkt::tagFmRsp> Fixed(int n)
{
    using namespace FinanceMagPkt;
    switch (n) {
    case 0: return std::make_unique<tagRsp1003>();
    case 1: return std::make_unique<tagRsp1004>();
    case 2: return std::make_unique<tagRsp1005>();
    case 3: return std::make_unique<tagRsp1006>();
    case 4: return std::make_unique<tagRsp1007>();
    case 5: return std::make_unique<tagRsp1012>();
    default: return std::make_unique<tagRsp1013>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int pick = data[0] % 14;
    if (pick < 7) {
        auto rsp = Fixed(pick);
        const std::size_t fixed = rsp->body.size();
        rsp->SetBody(body);
        Check(rsp->body.size() == fixed);
        Check(rsp->ReturnCode().size() <= 6 && rsp->BodyField(0, 14).size() <= 14);
        Check(rsp->BodyField(fixed, 10).empty());
        return 0;
    }
    auto rsp = FuzzPagedAnswer(pick - 7);
    rsp->SetBody(body);
    const std::size_t start = BankHead::kSize + FinanceMagPkt::tagPagedRsp::kPrefix;
    const std::size_t room = body.size() > start ? (body.size() - start) / rsp->rowSize : 0;
    Check(rsp->rows.size() <= room);
    Check(rsp->declaredCount >= 0 && rsp->TotalPages() >= 0);
    for (const std::string& row : rsp->rows) {
        Check(row.size() == rsp->rowSize);
        Check(FinanceMagPkt::RowField(row, rsp->rowSize - 4, 200).size() <= 4);
    }
    return 0;
}
