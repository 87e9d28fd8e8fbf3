#pragma once

#include "Engine/Scene/Node.h"
#include "Network/NetworkHost.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SessionRequests;
struct item_unit_t;
struct package_equipment_t;

/// Why the network last stopped; 0 while it runs. The first reason recorded stands until the next start.
enum NetStopReason : int32_t {
    kNetRunning = 0,
    kNetBackToLogin = 1,
    kNetWatchdogFired = 3,
    kNetReplyTimeOut = 5,
    kNetKicked = NetworkHost::kStopKicked,
    kNetSocketClosed = NetworkHost::kStopSocketClosed,
};

/// The game's side of the connection to the game server: starts and stops the session, keeps why it stopped (which
/// decides whether to reconnect), reacts to the connection coming and going and to the return to the foreground, and
/// turns a few replies into screen events.
class LogicManager : public engine::Node, public NetworkHost {
public:
    /// Seconds after a drop before the watchdog decides.
    static constexpr float kWatchdogDelay = 1.0f;

    /// The one instance; made and initialised on first use.
    static LogicManager* shareLogicManager();
    /// Whether it has been made yet.
    static LogicManager* pLogicManager;
    /// Nothing calls it in play; tests use it to start afresh.
    static void purgeLogicManager();

    LogicManager();
    ~LogicManager() override;
    bool init();

    /// Who sends the session's own requests; the session's request gate unless replaced. Owned from now on.
    void setSessionRequests(std::unique_ptr<SessionRequests> requests);
    /// Shows the network-wait indicator, which any received frame removes.
    void setWaitingIndicator(std::function<void()> show) { m_waiting = std::move(show); }

    // Session control.
    /// Ends a live connection first, so that a new login always gets a connection of its own.
    void startNetWork(const char* host, unsigned short port);
    /// Connects again to the stored address; nothing without one.
    void startNetWork();
    /// Records the reason and closes the connection, unless a reason is recorded already. 0 closes without one.
    void stopNetWork(int reason);
    int netStopReason() const { return m_stopReason; }
    /// The watchdog's overwrite of a recorded reason.
    void setNetStopReason(int reason) { m_stopReason = reason; }

    // What the network thread reports, on the main thread.
    void recordStopReason(int reason) override;
    void connectOnlineSuccess() override;
    void onOnlineClosed() override;
    uint32_t roleId() const override;

    void loginToOnlineSucc();
    void enterForeground();
    void enterBackground();

    // Reply adapters.
    void getCardPrizeToOnlineSucc(item_unit_t* card);
    void equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3);
    void nerveUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5, uint32_t a6);
    void cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold);
    void getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3);
    void equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold);
    void equipmentAnimaToOnlineSucc(int value);
    void equipmentWashToOnlineSucc(const package_equipment_t& piece);
    void userCheatItemSucc();
    void battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value, std::vector<item_unit_t>* list1,
                                std::vector<item_unit_t>* list2, std::vector<item_unit_t>* list3);

private:
    /// Sets the reason only while none is recorded, as one compare-and-set.
    bool recordOnce(int reason);

    std::atomic<int> m_stopReason = kNetRunning;
    std::unique_ptr<SessionRequests> m_requests;
    std::function<void()> m_waiting;

    static engine::Retained<LogicManager> s_instance;
};
