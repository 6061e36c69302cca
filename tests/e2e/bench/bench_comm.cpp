// Throughput of the communication core against the simulated front end,
// each figure printed as a ratio against its baseline from the same run.
//
//   BM_RoundTrips       request and answer round trips, each on a fresh
//                       connection, in pairs: one through TranRequest on a
//                       3DES route (300-byte body both ways), then the very
//                       same request and answer bytes over a plain TCP
//                       exchange (the baseline), the order turning each
//                       time.  In both the front end reads the whole request
//                       frame and answers with the same canned bytes (one
//                       answer frame, built and encrypted once before the
//                       run), so the ratio measures the client's own work --
//                       packing, 3DES both ways, framing, decoding -- and
//                       not the front end's; pairing puts both under the
//                       same load of the machine.  The client thread's CPU
//                       time per round trip is printed beside the ratio: it
//                       shows what the client adds (the raw exchange's
//                       thread does little but system calls), which a loaded
//                       machine changes less than the wall clock.
//   BM_BroadcastDecode  one 20-field quotation decoded and handed through the
//                       handler's Forward to a receiver, on this thread
//   BM_BroadcastStream  the same quotations over the broadcast connection:
//                       the front end writes a batch at once, the client's
//                       connection thread frames, decodes and hands them over
//
// Targets: TranRequest at least 0.8 of the raw rate; broadcasts at least
// 300,000 a second on one core.  The stream figure is also given per CPU
// second of the threads that do the work, which a loaded machine leaves
// steady where the wall clock is not.
#include "CBroadcastPacket.h"
#include "CCommHandler.h"
#include "CProtocolCpCli.h"
#include "Config.h"
#include "SessionInfo.h"
#include "TranHandler.h"
#include "frontsim/FrontSim.h"
#include "frontsim/Net.h"

#include <benchmark/benchmark.h>

#include "LogWriteCost.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using frontsim::ERoute;

constexpr const char* kKey = "A003";
constexpr double kBroadcastTarget = 300000.0;

std::map<std::string, double>& Rates()
{
    static std::map<std::string, double> rates;
    return rates;
}

struct Req : tagReq {
    std::string body = std::string(300, 'b');
    void Pack(CTradePacket& p) override { p.SetBody(body.data(), static_cast<unsigned>(body.size())); }
};

struct Rsp : tagRsp {
    std::size_t size = 0;
    int Unpack(CTradePacket& p) override
    {
        size = p.GetBodyLength();
        return 0;
    }
};

class Handler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* comm) override
    {
        CTranHandler::Init(comm);
        SetRoute(kKey, comm->GetB2C());
    }
};

class Counter : public CommHandler::CPacketReceiver {
public:
    int OnRecvPacket(CPacket& packet) override
    {
        if (auto* p = dynamic_cast<CPairPacket*>(&packet)) {
            std::string last;
            p->GetParameterVal("last", last);
            bytes += last.size();
        }
        count.fetch_add(1, std::memory_order_release);
        return 0;
    }
    std::atomic<long> count{0};
    std::size_t bytes = 0;
};

// The logger's levels: the client's usual ones, as the generated Config.ini
// has them, unless QUORIN_BENCH_LOG_LEVELS names others (every broadcast is
// logged at error level, and printed whole once more at process-information
// level, E_PROINFO, which the usual levels leave out).
std::string LogLevels()
{
    const char* env = std::getenv("QUORIN_BENCH_LOG_LEVELS");
    return env && *env ? env : frontsim::FrontSim::kLogLevels;
}

// One front end and one handler for the whole run.
struct World {
    frontsim::FrontSim sim;
    CommHandler::CCommHandler comm;
    Handler handler;
    Counter counter;
    bool ok = false;

    World()
    {
        if (sim.Start() != 0)
            return;
        const std::string app = sim.Folder() + "/app/";
        if (sim.WriteConfig(app, {{"logger.file.level", LogLevels()}}) != 0 || comm.Init(app) != 0)
            return;
        handler.Init(&comm);
        comm.OpenInterfaceB2C("127.0.0.1");
        comm.RegisterReceiver(&counter);
        sessionInfo.sessionKey = commKeys.builtInKey;
        sessionInfo.sessionId = commKeys.builtInSessionId;
        sessionInfo.requestTimeout = 5;
        sim.Handlers().SetBusiness(kKey, [](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
            a.SetBody(rq.packet.GetBody());
        });
        ok = true;
    }
    ~World()
    {
        comm.Finish();
        sim.Stop();
    }
};

// Made on first use, ended explicitly by main before the process-wide
// singletons (logger, selector, timer manager) go.
std::unique_ptr<World>& WorldSlot()
{
    static std::unique_ptr<World> w;
    return w;
}

World& TheWorld()
{
    if (!WorldSlot())
        WorldSlot() = std::make_unique<World>();
    return *WorldSlot();
}

CBroadcastPacket Quotation(int i)
{
    CBroadcastPacket p("onRecvSpotQuotation");
    const char* names[] = {"instID", "name", "lastClose", "open", "high", "low", "last", "close", "bid1", "bidLot1",
                           "ask1", "askLot1", "volume", "weight", "turnOver", "upDown", "upDownRate", "average",
                           "quoteTime", "sequenceNo"};
    for (int f = 0; f < 20; ++f)
        p.AddParameter(names[f], f == 0 ? std::string("Au(T+D)") : std::to_string(380.25 + f + i % 7));
    return p;
}

std::string Encoded(CBroadcastPacket p)
{
    unsigned int n = 0;
    const char* d = p.Encode(n);
    return std::string(d, n);
}

double CpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void Record(benchmark::State& state, const char* name, Clock::duration elapsed, long items)
{
    const double secs = std::chrono::duration<double>(elapsed).count();
    if (secs > 0)
        Rates()[name] = static_cast<double>(items) / secs;
    state.SetItemsProcessed(items);
}

// Makes the route answer every frame with the canned answer to one real
// request; the sample request frame for the raw exchange.  false when the
// front end did not answer the sample.
bool CanAnswers(World& w, std::string& sampleFrame)
{
    frontsim::ShortRouteServer& route = w.sim.Route(ERoute::B2C);
    route.SetRawAnswer(std::string());
    route.ClearRecords();
    Req req;
    Rsp rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, &w.handler, kKey, req, rsp) != 0 || route.Requests().empty())
        return false;
    const frontsim::ShortRequest sample = route.Requests().back();
    frontsim::ShortAnswer answer;
    tagRspHead rh;
    const tagReqHead q = sample.Head();
    std::memcpy(&rh, &q, sizeof rh);
    answer.packet.SetHeader(rh);
    answer.SetBody(sample.packet.GetBody());
    const std::string canned = route.FrameAnswer(answer);
    if (canned.empty())
        return false;
    route.SetRawAnswer(canned);
    sampleFrame = sample.frame;
    return true;
}

void BM_RoundTrips(benchmark::State& state)
{
    World& w = TheWorld();
    std::string sample;
    if (!w.ok || !CanAnswers(w, sample)) {
        state.SkipWithError("set-up failed");
        return;
    }
    const int port = w.sim.Route(ERoute::B2C).Port();
    Req req;
    std::string got;
    Clock::duration tranTime{}, rawTime{};
    double tranCpu = 0, rawCpu = 0;
    long n = 0;
    auto tran = [&] {
        Rsp rsp;
        tagRspHead head;
        return CTranHandler::TranRequest(head, &w.handler, kKey, req, rsp) == 0 && rsp.size == 300;
    };
    auto raw = [&] { return frontsim::RawExchange(port, sample, got) == 0; };
    auto timed = [](const auto& exchange, Clock::duration& wall, double& cpu) {
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto t0 = Clock::now();
        const bool ok = exchange();
        wall += Clock::now() - t0;
        cpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0;
        return ok;
    };
    for (auto _ : state) {
        const bool ok = n % 2 ? timed(raw, rawTime, rawCpu) && timed(tran, tranTime, tranCpu)
                              : timed(tran, tranTime, tranCpu) && timed(raw, rawTime, rawCpu);
        if (!ok) {
            state.SkipWithError("round trip failed");
            return;
        }
        ++n;
    }
    w.sim.Route(ERoute::B2C).SetRawAnswer(std::string());
    Record(state, "tran", tranTime, n);
    const double rawSecs = std::chrono::duration<double>(rawTime).count();
    if (rawSecs > 0)
        Rates()["raw"] = static_cast<double>(n) / rawSecs;
    if (tranCpu > 0 && rawCpu > 0) {
        Rates()["tran_cpu"] = static_cast<double>(n) / tranCpu;
        Rates()["raw_cpu"] = static_cast<double>(n) / rawCpu;
    }
    state.counters["tran/s"] = Rates()["tran"];
    state.counters["raw/s"] = Rates()["raw"];
}

void BM_BroadcastDecode(benchmark::State& state)
{
    World& w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("set-up failed");
        return;
    }
    const std::string bytes = Encoded(Quotation(1));
    const long before = w.counter.count.load();
    const auto start = Clock::now();
    for (auto _ : state) {
        CBroadcastPacket p;
        if (p.Decode(bytes.data(), static_cast<unsigned>(bytes.size())) != 0) {
            state.SkipWithError("decode failed");
            return;
        }
        w.comm.Forward(p, CommHandler::CCommHandler::kYcKey);
    }
    Record(state, "decode", Clock::now() - start, w.counter.count.load() - before);
}

void BM_BroadcastStream(benchmark::State& state)
{
    World& w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("set-up failed");
        return;
    }
    if (!w.comm.GetYC()) {
        w.comm.GetConfig()->GetProperties("IFYC")->SetProperty("port", std::to_string(w.sim.Broadcast().Port()));
        if (w.comm.OpenInterfaceYC("127.0.0.1", "bench") != 0 ||
            !w.sim.Broadcast().WaitLoggedIn(1, std::chrono::seconds(3))) {
            state.SkipWithError("broadcast connection did not log in");
            return;
        }
    }
    constexpr int kBatch = 20000;
    std::string batch;
    for (int i = 0; i < kBatch; ++i)
        batch += Encoded(Quotation(i));
    long total = 0;
    Clock::duration busy{};
    const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        const long target = w.counter.count.load() + kBatch;
        const auto start = Clock::now();
        if (w.sim.Broadcast().PushRaw(batch) != 1) {
            state.SkipWithError("push failed");
            return;
        }
        while (w.counter.count.load(std::memory_order_acquire) < target) {
            if (Clock::now() - start > std::chrono::seconds(20)) {
                state.SkipWithError("broadcasts did not arrive");
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        busy += Clock::now() - start;
        total += kBatch;
    }
    // Time of the other threads (the connection's, the front end's writer,
    // the logger's): what one core spends on the stream, whatever the load
    // of the machine does to the wall clock.
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    Record(state, "stream", busy, total);
    if (cpu > 0)
        Rates()["stream_cpu"] = static_cast<double>(total) / cpu;
}

BENCHMARK(BM_RoundTrips)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_BroadcastDecode)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BroadcastStream)->Iterations(10)->UseRealTime();

void PrintRatio(const char* what, const char* num, double denom, const char* basis, double target)
{
    auto& r = Rates();
    if (!r.count(num) || denom <= 0)
        return;
    const double ratio = r[num] / denom;
    std::printf("%-44s %10.0f/s  ratio %.2f of %s (target >= %.2f) %s\n", what, r[num], ratio, basis, target,
                ratio >= target ? "OK" : "BELOW TARGET");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WorldSlot().reset();
    auto& r = Rates();
    std::printf("\n");
    if (r.count("raw"))
        PrintRatio("TranRequest round trips (3DES, 300 bytes)", "tran", r["raw"], "raw TCP exchange", 0.8);
    if (r.count("raw_cpu"))
        std::printf("%-44s %7.1f us against %.1f us of the raw exchange (3DES both ways is most of the difference)\n",
                    "client thread CPU per round trip", 1e6 / r["tran_cpu"], 1e6 / r["raw_cpu"]);
    PrintRatio("broadcasts decoded and handed over", "decode", kBroadcastTarget, "300000/s", 1.0);
    PrintRatio("broadcasts over the connection (wall clock)", "stream", kBroadcastTarget, "300000/s", 1.0);
    PrintRatio("broadcasts over the connection (per CPU second)", "stream_cpu", kBroadcastTarget, "300000/s", 1.0);
    benchsupport::PrintLogWriteCost();
    return 0;
}
