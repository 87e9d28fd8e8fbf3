#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// One waiting entry of the received-frame queue: a frame in the staging area, or a report to run in its place.
struct BuffData {
    int32_t length = 0;
    size_t offset = 0;
    /// Set for a report of the network thread, which runs on the main thread where a frame would be dispatched.
    std::function<void()> report;
};

/// Carries whole frames, header included, from the network thread to the main thread. The network thread appends;
/// the main thread drains once per rendered frame, and every entry then runs there in arrival order.
class CMDProcessor {
public:
    /// The reply dispatcher: the whole frame and the length of its body.
    using FrameHandler = std::function<void(const uint8_t* frame, int bodyLength)>;

    /// The first call must come from the main thread.
    static CMDProcessor* sharedInstance();
    static void purgeInstance();

    void setFrameHandler(FrameHandler handler);

    /// Network thread: queues a copy of one frame.
    void setListBuffer(int length, const uint8_t* bytes);
    /// Network thread: queues a report that runs on the main thread after every frame queued before it.
    void postReport(std::function<void()> report);

    /// Main thread, once per rendered frame: dispatches everything waiting. What arrives meanwhile waits for the next.
    void bufUpdate(float elapsed);

    void setEncodeBuffer(const BuffData& entry);
    void receiveCmd();
    void setBuffer(int length, const uint8_t* bytes);
    void clearBuffer();

    /// Whether anything waits for the next drain; any thread.
    bool hasFramesWaiting() const { return m_framesWaiting; }

    const uint8_t* currentFrame() const { return m_currentFrame.data(); }
    int currentLength() const { return m_currentLength; }

private:
    CMDProcessor();

    std::atomic<bool> m_framesWaiting = false;
    int32_t m_currentLength = 0;
    std::vector<uint8_t> m_currentFrame;
    FrameHandler m_handler;

    std::mutex m_lock;
    /// Frames back to back, in list order; grows when more waits than it holds.
    std::vector<uint8_t> m_staging;
    std::vector<BuffData> m_list;

    /// What the running drain took out of the queue, swapped in so that appending can go on meanwhile.
    std::vector<uint8_t> m_drainStaging;
    std::vector<BuffData> m_drainList;
    bool m_draining = false;

    static std::unique_ptr<CMDProcessor> s_instance;
};
