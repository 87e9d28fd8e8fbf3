#include "Network/NetworkManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Network/CMDProcessor.h"
#include "Network/NetworkHost.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/ProtoHead.h"
#include "Network/Thread.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

/// The dotted IPv4 form, at most 15 characters.
constexpr size_t kAddressLength = 15;
constexpr double kDisconnectWaitSeconds = 1.0;
constexpr auto kDisconnectPoll = std::chrono::milliseconds(1);

} // namespace

std::unique_ptr<NetworkManager> NetworkManager::s_instance;

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() {
    std::vector<Worker> workers;
    {
        const std::lock_guard lock(m_mutex);
        m_currentId = 0;
        workers = std::move(m_workers);
    }
    for (Worker& worker : workers) {
        worker.connection->closeConnect();
    }
    // Each thread object waits for its thread before the connection it serves goes.
    for (Worker& worker : workers) {
        worker.thread.reset();
    }
}

NetworkManager* NetworkManager::shareNetworkManager() {
    if (!s_instance) {
        s_instance.reset(new NetworkManager);
    }
    return s_instance.get();
}

void NetworkManager::purgeNetworkManager() {
    s_instance.reset();
}

void NetworkManager::setHost(NetworkHost* host) {
    m_host = host;
}

void NetworkManager::setOnlineIpAndPort(const char* address, uint16_t port) {
    m_address.assign(address ? address : "", address ? ::strnlen(address, kAddressLength) : 0);
    m_port = port;
}

OnlineConnection* NetworkManager::current() const {
    const std::lock_guard lock(m_mutex);
    if (m_workers.empty() || m_workers.back().connection->id() != m_currentId) {
        return nullptr;
    }
    return m_workers.back().connection.get();
}

bool NetworkManager::isCurrent(int connectionId) const {
    const std::lock_guard lock(m_mutex);
    return connectionId != 0 && connectionId == m_currentId;
}

void NetworkManager::startThread() {
    // The queue is made here, on the main thread, before any network thread can use it.
    if (!m_queue) {
        m_queue = CMDProcessor::sharedInstance();
    }
    if (OnlineConnection* connection = current(); connection && connection->keepRunning()) {
        return;
    }
    createOnlineSocket();
    OnlineConnection* connection = current();
    Thread* thread = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        thread = m_workers.back().thread.get();
    }
    connection->want();
    if (!thread->start()) {
        engine::logAssertion("the network thread could not be started");
    }
}

void NetworkManager::createOnlineSocket() {
    if (isOnlineConnected()) {
        return;
    }
    if (OnlineConnection* previous = current()) {
        previous->closeConnect();
    }
    releaseFinishedWorkers();
    const std::lock_guard lock(m_mutex);
    Worker worker;
    worker.connection =
        std::make_unique<OnlineConnection>(static_cast<ConnectionEvents&>(*this), s_nextId++, m_address, m_port);
    worker.thread = std::make_unique<Thread>(worker.connection.get());
    m_currentId = worker.connection->id();
    m_workers.push_back(std::move(worker));
}

void NetworkManager::releaseFinishedWorkers() {
    std::vector<Worker> finished;
    {
        const std::lock_guard lock(m_mutex);
        const auto done = [](const Worker& worker) { return worker.thread->getState() == Thread::kFinished; };
        const auto keep = std::stable_partition(m_workers.begin(), m_workers.end(),
                                                [&](const Worker& worker) { return !done(worker); });
        std::move(keep, m_workers.end(), std::back_inserter(finished));
        m_workers.erase(keep, m_workers.end());
    }
    // Outside the lock: a finished thread may still be on its way out of the entry, and the object waits for it.
    finished.clear();
}

int NetworkManager::sendData(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) {
    OnlineConnection* connection = current();
    if (!connection || !connection->isConnected()) {
        return 0;
    }
    cli_proto_head_t head;
    head.len = static_cast<uint32_t>(kProtoHeadLength + (message ? message->get_msg_len() : 0));
    head.cmd = cmd;
    NetworkHost* host = m_host;
    head.user_id = userId != 0 ? userId : (host ? host->roleId() : 0);
    head.seq_num = static_cast<uint32_t>(sequence);
    head.ret = 0;
    engine::log("send to Online: userid[%d] cmd[%d]", static_cast<int>(head.user_id), head.cmd);
    uint8_t header[kProtoHeadLength];
    head.encode(header);
    m_writer.rewind();
    if (!m_writer.write_buf(reinterpret_cast<const char*>(header), sizeof header) ||
        (message && !message->write_to_buf(m_writer)) || m_writer.get_pos() != head.len) {
        // A frame whose length field does not match its bytes would throw the server out of step.
        engine::logAssertion("the body of command %d could not be written", cmd);
        return -1;
    }
    return connection->sendFrame(
        std::span(reinterpret_cast<const uint8_t*>(m_writer.get_data()), static_cast<size_t>(m_writer.get_pos())));
}

int NetworkManager::sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) {
    if (m_port == 0) {
        return -1;
    }
    if (!isOnlineConnected()) {
        engine::log("连接online失败！...");
        return -1;
    }
    return sendData(sequence, cmd, message, userId);
}

void NetworkManager::disConnectOnline() {
    OnlineConnection* connection = current();
    if (!connection || !connection->isConnected()) {
        return;
    }
    connection->closeConnect();
    const double deadline = engine::Clock::current().seconds() + kDisconnectWaitSeconds;
    while (!connection->socketReleased() && engine::Clock::current().seconds() < deadline) {
        std::this_thread::sleep_for(kDisconnectPoll);
    }
}

void NetworkManager::closeConnect() {
    if (OnlineConnection* connection = current()) {
        connection->closeConnect();
    }
}

void NetworkManager::close() {
    if (OnlineConnection* connection = current()) {
        connection->close();
    }
}

bool NetworkManager::isOnlineConnected() const {
    const OnlineConnection* connection = current();
    return connection && connection->isConnected();
}

bool NetworkManager::init() {
    CMDProcessor::sharedInstance()->clearBuffer();
    closeConnect();
    m_port = 0;
    return true;
}

void NetworkManager::recordStopReason(const OnlineConnection& connection, int reason) {
    // Under the lock, so that a connection replaced meanwhile cannot record into its successor's session.
    const std::lock_guard lock(m_mutex);
    NetworkHost* host = m_host;
    if (host && connection.id() == m_currentId) {
        host->recordStopReason(reason);
    }
}

void NetworkManager::queueFrame(const OnlineConnection& /*connection*/, const uint8_t* frame, int length) {
    m_queue->setListBuffer(length, frame);
}

void NetworkManager::reportConnected(const OnlineConnection& connection) {
    postReport(connection, &NetworkHost::connectOnlineSuccess);
}

void NetworkManager::reportClosed(const OnlineConnection& connection) {
    postReport(connection, &NetworkHost::onOnlineClosed);
}

void NetworkManager::postReport(const OnlineConnection& connection, void (NetworkHost::*report)()) {
    if (!isCurrent(connection.id())) {
        return;
    }
    // Checked again when it runs: a connection replaced before then says nothing to the new session.
    m_queue->postReport([id = connection.id(), report] {
        NetworkManager* manager = s_instance.get();
        NetworkHost* host = manager ? manager->m_host.load() : nullptr;
        if (host && manager->isCurrent(id)) {
            (host->*report)();
        }
    });
}
