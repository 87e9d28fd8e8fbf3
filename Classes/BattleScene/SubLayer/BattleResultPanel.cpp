/*
 * Keeps a countdown, a retry and an energy purchase for the panels built on it. The remaining
 * seconds live in the tag of the digits' node, so the owner only has to call tickCountDown once a
 * second. A retry without energy asks for today's purchase count, and the answer must be passed to
 * showEnergyBox.
 */
#include "BattleScene/SubLayer/BattleResultPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelAtlas.h"
#include "GameManager.h"
#include "Player/UserData.h"

namespace {

constexpr uint32_t kDigitWidth = 26;
constexpr uint32_t kDigitHeight = 32;

} // namespace

BattleResultPanel::~BattleResultPanel() {
    // The reference is weak, so a box that has already gone is simply skipped.
    if (engine::Node* box = m_energyBox.get()) {
        box->removeFromParent();
    }
}

engine::LabelAtlas* BattleResultPanel::addCountDown(engine::Node* holder, int seconds) {
    if (!holder) {
        return nullptr;
    }
    engine::LabelAtlas* digits =
        engine::LabelAtlas::create(engine::format("%d", seconds), "public/lblnum.png", kDigitWidth, kDigitHeight, '0');
    digits->setAnchorPoint(engine::kAnchorBottomLeft);
    digits->setPosition(holder->getContentSize().width, 10);
    holder->addChild(digits, 0, seconds);
    return digits;
}

bool BattleResultPanel::tickCountDown(engine::LabelAtlas* digits) {
    if (!digits) {
        return false;
    }
    const int left = digits->getTag();
    // From 2, the calls show 1, then 0, and the third returns true. Further calls return true
    // again, so the caller must stop its timer.
    if (left > 0) {
        digits->setTag(left - 1);
        digits->setString(engine::format("%d", left - 1));
        return false;
    }
    return true;
}

bool BattleResultPanel::renewOrAskEnergy() {
    if (UserData::sharedInstance()->getEnery() > 0) {
        GameManager::sharedInstance()->restartBattle();
        return true;
    }
    m_energy.ask(true);
    return false;
}

void BattleResultPanel::showEnergyBox(engine::Object* count, const engine::Callback<engine::Node*>& ok,
                                      const engine::Callback<engine::Node*>& cancel) {
    const EnergyPurchase::Offer offer =
        m_energy.countArrived(engine::intValueOf(count), UserData::sharedInstance()->getGold());
    if (engine::Node* box = m_energy.showOffer(offer, ok, cancel)) {
        m_energyBox = box;
    }
}
