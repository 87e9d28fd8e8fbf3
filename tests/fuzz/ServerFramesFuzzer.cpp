// Bytes from the game server, as the network thread reads them: cut into frames, queued, and dispatched on the main
// thread to the reply handlers of a player who has logged in, with the shipped tables loaded.

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/UserDefault.h"
#include "Network/CMDProcessor.h"
#include "Network/OnlineConnection.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/ProtoHead.h"
#include "Network/SessionEvents.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

/// A connection that is always up and accepts every request.
class OpenTransport : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t, const Cmessage*, uint32_t) override { return kProtoHeadLength; }
    void disConnectOnline() override {}
};

/// The game above the session: in town once logged in.
class TownEvents : public SessionEvents {
public:
    bool hasTownLayer() const override { return inTown; }
    bool inTown = false;
};

OpenTransport transport;
TownEvents events;

/// Little-endian words, as the server writes them.
class Writer {
public:
    Writer& u32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
        return *this;
    }
    Writer& zeros(size_t count) {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> frame(uint16_t cmd, const std::vector<uint8_t>& body) {
    cli_proto_head_t head;
    head.len = static_cast<uint32_t>(kProtoHeadLength + body.size());
    head.cmd = cmd;
    head.user_id = 4242;
    head.seq_num = 1;
    std::vector<uint8_t> bytes(kProtoHeadLength);
    head.encode(bytes.data());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

/// The login reply of a hero with nothing worn and no partners.
std::vector<uint8_t> loginReply() {
    constexpr size_t kNickBytes = 32;
    constexpr int kFigures = 27;
    constexpr uint32_t kFigure = 100;
    Writer body;
    body.u32(0).zeros(kNickBytes);
    body.bytes[4] = 'A';
    for (int figure = 0; figure < kFigures; ++figure) {
        body.u32(kFigure);
    }
    // No worn pieces, an empty word, no partners.
    body.u32(0).u32(0).u32(0);
    return frame(cmd::LOGIN, body.bytes);
}

void dispatchQueued() {
    CMDProcessor::sharedInstance()->bufUpdate(0);
}

void cut(std::span<const uint8_t> bytes) {
    (void)OnlineConnection::cutFrames(
        bytes, [] {},
        [](const uint8_t* start, int32_t length) {
            CMDProcessor::sharedInstance()->setListBuffer(length, start);
            return true;
        });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    engine::FileUtils::sharedInstance()->setAssetRoot(fuzz::assets());
    engine::FileUtils::sharedInstance()->setWritableRoot(fuzz::scratch());
    (void)engine::UserDefault::sharedInstance()->open("");
    GameData::loadAllConf();
    OnlineManager* online = OnlineManager::sharedManager();
    online->setTransport(&transport);
    online->setSessionEvents(&events);
    cut(loginReply());
    dispatchQueued();
    events.inTown = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cut(std::span(data, size));
    dispatchQueued();
    constexpr float kFrame = 0.1f;
    engine::Scheduler::sharedInstance()->update(kFrame);
    engine::drainAutoreleasePool();
    return 0;
}
