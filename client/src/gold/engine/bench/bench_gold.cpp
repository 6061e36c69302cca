// Gold engine benchmarks, each against a baseline measured in the same run:
//
//   BM_ZippedQuotationToWindow   a packed quotation broadcast from its bytes:
//                                dispatched, decoded (Base64 and items),
//                                applied to the cache entry under the lock and
//                                posted to one registered window (a counting
//                                target stands in for the window's queue)
//   BM_PlainQuotationDecode      baseline: the same quotation as a plain
//                                42-pair packet read into a tagQuotation
//   BM_Rsp1020Descriptors        tagRsp1020::Unpack through the field table
//   BM_Rsp1020ByHand             baseline: the same 81 keys read one by one
//
// Speed ratios printed at the end (baseline time / measured time): the
// packed path should be at least 1.0 and reach 200,000 a second on one core;
// the descriptors at least 0.9.
#include "CHJTranHandler.h"
#include "GoldRecords.h"
#include "ZipQuotation.h"

#include "CBroadcastPacket.h"
#include "CTradePacket.h"
#include "strutils.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <atomic>
#include <cstdio>
#include <vector>
#include <map>

namespace {

// Stands in for window message delivery by counting every Send and Post. The count is atomic, so
// calls from any thread are counted without a data race.
class CountingTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND, unsigned int, std::uintptr_t, std::intptr_t) override
    {
        ++count;
        return 0;
    }
    bool Post(HWND, unsigned int, std::uintptr_t, std::intptr_t) override
    {
        ++count;
        return true;
    }
    std::atomic<long> count{0};
};

std::string PackedItems()
{
    std::string out;
    auto item = [&](int field, std::uint64_t v) {
        int len = 3;
        // Picks the smallest length from 3 to 6 bytes that holds v; all values used here fit in 3
        // bytes, for example 401250.
        while (len < 6 && (v >> (8 * len)) != 0)
            ++len;
        // Header byte: the field in bits 7-2 and the length minus 3 in bits 1-0, which is the
        // layout DecodeZipItems reads.
        out.push_back(static_cast<char>((field << 2) | (len - 3)));
        // Writes the value most significant byte first, matching the decoder's accumulation.
        for (int i = len - 1; i >= 0; --i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (int f = 0; f <= 36; ++f)
        item(f, 401250 + static_cast<std::uint64_t>(f) * 10);
    // The quote time 93005 decodes as "09:30:05".
    item(37, 93005);
    // The up/down rate 1234 divided by 100000 decodes as "0.01234".
    item(38, 1234);
    return out;
}

CBroadcastPacket ZippedPacket()
{
    CBroadcastPacket p("onRecvDeferQuotation");
    p.AddParameter("instID", std::string("Au(T+D)"));
    p.AddParameter("name", std::string("黄金延期"));
    // Base64 of the raw items, the form DecodeZipBuffer reverses.
    p.AddParameter("sZipBuff", strutils::base64Encode(PackedItems()));
    p.AddParameter("quoteDate", std::string("20261214"));
    return p;
}

CBroadcastPacket PlainPacket()
{
    // The same quotation as display texts under the 42 keys.
    std::vector<gold::ZipUpdate> updates;
    // Uses the same decoder, so the plain packet carries exactly the texts the packed path
    // produces; the result is ignored because this input is well formed.
    gold::DecodeZipItems(PackedItems(), updates);
    tagQuotation q;
    q.instID = "Au(T+D)";
    q.name = "黄金延期";
    q.quoteDate = "20261214";
    gold::ApplyZipUpdates(updates, q);
    CBroadcastPacket p("onRecvDeferQuotation");
    // One pair for each entry of tagQuotation::Fields(), keyed by its key and holding the member
    // text the descriptor points to.
    for (const auto& f : tagQuotation::Fields())
        p.AddParameter(f.key, q.*(f.text));
    return p;
}

std::string Encoded(CBroadcastPacket p)
{
    unsigned int n = 0;
    // The n encoded bytes are copied into a string that every iteration decodes from.
    const char* d = p.Encode(n);
    return std::string(d, n);
}

void BM_ZippedQuotationToWindow(benchmark::State& state)
{
    CountingTarget target;
    // Installs the counting target for message delivery; it is reset to nullptr at the end, before
    // the target goes out of scope.
    CNotifyTarget::Set(&target);
    HJTranHandler::CHJTranHandler handler;
    // The notify lists must exist before a window can be registered in one of them.
    handler.InitNotifyLists();
    // Registers a made-up window handle; the counting target ignores the handle, so it serves only
    // as an identity.
    RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&handler, HJTranHandler::kNotifyDeferQuotation),
                      reinterpret_cast<HWND>(0x1234));
    // Fills the cache with six instruments, including the packet's "Au(T+D)", so the broadcast has
    // an entry to update among others.
    for (const char* code : {"Au99.99", "Au99.95", "Ag(T+D)", "Au(T+5)", "mAu(T+D)", "Au(T+D)"}) {
        tagQuotation q;
        q.instID = code;
        handler.AddQuotation(q);
    }
    // Encodes once outside the loop, so each timed iteration covers only decoding and dispatch.
    const std::string bytes = Encoded(ZippedPacket());
    for (auto _ : state) {
        // A fresh packet on every iteration, so no parameters carry over between runs.
        CBroadcastPacket p;
        p.Decode(bytes.data(), static_cast<unsigned int>(bytes.size()));
        handler.OnRecvPacket(p);
    }
    state.SetItemsProcessed(state.iterations());
    // Each iteration must produce exactly one delivery; any other count marks the benchmark as
    // failed.
    if (target.count != static_cast<long>(state.iterations()))
        state.SkipWithError("not every quotation was posted");
    CNotifyTarget::Set(nullptr);
}
BENCHMARK(BM_ZippedQuotationToWindow);

void BM_PlainQuotationDecode(benchmark::State& state)
{
    // The baseline packet is built from the same decoded values, so both benchmarks handle the
    // same quotation.
    const std::string bytes = Encoded(PlainPacket());
    for (auto _ : state) {
        CBroadcastPacket p;
        p.Decode(bytes.data(), static_cast<unsigned int>(bytes.size()));
        tagQuotation q;
        q.UnpackPairs(p);
        // Keeps the unpacked record alive, so the unpacking is not optimized away.
        benchmark::DoNotOptimize(q);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainQuotationDecode);

CTradePacket Answer1020()
{
    CTradePacket p;
    int i = 0;
    for (const auto& f : tagRsp1020::Fields()) {
        if (f.type == gold::EFieldType::Table)
            p.AddParameter(f.key, std::string("<(variety_id=AU9999,curr_amt=10)>"));
        else
            p.AddParameter(f.key, std::to_string(1000 + i++));
    }
    return p;
}

void BM_Rsp1020Descriptors(benchmark::State& state)
{
    // Built once outside the loop, so only Unpack is timed.
    CTradePacket p = Answer1020();
    for (auto _ : state) {
        tagRsp1020 r;
        r.Unpack(p);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rsp1020Descriptors);

void UnpackByHand(const CTradePacket& p, tagRsp1020& r)
{
    p.GetParameterVal("oper_flag", r.oper_flag);
    p.GetParameterVal("c_acct_no", r.c_acct_no);
    p.GetParameterVal("c_cust_id", r.c_cust_id);
    p.GetParameterVal("c_account_no", r.c_account_no);
    p.GetParameterVal("c_open_bank_name", r.c_open_bank_name);
    p.GetParameterVal("c_cust_abbr", r.c_cust_abbr);
    p.GetParameterVal("c_b_fare_model_id", r.c_b_fare_model_id);
    p.GetParameterVal("c_m_fare_model_id", r.c_m_fare_model_id);
    p.GetParameterVal("c_acct_type", r.c_acct_type);
    p.GetParameterVal("c_ocma_flag", r.c_ocma_flag);
    p.GetParameterVal("c_acct_stat", r.c_acct_stat);
    p.GetParameterVal("c_broker_acct_no", r.c_broker_acct_no);
    p.GetParameterVal("c_cert_type", r.c_cert_type);
    p.GetParameterVal("c_cert_num", r.c_cert_num);
    p.GetParameterVal("c_branch_id", r.c_branch_id);
    p.GetParameterVal("c_trans_check_info", r.c_trans_check_info);
    p.GetParameterVal("f_currency_id", r.f_currency_id);
    p.GetParameterVal("f_curr_bal", r.f_curr_bal);
    p.GetParameterVal("f_can_use_bal", r.f_can_use_bal);
    p.GetParameterVal("f_can_get_bal", r.f_can_get_bal);
    p.GetParameterVal("f_in_bal", r.f_in_bal);
    p.GetParameterVal("f_out_bal", r.f_out_bal);
    p.GetParameterVal("f_buy_bal", r.f_buy_bal);
    p.GetParameterVal("f_sell_bal", r.f_sell_bal);
    p.GetParameterVal("f_exch_froz_bal", r.f_exch_froz_bal);
    p.GetParameterVal("f_posi_margin", r.f_posi_margin);
    p.GetParameterVal("f_base_margin", r.f_base_margin);
    p.GetParameterVal("f_take_margin", r.f_take_margin);
    p.GetParameterVal("f_stor_margin", r.f_stor_margin);
    p.GetParameterVal("f_pt_reserve", r.f_pt_reserve);
    p.GetParameterVal("f_ag_margin", r.f_ag_margin);
    p.GetParameterVal("f_forward_froz", r.f_forward_froz);
    p.GetParameterVal("f_exch_fare", r.f_exch_fare);
    p.GetParameterVal("s_variety_id", r.s_variety_id);
    p.GetParameterVal("s_curr_amt", r.s_curr_amt);
    p.GetParameterVal("s_can_use_amt", r.s_can_use_amt);
    p.GetParameterVal("s_can_get_amt", r.s_can_get_amt);
    p.GetParameterVal("s_day_deposit", r.s_day_deposit);
    p.GetParameterVal("s_day_draw", r.s_day_draw);
    p.GetParameterVal("s_real_buy_amt", r.s_real_buy_amt);
    p.GetParameterVal("s_real_sell_amt", r.s_real_sell_amt);
    p.GetParameterVal("s_entr_sell_amt", r.s_entr_sell_amt);
    p.GetParameterVal("s_app_froz_amt", r.s_app_froz_amt);
    p.GetParameterVal("s_unit_cost", r.s_unit_cost);
    p.GetParameterVal("t5_prod_code", r.t5_prod_code);
    p.GetParameterVal("t5_long_amt", r.t5_long_amt);
    p.GetParameterVal("t5_short_amt", r.t5_short_amt);
    p.GetParameterVal("t5_can_use_long", r.t5_can_use_long);
    p.GetParameterVal("t5_can_use_short", r.t5_can_use_short);
    p.GetParameterVal("t5_day_open_long", r.t5_day_open_long);
    p.GetParameterVal("t5_day_open_short", r.t5_day_open_short);
    p.GetParameterVal("td_prod_code", r.td_prod_code);
    p.GetParameterVal("td_long_amt", r.td_long_amt);
    p.GetParameterVal("td_short_amt", r.td_short_amt);
    p.GetParameterVal("td_can_use_long", r.td_can_use_long);
    p.GetParameterVal("td_can_use_short", r.td_can_use_short);
    p.GetParameterVal("td_day_open_long", r.td_day_open_long);
    p.GetParameterVal("td_day_open_short", r.td_day_open_short);
    p.GetParameterVal("td_day_cov_long", r.td_day_cov_long);
    p.GetParameterVal("td_day_cov_short", r.td_day_cov_short);
    p.GetParameterVal("td_day_deli_long", r.td_day_deli_long);
    p.GetParameterVal("td_day_deli_short", r.td_day_deli_short);
    p.GetParameterVal("td_day_cov_long_froz", r.td_day_cov_long_froz);
    p.GetParameterVal("td_day_cov_short_froz", r.td_day_cov_short_froz);
    p.GetParameterVal("td_day_deli_long_forz", r.td_day_deli_long_forz);
    p.GetParameterVal("td_day_deli_short_forz", r.td_day_deli_short_forz);
    p.GetParameterVal("td_long_open_avg_price ", r.td_long_open_avg_price);
    p.GetParameterVal("td_short_open_avg_price", r.td_short_open_avg_price);
    p.GetParameterVal("td_long_posi_avg_price ", r.td_long_posi_avg_price);
    p.GetParameterVal("td_short_posi_avg_price", r.td_short_posi_avg_price);
    p.GetParameterVal("td_long_margin         ", r.td_long_margin);
    p.GetParameterVal("td_short_margin        ", r.td_short_margin);
    p.GetParameterVal("td_last_settle_price   ", r.td_last_settle_price);
    p.GetParameterVal("td_day_settle_price    ", r.td_day_settle_price);
    p.GetParameterVal("r_surplus", r.r_surplus);
    p.GetParameterVal("r_risk_index", r.r_risk_index);
    p.GetParameterVal("r_risk_level", r.r_risk_level);
    p.GetParameterVal("rsp_msg", r.rsp_msg);
    p.GetParameterVal("hlm_stor_info", r.hlm_stor_info);
    p.GetParameterVal("htm_t5_info", r.htm_t5_info);
    p.GetParameterVal("htm_td_info", r.htm_td_info);
}

void BM_Rsp1020ByHand(benchmark::State& state)
{
    CTradePacket p = Answer1020();
    for (auto _ : state) {
        // A fresh record on each iteration, matching the descriptor benchmark.
        tagRsp1020 r;
        UnpackByHand(p, r);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rsp1020ByHand);

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    // Returns 1 when the benchmark run fails, before any ratios are printed.
    if (!RunRatioBenchmarks(reporter, argc, argv, 5))
        return 1;
    std::printf("\n");
    // Ratio of baseline time to measured time, so a value of at least 1.0 means the packed path is
    // no slower than the plain decode.
    PrintRatio(reporter, "speed of packed quotations to a window / plain decode", "BM_PlainQuotationDecode",
               "BM_ZippedQuotationToWindow", 1.0, RatioGoal::AtLeast);
    PrintRatio(reporter, "speed of tagRsp1020 by its field table / by hand", "BM_Rsp1020ByHand",
               "BM_Rsp1020Descriptors", 0.9, RatioGoal::AtLeast);
    const auto z = reporter.cpuTimes.find("BM_ZippedQuotationToWindow");
    // Prints nothing when the benchmark did not run or recorded no time, which also avoids
    // dividing by zero. Taking the time in nanoseconds, 4000 per item gives 250000 a second.
    if (z != reporter.cpuTimes.end() && z->second > 0)
        std::printf("packed quotations per second: %.0f (target 200000)\n", 1e9 / z->second);
    benchsupport::PrintLogWriteCost();
    return 0;
}
