#pragma once

#include "Engine/Core/Object.h"

namespace engine {
class HttpRequest;
}

/// The login server's HTTP client: the engine's, with the login's time-outs.
class KvHttpClient : public engine::Object {
public:
    static constexpr int kTimeoutMilliseconds = 5000;

    static KvHttpClient* getInstance();
    KvHttpClient();

    /// Starts the request; a null one is ignored.
    void send(engine::HttpRequest* request);
};
