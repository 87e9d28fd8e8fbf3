#pragma once

#include "Network/Runnable.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

/// Runs a `Runnable` on a POSIX thread of its own. Ending is cooperative: the runnable returns, nothing is signalled.
class Thread : public Runnable {
public:
    enum State { kNew = 0, kRunning = 1, kFinished = -1 };

    Thread();
    explicit Thread(Runnable* target);
    /// Waits for a thread that is still running, so that it never outlives the object it runs on.
    ~Thread() override;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    /// Starts the thread detached; false when it could not be started or detached.
    bool start();
    bool start(bool detach);
    /// Runs the target, when there is one.
    void run() override;

    /// Waits until the thread has finished; returns at once when it never started.
    void join();
    /// 0 waits as `join()`; otherwise looks up to `rounds` + 1 times, 100 microseconds apart. True when finished.
    bool join(int rounds);

    static int getNextThreadNum();
    static pthread_t getCurrentThreadID();
    /// The running thread's handle; 0 before the start and after the end.
    pthread_t getThreadID() const;
    int getState() const;
    int number() const { return m_number; }
    bool operator==(const Thread& other) const { return m_number == other.m_number; }
    /// Whether the calling thread is `other`'s thread.
    bool isEquals(const Thread& other) const;
    /// Applies to threads started after the call. False when the system refuses it.
    bool setThreadPriority(int priority);
    int getThreadPriority() const;

    /// The number the next thread object takes; starts at 1.
    static std::atomic<int> threadInitNumber;

private:
    static void* run0(void* self);
    void run1();

    const int m_number;
    Runnable* const m_target;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    pthread_t m_handle = 0;
    pthread_t m_created = 0;
    int m_state = kNew;
    bool m_started = false;
    bool m_joinable = false;
    pthread_attr_t m_attributes;
    sched_param m_schedule{};
};
