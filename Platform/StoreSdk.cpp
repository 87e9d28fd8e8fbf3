#include "Platform/StoreSdk.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TextTemplate.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/HttpRequest.h"
#include "Engine/Services/HttpResponse.h"

#include <json/json.h>

#include <cctype>
#include <random>

namespace platform {
namespace {

constexpr const char* kAccountFile = "store-account.json";
constexpr size_t kAccountIdBytes = 8;
constexpr int kPayWayLocal = 1;
constexpr const char* kPayWayName = "local";

std::string hexOf(const unsigned char* bytes, size_t length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}

std::string percentEncoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += engine::format("%%%02X", byte);
        }
    }
    return out;
}

} // namespace

/// One payment on its way to the payment server; it hands the outcome to the game's callback.
class PaymentNotice : public engine::Object {
public:
    PaymentNotice(StoreSdk::PayCallback callback, std::string orderId, float amount)
        : m_callback(callback), m_orderId(std::move(orderId)), m_amount(amount) {}

    void onResponse(engine::HttpResponse* response) {
        // Held by the caller for the length of this call.
        std::erase_if(StoreSdk::sharedSdk()->m_pendingPayments,
                      [this](const engine::Retained<engine::Object>& held) { return held.get() == this; });
        const bool paid = response && response->isSucceed();
        if (!paid) {
            engine::log("the payment server did not take the payment");
        }
        if (m_callback) {
            m_callback(paid ? StoreSdk::kSuccess : StoreSdk::kFailed, m_orderId.c_str(), m_amount, kPayWayLocal,
                       kPayWayName);
        }
    }

private:
    StoreSdk::PayCallback m_callback;
    std::string m_orderId;
    float m_amount;
};

StoreSdk* StoreSdk::sharedSdk() {
    return &engine::immortal<StoreSdk>();
}

void StoreSdk::failNext(Call call, int code, int times) {
    m_failures[call] = {code, times};
}

int StoreSdk::takeFailure(Call call) {
    const auto found = m_failures.find(call);
    if (found == m_failures.end() || found->second.second <= 0) {
        return 0;
    }
    --found->second.second;
    return found->second.first;
}

void StoreSdk::reset() {
    m_params = {};
    m_inited = false;
    m_initCalls = 0;
    m_sid.clear();
    m_floatCreated = false;
    m_floatShown = false;
    m_exitAnswer = kExitConfirmed;
    m_extendData.clear();
    m_failures.clear();
}

void StoreSdk::initSDK(bool debugMode, int logLevel, int cpId, int gameId, int serverId, const char* serverName,
                       bool enablePayHistory, bool enableLogout, ResultCallback callback) {
    ++m_initCalls;
    m_params = {debugMode,        logLevel,    cpId, gameId, serverId, serverName ? serverName : "",
                enablePayHistory, enableLogout};
    const int failure = takeFailure(Call::Init);
    m_inited = failure == 0;
    if (callback) {
        callback(failure, failure == 0 ? "init succeeded" : "init failed");
    }
}

bool StoreSdk::loadOrCreateAccount() {
    if (!m_accountId.empty()) {
        return true;
    }
    const std::string path = engine::FileUtils::sharedInstance()->writablePath(kAccountFile);
    if (!path.empty()) {
        if (const auto text = engine::readFile(path)) {
            Json::Value root;
            Json::CharReaderBuilder builder;
            std::string problem;
            const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            if (reader->parse(text->data(), text->data() + text->size(), &root, &problem) && root.isObject() &&
                root["accountId"].isString() && !root["accountId"].asString().empty()) {
                m_accountId = root["accountId"].asString();
                return true;
            }
            engine::log("%s is unreadable; a new local account is made", path.c_str());
        }
    }
    std::random_device device;
    unsigned char bytes[kAccountIdBytes];
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(device());
    }
    m_accountId = "local" + hexOf(bytes, sizeof bytes);
    if (!path.empty()) {
        Json::Value root;
        root["accountId"] = m_accountId;
        if (!engine::writeFile(path, Json::writeString(Json::StreamWriterBuilder(), root))) {
            engine::log("the local account cannot be kept in %s", path.c_str());
        }
    }
    return true;
}

void StoreSdk::login(ResultCallback callback) {
    int code = takeFailure(Call::Login);
    const char* message = "login failed";
    if (code == 0 && !m_inited) {
        code = kNotInited;
        message = "not inited";
    } else if (code == 0 && m_sessionTemplate.empty()) {
        // Without the template no server could believe the session id.
        engine::log("the store has no session signature; nobody can sign in");
        code = kFailed;
    }
    if (code == 0 && loadOrCreateAccount()) {
        m_sid = makeSid(m_accountId, engine::Clock::current().unixTime(), m_sessionTemplate);
        message = "login succeeded";
    }
    if (callback) {
        callback(code, message);
    }
}

void StoreSdk::createFloatButton(ResultCallback /*callback*/) {
    // The desktop has no account screens, so the button never opens or closes any.
    m_floatCreated = true;
}

void StoreSdk::showFloatButton(float /*x*/, float /*y*/, bool visible) {
    m_floatShown = m_floatCreated && visible;
}

void StoreSdk::submitExtendData(std::string_view kind, std::string_view data) {
    engine::log("store: %.*s reported", static_cast<int>(kind.size()), kind.data());
    m_extendData.emplace_back(kind, data);
}

void StoreSdk::pay(bool /*allowContinuousPay*/, float amount, int serverId, const char* roleId,
                   const char* /*roleName*/, const char* /*grade*/, const char* customInfo, const char* notifyUrl,
                   const char* orderId, PayCallback callback) {
    const std::string order = orderId ? orderId : "";
    int failure = takeFailure(Call::Pay);
    if (failure == 0 && (!m_inited || m_sid.empty())) {
        failure = m_inited ? kNotLogined : kNotInited;
    }
    if (failure == 0 && (!notifyUrl || !*notifyUrl || order.empty() || m_paymentTemplate.empty())) {
        failure = kFailed;
    }
    if (failure != 0) {
        if (callback) {
            callback(failure, order.c_str(), amount, kPayWayLocal, kPayWayName);
        }
        return;
    }
    const std::string role = roleId ? roleId : "";
    const std::string amountText = engine::format("%.2f", static_cast<double>(amount));
    const std::string signed_ = signature(
        m_paymentTemplate, {{"orderId", order}, {"amount", amountText}, {"roleId", role}, {"accountId", m_accountId}});
    std::string url = notifyUrl;
    url += url.find('?') == std::string::npos ? "?" : "&";
    url += "orderId=" + percentEncoded(order) + "&amount=" + amountText + "&roleId=" + percentEncoded(role) +
           "&accountId=" + percentEncoded(m_accountId) + "&serverId=" + std::to_string(serverId) +
           "&customInfo=" + percentEncoded(customInfo ? customInfo : "") + "&sign=" + signed_;
    auto* notice = engine::make<PaymentNotice>(callback, order, amount);
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(std::move(url));
    request->setResponseCallback({notice, &PaymentNotice::onResponse});
    request->setTag("payment");
    m_pendingPayments.emplace_back(notice);
    engine::HttpClient::getInstance()->send(request);
}

void StoreSdk::exitSDK(ResultCallback callback) {
    const int failure = takeFailure(Call::Exit);
    if (callback) {
        callback(failure != 0 ? failure : m_exitAnswer, "exit dialog closed");
    }
}

std::string StoreSdk::signature(std::string_view pattern, const Values& values) {
    return engine::md5Hex(engine::fillTemplate(pattern, values));
}

std::string StoreSdk::makeSid(std::string_view accountId, int64_t issuedAt, std::string_view pattern) {
    const std::string time = std::to_string(issuedAt);
    return std::string(accountId) + "." + time + "." +
           signature(pattern, {{"accountId", std::string(accountId)}, {"time", time}});
}

std::string StoreSdk::verifySid(std::string_view sid, std::string_view pattern) {
    const size_t last = sid.rfind('.');
    if (pattern.empty() || last == std::string_view::npos || last == 0) {
        return {};
    }
    const size_t middle = sid.rfind('.', last - 1);
    if (middle == std::string_view::npos || middle == 0) {
        return {};
    }
    const std::string accountId(sid.substr(0, middle));
    const std::string time(sid.substr(middle + 1, last - middle - 1));
    if (!engine::sameDigest(sid.substr(last + 1), signature(pattern, {{"accountId", accountId}, {"time", time}}))) {
        return {};
    }
    return accountId;
}

} // namespace platform
