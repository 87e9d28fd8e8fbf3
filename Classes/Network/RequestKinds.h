#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

/// The kinds named by the requests of one command that still wait for their replies, oldest first.
///
/// Some replies do not say which kind of request they answer; the server answers in order, so the oldest kind
/// sent is the one a reply belongs to.
class RequestKinds {
public:
    void sent(int kind) { m_kinds.push_back(kind); }

    /// The kind of the request that a reply (or an error reply) just answered; none if no request waits.
    std::optional<int> answered() {
        if (m_kinds.empty()) {
            return std::nullopt;
        }
        const int kind = m_kinds.front();
        m_kinds.pop_front();
        return kind;
    }

    /// Forgets every request: their replies will not come on this connection.
    void clear() { m_kinds.clear(); }

private:
    std::deque<int> m_kinds;
};

/// The requests sent on the connection whose replies have not come yet, each with the time it went out.
///
/// The game times out only the latest request; a request sent earlier is still answered, and something that waits
/// for every answer (a test that steps the game's clock) must know of it too.
class RequestsInFlight {
public:
    void sent(uint32_t command, double at) { m_requests.push_back({command, at}); }

    /// A reply answers the oldest request of its command; a notice that answers none changes nothing.
    void answered(uint32_t command) {
        const auto found = std::find_if(m_requests.begin(), m_requests.end(),
                                        [command](const Request& request) { return request.command == command; });
        if (found != m_requests.end()) {
            m_requests.erase(found);
        }
    }

    /// How many requests still wait at `now`; one sent `patience` seconds ago or more is given up.
    size_t waiting(double now, double patience) const {
        return static_cast<size_t>(std::count_if(m_requests.begin(), m_requests.end(),
                                                 [&](const Request& request) { return now - request.at < patience; }));
    }

    /// Forgets every request: their replies will not come on this connection.
    void clear() { m_requests.clear(); }

private:
    struct Request {
        uint32_t command;
        double at;
    };
    std::vector<Request> m_requests;
};
