#include "Community/Hero/PnlInForceLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Community/Hero/PnlInForceBatchLayer.h"
#include "Community/Hero/PnlInForcePartLayer.h"
#include "Config/GameData.h"
#include "Config/RoleForceConfig.h"
#include "Config/TutorialConfig.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/ExpBar.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SpendCheck.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/SpriteFrame.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

constexpr int kItemCountKind = 1;
constexpr int kControlsBelow = 1;
// One tier is ten levels, one for each ball; the level arithmetic below rests on this number.
constexpr int kStepsPerTier = 10;
constexpr uint32_t kHeroEffect = 3;
constexpr uint32_t kLevelEffect = 31;
constexpr float kHeroScale = 0.5f;
// The glow under the hero is soft all over, so its sheet is drawn at half the size it is shown at: a quarter of the
// memory for a picture that looks the same.
constexpr float kHeroGlowScale = 2;
constexpr Point kCurrentCard{20, 154};
constexpr Point kNextCard{286, 154};
const Color kCurrentTitle{255, 250, 0};
const Color kCurrentValues{255, 255, 255};
const Color kNextTitle{150, 255, 0};
const Color kNextValues{0, 255, 255};
constexpr float kBarLabelSize = 18;
constexpr int kLockedFontSize = 22;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.5f;
// The two tutorial steps that this panel serves; they share its pointers and its closing step.
constexpr std::array<int, 2> kSteps = {29, 42};
constexpr int kTutorialPointer = 1;
constexpr unsigned kNerveMenu = 104;

/// The tier from which each hero level is needed.
constexpr std::array<std::pair<int, int>, 6> kGates = {{{2, 10}, {3, 15}, {4, 20}, {5, 30}, {6, 40}, {7, 50}}};

// Takes over only the picture of a temporary sprite, so the ball keeps its place, scale and
// running actions.
void showBall(Sprite* ball, int picture) {
    ball->setDisplayFrame(
        Sprite::create(engine::format("InForceResources/inforce_ball_%d.png", picture))->displayFrame());
}

// The row count serves as the highest level. Without a table it is 0, so refresh treats any level
// as the last and never looks up a next row.
int forceRows() {
    const RoleForceConfig* table = GameData::pRoleForceConfig;
    return table ? table->count() : 0;
}

} // namespace

// Multiples of ten close a tier instead of opening the next: level 10 is tier 1 step 10, level 11
// is tier 2 step 1. Level 0 is kept out of that rule and gives tier 1 step 0.
PnlInForceLayer::TierStep PnlInForceLayer::tierStep(int level) {
    if (level > 0 && level % kStepsPerTier == 0) {
        return {level / kStepsPerTier, kStepsPerTier};
    }
    return {level / kStepsPerTier + 1, level % kStepsPerTier};
}

// Balls up to the current step wear the picture of the tier in progress, the others that of the
// tier before. At level 23 balls 1 to 3 show picture 3 and balls 4 to 10 picture 2; at level 20
// all ten show picture 2.
int PnlInForceLayer::ballPicture(int level, int ball) {
    return ball <= level % kStepsPerTier ? level / kStepsPerTier + 1 : level / kStepsPerTier;
}

// Returns the lowest hero level still missing, or 0 when cultivation is open; the gates must stay
// in rising order for that. Hero level 18 with force level 31, tier 4, gives 20, while force level
// 30 is still tier 3 and gives 0.
int PnlInForceLayer::gateLevel(int heroLevel, int forceLevel) {
    const int tier = tierStep(forceLevel).tier;
    for (const auto& [gateTier, gate] : kGates) {
        if (heroLevel < gate && tier >= gateTier) {
            return gate;
        }
    }
    return 0;
}

PnlInForceLayer::PnlInForceLayer() {
    HeroFigures::takeTutorial(this, kUiInForce);
    observe(note::UPGRADE_FORCE_NOTE, &PnlInForceLayer::upgradeFroceSucc);
    observe(note::GET_PILL_COUNT_NOTE, &PnlInForceLayer::getPillCount);
}

// Gives back the tutorial taken in the constructor, so that it doesn't keep pointing at a
// destroyed panel.
PnlInForceLayer::~PnlInForceLayer() {
    HeroFigures::handTutorialBack(this);
}

TouchLayer* PnlInForceLayer::loadLayer() {
    setPrority(priority::kScreen);
    m_body->setPosition(Global::_ui_middle);
    const HeroData* hero = UserData::sharedInstance()->getHero();
    // Without hero data the picture of role 1 stands in, and the experience below counts as 0.
    Sprite* picture =
        Sprite::create(engine::format("rolepic/role_%d.png", hero ? static_cast<int>(hero->getRoleId()) : 1));
    picture->setScale(kHeroScale);
    m_heroPicture->addChild(picture);
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kHeroEffect, true, false)) {
        const Size size = m_heroBottom->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->setScale(kHeroGlowScale);
        m_heroBottom->addChild(glow);
    }
    // The body owns the cards and the panel holds them weakly, so refresh checks each one before
    // use.
    const std::array<std::tuple<Weak<PnlInForcePartLayer>*, Point, Color, Color>, 2> cards = {
        {{&m_current, kCurrentCard, kCurrentTitle, kCurrentValues}, {&m_next, kNextCard, kNextTitle, kNextValues}}};
    for (const auto& [slot, place, title, values] : cards) {
        if (PnlInForcePartLayer* card = PnlInForcePartLayer::open(this)) {
            card->setPosition(place);
            card->setContentColor(title, values);
            m_body->addChild(card);
            *slot = card;
        }
    }
    if (ExpBar* bar = ExpBar::create("public/public_exp_bar.png")) {
        bar->SetLabelStyle({255, 255, 255}, kBarLabelSize);
        bar->setAnchorPoint(m_expPlace->getAnchorPoint());
        bar->setPosition(m_expPlace->getPosition());
        m_body->addChild(bar);
        m_bar = bar;
    }
    // Removed only after the bar has copied its anchor and position, as the removal may destroy
    // the placeholder.
    m_expPlace->removeFromParent();
    for (Button* button : {m_tab.get(), m_close.get(), m_pillButton.get(), m_goldButton.get(), m_batchButton.get()}) {
        button->setTouchPriority(getPrority() - kControlsBelow);
    }
    m_exp = hero ? hero->getInForceExp() : 0;
    // Set before refresh runs, so the levels already reached are painted quietly by the loop below
    // and don't pulse on opening.
    m_shownLevel = static_cast<int>(GameData::getRoleForceLevel(m_exp));
    for (int ball = 1; ball <= kBalls; ++ball) {
        showBall(m_balls[static_cast<size_t>(ball - 1)], ballPicture(m_shownLevel, ball));
    }
    // The count comes later through getPillCount, which draws the panel again.
    OnlineManager::sharedManager()->userGetItemListCountToOnline({kPill}, kItemCountKind);
    refresh(true);
    return this;
}

// Expects a level of 1 or more. Level 20 lights ball 10 with picture 2, level 21 lights ball 1
// with picture 3. With pulse the ball swells to 1.3 times its size and back, half a second each
// way, under a flash.
void PnlInForceLayer::lightBall(int level, bool pulse) {
    const int position = level % kStepsPerTier == 0 ? kStepsPerTier : level % kStepsPerTier;
    const int picture = level / kStepsPerTier + (level % kStepsPerTier != 0 ? 1 : 0);
    Sprite* ball = m_balls[static_cast<size_t>(position - 1)];
    showBall(ball, picture);
    if (!pulse) {
        return;
    }
    ball->runAction(Sequence::create(ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1)));
    if (Sprite* flash = EffectResource::sharedInstance()->spriteWithEffect(kLevelEffect, false, true)) {
        flash->setPosition(ball->getPosition());
        if (ball->getParent()) {
            ball->getParent()->addChild(flash);
        }
    }
}

// The one place that brings the panel in line with the player's data. The comparison with
// m_shownLevel and the lighting of balls must come before m_shownLevel is updated, or new levels
// would go unnoticed.
void PnlInForceLayer::refresh(bool animate) {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    m_exp = hero ? hero->getInForceExp() : 0;
    const int level = static_cast<int>(GameData::getRoleForceLevel(m_exp));
    const TierStep shown = tierStep(level);
    m_level->setString(engine::format("%d重%d级", shown.tier, shown.step));
    const bool reached = level > m_shownLevel;
    // One reply may bring several levels. Going from 9 to 12 lights ball 10 with picture 1, then
    // balls 1 and 2 with picture 2.
    for (int n = m_shownLevel + 1; n <= level; ++n) {
        lightBall(n, true);
    }
    const bool last = level >= forceRows();
    if (ExpBar* bar = m_bar.get()) {
        // At the last row there is no next level to fill towards: the bar shows full.
        int64_t value = 1;
        int64_t total = 1;
        if (!last) {
            const RoleForceConf_t* sum = GameData::getRoleForceSum(static_cast<unsigned>(level));
            RoleForceConf_t next;
            const RoleForceConf_t* own = GameData::getRoleForceConf(static_cast<unsigned>(level + 1), &next);
            // Experience gained since the current level began. With 350 in all, 300 used up to
            // this level and 200 needed for the next, the bar shows 50 of 200. Signed 64-bit
            // arithmetic keeps the difference from wrapping.
            value = static_cast<int64_t>(m_exp) - (sum ? sum->forceExp : 0);
            // A missing or zero requirement becomes 1, because total divides below.
            total = own && own->forceExp > 0 ? own->forceExp : 1;
        }
        bar->setValue(ExpValue(value), ExpTotal(total), ExpStart::FromCurrent);
        // Without a new level and without a wish to animate, the bar jumps straight to its value.
        // When a level was reached its movement is left to run.
        if (!animate && !reached && bar->getBar()) {
            bar->getBar()->stopAllActions();
            bar->getBar()->setPercentage(static_cast<float>(value) * 100.0f / static_cast<float>(total));
        }
    }
    m_shownLevel = level;
    m_pillCount->setString(engine::format("%d", static_cast<int>(m_pills)));
    m_gold->setString(UserData::getShortNum(UserData::sharedInstance()->getGold()));
    if (PnlInForcePartLayer* card = m_current.get()) {
        card->setAttr(true, level);
    }
    if (PnlInForcePartLayer* card = m_next.get()) {
        // The last level has no next one: the card shows the values reached.
        card->setAttr(false, last ? level : level + 1);
    }
    gateButtons(gateLevel(UserData::sharedInstance()->getLV(), level));
}

void PnlInForceLayer::gateButtons(int gate) {
    m_gate = gate;
    const std::array<Button*, 3> buttons = {m_pillButton.get(), m_goldButton.get(), m_batchButton.get()};
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i];
        Button* standIn = m_locked[i].get();
        if (gate == 0) {
            button->setVisible(true);
            button->setEnabled(true);
            if (standIn) {
                standIn->setVisible(false);
            }
            continue;
        }
        if (!standIn) {
            standIn = CommonUtility::setDisabledButton(button, "public/public_btn_gray.png", kLockedFontSize,
                                                       {this, &PnlInForceLayer::onLvTip});
            m_locked[i] = standIn;
        }
        button->setVisible(false);
        if (standIn) {
            standIn->setVisible(true);
        }
    }
}

void PnlInForceLayer::onLvTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip(engine::format("您的等级不足，%d级后可继续修炼！", m_gate).c_str());
}

// The tutorial can ask for several taps. With a count of 3, two taps lower it to 1 and the third
// confirms the step. The cultivation itself goes ahead either way.
void PnlInForceLayer::onMedicineCultivate() {
    for (const int step : kSteps) {
        if (HeroFigures::tutorialShowing(step, 1)) {
            TutorialManager* driver = TutorialManager::existingInstance();
            if (driver->getCount() <= 1) {
                driver->setNextTutorialStatus(kTutorialConfirm);
            } else {
                driver->setCount(driver->getCount() - 1);
            }
        }
    }
    onUpgradeFroce(1, true, false);
}

void PnlInForceLayer::onGoldCultivate() {
    onUpgradeFroce(1, false, false);
}

void PnlInForceLayer::onBatchCultivate() {
    if (PnlInForceBatchLayer* batch = PnlInForceBatchLayer::open(this)) {
        batch->setPosition(0, 0);
        addChild(batch);
        batch->setPillCount(static_cast<int>(m_pills));
        // The choice's three arguments match onUpgradeFroce, so a batch passes the same checks as
        // a single tap.
        batch->setCallback({this, &PnlInForceLayer::onUpgradeFroce});
    }
}

// Sends pill requests at once and asks before spending gold. Pills are not deducted here; that
// waits for the server's reply.
void PnlInForceLayer::onUpgradeFroce(int count, bool pill, [[maybe_unused]] bool fromBatch) {
    m_pillMode = pill;
    // Stored because the confirmation calls sendGold without a count.
    m_count = count;
    if (count <= 0) {
        return;
    }
    const auto asked = static_cast<uint32_t>(count);
    if (pill) {
        if (asked <= m_pills) {
            OnlineManager::sharedManager()->userUpgradeForce(true, false, asked);
        } else {
            PnlGetGuideLayer::showGetGuideLayer(kGuidePills, "丹药不足，无法进行丹药修炼");
        }
        return;
    }
    // Multiplied in 64 bits, since a large count could overflow 32 bits and look cheap. The prompt
    // takes a 32-bit amount, so the price is capped for it.
    const uint64_t price = uint64_t{asked} * kGoldPerCultivation;
    if (price > UserData::sharedInstance()->getGold()) {
        SpendCheck::requireGold(static_cast<uint32_t>(std::min<uint64_t>(price, UINT32_MAX)),
                                "您的黄金不足，无法进行黄金修炼，是否充值？");
        return;
    }
    SpendCheck::confirmGoldSpend(RemindMessageBox::kInnerForceGold,
                                 engine::format("你确认花费%d黄金进行修炼么？", static_cast<int>(price)),
                                 {this, &PnlInForceLayer::sendGold});
}

void PnlInForceLayer::sendGold([[maybe_unused]] Node* sender) {
    if (m_count > 0) {
        OnlineManager::sharedManager()->userUpgradeForce(false, false, static_cast<uint32_t>(m_count));
    }
}

// Only the pills are adjusted here; the new experience is read by refresh from the player's data.
// A payload of another type is ignored.
void PnlInForceLayer::upgradeFroceSucc(Object* payload) {
    const auto* reply = dynamic_cast<NotificeObject*>(payload);
    const auto* done = reply ? reply->message<cli_user_upgrade_force_out>() : nullptr;
    if (!done) {
        return;
    }
    const bool great = done->great_success == 1;
    KvTopLayer* top = KvTopLayer::getInstance();
    top->ShowTip(
        engine::format("恭喜您修炼%s，获得%d经验值", great ? "大成" : "小成", static_cast<int>(done->force_exp_gained))
            .c_str());
    if (great) {
        if (Sprite* crit =
                EffectResource::sharedInstance()->spriteWithActionFloat("effect/float_pic/inforce_crit.png", true)) {
            crit->setPosition(Global::_ui_middle);
            top->addChild(crit);
        }
    }
    if (done->mode == cli_user_upgrade_force_in::kPills) {
        // Held at 0, because an unsigned count would wrap to a huge number if more was spent than
        // is known here.
        m_pills = done->spent < m_pills ? m_pills - done->spent : 0;
    }
    refresh(false);
}

// A reply that doesn't list the pill leaves the known count as it was.
void PnlInForceLayer::getPillCount(Object* payload) {
    const auto* reply = dynamic_cast<NotificeObject*>(payload);
    const auto* counts = reply ? reply->message<cli_user_get_item_list_count_out>() : nullptr;
    if (counts) {
        for (const item_unit_t& unit : counts->items) {
            if (unit.item_id == kPill) {
                m_pills = unit.count;
            }
        }
    }
    refresh(false);
}

void PnlInForceLayer::onTab() {
    GameManager::sharedInstance()->showLayerWithMenuType(kNerveMenu, kSubLayerNewRoot);
}

// Tries to finish the second step only if the first wasn't finished. The removal comes last, as it
// may destroy the panel.
void PnlInForceLayer::onClose() {
    if (!HeroFigures::finishTutorialStep(kSteps[0])) {
        HeroFigures::finishTutorialStep(kSteps[1]);
    }
    removeFromParent();
}

// Sub-step 1 points at the pill button and loads the number of taps that onMedicineCultivate
// counts down; sub-step 2 points at the close button. Rows of another type and other steps are
// left alone.
void PnlInForceLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    if (!row || row->type != kTutorialPointer || (step != kSteps[0] && step != kSteps[1])) {
        return;
    }
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    if (subStep == 1) {
        if (!row->operations.empty()) {
            TutorialManager::getInstance()->setCount(row->operations.front().count);
        }
        overlay->addControlTip(m_pillButton, HeroFigures::operateText(step, 0), true, 0, 0, true);
    } else if (subStep == 2) {
        overlay->addControlTip(m_close, HeroFigures::operateText(step, 1), false, 0, 0, true);
    }
}

void PnlInForceLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}

void PnlInForceLayer::onSetExpBarEnd([[maybe_unused]] Node* sender) {
    if (m_shownLevel < static_cast<int>(GameData::getRoleForceLevel(m_exp))) {
        ++m_shownLevel;
        m_level->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f)));
        refresh(true);
    }
}
