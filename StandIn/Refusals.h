#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

/// The stand-in's switch for meeting the client with errors: while it is on, a seeded share of requests is refused
/// with one of the results the client shows a text for, and nothing of what they asked is done.
///
/// Whether a request is refused follows from the seed, its command and how many of that command came before, so the
/// choice does not hang on the order in which the two servers' threads happen to take their requests.
class Refusals {
public:
    explicit Refusals(uint64_t seed) : m_seed(seed) {}
    Refusals(const Refusals&) = delete;
    Refusals& operator=(const Refusals&) = delete;

    void setOn(bool on) { m_on = on; }
    bool isOn() const { return m_on; }
    /// The result with which to refuse this request of the command, or 0 to answer it. Both servers' threads ask.
    uint32_t next(uint32_t command);

private:
    std::atomic<bool> m_on = false;
    uint64_t m_seed;
    std::mutex m_mutex;
    std::map<uint32_t, uint64_t> m_counts;
};
