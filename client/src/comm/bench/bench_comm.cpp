// Throughput of the communication core's hot paths on one core:
//   BM_BroadcastDecodeOnly   baseline: decoding a 20-field quotation broadcast
//   BM_BroadcastHandOver     the same frame through the broadcast process
//                            (decode, idle reset, log gate), the connection
//                            point and the handler's Forward to one receiver
//   BM_ShortFrame3Des        framing and 3DES of a 300-byte request body and
//                            decrypting the answer (no sockets)
// Prints the hand-over rate divided by the decode-only rate (the share of
// the decoder in the whole path), by wall and by CPU time, from the medians
// of five repetitions run interleaved.
#include "CBroadcastPacket.h"
#include "CCommHandler.h"
#include "CProcessInterfaceYC.h"
#include "CProtocolCpCli.h"
#include "CTradePacket.h"
#include "Config.h"
#include "ShortFrame.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstring>
#include <vector>
#include <string>

namespace {

std::string QuotationFrame()
{
    CBroadcastPacket p("onRecvSpotQuotation");
    for (int i = 0; i < 20; ++i)
        p.AddParameter("field" + std::to_string(i), std::to_string(1000.25 + i));
    unsigned len = 0;
    const char* d = p.Encode(len);
    return std::string(d, len);
}

class CountingReceiver : public CommHandler::CPacketReceiver {
public:
    long count = 0;
    int OnRecvPacket(CPacket&) override
    {
        ++count;
        return 0;
    }
};

void BM_BroadcastDecodeOnly(benchmark::State& state)
{
    const std::string frame = QuotationFrame();
    for (auto _ : state) {
        CBroadcastPacket p;
        benchmark::DoNotOptimize(p.Decode(frame.data(), static_cast<unsigned>(frame.size())));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BroadcastDecodeOnly);

void BM_BroadcastHandOver(benchmark::State& state)
{
    const std::string frame = QuotationFrame();
    CommHandler::CCommHandler handler;
    CountingReceiver receiver;
    handler.RegisterReceiver(&receiver);
    CConfigImpl node;
    node.SetProperty("ip", "127.0.0.1");
    node.SetProperty("port", "1");
    CProtocolCpCli point;
    point.Bind(&handler, CommHandler::CCommHandler::kYcKey);
    point.Init(&node);
    CProcessInterfaceYC yc;
    yc.Bind(point.GetComm());
    for (auto _ : state)
        benchmark::DoNotOptimize(yc.OnPacket(frame.data(), frame.size()));
    state.SetItemsProcessed(state.iterations());
    if (receiver.count != static_cast<long>(state.iterations()))
        state.SkipWithError("not every broadcast reached the receiver");
    point.Finish();
}
BENCHMARK(BM_BroadcastHandOver);

void BM_ShortFrame3Des(benchmark::State& state)
{
    tagReqHead h;
    std::memset(&h, ' ', sizeof h);
    CTradePacket req;
    req.SetHeader(h);
    const std::string body(300, 'b');
    req.SetBody(body.data(), static_cast<unsigned>(body.size()));
    unsigned len = 0;
    const char* d = req.Encode(len);
    const std::string packet(d, len);
    ShortFrame::RouteKeys keys;
    keys.builtInKey = keys.ifaceKey = keys.sessionKey = "913857306158029471630583";
    keys.builtInIv = keys.ifaceIv = "90418263";
    keys.ifaceSessionId = keys.sessionId = "5820417396";
    std::string answerFrame;
    ShortFrame::EncodeAnswer(ShortFrame::ERoute::B6C, 3, keys.builtInKey, keys.ifaceIv, keys.sessionId, packet,
                             answerFrame);
    std::string frame, decoded;
    for (auto _ : state) {
        ShortFrame::EncodeRequest(ShortFrame::ERoute::B6C, keys, packet, frame);
        ShortFrame::DecodeAnswer(ShortFrame::ERoute::B6C, keys, answerFrame.data(), answerFrame.size(), decoded);
        benchmark::DoNotOptimize(decoded.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortFrame3Des);

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    if (!RunRatioBenchmarks(reporter, argc, argv, 5))
        return 1;
    PrintRatio(reporter, "speed of the broadcast hand-over / decoding alone", "BM_BroadcastDecodeOnly",
               "BM_BroadcastHandOver", 0);
    benchsupport::PrintLogWriteCost();
    return 0;
}
