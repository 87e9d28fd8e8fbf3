#pragma once

#include <deque>
#include <optional>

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
