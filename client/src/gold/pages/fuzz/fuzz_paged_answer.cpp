// The paged query's answer reader: the first line is page_count, the second
// curr_page, the rest the text of alm_result.  Every row must come out with
// one cell per asked field and the pages must stay within 1..kMaxPages.
#include "GoldPagedQuery.h"
#include "GoldRecords.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t a = input.find('\n');
    const std::size_t b = a == std::string::npos ? std::string::npos : input.find('\n', a + 1);
    tagRsp6002 rsp;
    rsp.page_count = std::atoi(input.substr(0, a).c_str());
    rsp.curr_page = a == std::string::npos ? 0 : std::atoi(input.substr(a + 1, b - a - 1).c_str());
    if (b != std::string::npos)
        rsp.alm_result.Parse(input.substr(b + 1));
    const std::vector<CString> fields = {"exch_date", "exch_code", "exch_bal", "accept_time", "other"};
    const goldquery::Answer answer = goldquery::ReadAnswer(rsp, fields);
    if (answer.pageCount < 1 || answer.pageCount > goldquery::kMaxPages || answer.currPage < 1 ||
        answer.currPage > answer.pageCount || answer.rows.size() != static_cast<std::size_t>(rsp.alm_result.size()))
        std::abort();
    for (const auto& row : answer.rows)
        if (row.size() != fields.size())
            std::abort();
    return 0;
}
