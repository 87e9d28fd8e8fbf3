#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The one source of time, replaceable so that tests and the driver can step it. Readable from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    static const Clock& current();
    /// Null brings back the system's clock.
    static void install(const Clock* clock);

    /// Seconds since some fixed moment; never runs backwards.
    virtual double seconds() const = 0;
    /// The calendar's time, in Unix seconds.
    virtual int64_t unixTime() const = 0;
};

/// A clock that moves only when told to. It is the current clock for as long as it lives.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(int64_t unixStart);
    ~SteppedClock() override;

    void advance(double seconds) { m_seconds = m_seconds + seconds; }

    double seconds() const override { return m_seconds; }
    int64_t unixTime() const override { return m_unixStart + static_cast<int64_t>(m_seconds); }

private:
    const int64_t m_unixStart;
    std::atomic<double> m_seconds = 0;
};

} // namespace engine
