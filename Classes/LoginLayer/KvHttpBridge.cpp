/*
 * Builds the login server's GET queries and reads its replies. A sender passes a dictionary to
 * sendData, which appends the encoded query to baseUrl and hands the request to KvHttpClient. The
 * reply handler later gives the response to parseRequest, which takes the code from resultOf, and
 * then reads single members through loginjson. The bridge keeps no state between calls.
 */
#include "LoginLayer/KvHttpBridge.h"

#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/HttpRequest.h"
#include "Engine/Services/HttpResponse.h"
#include "LoginLayer/KvHttpClient.h"
#include "Network/DealErrorCode.h"
#include "Platform/Settings.h"

#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLoginPath = "/login_svr/login.php?";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // The cast keeps bytes of 0x80 and up positive; as a signed char they would give a
        // negative index into kHex. A blank, 0x20, becomes %20.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0f]);
        }
    }
    return encoded;
}

void replace_all_distinct(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: a to aa turns aba into aabaa and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

namespace loginjson {

int integer(const Json::Value& reply, const char* key, int fallback) {
    if (!reply.isObject()) {
        return fallback;
    }
    const Json::Value& member = reply[key];
    if (member.isInt()) {
        return member.asInt();
    }
    if (member.isString()) {
        const std::string& digits = member.asString();
        int value = 0;
        // The whole text must be used up: 12 is read as 12, while 12a, a leading blank or plus
        // sign, or a value too large for int gives the fallback.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
            return value;
        }
    }
    return fallback;
}

std::string text(const Json::Value& reply, const char* key) {
    if (!reply.isObject()) {
        return {};
    }
    const Json::Value& member = reply[key];
    if (member.isString()) {
        return member.asString();
    }
    if (member.isInt64()) {
        return std::to_string(member.asInt64());
    }
    // Catches whole numbers above the int64 maximum.
    if (member.isUInt64()) {
        return std::to_string(member.asUInt64());
    }
    return {};
}

} // namespace loginjson

KvHttpBridge* KvHttpBridge::getInstance() {
    return &engine::immortal<KvHttpBridge>();
}

std::string KvHttpBridge::baseUrl() {
    return platform::Settings::sharedSettings()->getString("login.host") + kLoginPath;
}

std::string KvHttpBridge::getPostFields(const engine::Dictionary* parameters) {
    std::string query;
    if (!parameters) {
        return query;
    }
    for (const engine::Dictionary::Entry& entry : *parameters) {
        if (!query.empty()) {
            query += '&';
        }
        // A value that is not an engine::String goes out empty, so numbers have to be put in as
        // text. Names are written unencoded.
        const auto* value = dynamic_cast<const engine::String*>(entry.value.get());
        query += entry.key + '=' + percentEncode(value ? value->getText() : std::string());
    }
    return query;
}

void KvHttpBridge::sendData(engine::Dictionary* parameters, const engine::Callback<engine::HttpResponse*>& callback) {
    sendUrl(baseUrl() + getPostFields(parameters), callback);
}

// The address is used as it stands, so the caller encodes its query.
void KvHttpBridge::sendUrl(std::string url, const engine::Callback<engine::HttpResponse*>& callback) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(std::move(url));
    request->setResponseCallback(callback);
    KvHttpClient::getInstance()->send(request);
}

int KvHttpBridge::resultOf(Json::Value& out, const engine::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        return kNoConnection;
    }
    engine::log("response succeed!");
    const std::string& body = response->getResponseData();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The order matters: indexing an array or a number by name throws in JsonCpp, so isObject is
    // asked before result is looked up.
    if (!reader->parse(body.data(), body.data() + body.size(), &out, &errors) || !out.isObject() ||
        !out["result"].isInt()) {
        return kBadData;
    }
    return out["result"].asInt();
}

int KvHttpBridge::parseRequest(Json::Value* out, engine::HttpResponse* response) {
    KvTopLayer::getInstance()->RemoveWaiting();
    Json::Value scratch;
    // A caller that needs only the code may pass null; the JSON then goes to scratch.
    const int code = resultOf(out ? *out : scratch, response);
    if (code != kSuccess && code != kNameTaken) {
        DealErrorCode::dealErrorFunc(code);
    }
    return code;
}

std::string KvHttpBridge::getMd5str(const engine::Dictionary* parameters) const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (parameters) {
        for (const engine::Dictionary::Entry& entry : *parameters) {
            const auto* value = dynamic_cast<const engine::String*>(entry.value.get());
            entries.emplace_back(entry.key, value ? value->getText() : std::string());
        }
    }
    // Sorting makes the digest independent of the dictionary's order. With b=2 and a=1, joined is
    // a1b2 and assigned is a=1b=2; the digest covers assigned, then the hex MD5 of joined, then
    // the key.
    std::sort(entries.begin(), entries.end());
    std::string joined;
    std::string assigned;
    for (const auto& [name, value] : entries) {
        engine::log("%s", name.c_str());
        joined += name + value;
        assigned += name + '=' + value;
    }
    return engine::md5Hex(assigned + engine::md5Hex(joined) +
                          platform::Settings::sharedSettings()->getString("login.signingKey"));
}
