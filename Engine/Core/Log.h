#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind {
    Info,
    /// Something that should never happen did; the game carries on.
    Assertion,
    /// A file of the assets is missing or unreadable.
    BadAsset,
};

using LogSink = std::function<void(LogKind kind, std::string_view line)>;

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// These may be called from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logAssertion(const char* pattern, ...);
void logBadAsset(std::string_view name, std::string_view problem);

/// Sends the lines somewhere else than standard error, and returns the sink that was there before.
LogSink setLogSink(LogSink sink);

} // namespace engine
