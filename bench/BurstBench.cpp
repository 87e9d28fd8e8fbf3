// Server frames received in one burst: cut from the receive buffer, queued, and dispatched to their reply handler.
// The cost per frame of a long burst against that of a short one shows whether cutting or queueing grows.

#include "Network/CMDProcessor.h"
#include "Network/OnlineConnection.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/ProtoHead.h"
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr int kShortBurst = 100;
constexpr int kLongBurst = 10000;
constexpr size_t kServerTimeBytes = 4;

/// A connection that is always up and accepts every request.
class OpenTransport : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t, const Cmessage*, uint32_t) override { return kProtoHeadLength; }
    void disConnectOnline() override {}
};

/// `count` keep-alive replies back to back, each with the server's time.
std::vector<uint8_t> burst(int count) {
    cli_proto_head_t head;
    head.len = static_cast<uint32_t>(kProtoHeadLength + kServerTimeBytes);
    head.cmd = cmd::KEEP_ALIVE;
    head.user_id = 1;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * head.len);
    for (int index = 0; index < count; ++index) {
        uint8_t* frame = bytes.data() + static_cast<size_t>(index) * head.len;
        head.seq_num = static_cast<uint32_t>(index);
        head.encode(frame);
        frame[kProtoHeadLength] = static_cast<uint8_t>(index);
    }
    return bytes;
}

void receiveBurst(benchmark::State& state) {
    OpenTransport transport;
    OnlineManager* online = OnlineManager::sharedManager();
    online->setTransport(&transport);
    CMDProcessor* queue = CMDProcessor::sharedInstance();
    const int count = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = burst(count);
    for (auto _ : state) {
        const OnlineConnection::Cut cut = OnlineConnection::cutFrames(
            bytes, [] {},
            [queue](const uint8_t* frame, int32_t length) {
                queue->setListBuffer(length, frame);
                return true;
            });
        queue->bufUpdate(0);
        benchmark::DoNotOptimize(cut);
    }
    state.SetItemsProcessed(state.iterations() * count);
    online->setTransport(nullptr);
}

} // namespace

BENCHMARK(receiveBurst)->Arg(kShortBurst)->Arg(kLongBurst);

[[maybe_unused]] const bool kBurstFigure =
    addFigure({"burst_growth", "receiveBurst/10000", "receiveBurst/100", 1.5, kLongBurst, kShortBurst});
