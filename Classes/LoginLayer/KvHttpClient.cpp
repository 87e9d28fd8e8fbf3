/*
 * Passes login requests on to the engine's HTTP client, whose time-outs are set when this object
 * is first made.
 */
#include "LoginLayer/KvHttpClient.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Services/HttpClient.h"

#include <chrono>

KvHttpClient* KvHttpClient::getInstance() {
    return &engine::immortal<KvHttpClient>();
}

// The time-outs are set on the engine client itself, not on single requests.
KvHttpClient::KvHttpClient() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(std::chrono::milliseconds(kTimeoutMilliseconds));
    client->setTimeoutForRead(std::chrono::milliseconds(kTimeoutMilliseconds));
}

void KvHttpClient::send(engine::HttpRequest* request) {
    if (request) {
        engine::HttpClient::getInstance()->send(request);
    }
}
