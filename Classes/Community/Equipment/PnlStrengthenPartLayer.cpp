/*
 * Shows what one more level does to a piece and passes the player's taps to a delegate. setItem
 * fills the tab from a record and may be called again with another one, or with null to empty it.
 * The cool-down runs beside it: setCDTime replaces the running clock, and a cancel tap reports the
 * seconds that clock still has. With no delegate set, taps do nothing.
 */
#include "Community/Equipment/PnlStrengthenPartLayer.h"

#include "Community/Equipment/ForgeRules.h"
#include "Config/GameData.h"
#include "Controlls/CountDown.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/LibFormula.h"

using namespace engine;

namespace {

constexpr Color kRunning{255, 0, 0};
constexpr Color kFree{0, 255, 0};
constexpr float kRaise = 10;
constexpr float kLinesX = 141.7f;
constexpr float kDeltaX = 278.3f;

} // namespace

TouchLayer* PnlStrengthenPartLayer::loadLayer() {
    forge::showPieceGroups(this, false);
    m_piece = forge::placePiece(m_item);
    for (LabelTTF* label : {m_firstBefore.get(), m_secondBefore.get(), m_firstAfter.get(), m_secondAfter.get(),
                            m_firstDelta.get(), m_secondDelta.get(), m_cost.get()}) {
        label->setString("");
    }
    setPrority(priority::kScreen);
    return this;
}

std::string PnlStrengthenPartLayer::getAttrStr(EquipAttributeType_t type, int value) {
    return forge::attrStr(type, value);
}

void PnlStrengthenPartLayer::setItem(package_equipment_t* record) {
    // A null record and an item id without a config row both end in the empty state below.
    const item* row = record ? GameData::getItem(record->item_id) : nullptr;
    forge::showPieceGroups(this, row != nullptr);
    forge::showPiece(m_piece.get(), row ? record : nullptr);
    const std::array<LabelTTF*, 6> lines = {m_firstBefore, m_secondBefore, m_firstAfter,
                                            m_secondAfter, m_firstDelta,   m_secondDelta};
    // The lines are blanked first because a piece with one attribute writes just the first of each
    // pair, and the second would keep the last piece's text.
    for (LabelTTF* label : lines) {
        label->setString("");
    }
    if (!row) {
        m_cost->setString("");
        m_strengthen->setVisible(false);
        return;
    }
    m_strengthen->setVisible(true);
    const std::vector<EquipAttributeType_t> types = forge::shownAttributes(record->item_id, record->level);
    const std::array<LabelTTF*, 2> before = {m_firstBefore, m_secondBefore};
    const std::array<LabelTTF*, 2> after = {m_firstAfter, m_secondAfter};
    const std::array<LabelTTF*, 2> delta = {m_firstDelta, m_secondDelta};
    // The label arrays hold two entries, so shownAttributes must give no more than two types.
    for (size_t i = 0; i < types.size(); ++i) {
        const int now = LIB_FORMULA::get_equipment_base_attr(record->item_id, record->level, types[i]);
        const int next = LIB_FORMULA::get_equipment_base_attr(record->item_id, record->level + 1, types[i]);
        before[i]->setString(getAttrStr(types[i], now));
        after[i]->setString(getAttrStr(types[i], next));
        // The plus flag writes the sign out: 120 now and 135 at the next level give "(+15)".
        delta[i]->setString(engine::format("(%+d)", next - now));
    }
    if (types.size() == 2) {
        m_firstBefore->setPosition(kLinesX, 375.6f + kRaise);
        m_secondBefore->setPosition(kLinesX, 353.7f + kRaise);
        m_firstAfter->setPosition(kLinesX, 206.8f + kRaise);
        m_firstDelta->setPosition(kDeltaX, 206.8f + kRaise);
        m_secondAfter->setPosition(kLinesX, 185.2f + kRaise);
        m_secondDelta->setPosition(kDeltaX, 185.2f + kRaise);
    } else {
        // A single line stands about midway between the two-line places: 375 against 385.6 and
        // 363.7 once kRaise is added.
        m_firstBefore->setPosition(kLinesX, 365 + kRaise);
        m_firstAfter->setPosition(kLinesX, 196 + kRaise);
        m_firstDelta->setPosition(kDeltaX, 196 + kRaise);
    }
    m_cost->setString(engine::format("%u", forge::strengthenCost(row->level, record->level)));
}

void PnlStrengthenPartLayer::setCDTime(int lockFlag, int seconds) {
    // The old clock is stopped before a new one starts on the same label, and m_clock is cleared
    // so that remainingSeconds gives 0 when no new one follows.
    CountDown::stop(m_countDown);
    m_clock = nullptr;
    if (seconds < 1) {
        m_countDown->setString(CountDown::clock(kCountDownFormat, 0));
        m_countDown->setColor(kFree);
        return;
    }
    // The colour follows the lock, not the time: a flag of 1 counts down in red, another value in
    // green, until clockOver turns it green.
    setCDState(lockFlag);
    m_clock = CountDown::start(m_countDown, seconds, kCountDownFormat, {this, &PnlStrengthenPartLayer::clockOver});
}

void PnlStrengthenPartLayer::clockOver() {
    m_countDown->setColor(kFree);
}

void PnlStrengthenPartLayer::setCDState(int lockFlag) {
    m_countDown->setColor(lockFlag == 1 ? kRunning : kFree);
}

int PnlStrengthenPartLayer::remainingSeconds() const {
    const CountDown* clock = m_clock.get();
    // The clock is held weakly, so one that is gone counts as 0 seconds.
    return clock ? std::max(clock->getRemaining(), 0) : 0;
}

void PnlStrengthenPartLayer::onStrengthen(Node* sender, uint32_t event) {
    if (m_delegate) {
        m_delegate->onStrengthenPartLayerStrengthen(sender, event);
    }
}

void PnlStrengthenPartLayer::onCancelCoolDown(Node* sender, uint32_t event) {
    if (m_delegate) {
        m_delegate->onStrengthenPartLayerCancelCoolDown(sender, event, remainingSeconds());
    }
}

void PnlStrengthenPartLayer::playAction(const char* frameName, Animate* action) {
    if (!forge::playOverPiece(m_item, frameName, action, {this, &PnlStrengthenPartLayer::actionOver})) {
        // When no effect starts, the end is reported at once, so the delegate is told either way.
        actionOver(nullptr);
    }
}

void PnlStrengthenPartLayer::actionOver([[maybe_unused]] Node* sprite) {
    if (m_delegate) {
        m_delegate->onStrengthenPartLayerActionPlayOver();
    }
}
