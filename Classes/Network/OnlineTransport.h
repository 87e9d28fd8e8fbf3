#pragma once

#include <cstdint>

class Cmessage;

/// The connection as the session's request gate sees it; normally the network manager's, replaced in tests to see
/// what the gate sends.
class OnlineTransport {
public:
    virtual ~OnlineTransport() = default;

    virtual bool isOnlineConnected() const = 0;
    /// The byte count written, or 0 or less when nothing could be written.
    virtual int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) = 0;
    /// Marks the connection down and waits, at most a second, until its socket is closed.
    virtual void disConnectOnline() = 0;
};
