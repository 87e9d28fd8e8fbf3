#pragma once

#include <cstdint>

/// What the network layer needs from the session above it: where the reasons for a stop are kept, who hears that
/// the connection came up or went down, and whose role id goes into the frames sent.
class NetworkHost {
public:
    /// The reasons the network thread records itself.
    static constexpr int kStopKicked = 6;
    static constexpr int kStopSocketClosed = 7;

    virtual ~NetworkHost() = default;

    /// Network thread. Records the reason only while none is recorded, as one compare-and-set.
    virtual void recordStopReason(int reason) = 0;
    /// Main thread, after every frame that arrived before the connection came up.
    virtual void connectOnlineSuccess() = 0;
    /// Main thread, after every frame that arrived before the connection went down.
    virtual void onOnlineClosed() = 0;
    /// Main thread: the role id that frames carry when the caller gives none.
    virtual uint32_t roleId() const = 0;
};
