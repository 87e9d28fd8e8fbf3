/*
 * Formats printf-style messages and hands each one to a single replaceable sink. The text is built
 * before write takes the lock, so formatting does not hold up other threads. The sink and its
 * mutex are never destroyed, so logging still works while statics end.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Immortal.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink = [](LogKind, std::string_view line) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
};

void write(LogKind kind, std::string_view line) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    // The sink runs under the lock, so it must not log or call setLogSink itself: the mutex is not
    // recursive.
    output.sink(kind, line);
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list again;
    // The measuring pass uses up the first list, so the writing pass needs its own copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    std::string text(length > 0 ? length : 0, '\0');
    // The extra byte is for the terminating null, which lands on the string's own. For "%d" with
    // 42 the length is 2 and the limit 3. After a failed measurement the text is empty and the
    // limit 1.
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

} // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogKind::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logAssertion(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogKind::Assertion, "Assertion failed: " + formatList(pattern, arguments));
    va_end(arguments);
}

void logBadAsset(std::string_view name, std::string_view problem) {
    write(LogKind::BadAsset, std::string(name).append(": ").append(problem));
}

LogSink setLogSink(LogSink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

} // namespace engine
