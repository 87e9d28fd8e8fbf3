/*
 * Lets the player pick a means of payment and a count, keeps the cost text in step, and hands the
 * result to a callback. loadLayer replaces the placeholders of the layout with live controls and
 * ends by touching the pill option. Switching the option resets the count through onSelect; plus
 * and minus change it by one, and each change runs through showCount to showCostDesc.
 * onCultivateBtn reports m_chosen and m_pillMode, then closes the dialog; no request is sent from
 * here.
 */
#include "Community/Hero/PnlInForceBatchLayer.h"

#include "Controlls/KvDownButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Core/Log.h"
#include "Global.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kDialogPriority = -40;
constexpr Rect kOptionTouch{-15, -15, 160, 50};
const Color kChosen{0, 255, 0};
const Color kOther{255, 255, 0};
constexpr float kCostSize = 18;
constexpr Point kPillCostPlace{316, 211};
constexpr Point kGoldCostPlace{316, 178};

} // namespace

PnlInForceBatchLayer::PnlInForceBatchLayer() : m_options(KvGroup::create()) {}

TouchLayer* PnlInForceBatchLayer::loadLayer() {
    setPrority(kDialogPriority);
    // One below the dialog's own priority, shared by its buttons, options, plus and minus.
    const int controls = getPrority() - 1;
    m_body->setPosition(Global::_ui_middle);
    m_cultivate->setTouchPriority(controls);
    m_close->setTouchPriority(controls);
    // The pill option goes in first because front() below is taken to be the pills; swapping the
    // pairs would open the dialog on gold.
    for (const auto& [place, tag] :
         {std::pair{m_pillPlace.get(), kPillOption}, std::pair{m_goldPlace.get(), kGoldOption}}) {
        KvSelectButton* option = KvSelectButton::create("public/option_empty.png", "public/option_green.png",
                                                        "public/option_empty.png", controls, true);
        option->setTag(tag);
        option->setAnchorPoint(place->getAnchorPoint());
        option->setPosition(place->getPosition());
        option->setTouchRect(kOptionTouch);
        m_options->addBtn(option);
        m_body->addChild(option);
    }
    m_options->setCallback({this, &PnlInForceBatchLayer::onSelect});
    if (KvDownButton* minus = PnlUtils::createDownButton(
            "public/public_btn_red_reduce.png", "public/public_btn_red_reduce_light.png", controls, m_reducePlace)) {
        minus->setBeginCallback({this, &PnlInForceBatchLayer::onReduceBtn});
        // The buttons keep their places' names, so that a player's script finds them there.
        minus->setName(m_reducePlace.name());
    }
    if (KvDownButton* plus = PnlUtils::createDownButton("public/public_btn_red_add.png",
                                                        "public/public_btn_red_add_light.png", controls, m_addPlace)) {
        plus->setBeginCallback({this, &PnlInForceBatchLayer::onAddBtn});
        plus->setName(m_addPlace.name());
    }
    // Must exist before the first option is touched at the end: onSelect leads to showCostDesc,
    // which returns at once while there is no label.
    LabelTTF* cost = LabelTTF::create("", "Arial-BoldMT", kCostSize);
    cost->setColor(kChosen);
    cost->setAnchorPoint({0, 0.5f});
    if (m_goldText->getParent()) {
        // The parent node keeps the label alive, as m_cost holds it weakly.
        m_goldText->getParent()->addChild(cost);
    }
    m_cost = cost;
    KvSelectButton* pills = m_options->getButtons().front();
    pills->selet();
    m_options->btnTouch(pills);
    return this;
}

// Starts again from 1 on each switch, since a count reached with pills need not be payable in
// gold. A null option selects gold.
void PnlInForceBatchLayer::onSelect(Node* option) {
    m_pillMode = option && option->getTag() == kPillOption;
    m_pillText->setColor(m_pillMode ? kChosen : kOther);
    m_goldText->setColor(m_pillMode ? kOther : kChosen);
    m_chosen = 1;
    showCount();
}

void PnlInForceBatchLayer::showCount() {
    m_count->setString(engine::format("%d", static_cast<int>(m_chosen)));
    showCostDesc();
}

// Three cultivations read as 3 pills or as 3 * 10 = 30 gold, and the text moves to the line of the
// chosen means.
void PnlInForceBatchLayer::showCostDesc() {
    LabelTTF* cost = m_cost.get();
    if (!cost) {
        return;
    }
    if (m_chosen == 0) {
        cost->setVisible(false);
        return;
    }
    // A count stays within the gold the player has, so its price fits a whole number.
    if (m_pillMode) {
        cost->setString(engine::format("消耗丹药%d", static_cast<int>(m_chosen)));
        cost->setPosition(kPillCostPlace);
    } else {
        cost->setString(engine::format("消耗黄金%d", static_cast<int>(m_chosen * kGoldPerCultivation)));
        cost->setPosition(kGoldCostPlace);
    }
    cost->setVisible(true);
}

void PnlInForceBatchLayer::onAddBtn([[maybe_unused]] Node* sender) {
    // The limit is worked out afresh on each press. 95 gold gives 95 / 10 = 9, so the press after
    // 9 shows the tip; a negative pill count is taken as 0 before it turns unsigned.
    const uint32_t limit = m_pillMode ? static_cast<uint32_t>(std::max(m_pills, 0))
                                      : UserData::sharedInstance()->getGold() / kGoldPerCultivation;
    if (m_chosen < limit) {
        ++m_chosen;
        showCount();
        return;
    }
    KvTopLayer::getInstance()->ShowTip(m_pillMode ? "你的丹药不足" : "你的黄金不足");
}

void PnlInForceBatchLayer::onReduceBtn([[maybe_unused]] Node* sender) {
    // Stops at 1, so minus can't bring the count to 0.
    if (m_chosen >= 2) {
        --m_chosen;
        showCount();
    }
}

void PnlInForceBatchLayer::onCultivateBtn() {
    if (m_chosen == 0) {
        KvTopLayer::getInstance()->ShowTip("丹药或黄金不够！");
        return;
    }
    // The callback runs before the removal, because leaving the parent may destroy this dialog and
    // m_choice with it.
    if (m_choice) {
        m_choice(static_cast<int>(m_chosen), m_pillMode, true);
    }
    removeFromParent();
}

void PnlInForceBatchLayer::onCloseBtn() {
    removeFromParent();
}
