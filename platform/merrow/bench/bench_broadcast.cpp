// Broadcast packets of a 20-field quotation: decoding rate, and the encode
// and decode rates of a trade packet with a 300-byte body, each reported as
// a ratio against copying the same bytes into a fresh string (the baseline,
// measured in the same run).
#include "CBroadcastPacket.h"
#include "CTradePacket.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::string QuotationFrame()
{
    CBroadcastPacket p("onRecvSpotQuotation");
    const char* keys[] = {"instID", "name", "lastClose", "open", "high", "low", "last", "close", "bid1", "bidLot1",
                          "ask1", "askLot1", "volume", "weight", "highLimit", "lowLimit", "upDown", "upDownRate",
                          "turnOver", "quoteTime"};
    for (int i = 0; i < 20; ++i)
        p.AddParameter(keys[i], i == 0 ? std::string("Au(T+D)") : std::to_string(400.25 + i));
    unsigned len = 0;
    const char* data = p.Encode(len);
    return std::string(data, len);
}

std::string TradeFrame()
{
    CTradePacket p;
    tagReqHead head{};
    p.SetHeader(head);
    std::string body(300, 'x');
    p.SetBody(body.data(), static_cast<unsigned>(body.size()));
    unsigned len = 0;
    const char* data = p.Encode(len);
    return std::string(data, len);
}

const std::string kQuote = QuotationFrame();
const std::string kTrade = TradeFrame();

void CopyBaseline(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        std::string copy(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_QuoteCopyBaseline(benchmark::State& state) { CopyBaseline(state, kQuote); }
void BM_TradeCopyBaseline(benchmark::State& state) { CopyBaseline(state, kTrade); }

void BM_QuoteDecode(benchmark::State& state)
{
    for (auto _ : state) {
        CBroadcastPacket p;
        benchmark::DoNotOptimize(p.Decode(kQuote.data(), static_cast<unsigned>(kQuote.size())));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TradeEncodeDecode(benchmark::State& state)
{
    CTradePacket out;
    tagReqHead head{};
    out.SetHeader(head);
    std::string body(300, 'x');
    out.SetBody(body.data(), static_cast<unsigned>(body.size()));
    for (auto _ : state) {
        unsigned len = 0;
        const char* data = out.Encode(len);
        CTradePacket in;
        benchmark::DoNotOptimize(in.Decode(data, len));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_QuoteCopyBaseline);
BENCHMARK(BM_QuoteDecode);
BENCHMARK(BM_TradeCopyBaseline);
BENCHMARK(BM_TradeEncodeDecode);

class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            rates[r.benchmark_name()] = r.iterations / (r.real_accumulated_time > 0 ? r.real_accumulated_time : 1);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        double base = reporter.rates[b];
        return base > 0 ? reporter.rates[a] / base : 0.0;
    };
    std::printf("quotation decode: %.0f/s, ratio to copy baseline %.3f\n", reporter.rates["BM_QuoteDecode"],
                ratio("BM_QuoteDecode", "BM_QuoteCopyBaseline"));
    std::printf("trade encode+decode (300-byte body): %.0f/s, ratio to copy baseline %.3f\n",
                reporter.rates["BM_TradeEncodeDecode"], ratio("BM_TradeEncodeDecode", "BM_TradeCopyBaseline"));
    benchmark::Shutdown();
    return 0;
}
