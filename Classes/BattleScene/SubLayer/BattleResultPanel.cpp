#include "BattleScene/SubLayer/BattleResultPanel.h"

#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelAtlas.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"

#include <cstdlib>
#include <string>

namespace {

constexpr uint32_t kDigitWidth = 26;
constexpr uint32_t kDigitHeight = 32;

} // namespace

BattleResultPanel::~BattleResultPanel() {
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
    OnlineManager::sharedManager()->getDailyEvent(kEnergyPurchaseEvent);
    return false;
}

void BattleResultPanel::showEnergyBox(engine::Object* count, bool checkGold, engine::Node* /*owner*/,
                                      const engine::Callback<engine::Node*>& ok,
                                      const engine::Callback<engine::Node*>& cancel) {
    auto* text = dynamic_cast<engine::String*>(count);
    const uint32_t bought = text ? static_cast<uint32_t>(std::strtoul(text->getText().c_str(), nullptr, 10)) : 0;
    m_purchase = bought + 1;
    const uint32_t price = energyPrice(bought);
    if (checkGold && UserData::sharedInstance()->getGold() < price) {
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法购买体力，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
            m_energyBox = box;
        }
        return;
    }
    KvMessageBox* box = KvMessageBox::create(
        KvMessageBox::kConfirmOrCancel, "",
        engine::format("是否消耗%d黄金购买25点体力?", static_cast<int>(price)).c_str(), ok, cancel);
    if (box) {
        KvTopLayer::getInstance()->addChild(box);
        m_energyBox = box;
    }
}

void BattleResultPanel::buyEnergy() {
    OnlineManager::sharedManager()->userBuyEneryToOnline(static_cast<int>(energyPrice(m_purchase - 1)));
}
