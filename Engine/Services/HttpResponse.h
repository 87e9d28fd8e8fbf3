#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Engine/Services/HttpRequest.h"

#include <string>

namespace engine {

/// How a request ended: the status and body of an answer, or why there was none.
class HttpResponse : public Object {
public:
    HttpResponse(HttpRequest* request, long status, std::string body, std::string error)
        : m_request(request), m_status(status), m_body(std::move(body)), m_error(std::move(error)) {}

    HttpRequest* getHttpRequest() const { return m_request; }
    /// An answer with a status of 200 to 299 arrived whole.
    bool isSucceed() const { return m_error.empty() && m_status >= 200 && m_status < 300; }
    /// The HTTP status, or 0 when no answer came.
    long getResponseCode() const { return m_status; }
    const std::string& getResponseData() const { return m_body; }
    /// Why the request failed; empty on success.
    const std::string& getErrorBuffer() const { return m_error; }

private:
    Retained<HttpRequest> m_request;
    long m_status;
    std::string m_body;
    std::string m_error;
};

} // namespace engine
