#include "Network/CMDProcessor.h"

#include "Engine/Core/Log.h"
#include "Network/Protocol/ProtoHead.h"

#include <algorithm>
#include <utility>

namespace {

/// Room for one frame of the longest length and more; either area grows past it only when it must.
constexpr size_t kAreaSize = 262144;

} // namespace

std::unique_ptr<CMDProcessor> CMDProcessor::s_instance;

CMDProcessor::CMDProcessor() {
    m_currentFrame.reserve(kAreaSize);
    m_staging.reserve(kAreaSize);
    m_drainStaging.reserve(kAreaSize);
}

CMDProcessor* CMDProcessor::sharedInstance() {
    if (!s_instance) {
        s_instance.reset(new CMDProcessor);
    }
    return s_instance.get();
}

void CMDProcessor::purgeInstance() {
    s_instance.reset();
}

void CMDProcessor::setFrameHandler(FrameHandler handler) {
    m_handler = std::move(handler);
}

void CMDProcessor::setListBuffer(int length, const uint8_t* bytes) {
    if (length < static_cast<int>(kProtoHeadLength) || !bytes) {
        engine::logAssertion("a frame of %d bytes cannot be queued", length);
        return;
    }
    const std::lock_guard lock(m_lock);
    BuffData entry;
    entry.length = length;
    entry.offset = m_list.empty() ? 0 : m_list.back().offset + m_list.back().length;
    m_staging.insert(m_staging.end(), bytes, bytes + length);
    m_list.push_back(std::move(entry));
    m_framesWaiting = true;
}

void CMDProcessor::postReport(std::function<void()> report) {
    const std::lock_guard lock(m_lock);
    BuffData entry;
    entry.offset = m_staging.size();
    entry.report = std::move(report);
    m_list.push_back(std::move(entry));
    m_framesWaiting = true;
}

void CMDProcessor::bufUpdate(float /*elapsed*/) {
    if (!m_framesWaiting || m_draining) {
        return;
    }
    {
        const std::lock_guard lock(m_lock);
        std::swap(m_list, m_drainList);
        std::swap(m_staging, m_drainStaging);
        m_framesWaiting = false;
    }
    m_draining = true;
    for (const BuffData& entry : m_drainList) {
        if (entry.report) {
            entry.report();
        } else {
            setEncodeBuffer(entry);
            receiveCmd();
        }
    }
    m_drainList.clear();
    m_drainStaging.clear();
    m_draining = false;
}

void CMDProcessor::setEncodeBuffer(const BuffData& entry) {
    const uint8_t* start = m_drainStaging.data() + entry.offset;
    m_currentFrame.assign(start, start + entry.length);
    m_currentLength = entry.length;
}

void CMDProcessor::receiveCmd() {
    if (m_currentLength < static_cast<int>(kProtoHeadLength)) {
        return;
    }
    const cli_proto_head_t head = cli_proto_head_t::decode(m_currentFrame.data());
    engine::log("Received cmd %d", head.cmd);
    if (m_handler) {
        m_handler(m_currentFrame.data(), m_currentLength - static_cast<int>(kProtoHeadLength));
    }
    clearBuffer();
}

void CMDProcessor::setBuffer(int length, const uint8_t* bytes) {
    if (length < 0 || !bytes) {
        clearBuffer();
        return;
    }
    m_currentFrame.assign(bytes, bytes + length);
    m_currentLength = length;
}

void CMDProcessor::clearBuffer() {
    m_currentLength = 0;
    m_currentFrame.clear();
}
