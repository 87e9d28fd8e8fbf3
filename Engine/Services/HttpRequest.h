#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Object.h"

#include <string>

namespace engine {

class HttpResponse;

/// One GET for the HTTP client: where to, and whom to tell when it is over.
class HttpRequest : public Object {
public:
    static HttpRequest* create() { return make<HttpRequest>(); }

    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& getUrl() const { return m_url; }
    /// A name of the caller's, handed back with the response.
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& getTag() const { return m_tag; }

    /// Called on the main thread, from `HttpClient::poll`; nothing happens when the target is gone by then.
    void setResponseCallback(Callback<HttpResponse*> callback) { m_callback = callback; }
    const Callback<HttpResponse*>& getResponseCallback() const { return m_callback; }

private:
    std::string m_url;
    std::string m_tag;
    Callback<HttpResponse*> m_callback;
};

} // namespace engine
