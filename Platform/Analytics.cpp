#include "Platform/Analytics.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <openssl/evp.h>

#include <mutex>

namespace platform {
namespace {

struct Record {
    std::mutex mutex;
    bool started = false;
    bool background = false;
    std::string channel;
    double foregroundSeconds = 0;
    std::vector<Analytics::Event> events;
};

Record& state() {
    return engine::immortal<Record>();
}

// Enough of a digest to tell accounts apart in the statistics without naming them.
constexpr size_t kAccountDigestChars = 12;

std::string accountDigest(std::string_view account) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(account.data(), account.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length && hex.size() < kAccountDigestChars; ++i) {
        hex += engine::format("%02x", digest[i]);
    }
    return hex;
}

} // namespace

void Analytics::FrameDelegate::update(float elapsed) {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    if (record.started && !record.background) {
        record.foregroundSeconds += elapsed;
    }
}

void Analytics::record(std::string_view kind, std::string detail) {
    engine::log("analytics: %.*s %s", static_cast<int>(kind.size()), kind.data(), detail.c_str());
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    record.events.push_back({std::string(kind), std::move(detail)});
}

void Analytics::startWithAppkey(std::string_view appKey, std::string_view channel) {
    {
        Record& record = state();
        const std::lock_guard lock(record.mutex);
        record.started = true;
        record.background = false;
        record.channel = channel;
    }
    // The key is the operator's and stays out of the log.
    record("start", engine::format("channel=%.*s key=%s", static_cast<int>(channel.size()), channel.data(),
                                   appKey.empty() ? "missing" : "given"));
}

void Analytics::applicationDidEnterBackground() {
    {
        Record& record = state();
        const std::lock_guard lock(record.mutex);
        record.background = true;
    }
    record("background", {});
}

void Analytics::applicationWillEnterForeground() {
    {
        Record& record = state();
        const std::lock_guard lock(record.mutex);
        record.background = false;
    }
    record("foreground", {});
}

void Analytics::startLevel(std::string_view level) {
    record("startLevel", std::string(level));
}

void Analytics::finishLevel(std::string_view level) {
    record("finishLevel", std::string(level));
}

void Analytics::failLevel(std::string_view level) {
    record("failLevel", std::string(level));
}

void Analytics::buy(std::string_view item, int count, double price) {
    record("buy",
           engine::format("item=%.*s count=%d price=%.2f", static_cast<int>(item.size()), item.data(), count, price));
}

void Analytics::pay(double cash, int source, double coins) {
    record("pay", engine::format("cash=%.2f source=%d coins=%.2f", cash, source, coins));
}

void Analytics::setUserLevel(std::string_view level) {
    record("level", std::string(level));
}

void Analytics::setUserInfo(std::string_view account, int sex, int age, std::string_view platform) {
    record("account", engine::format("account=%s sex=%d age=%d platform=%.*s", accountDigest(account).c_str(), sex, age,
                                     static_cast<int>(platform.size()), platform.data()));
}

void Analytics::setJavaVM(void* vm) {
    record("javaVM", vm ? "given" : "none");
}

bool Analytics::isStarted() {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    return record.started;
}

const std::string& Analytics::channel() {
    return state().channel;
}

double Analytics::foregroundSeconds() {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    return record.foregroundSeconds;
}

bool Analytics::inBackground() {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    return record.background;
}

std::vector<Analytics::Event> Analytics::events() {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    return record.events;
}

void Analytics::reset() {
    Record& record = state();
    const std::lock_guard lock(record.mutex);
    record.started = false;
    record.background = false;
    record.channel.clear();
    record.foregroundSeconds = 0;
    record.events.clear();
}

} // namespace platform
