// Broadcast packets of a 20-field quotation: decoding rate, and the encode
// and decode rates of a trade packet with a 300-byte body, each reported as
// a ratio against copying the same bytes into a fresh string (the baseline,
// measured in the same run).
#include "CBroadcastPacket.h"
#include "CTradePacket.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Field 0 is the instrument text. The other 19 come from std::to_string of a double, which prints
// six decimals: for i = 1 the value is "401.250000".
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

// A zeroed header and a body of 300 'x' bytes.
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

// The frames are built once, before main runs, so building them is never part of the timed loops.
const std::string kQuote = QuotationFrame();
const std::string kTrade = TradeFrame();

// The copy builds a fresh string from the same bytes. DoNotOptimize on its data keeps the compiler
// from removing the copy.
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
    // A fresh packet on each pass means no decoded state carries over. Its construction is part of
    // the measured time.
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
        // Encode runs on every pass and its buffer is decoded before the next Encode call, which
        // would make that buffer's pointer stale.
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

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    // Initialize is given the argument list built by RatioArguments, not the raw argv.
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // operator[] gives 0 for a benchmark that did not run, so the checks below skip it. Times are
    // nanoseconds per iteration: 2500 ns prints 400000/s.
    const double quote = reporter.times["BM_QuoteDecode"];
    const double trade = reporter.times["BM_TradeEncodeDecode"];
    if (quote > 0)
        std::printf("quotation decode: %.0f/s\n", 1e9 / quote);
    if (trade > 0)
        std::printf("trade encode+decode (300-byte body): %.0f/s\n", 1e9 / trade);
    PrintRatio(reporter, "speed of quotation decode / copy baseline", "BM_QuoteCopyBaseline", "BM_QuoteDecode", 0);
    PrintRatio(reporter, "speed of trade encode+decode / copy baseline", "BM_TradeCopyBaseline",
               "BM_TradeEncodeDecode", 0);
    benchsupport::PrintLogWriteCost();
    return 0;
}
