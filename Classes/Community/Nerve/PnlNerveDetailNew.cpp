/*
 * Shows the hero's meridian points and carries an injection from the tap to the server's reply.
 * setIndex builds the strip and asks for the running rest; onInject checks the conditions and
 * sends the request; onNerveUpgradeSucc books the reply, starts the strip's animation and hands
 * the rest to setCDTime. Once the animation is over the strip calls back, and
 * onNervePanelNewScrollOver enables the buttons again. The point to open is read from the hero as
 * nerveLevel() + 1 whenever it is needed, so no second copy can drift from the user data.
 */
#include "Community/Nerve/PnlNerveDetailNew.h"

#include "Community/MenuTags.h"
#include "Community/Nerve/NerveLevels.h"
#include "Community/Nerve/PnlNerveTip.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/SystemMessageBox.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialSteps.h"

using namespace engine;
namespace levels = nerve_levels;

namespace {

constexpr int kToggleAbove = 89;
const Point kStripAt{-5, 52.5f};
const Rect kToggleTouch{-5, -5, 300, 50};
constexpr float kBlinkSeconds = 1;
constexpr uint32_t kBlinks = 3;
constexpr int kSecondsPerGold = 60;
constexpr float kTickSeconds = 1;
constexpr uint32_t kNormalMode = 1;
constexpr uint32_t kGoldMode = 2;
/// A tutorial step that the screen shows: the configuration's type of a screen's own steps.
constexpr int kScreenStep = 1;
constexpr int kNerveStep = 31;
constexpr int kSecondNerveStep = 40;
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;

// Reply fields arrive as strings; an entry that cannot be had as a String counts as 0.
int numberAt(const Array& list, size_t index) {
    const auto* text = list.at<String>(index);
    return text ? text->intValue() : 0;
}

} // namespace

// The observers are registered before setIndex sends its first request, so the reply finds them in
// place. The screen also becomes the tutorial's delegate here, if a tutorial manager exists.
PnlNerveDetailNew::PnlNerveDetailNew() {
    uiId = kUiNerve;
    observe(note::GET_NERVE_UNGRADE_CD_SUCC_NOTE, &PnlNerveDetailNew::onGetNerveUpgradeCDSucc);
    observe(note::NERVE_UPGRADE_COOL_DOWN_SUCC_NOTE, &PnlNerveDetailNew::onCancelNerveUpgradeCoolDownSucc);
    observe(note::NERVE_UPGRADE_SUCC_NOTE, &PnlNerveDetailNew::onNerveUpgradeSucc);
    observe(note::SETUSERATTR_NOTE, &PnlNerveDetailNew::showDeposit);
    if (TutorialManager* driver = TutorialManager::existingInstance()) {
        driver->setDelegate(this);
    }
}

PnlNerveDetailNew::~PnlNerveDetailNew() {
    // Stops the countdown, whose updateCD would otherwise be due on a screen that is going away.
    unscheduleAllSelectors();
    // The town takes the tutorial back while this screen is still whole.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(nullptr);
    }
}

// Without a hero the level is 0, which makes the first point the next one to open.
int PnlNerveDetailNew::nerveLevel() const {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    return hero ? static_cast<int>(hero->getNerveLevel()) : 0;
}

// Rounds up to whole minutes: 60 seconds cost 1 gold, 61 cost 2, and 0 cost nothing.
int PnlNerveDetailNew::clearingCost(int seconds) {
    return seconds / kSecondsPerGold + (seconds % kSecondsPerGold != 0 ? 1 : 0);
}

TouchLayer* PnlNerveDetailNew::loadLayer() {
    // The screen is laid out for the design size and keeps to the middle of wider or taller screens.
    setPosition((Global::_ui_width - kDesignWidth) / 2, (Global::_ui_heigth - kDesignHeight) / 2);
    // Also stores the first amounts in the labels' tags, against which showDeposit compares later.
    updateDeposit();
    setPrority(priority::kScreen);
    if (KvToggleButton* toggle =
            KvToggleButton::create("public/ticket_frame.png", "public/ticket_green.png", -kToggleAbove)) {
        // OptGold only marks the place: the toggle takes over its position and its parent, so both
        // use the same coordinates, and OptGold is hidden below.
        toggle->setPosition(m_optGold->getPosition());
        toggle->setTouchRect(kToggleTouch);
        if (Node* parent = m_optGold->getParent()) {
            parent->addChild(toggle);
        }
        m_goldMode = toggle;
    }
    m_optGold->setVisible(false);
    // Hidden until setCDTime learns of a rest that blocks injection.
    m_cancelCoolDown->setVisible(false);
    return this;
}

void PnlNerveDetailNew::setIndex(int page) {
    NervePanelNew* strip = NervePanelNew::create(page, nerveLevel());
    if (!strip) {
        return;
    }
    strip->setPosition(kStripAt);
    strip->setDelegate(this);
    addChild(strip);
    // Must be set before the call below, which reads the meridian's name through m_strip. The
    // reference is weak; the strip lives as a child of this screen.
    m_strip = strip;
    onNervePanelNewScrollOver(page);
    OnlineManager::sharedManager()->getCDTimeToOnline(kCoolDownKind);
}

void PnlNerveDetailNew::updateDeposit() {
    const UserData* user = UserData::sharedInstance();
    for (const auto& [label, amount] :
         {std::pair{m_nerve.get(), user->getNerveValue()}, std::pair{m_gold.get(), user->getGold()}}) {
        label->setString(UserData::getShortNum(amount));
        label->setColor(kWhite);
        label->setVisible(true);
        // The label shows a shortened number, so the exact amount is kept in the tag for
        // showDeposit to compare.
        label->setTag(static_cast<int32_t>(amount));
    }
    const RoleNerve_t* next = GameData::getRoleNerve(static_cast<unsigned>(nerveLevel() + 1));
    // The rate belongs to the point that would be opened next; at the last level, or without a row
    // for it, the text for the maximum stands instead.
    m_rate->setString(next && !levels::maxed(nerveLevel()) ? format("%d%%", next->rate) : std::string(kMaxed));
    m_rate->setColor(kYellow);
}

// Runs when the user's attributes change. The old amounts are compared first, then all labels are
// refreshed, and those that differ blink in red.
void PnlNerveDetailNew::showDeposit() {
    const UserData* user = UserData::sharedInstance();
    std::vector<LabelTTF*> changed;
    for (LabelTTF* label : {m_nerve.get(), m_gold.get(), m_rate.get()}) {
        // A blink cut short can leave its label hidden or red; updateDeposit below restores both
        // visibility and colour.
        label->stopAllActions();
    }
    if (static_cast<uint32_t>(m_nerve->getTag()) != user->getNerveValue()) {
        changed.push_back(m_nerve);
    }
    if (static_cast<uint32_t>(m_gold->getTag()) != user->getGold()) {
        changed.push_back(m_gold);
    }
    // The rate has no amount in its tag, so onNerveUpgradeSucc announces its change by this flag,
    // which is used up here.
    if (m_rateChanged) {
        m_rateChanged = false;
        changed.push_back(m_rate);
    }
    // Has to follow the comparisons, because it overwrites the tags with the new amounts.
    updateDeposit();
    for (LabelTTF* label : changed) {
        label->setColor(kRed);
        label->runAction(Sequence::create(
            {Blink::create(kBlinkSeconds, kBlinks), CallFunc::create({this, &PnlNerveDetailNew::settleColour})}));
    }
}

void PnlNerveDetailNew::settleColour(Node* label) {
    if (auto* text = dynamic_cast<LabelTTF*>(label)) {
        // The sequence passes in the label it ran on, so one callback serves all three: the rate
        // returns to yellow, the amounts to white.
        text->setColor(text == m_rate.get() ? kYellow : kWhite);
    }
}

void PnlNerveDetailNew::setButtonsEnabled(bool enabled) {
    m_inject->setEnabled(enabled);
    m_cancelCoolDown->setEnabled(enabled);
}

// Brings the texts in line with the hero's level and the shown page. Besides the end of a scroll,
// setIndex and the end of a lighting come through here. The cost follows the hero's next point,
// not the page, so it stays the same while the player leafs through other meridians.
void PnlNerveDetailNew::onNervePanelNewScrollOver([[maybe_unused]] int page) {
    setButtonsEnabled(true);
    const int n = nerveLevel();
    const RoleNerve_t* next = levels::maxed(n) ? nullptr : GameData::getRoleNerve(static_cast<unsigned>(n + 1));
    m_cost->setString(next ? std::to_string(next->need_air) : std::string(kMaxed));
    if (NervePanelNew* strip = m_strip.get()) {
        strip->showNext(n);
        m_name->setString(strip->getNerveName());
    }
}

// The checks run from the general to the particular: last level reached, hero's level, qi, then
// gold. The first that fails gives its message and ends the tap, so a player short of both qi and
// gold hears about the qi.
void PnlNerveDetailNew::onInject([[maybe_unused]] Node* sender) {
    if (tutorial_steps::isCurrent(kNerveStep, 1) || tutorial_steps::isCurrent(kSecondNerveStep, 1)) {
        tutorial_steps::confirm();
    }
    const int n = nerveLevel();
    NervePanelNew* strip = m_strip.get();
    // If another meridian is in view, the strip moves to the one holding the next point; the same
    // tap still goes on with the injection. The second argument is the number of pages between the
    // two.
    if (strip && strip->getscrollViewIndex() != levels::pageOf(n)) {
        strip->scroll(levels::pageOf(n), std::abs(strip->getscrollViewIndex() - levels::pageOf(n)));
    }
    // Past the last point there is nothing to open: nothing is sent.
    const RoleNerve_t* next = levels::maxed(n) ? nullptr : GameData::getRoleNerve(static_cast<unsigned>(n + 1));
    if (!next) {
        KvTopLayer::getInstance()->ShowTip("经脉已全部打通！");
        return;
    }
    UserData* user = UserData::sharedInstance();
    if (next->need_level > user->getLV()) {
        KvTopLayer::getInstance()->ShowTip("经脉已达上限，真气注入失败！");
        return;
    }
    // Widened to a signed 64-bit value so that the comparison with need_air is not made in
    // unsigned arithmetic.
    if (static_cast<int64_t>(user->getNerveValue()) < next->need_air) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideTrueQi, "真气不足，无法进行打通经脉");
        return;
    }
    const bool goldMode = m_goldMode && m_goldMode->getTurnOn();
    if (goldMode && user->getGold() < kGoldModePrice) {
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行黄金修炼，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    // Gold is spent only after a confirmation, so this branch sends nothing itself and leaves that
    // to sendInjection.
    if (goldMode) {
        if (RemindMessageBox* box =
                RemindMessageBox::create(RemindMessageBox::kMeridianGold, "你确认花费5黄金进行真气注入么？",
                                         {this, &PnlNerveDetailNew::sendInjection}, {})) {
            box->showMessageBox();
        }
        return;
    }
    // Nothing is charged here: the reply says what was spent.
    OnlineManager::sharedManager()->nerveUpgradeToOnline(kNormalMode, static_cast<uint32_t>(n + 1));
}

void PnlNerveDetailNew::sendInjection([[maybe_unused]] Node* sender) {
    // Toggle and level are read again when the box is confirmed, so the request follows their
    // state at that moment, not at the tap that opened the box.
    const bool goldMode = m_goldMode && m_goldMode->getTurnOn();
    OnlineManager::sharedManager()->nerveUpgradeToOnline(goldMode ? kGoldMode : kNormalMode,
                                                         static_cast<uint32_t>(nerveLevel() + 1));
}

// The reply lists qi spent, gold spent, the lock flag, the seconds of rest and whether the point
// opened. With fewer than five entries it is ignored as a whole.
void PnlNerveDetailNew::onNerveUpgradeSucc(Object* payload) {
    const auto* reply = dynamic_cast<Array*>(payload);
    if (!reply || reply->size() < 5) {
        return;
    }
    const int nerveSpent = numberAt(*reply, 0);
    const int goldSpent = numberAt(*reply, 1);
    const int locked = numberAt(*reply, 2);
    const int seconds = numberAt(*reply, 3);
    const bool success = numberAt(*reply, 4) != 0;
    if (success) {
        // Set before the user data changes, so that a showDeposit run during nerveUpgrade already
        // finds it; if the booking fails, it is taken back below.
        m_rateChanged = true;
    }
    if (!UserData::sharedInstance()->nerveUpgrade(nerveSpent, goldSpent, success)) {
        m_rateChanged = false;
        SystemMessageBox::show("数据同步失败", "提示");
        return;
    }
    if (success) {
        // The buttons stay disabled while the point lights up, which keeps a second injection from
        // starting meanwhile. The strip's callback onNervePanelNewUpgradeItemOver leads to their
        // release.
        setButtonsEnabled(false);
        if (NervePanelNew* strip = m_strip.get()) {
            strip->upgradeItem(nerveLevel());
        }
    } else {
        KvTopLayer::getInstance()->ShowTip("经脉升级失败！");
    }
    // Reached after a failed attempt too, since the reply can carry a rest in either case.
    setCDTime(locked, seconds);
}

// Follows the lighting of a point. Within a meridian only the next mark and the texts are renewed;
// after its last point the strip moves on.
void PnlNerveDetailNew::onNervePanelNewUpgradeItemOver() {
    const int n = nerveLevel();
    NervePanelNew* strip = m_strip.get();
    if (!strip) {
        return;
    }
    if (n % levels::kPoints == 0) {
        // A meridian is complete: the next one, or at a new layer the first, is built anew and scrolled to.
        const int next = (n % levels::kPerLayer) / levels::kPoints;
        strip->setScrollItem(next, n, true);
        // When the strip already stands on that page, the handler is called directly, because the
        // buttons are enabled nowhere else after a lighting.
        if (next == strip->getscrollViewIndex()) {
            onNervePanelNewScrollOver(next);
        }
        return;
    }
    onNervePanelNewScrollOver(strip->getscrollViewIndex());
}

void PnlNerveDetailNew::onGetNerveUpgradeCDSucc(Object* payload) {
    const auto* reply = dynamic_cast<Array*>(payload);
    if (!reply || reply->size() < 2) {
        return;
    }
    setCDTime(numberAt(*reply, 0), numberAt(*reply, 1));
}

void PnlNerveDetailNew::showCountDown(int seconds) {
    // 3725 seconds show as 01, 02 and 05: the minutes are 62 modulo 60, the hours having been
    // taken out before.
    m_coolDown->setString(
        format("冷却时间：%02d：%02d：%02d", seconds / 3600, (seconds / kSecondsPerGold) % 60, seconds % 60));
}

// Restarts the rest from the server's figures, or ends it when seconds is below 1. Injection and
// the button that clears the rest take turns: exactly one of the two is visible afterwards.
void PnlNerveDetailNew::setCDTime(int locked, int seconds) {
    // Any earlier timer goes first, so that a new rest never counts down on top of an old one.
    unschedule({this, &PnlNerveDetailNew::updateCD});
    bool blocked = false;
    if (seconds < 1) {
        m_remaining = 0;
        showCountDown(0);
    } else {
        // One second is added because updateCD takes one off at once: for 90 seconds the field
        // goes to 91, then back to 90, and the label shows the full time without waiting for the
        // first tick.
        m_remaining = seconds + 1;
        updateCD(0);
        schedule({this, &PnlNerveDetailNew::updateCD}, kTickSeconds);
        // Only a flag of exactly 1 blocks injection. A rest with another flag still counts down,
        // but in green and with the inject button left visible.
        blocked = locked == 1 && m_remaining > 0;
    }
    m_inject->setVisible(!blocked);
    m_cancelCoolDown->setVisible(blocked);
    m_coolDown->setColor(blocked ? kRed : kGreen);
}

void PnlNerveDetailNew::updateCD([[maybe_unused]] float dt) {
    const int old = m_remaining;
    --m_remaining;
    // The step from 1 to 0 ends the rest. setCDTime(0, 0) then removes the timer and brings the
    // inject button back; it takes the branch that does not call updateCD, so the two don't call
    // each other in a circle.
    if (old == 1 || m_remaining < 0) {
        showCountDown(0);
        setCDTime(0, 0);
        return;
    }
    showCountDown(m_remaining);
}

void PnlNerveDetailNew::onCancelCoolDown([[maybe_unused]] Node* sender) {
    // The price is fixed at the tap: 125 seconds left give 3 gold. The box's text and the later
    // request use this same number although the countdown goes on behind the box.
    m_clearingCost = clearingCost(m_remaining);
    if (static_cast<int64_t>(UserData::sharedInstance()->getGold()) < m_clearingCost) {
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行冷却消除，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    // Keeps a second tap from opening another box; both answers to the box enable the button
    // again.
    m_cancelCoolDown->setEnabled(false);
    if (RemindMessageBox* box = RemindMessageBox::create(
            RemindMessageBox::kMeridianCoolDown, format("花费%d黄金取消冷却", m_clearingCost).c_str(),
            {this, &PnlNerveDetailNew::confirmClearing}, {this, &PnlNerveDetailNew::giveClearingBack})) {
        box->showMessageBox();
    }
}

void PnlNerveDetailNew::giveClearingBack([[maybe_unused]] Node* sender) {
    m_cancelCoolDown->setEnabled(true);
}

void PnlNerveDetailNew::confirmClearing([[maybe_unused]] Node* sender) {
    m_cancelCoolDown->setEnabled(true);
    // The rest may have run out while the box was open; then nothing is sent and no gold is asked
    // for.
    if (m_remaining == 0) {
        KvTopLayer::getInstance()->ShowTip("您的冷却时间已结束，无需花费黄金消除！");
        return;
    }
    OnlineManager::sharedManager()->cancelCoolDownToOnline(kCoolDownKind, static_cast<uint32_t>(m_clearingCost));
}

void PnlNerveDetailNew::onCancelNerveUpgradeCoolDownSucc() {
    // This screen observes the note as well, so showDeposit runs and lets the gold blink if its
    // amount has changed.
    postNotification(note::SETUSERATTR_NOTE);
    if (Sprite* word =
            EffectResource::sharedInstance()->spriteWithActionFloat("effect/float_pic/clear_cooldown.png", true)) {
        // The middle of the design size is right here, because loadLayer has already moved the
        // whole screen to the middle of the window.
        word->setPosition(kDesignWidth / 2, kDesignHeight / 2);
        addChild(word, 10);
    }
    setCDTime(0, 0);
}

void PnlNerveDetailNew::onNervePanelNewSlotClick(Point point, int slot) {
    NervePanelNew* strip = m_strip.get();
    if (!strip) {
        return;
    }
    // Page and slot alone don't name a row; the hero's level goes in as well.
    const int row = levels::rowOf(strip->getscrollViewIndex(), slot, nerveLevel());
    const RoleNerve_t* nerve = GameData::getRoleNerve(static_cast<unsigned>(row));
    if (!nerve) {
        return;
    }
    PnlNerveTip* tip = m_tip.get();
    // One tip is made at the first touch and then reused for every later point.
    if (!tip) {
        tip = PnlNerveTip::open(this);
        if (!tip) {
            return;
        }
        addChild(tip, 5);
        m_tip = tip;
    }
    // Drops the hide still pending from the last touch, which would otherwise cut the new tip's
    // time short.
    tip->stopAllActions();
    tip->setVisible(false);
    tip->setPosition(convertToNodeSpace(point));
    tip->setContent(nerve->name,
                    attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(nerve->effect_type)),
                    nerve->effect_value);
}

std::string PnlNerveDetailNew::getNerveName(int page, int n) {
    return NervePanelNew::titleOf(page, n);
}

std::array<std::string, 8> PnlNerveDetailNew::getAttrNames(int page, int n) {
    return NervePanelNew::attributeTextsOf(page, n);
}

std::array<std::string, 8> PnlNerveDetailNew::getSlotNames(int page, int n) {
    std::array<std::string, 8> names;
    for (int slot = 0; slot < levels::kPoints; ++slot) {
        if (const RoleNerve_t* row = GameData::getRoleNerve(static_cast<unsigned>(levels::rowOf(page, slot, n)))) {
            // A slot without a row keeps its empty name, so the result has eight entries in any
            // case.
            names[static_cast<size_t>(slot)] = row->name;
        }
    }
    return names;
}

void PnlNerveDetailNew::onTab([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuInForce, kSubLayerNewRoot);
}

void PnlNerveDetailNew::onClose([[maybe_unused]] Node* sender) {
    if (TutorialManager* driver = TutorialManager::existingInstance();
        driver && (driver->trySkipStep(kNerveStep) || driver->trySkipStep(kSecondNerveStep))) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial_steps::confirm();
    }
    // Stays last: leaving the parent can release this screen, so no member may be used after it.
    removeFromParent();
}

void PnlNerveDetailNew::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    // Steps of other screens and of other types are passed over, as the delegate is told of steps
    // in general.
    if ((step != kNerveStep && step != kSecondNerveStep) || !row || row->type != kScreenStep) {
        return;
    }
    // The first sub-step points at the inject button, and onInject confirms it; the second points
    // at the close button.
    if (subStep == 1) {
        KvTutorialLayer::getInstance()->addControlTip(m_inject, tutorial_steps::operationText(step, 0), true, 0, 0,
                                                      true);
    } else if (subStep == 2) {
        KvTutorialLayer::getInstance()->addControlTip(m_close, tutorial_steps::operationText(step, 1), false, 0, 0,
                                                      true);
    }
}

void PnlNerveDetailNew::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
