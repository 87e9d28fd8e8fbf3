/*
 * Drives the life cycle of the game server connection and turns server replies into game events.
 * startNetWork() clears the stop reason and starts the network thread, connectOnlineSuccess()
 * sends the login, loginToOnlineSucc() opens the town, and onOnlineClosed() schedules a watchdog
 * unless the stop was a return to login or a kick. Replies take gold off UserData, advance bounty
 * tasks, call the running battle or town, or post notes whose numbers travel as text. The stop
 * reason links the connection methods: kNetRunning means that no stop has been recorded since the
 * last start.
 */
#include "LogicManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scheduler.h"
#include "GameManager.h"
#include "Network/NetworkManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Records.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "SessionRequests.h"

#include <initializer_list>

namespace {

// The cool-down kinds of the cool-down replies.
constexpr uint32_t kCoolDownStrengthen = 1000;
constexpr uint32_t kCoolDownNerve = 1001;
constexpr uint32_t kCoolDownArena = 1011;

// The battle-over reply's own numbering of battle kinds.
constexpr uint32_t kOverStage = 1;
constexpr uint32_t kOverEliteBoss = 2;
constexpr uint32_t kOverSkillMission = 3;
constexpr uint32_t kOverTower = 4;

constexpr uint32_t kLost = 0;
constexpr uint32_t kWon = 1;
constexpr uint32_t kWonWithCards = 2;

// The bounty task kinds that a battle advances.
constexpr int kWantedAnyBattle = 1;
constexpr int kWantedMissionClear = 2;
constexpr int kWantedEliteBoss = 13;
constexpr int kWantedSkillMission = 17;

// The battle layer's own numbering of what was won or lost.
constexpr int kResultStage = 1;
constexpr int kResultEliteBoss = 2;

constexpr int kTowerPanelTag = 307;

/// The session's requests as the game sends them: through the session's request gate.
class OnlineRequests : public SessionRequests {
public:
    int userLoginToOnline() override { return OnlineManager::sharedManager()->userLoginToOnline(); }
    int sendHeartbeat() override {
        return OnlineManager::sharedManager()->sendDataToOnline(OnlineManager::kSequence, cmd::KEEP_ALIVE, nullptr, 0);
    }
    int getUserAttrToOnline() override { return OnlineManager::sharedManager()->getUserAttrToOnline(); }
    engine::Scheduler::Tick connectWatchdog() override {
        return {OnlineManager::sharedManager(), &OnlineManager::onNetConnectTimeOut};
    }
};

// Observers get decimal text of the signed value, so a number from 2147483648 up arrives negative:
// 4294967295 becomes "-1".
engine::Array* numberList(std::initializer_list<uint32_t> numbers) {
    engine::Array* list = engine::Array::create();
    for (const uint32_t number : numbers) {
        list->add(engine::String::create(engine::format("%d", static_cast<int>(number))));
    }
    return list;
}

} // namespace

engine::Retained<LogicManager> LogicManager::s_instance;
LogicManager* LogicManager::pLogicManager = nullptr;

LogicManager* LogicManager::shareLogicManager() {
    if (!s_instance) {
        // Stored before init() runs, so that a nested shareLogicManager() call gets this object
        // and does not make a second one.
        s_instance = engine::make<LogicManager>();
        pLogicManager = s_instance.get();
        s_instance->init();
    }
    return s_instance.get();
}

void LogicManager::purgeLogicManager() {
    if (s_instance) {
        // Detached first, or the network manager would be left with a pointer to a host that is
        // gone.
        NetworkManager::shareNetworkManager()->setHost(nullptr);
    }
    pLogicManager = nullptr;
    s_instance.reset();
}

LogicManager::LogicManager() = default;

LogicManager::~LogicManager() = default;

bool LogicManager::init() {
    engine::seedRandom();
    // Must be in place before setHost(): from then on the network manager can report a connection,
    // and connectOnlineSuccess() sends no login without it.
    m_requests = std::make_unique<OnlineRequests>();
    NetworkManager::shareNetworkManager()->setHost(this);
    return true;
}

// Takes ownership. Null is allowed and silences the manager: no login, heartbeat or attribute
// request goes out, and no watchdog is scheduled.
void LogicManager::setSessionRequests(std::unique_ptr<SessionRequests> requests) {
    m_requests = std::move(requests);
}

// Compares and stores in one atomic step, so when two threads report a stop, the first reason
// stays: kNetKicked followed by kNetBackToLogin leaves kNetKicked. Returns false when a reason was
// already there.
bool LogicManager::recordOnce(int reason) {
    int expected = kNetRunning;
    return m_stopReason.compare_exchange_strong(expected, reason);
}

void LogicManager::startNetWork(const char* host, unsigned short port) {
    NetworkManager* network = NetworkManager::shareNetworkManager();
    // A connection still up would be kept by the network manager, and its login would never be sent again.
    network->closeConnect();
    // Reset after the close, so that a reason recorded while the old connection goes down does not
    // stick to the new one.
    m_stopReason = kNetRunning;
    network->setOnlineIpAndPort(host, port);
    network->startThread();
}

void LogicManager::startNetWork() {
    m_stopReason = kNetRunning;
    NetworkManager* network = NetworkManager::shareNetworkManager();
    // Port 0 means there is no address to connect to. The thread is then not started, though the
    // stop reason has already been cleared.
    if (network->onlinePort() != 0) {
        network->startThread();
    }
}

// Does nothing once a reason is recorded. Passing kNetRunning closes the connection without
// recording one, so a following onOnlineClosed() treats it as a lost connection and schedules the
// watchdog.
void LogicManager::stopNetWork(int reason) {
    if (m_stopReason != kNetRunning) {
        return;
    }
    if (reason != kNetRunning) {
        // Recorded before the close, because onOnlineClosed() reads the reason to decide about the
        // watchdog.
        recordOnce(reason);
    }
    NetworkManager::shareNetworkManager()->closeConnect();
}

void LogicManager::recordStopReason(int reason) {
    recordOnce(reason);
}

void LogicManager::connectOnlineSuccess() {
    if (m_requests) {
        m_requests->userLoginToOnline();
    }
}

void LogicManager::onOnlineClosed() {
    // Read once, so that both comparisons below see the same value even if another thread records
    // a reason in between.
    const int reason = m_stopReason;
    if (reason == kNetBackToLogin || reason == kNetKicked || !m_requests) {
        return;
    }
    engine::Scheduler::sharedInstance()->schedule(m_requests->connectWatchdog(), kWatchdogDelay, engine::kRepeatForever,
                                                  0, false);
}

uint32_t LogicManager::roleId() const {
    return UserData::sharedInstance()->roleId;
}

// A login while a town is running, as after a reconnect, leaves that town in place.
void LogicManager::loginToOnlineSucc() {
    GameManager* flow = GameManager::sharedInstance();
    if (!flow->townHub()) {
        flow->enterCommunity();
    }
}

// Acts only with a town open and no stop reason recorded; during a battle without a town no
// heartbeat is sent from here.
void LogicManager::enterForeground() {
    if (!GameManager::sharedInstance()->townHub() || m_stopReason != kNetRunning || !m_requests) {
        return;
    }
    m_requests->sendHeartbeat();
    if (m_waiting) {
        m_waiting();
    }
}

void LogicManager::enterBackground() {}

void LogicManager::getCardPrizeToOnlineSucc(item_unit_t* card) {
    if (BattleHub* battle = GameManager::sharedInstance()->battleHub()) {
        battle->onGetCardPrize(card);
    }
}

void LogicManager::equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3) {
    engine::postNotification(note::EQUIPMENT_STRENGTHEN_SUCC_NOTE, numberList({a1, a2, a3}));
}

void LogicManager::nerveUpgradeToOnlineSucc(uint32_t /*a1*/, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                            uint32_t a6) {
    // Observers read this list by position, and it does not follow the reply's order: a reply of
    // 1, 2, 3, 4, 5, 6 is posted as 5, 6, 3, 2, 4.
    engine::postNotification(note::NERVE_UPGRADE_SUCC_NOTE, numberList({a5, a6, a3, a2, a4}));
}

void LogicManager::cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold) {
    // Booked before the note, so that observers already see the new balance. It is also spent for
    // a kind that posts no note.
    UserData::sharedInstance()->spendGold(gold);
    switch (kind) {
    case kCoolDownStrengthen:
        engine::postNotification(note::EQUIPMENT_STRENGTHEN_COOL_DOWN_SUCC_NOTE);
        break;
    case kCoolDownNerve:
        engine::postNotification(note::NERVE_UPGRADE_COOL_DOWN_SUCC_NOTE);
        break;
    case kCoolDownArena:
        engine::postNotification(note::ARENA_CD_SUCC_NOTE);
        break;
    default:
        break;
    }
}

// Kinds other than strengthen and nerve, the arena's among them, post nothing here.
void LogicManager::getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3) {
    if (kind == kCoolDownStrengthen) {
        engine::postNotification(note::GET_EQUIPMENT_STRENGTHEN_CD_SUCC_NOTE, numberList({a2, a3}));
    } else if (kind == kCoolDownNerve) {
        engine::postNotification(note::GET_NERVE_UNGRADE_CD_SUCC_NOTE, numberList({a2, a3}));
    }
}

void LogicManager::equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold) {
    UserData::sharedInstance()->spendGold(gold);
    engine::postNotification(note::EQUIPMENT_UPGRADE_SUCC_NOTE, numberList({a1, a2, a3}));
}

void LogicManager::equipmentAnimaToOnlineSucc(int value) {
    engine::postNotification(note::EQUIPMENT_ANIMA_SUCC_NOTE, engine::String::create(engine::format("%d", value)));
}

void LogicManager::equipmentWashToOnlineSucc(const package_equipment_t& piece) {
    engine::Array* list = engine::Array::create();
    // Types and values alternate in one flat list: attributes (3, 50) and (7, 20) are posted as 3,
    // 50, 7, 20.
    for (const equipment_attach_attr_t& attribute : piece.attached) {
        list->add(engine::String::create(engine::format("%d", static_cast<int>(attribute.type))));
        list->add(engine::String::create(engine::format("%d", static_cast<int>(attribute.value))));
    }
    engine::postNotification(note::EQUIPMENT_WASH_SUCC_NOTE, list);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

void LogicManager::userCheatItemSucc() {
    engine::postNotification(note::CHEAT_ITEM_NOTE);
}

void LogicManager::battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value,
                                          std::vector<item_unit_t>* list1, std::vector<item_unit_t>* list2,
                                          std::vector<item_unit_t>* list3) {
    GameManager* flow = GameManager::sharedInstance();
    // Null when the battle layer is already gone by the time the reply comes, so each use below
    // checks it.
    BattleHub* battle = flow->battleHub();
    UserDataEx* tasks = UserDataEx::shareInstance();
    // Counts for every reply, whatever its kind and result, so a lost battle advances this task
    // too.
    tasks->execWantedTask(kWantedAnyBattle, 1);
    const auto requestAttributes = [this] {
        if (m_requests) {
            m_requests->getUserAttrToOnline();
        }
    };

    switch (type) {
    case kOverStage:
        requestAttributes();
        if (result == kWon || result == kWonWithCards) {
            if (battle) {
                // The second list goes along only with a plain win; after a win with cards the
                // battle gets null in its place.
                battle->onBattleWin(kResultStage, value, list1, list3, result == kWon ? list2 : nullptr);
            }
            tasks->execWantedTask(kWantedMissionClear, 1);
        } else if (result == kLost && battle) {
            battle->onBattleLose(kResultStage);
        }
        break;
    case kOverEliteBoss:
        requestAttributes();
        if (result == kWonWithCards) {
            tasks->execWantedTask(kWantedEliteBoss, 1);
            if (battle) {
                battle->onBattleWin(kResultEliteBoss, value, list1, list3, nullptr);
            }
        } else if (result == kLost && battle) {
            battle->onBattleLose(kResultEliteBoss);
        }
        break;
    // The result is not looked at, and the task advances only while the battle layer is still
    // running.
    case kOverSkillMission:
        if (battle) {
            tasks->execWantedTask(kWantedSkillMission, 1);
            battle->onDivination();
        }
        break;
    case kOverTower:
        requestAttributes();
        // A plain win is not reported to the battle: it only tells a running town which panel to
        // use afterwards. The battle hears of a win with cards or a loss.
        if (result == kWon) {
            if (TownHub* town = flow->townHub()) {
                town->setPanelAfterBattle(kTowerPanelTag);
            }
        } else if (result == kWonWithCards) {
            if (battle) {
                battle->onTowerBattleWin(list3);
            }
            tasks->execWantedTask(kWantedMissionClear, 1);
        } else if (result == kLost && battle) {
            battle->onTowerBattleLose();
        }
        break;
    default:
        break;
    }
}
