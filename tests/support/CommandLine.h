#pragma once

#include "Network/OnlineTransport.h"

#include <cstdint>
#include <vector>

/// A connection that is always up and only notes the command of each request written to it.
class CommandLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t cmd, const Cmessage*, uint32_t) override {
        commands.push_back(cmd);
        return 1;
    }
    void disConnectOnline() override {}

    std::vector<uint16_t> commands;
};
