#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace engine {
class Dictionary;
class HttpResponse;
} // namespace engine

/// Turns a parameter dictionary into a GET of the login server, and its reply into JSON and a result code.
class KvHttpBridge : public engine::Object {
public:
    // Result codes of the login path.
    static constexpr int kSuccess = 0;
    static constexpr int kNoConnection = 1003;
    static constexpr int kNameTaken = 1100;
    static constexpr int kBadData = 10007;

    static KvHttpBridge* getInstance();

    /// GETs the login server's address with the dictionary as its query; the callback hears the response.
    void sendData(engine::Dictionary* parameters, const engine::Callback<engine::HttpResponse*>& callback);
    /// As `sendData`, to an address of the caller's.
    void sendUrl(std::string url, const engine::Callback<engine::HttpResponse*>& callback);
    /// "name=value" for each entry in order, joined by "&", every value percent-encoded; empty for null.
    static std::string getPostFields(const engine::Dictionary* parameters);
    /// The login server's address up to its query: the host from the settings and the login path.
    static std::string baseUrl();

    /// The reply's code, shown to the player unless it is 0 or 1100; the spinner is removed first.
    static int parseRequest(Json::Value* out, engine::HttpResponse* response);
    /// The code alone, shown to no one: 1003 without an answer, 10007 for a body that is not a JSON object with an
    /// integer "result", else that result.
    static int resultOf(Json::Value& out, const engine::HttpResponse* response);

    /// The signature over a whole dictionary, with the signing key of the settings. Nothing sends one.
    std::string getMd5str(const engine::Dictionary* parameters) const;
    void sendEncryData(engine::Dictionary*, const engine::Callback<engine::HttpResponse*>&) {}
};

/// Every byte but the unreserved ones as %XX, so that "&", "=", blanks and Chinese arrive as they were typed.
std::string percentEncode(std::string_view text);

/// Replaces every `from` in `text` by `to`, going on after each replacement.
void replace_all_distinct(std::string& text, const std::string& from, const std::string& to);

/// The login server's readings of a reply's members, which never throw: a member that is missing or of another kind
/// gives the fallback. Numbers may come as numbers or as decimal text, and text as text or as a number.
namespace loginjson {
int integer(const Json::Value& reply, const char* key, int fallback = 0);
std::string text(const Json::Value& reply, const char* key);
} // namespace loginjson
