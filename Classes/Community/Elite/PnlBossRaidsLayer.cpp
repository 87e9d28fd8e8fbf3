/*
 * Runs a sweep from the request to the last battle shown. A tap on the raid button leads to
 * onConfirmRaid, with a question first if energy is short, and the town is sent to the server. The
 * reply comes back as a notification to startRaids, which builds the battle views up front; update
 * then reveals them tick by tick and shortens the boss list it shares with the caller. Buying
 * energy runs beside this through m_energy, whose count reply arrives in onShowDialog.
 */
#include "Community/Elite/PnlBossRaidsLayer.h"

#include "Community/Elite/BossRaidInfo.h"
#include "Config/BattleMissionConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BossMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTick = 1.0f;
constexpr float kBossSpacing = 10;

void setBlocked(KvListView* list, const std::vector<Node*>& items) {
    if (list) {
        list->resetarr(items, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
}

} // namespace

PnlBossRaidsLayer::PnlBossRaidsLayer() {
    observe(note::ATTRBITECHANGE_NOTE, &PnlBossRaidsLayer::refreshValue);
    observe(note::SETUSERATTR_NOTE, &PnlBossRaidsLayer::refreshValue);
    observe(note::AUTO_BATTLE_BOSS_NOTE, &PnlBossRaidsLayer::startRaids);
    observe(note::GET_ENERY_COUNT, &PnlBossRaidsLayer::onShowDialog);
    onRequestFailed(cmd::AUTO_BOSS_BATTLE, &PnlBossRaidsLayer::giveButtonsBack);
}

TouchLayer* PnlBossRaidsLayer::loadLayer() {
    setPrority(priority::kWindow);
    m_gauges = HeroGauges(m_level, m_expBarPlace, m_exp, m_energyBarPlace, m_energyText);
    m_status->setVisible(false);
    m_battleList = PnlUtils::createListView(getPrority() - 3, m_scrollPlace);
    refreshValue();
    m_freeSlots = freeSlots();
    m_bagLeft->setString(engine::format("%d", m_freeSlots));
    m_bossList = PnlUtils::createListView(getPrority() - 3, m_bossScrollPlace);
    if (KvListView* list = m_bossList.get()) {
        list->setDistence(kBossSpacing);
    }
    // The price line is filled in; no box opens for this count.
    m_energy.ask(false);
    return this;
}

void PnlBossRaidsLayer::onEnter() {
    GrayLayer::onEnter();
    // The position is read in the parent's space, so the middle of the screen, (480, 320) at 960
    // by 640, is converted first. Without a parent the backdrop stays where it is.
    if (m_backdrop->getParent()) {
        const Size screen = Director::sharedDirector()->getWinSize();
        m_backdrop->setPosition(m_backdrop->getParent()->convertToNodeSpace({screen.width / 2, screen.height / 2}));
    }
}

// A bag holding more than its capacity, say 52 of 50, counts as 0 free places.
int PnlBossRaidsLayer::freeSlots() const {
    const UserData* user = UserData::sharedInstance();
    return user->bagCapacity > user->bagUsed ? static_cast<int>(user->bagCapacity - user->bagUsed) : 0;
}

void PnlBossRaidsLayer::setMapID(int townId) {
    m_town = townId;
    const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(townId));
    m_missionName->setString(engine::format("%s精英副本", town ? town->name.c_str() : ""));
}

// Keeps the pointer, not a copy: update erases from the caller's own vector. The list view is made
// in loadLayer, so names given before that are not drawn until the next refreshBossList.
void PnlBossRaidsLayer::setBossMission(std::vector<int>* bosses) {
    m_bosses = bosses;
    refreshBossList();
}

void PnlBossRaidsLayer::refreshBossList() {
    std::vector<Node*> names;
    if (m_bosses) {
        // A stage whose mission or monster row is missing still gets a line, with the prefix
        // alone.
        for (int stage : *m_bosses) {
            const MissionConf_t* row = GameData::getBattleMission(static_cast<unsigned>(stage));
            const MonsterUnitConf* boss = row ? GameData::getMonsterConf(static_cast<unsigned>(row->bossID)) : nullptr;
            names.push_back(
                LabelTTF::create(engine::format("精英%s", boss ? boss->name.c_str() : ""), "Arial-BoldMT", 20));
        }
    }
    setBlocked(m_bossList.get(), names);
}

void PnlBossRaidsLayer::refreshValue() {
    m_gauges.refresh();
}

void PnlBossRaidsLayer::onRaids([[maybe_unused]] Node* sender) {
    m_freeSlots = freeSlots();
    const size_t bosses = m_bosses ? m_bosses->size() : 0;
    // Four bosses left need 4 * 5 = 20 energy: 19 brings up the question, 20 does not.
    if (UserData::sharedInstance()->getEnery() >= kEnergyPerBoss * bosses) {
        return onConfirmRaid(nullptr);
    }
    if (KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "体力不足以扫荡所有副本,是否继续？",
                                 {this, &PnlBossRaidsLayer::onCheckBag}, {})) {
        box->setOKBtnText("继续");
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlBossRaidsLayer::onCheckBag([[maybe_unused]] Node* sender) {
    const UserData* user = UserData::sharedInstance();
    // Compared as signed 64-bit numbers, so a need above the capacity gives a negative limit, 30 -
    // 40 = -10, and leads to the warning instead of wrapping to a huge limit.
    if (static_cast<int64_t>(user->bagUsed) < static_cast<int64_t>(user->bagCapacity) - m_slotsNeeded) {
        return onConfirmRaid(nullptr);
    }
    if (KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "背包空间不足,掉落物品可能无法获得!",
                                 {this, &PnlBossRaidsLayer::onConfirmRaid}, {})) {
        box->setOKBtnText("继续");
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlBossRaidsLayer::onConfirmRaid([[maybe_unused]] Node* sender) {
    // Held back while the server fights, so that a second tap sends nothing; a refusal gives them back.
    m_raids->setEnabled(false);
    OnlineManager* online = OnlineManager::sharedManager();
    online->userAutoBossBattle(m_town);
    online->getUserAttrToOnline();
}

// Once battles have arrived the reveal owns the button, so a late refusal leaves it held back.
void PnlBossRaidsLayer::giveButtonsBack() {
    if (m_battles.empty()) {
        m_raids->setEnabled(true);
    }
}

void PnlBossRaidsLayer::startRaids(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_auto_boss_battle_out>() : nullptr;
    // A second reply must not restart a reveal, so it is dropped once battles are held.
    if (!reply || !m_battles.empty()) {
        return;
    }
    int slots = m_freeSlots;
    int index = 0;
    for (const auto_battle_t& battle : reply->rounds) {
        // Each view starts from the places the one before it left: if the first leaves 8 of 10,
        // the second starts from 8.
        if (BossRaidInfo* view = BossRaidInfo::create(battle, index++, slots)) {
            slots = view->getBagLeft();
            m_battles.emplace_back(view);
        }
    }
    schedule({this, &PnlBossRaidsLayer::update}, kTick);
    m_raids->setEnabled(false);
    m_close->setEnabled(false);
    m_status->setString("战斗中...");
    m_status->setVisible(true);
}

void PnlBossRaidsLayer::update([[maybe_unused]] float dt) {
    if (m_shown < static_cast<int>(m_battles.size())) {
        std::vector<Node*> shown;
        // The list is given the whole run so far, not just the new view: with m_shown at 2 it
        // receives views 0, 1 and 2.
        for (int i = 0; i <= m_shown; ++i) {
            shown.push_back(m_battles[static_cast<size_t>(i)].get());
        }
        setBlocked(m_battleList.get(), shown);
        auto* newest = dynamic_cast<BossRaidInfo*>(m_battles[static_cast<size_t>(m_shown)].get());
        if (newest) {
            m_bagLeft->setString(engine::format("%d", newest->getBagLeft()));
            if (m_bosses) {
                // The view's tag is matched against the stage numbers. Bosses without a battle
                // stay listed, and the end of the reveal checks for them.
                const auto swept = std::find(m_bosses->begin(), m_bosses->end(), newest->getTag());
                if (swept != m_bosses->end()) {
                    m_bosses->erase(swept);
                }
            }
            refreshBossList();
        }
        ++m_shown;
        return;
    }
    // Reached one tick after the last view: with three battles, on the fourth tick. This panel
    // observes the notification too, so its own gauges are redrawn.
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
    unschedule({this, &PnlBossRaidsLayer::update});
    m_close->setEnabled(true);
    m_raids->setVisible(false);
    m_status->setString("战斗结束!");
    if (m_bosses && !m_bosses->empty()) {
        KvTopLayer::getInstance()->ShowTip("体力不足!");
    }
}

void PnlBossRaidsLayer::onClose([[maybe_unused]] Node* sender) {
    // Copied out first, as removeFromParent may destroy the panel and no member can be read after
    // that.
    const int town = m_town;
    removeFromParent();
    OnlineManager::sharedManager()->userGetBossMissionInfo(town);
}

void PnlBossRaidsLayer::onAddEnergy([[maybe_unused]] Node* sender) {
    m_energy.ask(true);
}

// Answers both the ask made at loading and a tap on the energy button. The count is taken in
// first, so that the price line is drawn from the updated purchase.
void PnlBossRaidsLayer::onShowDialog(Object* countText) {
    const EnergyPurchase::Offer offer =
        m_energy.countArrived(engine::intValueOf(countText), UserData::sharedInstance()->getGold());
    EnergyPurchase::showPriceLine(m_addEnergy.get(), m_energy.purchase());
    m_energy.showOffer(offer, {this, &PnlBossRaidsLayer::onAddConfirm});
}

void PnlBossRaidsLayer::onAddConfirm([[maybe_unused]] Node* sender) {
    m_energy.buy();
    EnergyPurchase::showPriceLine(m_addEnergy.get(), m_energy.purchase());
}
