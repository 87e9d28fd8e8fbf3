#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>

/// The payload of the failed-request notification: which request failed, and how. A screen that holds its buttons
/// back while it waits for a reply gives them back on it.
class RequestFailure : public engine::Object {
public:
    enum class Cause {
        /// The server answered with a non-zero result code.
        kErrorReply,
        /// No reply came before the reply time-out.
        kTimedOut,
        /// The request did not go out: no connection, or the write failed.
        kNotSent,
    };

    static RequestFailure* create(uint16_t command, Cause cause, uint32_t errorCode = 0) {
        RequestFailure* failure = engine::make<RequestFailure>();
        failure->command = command;
        failure->cause = cause;
        failure->errorCode = errorCode;
        return failure;
    }

    uint16_t command = 0;
    Cause cause = Cause::kNotSent;
    /// The reply's result code; 0 unless the cause is an error reply.
    uint32_t errorCode = 0;
};
