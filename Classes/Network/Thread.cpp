/*
 * Runs a target's work on a pthread and lets other threads wait for its end. The new thread enters
 * through run0 and run1, which publish its state under m_mutex; join() sleeps on m_finished until
 * that state is kFinished. After one successful start, another start() returns false.
 */
#include "Network/Thread.h"

#include <chrono>
#include <thread>

namespace {

constexpr auto kJoinPollInterval = std::chrono::microseconds(100);

} // namespace

std::atomic<int> Thread::threadInitNumber = 1;

Thread::Thread() : Thread(nullptr) {}

Thread::Thread(Runnable* target) : m_number(getNextThreadNum()), m_target(target) {
    pthread_attr_init(&m_attributes);
    pthread_attr_getschedparam(&m_attributes, &m_schedule);
}

Thread::~Thread() {
    join();
    pthread_attr_destroy(&m_attributes);
}

bool Thread::start() {
    return start(true);
}

bool Thread::start(bool detach) {
    pthread_t handle = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_started) {
            return false;
        }
        // Created under the lock, so run1 blocks at its first step until the fields below are set.
        if (pthread_create(&handle, &m_attributes, &Thread::run0, this) != 0) {
            return false;
        }
        m_started = true;
        m_joinable = !detach;
        m_created = handle;
    }
    return !detach || pthread_detach(handle) == 0;
}

void Thread::run() {
    if (m_target) {
        m_target->run();
    }
}

void* Thread::run0(void* self) {
    static_cast<Thread*>(self)->run1();
    return nullptr;
}

void Thread::run1() {
    {
        const std::lock_guard lock(m_mutex);
        m_state = kRunning;
        m_handle = pthread_self();
    }
    run();
    // The last touch of this object: a waiting destructor may free it as soon as the lock is released.
    const std::lock_guard lock(m_mutex);
    m_handle = 0;
    m_state = kFinished;
    m_finished.notify_all();
}

void Thread::join() {
    std::unique_lock lock(m_mutex);
    if (!m_started) {
        return;
    }
    // The predicate also covers a thread that finished before this call.
    m_finished.wait(lock, [this] { return m_state == kFinished; });
    if (m_joinable) {
        // A thread started without detaching is reaped here; by now it only returns from its entry.
        m_joinable = false;
        const pthread_t created = m_created;
        lock.unlock();
        pthread_join(created, nullptr);
    }
}

// Polls for a limited time; 0 waits without limit. With rounds 2 it checks and sleeps three times,
// at least 300 microseconds, then checks once more. It does not reap the thread.
bool Thread::join(int rounds) {
    if (rounds == 0) {
        join();
        return true;
    }
    for (int round = 0; round <= rounds; ++round) {
        if (getState() == kFinished) {
            return true;
        }
        std::this_thread::sleep_for(kJoinPollInterval);
    }
    return getState() == kFinished;
}

int Thread::getNextThreadNum() {
    return threadInitNumber++;
}

pthread_t Thread::getCurrentThreadID() {
    return pthread_self();
}

pthread_t Thread::getThreadID() const {
    const std::lock_guard lock(m_mutex);
    return m_handle;
}

int Thread::getState() const {
    const std::lock_guard lock(m_mutex);
    return m_state;
}

// Compares `other` with the calling thread; false while its handle is 0, before it runs and after
// it finishes.
bool Thread::isEquals(const Thread& other) const {
    const pthread_t handle = other.getThreadID();
    return handle != 0 && pthread_equal(handle, pthread_self()) != 0;
}

// Changes only the attributes that pthread_create reads, so a thread already running keeps its
// priority.
bool Thread::setThreadPriority(int priority) {
    sched_param schedule = m_schedule;
    schedule.sched_priority = priority;
    if (pthread_attr_setschedparam(&m_attributes, &schedule) != 0) {
        return false;
    }
    m_schedule = schedule;
    return true;
}

int Thread::getThreadPriority() const {
    return m_schedule.sched_priority;
}
