/*
 * Sends every request of the online session through one gate and leads every reply frame back to
 * the handler for its command. The gate, sendDataToOnline, notes the pending command and starts a
 * reply timer; process_Online_CMD ends that wait, sorts out error results and looks up the handler
 * in a sorted table. Handlers read the body with readReply and tell the game through notifications
 * or SessionEvents. When a reply or a connection fails to come, the timer steps stop the network
 * and ask the player whether to reconnect or return to login. Timers, pending command and
 * in-flight records are shared state that both directions must keep in step.
 */
#include "Network/OnlineManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scheduler.h"
#include "Network/CMDProcessor.h"
#include "Network/DealErrorCode.h"
#include "Network/NetworkHost.h"
#include "Network/NetworkManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Network/RequestFailure.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/PlayerRequests.h"

#include <algorithm>
#include <array>

namespace {

// Counted from the latest successful send, since each one restarts the timer. repliesAwaited uses
// the same limit.
constexpr float kReplyTimeOutSeconds = 15.0f;
constexpr float kConnectWatchdogSeconds = 15.0f;
/// Commands up to this one (login, bag, item counts, item use, town positions, heartbeat) send without the spinner.
constexpr uint16_t kLastQuietCommand = cmd::KEEP_ALIVE;
/// The server's answer that the session is no longer valid: back to the login scene without a word.
constexpr uint32_t kResultRelogin = 10003;

// Stop reasons of the network life cycle that the session records or reads.
constexpr int kStopByPlayer = 1;
// These numbers are handed to SessionEvents and compared with what it returns, so they must agree
// with the code that implements it. The two below come from NetworkHost for the same reason.
constexpr int kStopWatchdog = 3;
constexpr int kStopReplyTimeOut = 5;
constexpr int kStopSocketClosed = NetworkHost::kStopSocketClosed;
constexpr int kStopKicked = NetworkHost::kStopKicked;

/// The connection of the network manager, where the gate writes unless a test puts something else in its place.
class NetworkTransport : public OnlineTransport {
public:
    // The manager is looked up on every call instead of being stored, so this object holds no
    // pointer that could go stale.
    bool isOnlineConnected() const override { return NetworkManager::shareNetworkManager()->isOnlineConnected(); }
    int sendDataToOnline(int sequence, uint16_t command, const Cmessage* message, uint32_t userId) override {
        return NetworkManager::shareNetworkManager()->sendDataToOnline(sequence, command, message, userId);
    }
    void disConnectOnline() override { NetworkManager::shareNetworkManager()->disConnectOnline(); }
};

// Built on first use and kept until the program ends, so the reference that transport() returns
// stays valid.
NetworkTransport& networkTransport() {
    static NetworkTransport transport;
    return transport;
}

/// The requests that the player's state sends by itself go through the manager's gate.
class SessionRequests : public PlayerRequests {
public:
    // Each call goes through sharedManager, which would build a manager if there were none. That
    // is why purgeManager removes this sender before it lets the instance go.
    int userRecoverEneryToOnline() override { return OnlineManager::sharedManager()->userRecoverEneryToOnline(); }
    int userGetPackageToOnline() override { return OnlineManager::sharedManager()->userGetPackageToOnline(); }
    int userGetTaskList() override { return OnlineManager::sharedManager()->userGetTaskList(); }
};

SessionRequests& sessionRequests() {
    static SessionRequests requests;
    return requests;
}

/// Stands in for the game above the session until one is installed.
SessionEvents& detachedEvents() {
    static SessionEvents events;
    return events;
}

} // namespace

namespace {

using Reader = byte_array_t;
using Head = cli_proto_head_t;

} // namespace

// One row of the dispatch table. The handler is a plain function pointer, so that members with
// different parameter lists fit the same column and the table can be a compile-time constant; the
// four templates below adapt them.
struct OnlineManager::Route {
    uint16_t cmd;
    void (*handle)(OnlineManager& manager, const Head& header, Reader& reader);
};

namespace {

// The member function is a template argument, so each handler gets a plain function of its own
// with the signature Route asks for. This one is for handlers that need only the body.
template <void (OnlineManager::*Handler)(Reader&)>
void withReader(OnlineManager& manager, const Head& /*header*/, Reader& reader) {
    (manager.*Handler)(reader);
}

// For handlers that also need fields of the frame header, such as those for login and for being
// kicked.
template <void (OnlineManager::*Handler)(const Head&, Reader&)>
void withHeader(OnlineManager& manager, const Head& header, Reader& reader) {
    (manager.*Handler)(header, reader);
}

// Passes the result code on. Only the two commands that handleErrCmd accepts can arrive here with
// a nonzero code; for the others process_Online_CMD has already returned, so they see 0.
template <void (OnlineManager::*Handler)(int, Reader&)>
void withResult(OnlineManager& manager, const Head& header, Reader& reader) {
    (manager.*Handler)(static_cast<int>(header.ret), reader);
}

// For replies whose handler reads no body at all; whatever bytes follow the header are ignored.
template <void (OnlineManager::*Handler)()>
void alone(OnlineManager& manager, const Head& /*header*/, Reader& /*reader*/) {
    (manager.*Handler)();
}

} // namespace

// Holds the manager's one lasting reference. Empty before the first sharedManager call and again
// after purgeManager.
engine::Retained<OnlineManager> OnlineManager::s_instance;

NotificeObject* NotificeObject::create() {
    return engine::make<NotificeObject>();
}

// Keeps the address of the message, not a copy. Where postReply is used, that message is a local
// variable of the reply handler, so an observer must take what it needs before the handler returns
// and must not store the pointer.
NotificeObject* NotificeObject::create(Cmessage* message) {
    NotificeObject* object = create();
    object->msg = message;
    return object;
}

// The battle-over message is created once and owned by the manager for its whole life. Constructor
// and destructor are both defined here, where BattleMessages.h makes the type complete, as
// unique_ptr needs in order to delete it.
OnlineManager::OnlineManager() : m_battleOver(std::make_unique<cli_user_battle_over_in>()) {}

OnlineManager::~OnlineManager() = default;

OnlineManager* OnlineManager::sharedManager() {
    if (!s_instance) {
        auto* manager = new OnlineManager;
        manager->init();
        // The handle takes its own reference, and the release that follows gives up the one from
        // new, which leaves the handle as sole owner. The order matters: releasing first would
        // destroy the object. The instance is also set before the sender and the frame handler,
        // because both find their way back through sharedManager.
        s_instance = manager;
        manager->release();
        PlayerRequests::setSender(&sessionRequests());
        // Every frame the queue takes on the main thread comes to the dispatcher.
        CMDProcessor::sharedInstance()->setFrameHandler([](const uint8_t* frame, int bodyLength) {
            OnlineManager::sharedManager()->process_Online_CMD(frame, bodyLength);
        });
    }
    return s_instance.get();
}

void OnlineManager::purgeManager() {
    if (s_instance) {
        // Both callbacks go first, since either one would call sharedManager and bring a new
        // manager to life after the purge. The timers go next, because each holds a pointer to
        // this object.
        PlayerRequests::setSender(nullptr);
        CMDProcessor::sharedInstance()->setFrameHandler(nullptr);
        s_instance->unscheduleUpdate();
        engine::Scheduler::sharedInstance()->unscheduleAllForTarget(s_instance.get());
    }
    s_instance.reset();
}

// Leaves no pending command, no remembered request kinds and an all-zero session, the state the
// gate expects before the first login.
bool OnlineManager::init() {
    m_pendingCmd = 0;
    m_autoBattle = 0;
    forgetPendingKinds();
    m_sessionWord = 0;
    m_sessionBytes.fill(0);
    return true;
}

// The pointer is borrowed and never deleted here, so the object must outlive its use. Null
// switches back to the real network connection.
void OnlineManager::setTransport(OnlineTransport* transport) {
    m_transport = transport;
}

// Borrowed in the same way. With null, events() falls back to the plain SessionEvents object, so
// callers never have to check for a missing listener.
void OnlineManager::setSessionEvents(SessionEvents* events) {
    m_events = events;
}

OnlineTransport& OnlineManager::transport() const {
    return m_transport ? *m_transport : networkTransport();
}

SessionEvents& OnlineManager::events() const {
    return m_events ? *m_events : detachedEvents();
}

// Stores the word and turns the hex text into bytes. The text "1aF" gives 0x1A for the first byte;
// the lone F has no partner, so the loop stops and the remaining bytes stay 0. A null text leaves
// all of them 0.
void OnlineManager::setOnlineSession(uint32_t word, const char* hexText) {
    m_sessionWord = word;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    m_sessionBytes.fill(0);
    // Two digits a byte, the high half first; the block ends early at the first character that is no digit.
    for (size_t index = 0; hexText && index < m_sessionBytes.size(); ++index) {
        const int high = digit(hexText[2 * index]);
        // The second character is read only if the first was a digit. At the end of the string the
        // first is the terminator, so the loop never looks beyond it.
        const int low = high < 0 ? -1 : digit(hexText[2 * index + 1]);
        if (low < 0) {
            break;
        }
        m_sessionBytes[index] = static_cast<uint8_t>(high << 4 | low);
    }
}

// Lays out the word first, lowest byte in front, then the session bytes. A word of 0x01020304
// starts the block with 04 03 02 01, whatever the byte order of the machine.
std::array<char, 20> OnlineManager::sessionBlock() const {
    std::array<char, 20> block{};
    for (size_t shift = 0; shift < sizeof m_sessionWord; ++shift) {
        block[shift] = static_cast<char>(m_sessionWord >> (8 * shift));
    }
    std::copy(m_sessionBytes.begin(), m_sessionBytes.end(), block.begin() + sizeof m_sessionWord);
    return block;
}

// The one way out for requests. Returns what the transport reports, where only a value above 0
// counts as sent, or -1 without a connection. Every failure is also announced through postFailure,
// so callers may ignore the result.
int OnlineManager::sendDataToOnline([[maybe_unused]] int sequence, uint16_t command, const Cmessage* message,
                                    uint32_t userId) {
    OnlineTransport& connection = transport();
    // Login is let through without a connection; any other command fails at once, before the
    // pending command or the timer is touched.
    if (!connection.isOnlineConnected() && command != cmd::LOGIN) {
        postFailure(command, RequestFailure::Cause::kNotSent);
        return -1;
    }
    // Only logged. A second request is still sent while the first is open, and m_pendingCmd then
    // names the newer one; m_inFlight is told of both.
    if (m_pendingCmd != 0) {
        engine::log("服务器繁忙，请稍后再试");
    }
    // Every frame carries the same sequence number, whatever the caller asked for.
    const int sent = connection.sendDataToOnline(kSequence, command, message, userId);
    if (sent > 0) {
        // The comparison relies on the numeric order of the commands: a new command numbered at or
        // below the heartbeat is quiet without further work, a higher one shows the spinner.
        if (command > kLastQuietCommand) {
            events().showWaiting();
        }
        m_pendingCmd = command;
        m_inFlight.sent(command, engine::Clock::current().seconds());
        // The old timer is removed before the new one is armed, so a single timer runs and its 15
        // seconds start again with this request.
        cancelReplyTimeOut();
        armTimer(&OnlineManager::onOnlineTimeOut, kReplyTimeOutSeconds);
    } else {
        m_pendingCmd = 0;
        postFailure(command, RequestFailure::Cause::kNotSent);
    }
    return sent;
}

int OnlineManager::send(uint16_t command, const Cmessage* message) {
    return sendDataToOnline(kSequence, command, message, 0);
}

// Called for error replies, whose body the normal handler mostly never sees. Without it the entry
// of the failed request would stay at the front and the next good reply would be matched with the
// wrong kind.
void OnlineManager::forgetAnsweredKind(uint16_t command) {
    // An error reply answers its request too, so the next reply belongs to the next request.
    if (command == cmd::GET_ITEM_LIST_COUNT) {
        m_itemCountKinds.answered();
    } else if (command == cmd::GET_PARTNER_LIST) {
        m_partnerListKinds.answered();
    }
}

// Used at start, on a reply time-out and on a kick. After those no answer to the old requests is
// expected, and leftovers would be paired with replies of the next connection.
void OnlineManager::forgetPendingKinds() {
    m_itemCountKinds.clear();
    m_partnerListKinds.clear();
    m_inFlight.clear();
}

size_t OnlineManager::repliesAwaited() const {
    return m_inFlight.waiting(engine::Clock::current().seconds(), kReplyTimeOutSeconds);
}

// True for the two commands whose handlers take the result code themselves, so an error reply
// still reaches them.
bool OnlineManager::handleErrCmd(int command) {
    return command == static_cast<int>(cmd::SHAKE_MONEY_TREE) || command == static_cast<int>(cmd::ACTIVITY_DICE);
}

// Handles one frame: a header, then length bytes of body. The wait ends before anything is
// checked, so even a null frame or a negative length clears the spinner, the timer and the pending
// command. Error results are announced, then either stop here or, for the commands in
// handleErrCmd, go on to the handler.
void OnlineManager::process_Online_CMD(const uint8_t* frame, int length) {
    events().removeWaiting();
    cancelReplyTimeOut();
    m_pendingCmd = 0;
    if (!frame || length < 0) {
        return;
    }
    const cli_proto_head_t header = cli_proto_head_t::decode(frame);
    // Done before the result is looked at, because an error reply settles its request as well.
    m_inFlight.answered(header.cmd);
    if (header.ret != 0) {
        postFailure(header.cmd, RequestFailure::Cause::kErrorReply, header.ret);
        forgetAnsweredKind(header.cmd);
    }
    // Checked ahead of the general error branch, so DealErrorCode is not called for an expired
    // session. The failure note has been posted by then.
    if (header.ret == kResultRelogin) {
        events().enterLoginLayer();
        return;
    }
    if (header.ret != 0) {
        engine::log("online return error!--------------");
        DealErrorCode::dealErrorFunc(static_cast<int>(header.ret));
        if (!handleErrCmd(header.cmd)) {
            return;
        }
    }
    // Length counts the body alone, so the reader starts behind the header and its size is not
    // reduced by it. readReply depends on that size to see whether a reply was used up exactly.
    m_reader.attach(reinterpret_cast<const char*>(frame + kProtoHeadLength), static_cast<uint32_t>(length));
    const Route* route = findRoute(header.cmd);
    if (!route) {
        engine::log("unkown online cmdid %d", header.cmd);
        return;
    }
    route->handle(*this, header, m_reader);
}

// Fills the reply from the body. In strict mode it must succeed and use every byte: if the fields
// take 8 bytes of a 12-byte body, the cursor stands at 8 and the reply is refused. Without strict
// the result is true even after a failed read, so such a caller has to cope with a partly filled
// message.
bool OnlineManager::readReply(byte_array_t& reader, Cmessage& reply, bool strict) {
    const bool whole = reply.read_from_buf(reader) != 0;
    // A body cut at a field boundary leaves the cursor at its end, so a failed read must count as well.
    if (strict && (!whole || reader.get_pos() != reader.get_size())) {
        engine::log("报文过多，请检查！");
        return false;
    }
    return true;
}

// Keeps the order of the lines. An empty list gives an empty array, not null.
engine::Array* OnlineManager::stringArray(const std::vector<std::string>& lines) {
    engine::Array* array = engine::Array::create();
    for (const std::string& line : lines) {
        array->add(engine::String::create(line));
    }
    return array;
}

void OnlineManager::post(std::string_view name, engine::Object* payload) {
    engine::postNotification(name, payload);
}

// Gives every kind of failure one note. The error code is only meaningful with kErrorReply; the
// shown callers for unsent and timed-out requests leave it out.
void OnlineManager::postFailure(uint16_t command, RequestFailure::Cause cause, uint32_t errorCode) {
    post(note::REQUEST_FAILED_NOTE, RequestFailure::create(command, cause, errorCode));
}

void OnlineManager::postReply(std::string_view name, Cmessage& reply) {
    post(name, NotificeObject::create(&reply));
}

// The timer repeats until it is disarmed, so a step meant to fire once has to disarm itself, as
// both time-out steps do.
void OnlineManager::armTimer(void (OnlineManager::*step)(float), float interval) {
    // Straight on the scheduler: the manager never enters the stage, and its timers must not wait for it.
    engine::Scheduler::sharedInstance()->schedule(Tick(this, step), interval, engine::kRepeatForever, 0, false);
}

void OnlineManager::disarmTimer(void (OnlineManager::*step)(float)) {
    engine::Scheduler::sharedInstance()->unschedule(Tick(this, step));
}

void OnlineManager::cancelReplyTimeOut() {
    disarmTimer(&OnlineManager::onOnlineTimeOut);
}

// The first action reconnects and the second goes to the login scene. If a box is already open the
// new question is dropped, not queued.
void OnlineManager::askPlayer(SessionEvents::BoxKind kind, std::string_view text) {
    SessionEvents& game = events();
    // One question at a time: a second box never covers the first.
    if (game.isSessionBoxShown()) {
        return;
    }
    game.showSessionBox(kind, text, SessionEvents::Action(this, &OnlineManager::onReconnectOnline),
                        SessionEvents::Action(this, &OnlineManager::onEnterLoginLayer));
}

// Runs when no frame arrived within the limit after the last send. The failure is posted first,
// while m_pendingCmd still names the request.
void OnlineManager::onOnlineTimeOut([[maybe_unused]] float elapsed) {
    postFailure(static_cast<uint16_t>(m_pendingCmd), RequestFailure::Cause::kTimedOut);
    forgetPendingKinds();
    events().stopNetWork(kStopReplyTimeOut);
    events().removeWaiting();
    cancelReplyTimeOut();
    // During a battle the network is stopped but no box is put in front of the player.
    if (events().hasBattleLayer()) {
        return;
    }
    askPlayer(SessionEvents::BoxKind::OkCancel, "网络超时，请重新连接。");
    m_pendingCmd = 0;
}

void OnlineManager::onReconnectOnline([[maybe_unused]] engine::Object* sender) {
    events().showWaiting();
    // A repeated attempt replaces the running watchdog, so the new connection gets its full 15
    // seconds. It is armed before the network starts, so an attempt that hangs is still noticed.
    disarmTimer(&OnlineManager::onNetConnectTimeOut);
    armTimer(&OnlineManager::onNetConnectTimeOut, kConnectWatchdogSeconds);
    events().startNetWork();
}

// The connection watchdog. It reads the stop reason twice: before stopping, to see whether the
// session was ended on purpose, and afterwards, to choose between a silent retry and a question.
void OnlineManager::onNetConnectTimeOut([[maybe_unused]] float elapsed) {
    disarmTimer(&OnlineManager::onNetConnectTimeOut);
    // A reconnection that the player's own return to login or a kick cut short is over: nothing reconnects, and
    // the login screens are not asked about a session they have left.
    if (const int reason = events().netStopReason(); reason == kStopByPlayer || reason == kStopKicked) {
        return;
    }
    events().stopNetWork(kStopWatchdog);
    events().removeWaiting();
    // A closed socket is retried at once without asking, which arms the watchdog again, so retries
    // follow each other at that interval for as long as this reason stands. For any other reason
    // the watchdog's own is recorded and the player decides.
    if (events().netStopReason() == kStopSocketClosed) {
        onReconnectOnline(nullptr);
        return;
    }
    events().setNetStopReason(kStopWatchdog);
    askPlayer(SessionEvents::BoxKind::OkCancel, "网络连接断开，是否重新连接。");
}

void OnlineManager::onEnterLoginLayer([[maybe_unused]] engine::Object* sender) {
    events().enterLoginLayer();
}

// Ends the session from the server's side. The connection is closed and the records are cleared
// before the box appears, and the box offers only the way to login: its second action is null,
// since reconnecting is not a choice here.
void OnlineManager::kickUserOfflineCbk([[maybe_unused]] const cli_proto_head_t& header,
                                       [[maybe_unused]] byte_array_t& reader) {
    events().removeWaiting();
    cancelReplyTimeOut();
    transport().disConnectOnline();
    m_pendingCmd = 0;
    forgetPendingKinds();
    SessionEvents& game = events();
    if (!game.isSessionBoxShown()) {
        game.showSessionBox(SessionEvents::BoxKind::OkOnly, "您的账号在其他设备上被使用",
                            SessionEvents::Action(this, &OnlineManager::onEnterLoginLayer), nullptr);
    }
}

int OnlineManager::userLoginExToOnline() {
    return send(cmd::LOGIN_EXTENSION, nullptr);
}

// Takes a float so that it fits the timer signature. The heartbeat shows no spinner, yet it passes
// the gate like any request: it becomes the pending command and restarts the reply timer, so an
// unanswered heartbeat also leads to onOnlineTimeOut.
void OnlineManager::heartbeat([[maybe_unused]] float elapsed) {
    send(cmd::KEEP_ALIVE, nullptr);
}

// The dispatch table: every command with a reply handler, in command order.
const OnlineManager::Route* OnlineManager::findRoute(uint16_t command) {
    using M = OnlineManager;
    // Built at compile time, with its length deduced from the rows. A new row belongs at the place
    // its command number gives it, and the command must be listed in cmd::kHandled too.
    static constexpr std::array routes = {
        Route{cmd::KICK_USER_OFFLINE, &withHeader<&M::kickUserOfflineCbk>},
        Route{cmd::LOGIN, &withHeader<&M::userLoginToOnlineCbk>},
        Route{cmd::GET_PACKAGE, &withReader<&M::userGetPackageToOnlineCbk>},
        Route{cmd::GET_ITEM_LIST_COUNT, &withReader<&M::userGetItemListCountToOnlineCbk>},
        Route{cmd::USE_ITEM, &withReader<&M::userUseItemCbk>},
        Route{cmd::TOWN_ACTION, &withReader<&M::userActionToOnlineCbk>},
        Route{cmd::KEEP_ALIVE, &withResult<&M::userKeepAliveCbk>},
        Route{cmd::EXCHANGE, &withReader<&M::userSwapCbk>},
        Route{cmd::BUY_ITEM, &withReader<&M::userBuyItemToOnlineCbk>},
        Route{cmd::EXPAND_PACKAGE, &withReader<&M::userExpandPackageToOnlineCbk>},
        Route{cmd::SELL_ITEM, &withReader<&M::userSellItemToOnlineCbk>},
        Route{cmd::EQUIPMENT_WASH, &withReader<&M::equipmentWashToOnlineCbk>},
        Route{cmd::EQUIPMENT_CHANGE, &withReader<&M::equipmentChangeToOnlineCbk>},
        Route{cmd::EQUIPMENT_STRENGTHEN, &withReader<&M::equipmentStrengthenToOnlineCbk>},
        Route{cmd::EQUIPMENT_UPGRADE, &withReader<&M::equipmentUpgradeToOnlineCbk>},
        Route{cmd::EQUIPMENT_INLAY, &withReader<&M::equipmentAnimaToOnlineCbk>},
        Route{cmd::TRAIN, &withReader<&M::userTrainToOnlineCbk>},
        Route{cmd::TRAIN_CONFIRM, &withReader<&M::userTrainConfirmToOnlineCbk>},
        Route{cmd::GET_SKILL, &withReader<&M::userGetSkillToOnlineCbk>},
        Route{cmd::UPGRADE_SKILL, &withReader<&M::userUpgradeSkillToOnlineCbk>},
        Route{cmd::CHANGE_SKILL, &withReader<&M::userChangeSkillToOnlineCbk>},
        Route{cmd::EQUIPMENT_WEAR, &withReader<&M::equipmentWearToOnlineCbk>},
        Route{cmd::UPGRADE_FORCE, &withReader<&M::userUpgradeForceCbk>},
        Route{cmd::NERVE_UPGRADE, &withReader<&M::nerveUpgradeToOnlineCbk>},
        Route{cmd::GET_COOL_DOWN, &withReader<&M::getCDTimeToOnlineCbk>},
        Route{cmd::CANCEL_COOL_DOWN, &withReader<&M::cancelCoolDownToOnlineCbk>},
        Route{cmd::GET_DAILY_EVENT, &withReader<&M::getDailyEventCbk>},
        Route{cmd::GET_EVENT_COUNT, &withReader<&M::getEventCountToOnlineCbk>},
        Route{cmd::GET_MISSION, &withReader<&M::userGetMissionToOnlineCbk>},
        Route{cmd::BUY_ENERGY, &withReader<&M::userBuyEneryToOnlineCbk>},
        Route{cmd::RECOVER_ENERGY, &withReader<&M::userRecoverEneryToOnlineCbk>},
        Route{cmd::START_AUTO_BATTLE, &withReader<&M::userStartAutoBattleCbk>},
        Route{cmd::STOP_AUTO_BATTLE, &alone<&M::userStopAutoBattleCbk>},
        Route{cmd::GET_ROUNDS_BATTLE, &withReader<&M::userGetRoundsBattleCbk>},
        Route{cmd::SPEED_AUTO_BATTLE, &withReader<&M::userSpeedAotoBattleCbk>},
        Route{cmd::BATTLE_START, &withReader<&M::userBattleStartCbk>},
        Route{cmd::BATTLE_OVER, &withReader<&M::battleOverCbk>},
        Route{cmd::GET_CARD_PRIZE, &withReader<&M::getCardPrizeToOnlineCbk>},
        Route{cmd::BALLOT, &withReader<&M::userBallotCbk>},
        Route{cmd::TAKE_PARTNER_INFO, &withReader<&M::userTakePartnerInfoCbk>},
        Route{cmd::TAKE_PARTNER_CARD, &withReader<&M::userTakePartnerCardCbk>},
        Route{cmd::USE_PARTNER_CARD, &withReader<&M::userUsePartnerCardCbk>},
        Route{cmd::SWAP_PARTNER_CARD, &withReader<&M::userSwapPartnerCardCbk>},
        Route{cmd::INHERIT_PARTNER, &withReader<&M::userInheritPartnerCbk>},
        Route{cmd::PARTNER_UPGRADE, &withReader<&M::userPartnerUpgradeCbk>},
        Route{cmd::GET_POT_LIST, &withReader<&M::getPotListToOnlineCbk>},
        Route{cmd::POT_UPGRADE, &withReader<&M::potUpgradeToOnlineCbk>},
        Route{cmd::POT_CLICK, &withReader<&M::potClickToOnlineCbk>},
        Route{cmd::BUY_HAMMER, &withReader<&M::userBuyHammerCbk>},
        Route{cmd::SWAP_PARTNER_SEAT, &withReader<&M::userSwapPartnerSeatCbk>},
        Route{cmd::GET_PARTNER_LIST, &withReader<&M::usergetPartnerListCbk>},
        Route{cmd::ONPLAY_PARTNER, &withReader<&M::userOnPlayerPartnerCbk>},
        Route{cmd::GET_PARTNER_SKILL_LIST, &withReader<&M::usergetPartnerSkillListCbk>},
        Route{cmd::CHANGE_PARTNER_SKILL, &withReader<&M::userChangePartnerSkillCbk>},
        Route{cmd::UPGRADE_PARTNER_SKILL, &withReader<&M::userUpgradePartnerSkillCbk>},
        Route{cmd::PARTNER_TRAVEL, &withReader<&M::partnerTravelToOnlineCbk>},
        Route{cmd::PARTNER_EAT_EXP, &withReader<&M::userPartnerEatExpCbk>},
        Route{cmd::RECALL_PARTNER, &withReader<&M::userRecallPartnerCbk>},
        Route{cmd::GET_PRESTIGE_TITLE, &withReader<&M::userGetPrestigeTitleCbk>},
        Route{cmd::GET_PRESTIGE_PRIZE, &withReader<&M::userGetPrestigePrizeCbk>},
        Route{cmd::PRESTIGE_LOTTERY, &withReader<&M::userPrestigeLotteryCbk>},
        Route{cmd::DETACH_PARTNER, &alone<&M::userDetachPartnerCbk>},
        Route{cmd::GET_TASK_LIST, &withReader<&M::userGetTaskListCbk>},
        Route{cmd::ACCEPT_TASK, &withReader<&M::userAcceptTaskCbk>},
        Route{cmd::SET_TASK, &withReader<&M::userSetTaskCbk>},
        Route{cmd::FINISH_TASK, &withReader<&M::userFinishTaskCbk>},
        Route{cmd::DROP_TASK, &withReader<&M::userDropTaskCbk>},
        Route{cmd::GET_WANTED_TASK_LIST, &withReader<&M::userGetWantedTaskListCbk>},
        Route{cmd::ACCEPT_WANTED_TASK, &withReader<&M::userAcceptWantedTaskCbk>},
        Route{cmd::UPGRADE_WANTED_TASK, &withReader<&M::userUpgradeWantedTaskCbk>},
        Route{cmd::SET_WANTED_TASK_FINISH, &withReader<&M::userSetWantedTaskFinishCbk>},
        Route{cmd::FINISH_WANTED_TASK, &withReader<&M::userFinishWantedTaskCbk>},
        Route{cmd::REFRESH_WANTED_TASK, &withReader<&M::userRefreshWantedTaskCbk>},
        Route{cmd::GET_ATTRIBUTES, &withReader<&M::getUserAttrToOnlineCbk>},
        Route{cmd::LOGIN_EXTENSION, &withHeader<&M::userLoginExToOnlineCbk>},
        Route{cmd::GET_MAGIC_STORE, &withReader<&M::userGetMagicStoreToOnlineCbk>},
        Route{cmd::BUY_MAGIC_ITEM, &withReader<&M::userBuyMagicItemToOnlineCbk>},
        Route{cmd::FLUSH_MAGIC_STORE, &withReader<&M::userFlushMagicStoreToOnlineCbk>},
        Route{cmd::GET_PLATFORM_BONUS, &withReader<&M::userGetPlatformBonusToOnlineCbk>},
        Route{cmd::LOGIN_SIGN_IN, &withReader<&M::userLoginSignInToOnlineCbk>},
        Route{cmd::CHAT, &withReader<&M::userChatToOnlineCbk>},
        Route{cmd::GET_OTHER_USER, &withReader<&M::userGetOtherUserCbk>},
        Route{cmd::GET_ARENA_INFO, &withReader<&M::userGetArenaInfoCbk>},
        Route{cmd::GET_ARENA_TOP100, &withReader<&M::userGetArenaTop100Cbk>},
        Route{cmd::GET_ARENA_FILE, &withReader<&M::userGetArenaFileCbk>},
        Route{cmd::WORSHIP_TOP, &withReader<&M::userWorshipTopCbk>},
        Route{cmd::START_ARENA_BATTLE, &withReader<&M::userStartArenaBattleCbk>},
        Route{cmd::OVER_ARENA_BATTLE, &withReader<&M::userOverArenaBattleCbk>},
        Route{cmd::GET_ARENA_RANK_PRIZE, &withReader<&M::userGetArenaRankPrizeCbk>},
        Route{cmd::GET_WORSHIP_INFO, &withReader<&M::userGetWorshipInfoCbk>},
        Route{cmd::GET_SHOP_INFO, &withReader<&M::userGetShopInfoCbk>},
        Route{cmd::BUY_GOODS_IN_SHOP, &withReader<&M::userBuyGoodsInShopCbk>},
        Route{cmd::GET_RANK_INFO, &withReader<&M::userGetRankInfoCbk>},
        Route{cmd::GET_GIFT_BOX_INFO, &withReader<&M::userGetGiftBoxInfoCbk>},
        Route{cmd::RECEIVE_GIFT_BOX, &withReader<&M::userRecieveGiftBoxCbk>},
        Route{cmd::GET_BOSS_MISSION_INFO, &withReader<&M::userGetBossMissionInfoCbk>},
        Route{cmd::RESET_BOSS_MISSION, &withReader<&M::userResetBossMissionCbk>},
        Route{cmd::AUTO_BOSS_BATTLE, &withReader<&M::userAutoBossBattleCbk>},
        Route{cmd::GET_MAX_MISSION_LIST, &withReader<&M::userGetMaxMissionListCbk>},
        Route{cmd::GET_VILLA_INFO, &withReader<&M::userGetVillaInfoCbk>},
        Route{cmd::PLANT, &withReader<&M::userPlantCbk>},
        Route{cmd::SPEED_PLANT, &withReader<&M::userSpeedPlantCbk>},
        Route{cmd::HARVEST_PLANT, &withReader<&M::userHavestPlantCbk>},
        Route{cmd::EXPAND_LAND, &withReader<&M::userExpandLandCbk>},
        Route{cmd::SHAKE_MONEY_TREE, &withResult<&M::userShakeMoneyTreeCbk>},
        Route{cmd::ACTIVITY_DICE, &withResult<&M::userActivityDiceCbk>},
        Route{cmd::GET_TOWER_INFO, &withReader<&M::userGetTowerInfoCbk>},
        Route{cmd::AUTO_TOWER_BATTLE, &withReader<&M::userAutoTowerBattleCbk>},
        Route{cmd::RESET_TOWER, &withReader<&M::userResetTowerCbk>},
        Route{cmd::GET_FRIEND_LIST, &withReader<&M::userGetFriendListToOnlineCbk>},
        Route{cmd::ADD_FRIEND, &withReader<&M::userAddFriendToOnlineCbk>},
        Route{cmd::DEAL_FRIEND_REQUEST, &withReader<&M::userDealFriendRequestToOnlineCbk>},
        Route{cmd::DEL_FRIEND, &withReader<&M::userDelFriendToOnlineCbk>},
        Route{cmd::FIND_USER_FROM_NICK, &withReader<&M::userFindUserFromNickToOnlineCbk>},
        Route{cmd::GET_VILLA_STATE, &withReader<&M::userGetVillaStateCbk>},
        Route{cmd::RECEIVE_MAIL, &withReader<&M::userReceiveMailCbk>},
        Route{cmd::UPDATE_MAIL, &withReader<&M::userUpdateMailCbk>},
        Route{cmd::DEVELOPER_GRANT, &withReader<&M::userCheatItemCbk>},
    };
    // The binary search needs ascending order; an unsorted table would miss commands that are
    // present. Sorting alone still admits duplicates or gaps, so the next check compares the rows
    // one by one with kHandled.
    static_assert(std::ranges::is_sorted(routes, {}, &Route::cmd), "the table is searched by command");
    static_assert(std::ranges::equal(routes, cmd::kHandled, {}, &Route::cmd), "every handled command has a route");
    // lower_bound gives the first row whose command is not less than the one sought. For an
    // unknown command that is the next higher row, or the end if it lies above them all, so both
    // are tested before the row is used; null makes process_Online_CMD log the number and drop the
    // frame.
    const auto found = std::ranges::lower_bound(routes, command, {}, &Route::cmd);
    return found != routes.end() && found->cmd == command ? &*found : nullptr;
}
