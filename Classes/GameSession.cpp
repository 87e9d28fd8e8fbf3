/*
 * Passes what the network session reports on to the singletons that act on it. Network control and
 * server replies go to LogicManager, scene questions and task walks to GameManager, waiting signs,
 * tips and question boxes to KvTopLayer, and town players to CmtPlayersData. GameSession stores
 * nothing itself: each call looks its target up again, and even the open question box is found by
 * its tag. install() has to run before the session reports anything, because it connects this
 * object to OnlineManager.
 */
#include "GameSession.h"

#include "Community/CmtPlayersData.h"
#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Values.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "Network/OnlineManager.h"
#include "Platform/StoreSdk.h"

#include <string>

namespace {

// Looked up on every call, since a kept reference could dangle after purgeLogicManager(); the
// lookup makes a new manager when there is none.
LogicManager& logic() {
    return *LogicManager::shareLogicManager();
}

/// The session's answers to a question box, held by the box for as long as it is shown.
class BoxAnswers : public engine::Object {
public:
    BoxAnswers(const SessionEvents::Action& ok, const SessionEvents::Action& cancel) : m_ok(ok), m_cancel(cancel) {}

    void onOk(engine::Node* sender) { m_ok(sender); }
    void onCancel(engine::Node* sender) { m_cancel(sender); }

private:
    // Held by value: a button is pressed long after the showSessionBox() call that passed these
    // actions has returned.
    SessionEvents::Action m_ok;
    SessionEvents::Action m_cancel;
};

} // namespace

GameSession* GameSession::sharedSession() {
    return &engine::immortal<GameSession>();
}

void GameSession::install() {
    // Making the session's manager also hands it the received frames.
    OnlineManager::sharedManager()->setSessionEvents(sharedSession());
    // Made now, so that the network thread always has someone to report to.
    LogicManager::shareLogicManager();
}

void GameSession::enterLoginLayer() {
    GameManager::sharedInstance()->enterLoginLayer();
}

// Asks for the hub and not the layer pointer, because setBattleLayer() sets the hub for every
// battle type but leaves the layer pointer null for one that is not a BattleLayerBase.
bool GameSession::hasBattleLayer() const {
    return GameManager::sharedInstance()->battleHub() != nullptr;
}

bool GameSession::hasTownLayer() const {
    return GameManager::sharedInstance()->townHub() != nullptr;
}

void GameSession::stopNetWork(int reason) {
    logic().stopNetWork(reason);
}

// Takes no address: it connects again to the one given earlier to LogicManager's
// startNetWork(host, port).
void GameSession::startNetWork() {
    logic().startNetWork();
}

int GameSession::netStopReason() const {
    return logic().netStopReason();
}

void GameSession::setNetStopReason(int reason) {
    logic().setNetStopReason(reason);
}

void GameSession::loginToOnlineSucc() {
    logic().loginToOnlineSucc();
}

void GameSession::equipmentWashToOnlineSucc(const package_equipment_t& piece) {
    logic().equipmentWashToOnlineSucc(piece);
}

void GameSession::equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3) {
    logic().equipmentStrengthenToOnlineSucc(a1, a2, a3);
}

// LogicManager takes the gold off the player's balance itself, so a caller that also subtracted it
// would charge twice.
void GameSession::equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold) {
    logic().equipmentUpgradeToOnlineSucc(a1, a2, a3, gold);
}

void GameSession::equipmentAnimaToOnlineSucc(int value) {
    logic().equipmentAnimaToOnlineSucc(value);
}

void GameSession::userCheatItemSucc() {
    logic().userCheatItemSucc();
}

void GameSession::nerveUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                           uint32_t a6) {
    logic().nerveUpgradeToOnlineSucc(a1, a2, a3, a4, a5, a6);
}

void GameSession::getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3) {
    logic().getCDTimeToOnlineSucc(kind, a2, a3);
}

void GameSession::cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold) {
    logic().cancelCoolDownToOnlineSucc(kind, gold);
}

void GameSession::battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value,
                                         std::vector<item_unit_t>* list1, std::vector<item_unit_t>* list2,
                                         std::vector<item_unit_t>* list3) {
    logic().battleOverToOnlineSucc(type, result, value, list1, list2, list3);
}

void GameSession::getCardPrizeToOnlineSucc(item_unit_t* card) {
    logic().getCardPrizeToOnlineSucc(card);
}

void GameSession::taskFindRoad(int taskId) {
    GameManager::sharedInstance()->taskFindRoad(taskId);
}

void GameSession::partnerExpChange() {
    // Without a town the event is not judged.
    if (ServerStartJudgeNode* judge = ServerStartJudgeNode::running()) {
        judge->partnerExpChange();
    }
}

void GameSession::submitExtendData(std::string_view kind, std::string_view data) {
    platform::StoreSdk::sharedSdk()->submitExtendData(kind, data);
}

void GameSession::showWaiting() {
    KvTopLayer::getInstance()->ShowWaiting();
}

void GameSession::removeWaiting() {
    KvTopLayer::getInstance()->RemoveWaiting();
}

// A string_view need not end in a zero byte, so the text is copied to get a terminated string. The
// temporary lives until ShowTip() returns.
void GameSession::showTip(std::string_view text) {
    KvTopLayer::getInstance()->ShowTip(std::string(text).c_str());
}

// All lines go out in one ShowTip() call, in their given order; an empty vector still passes an
// empty list.
void GameSession::showTipList(const std::vector<std::string>& lines) {
    engine::Array* list = engine::Array::create();
    for (const std::string& line : lines) {
        list->add(engine::String::create(line));
    }
    KvTopLayer::getInstance()->ShowTip(list);
}

// The tag is the only record of the box, so the answer turns false once the box leaves the top
// layer.
bool GameSession::isSessionBoxShown() const {
    return KvTopLayer::getInstance()->getChildByTag(kSessionBoxTag) != nullptr;
}

// A request made while a box is up is dropped: its text is not shown and neither of its actions
// runs. A caller whose question must not get lost checks isSessionBoxShown() first.
void GameSession::showSessionBox(BoxKind kind, std::string_view text, const Action& ok, const Action& cancel) {
    KvTopLayer* top = KvTopLayer::getInstance();
    if (top->getChildByTag(kSessionBoxTag)) {
        return;
    }
    auto* answers = engine::make<BoxAnswers>(ok, cancel);
    KvMessageBox* box = KvMessageBox::create(static_cast<int>(kind), "", std::string(text).c_str(),
                                             {answers, &BoxAnswers::onOk}, {answers, &BoxAnswers::onCancel});
    // Without a box no action runs either, and isSessionBoxShown() stays false.
    if (!box) {
        return;
    }
    // No other reference to the answers is kept here, so the box has to hold them before this
    // returns; a later press on either button calls into them.
    box->setUserObject(answers);
    top->addChild(box, 0, kSessionBoxTag);
}

int GameSession::townPlayersMap() const {
    return CmtPlayersData::sharedInstance()->getCommunityId();
}

void GameSession::resetTownPlayers(int mapId) {
    CmtPlayersData::sharedInstance()->resetCommunity(mapId);
}

void GameSession::setplayer(int roleId, std::string_view nick, int unitId, int extra, int action, int x, int y) {
    CmtPlayersData::sharedInstance()->setplayer(roleId, nick, unitId, extra, action, x, y);
}
