/*
 * Runs the jar screen: the player grows a board of jars for silver or gold and breaks them with
 * hammers for prizes. Data arrives in a chain: loadLayer asks for the hammer count, its reply asks
 * for the board, and drawBoard builds the jars. Node tags carry the state that methods share: a
 * jar's tag is its cell, its badge's tag is its level less one, and the money labels' tags are the
 * amounts last shown. Requests under way are remembered in m_growing and m_breaking, and both the
 * reply and the failure handlers must clear them. When the last jar is gone, judgeNeedRefresh asks
 * for a new board.
 */
#include "Community/Pot/PnlPotMain.h"

#include "Community/Pot/PnlPotPrize.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/BuyMessageBox.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvBaseTouchSprite.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/JarMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialSteps.h"

#include <algorithm>

using namespace engine;

namespace {

// The tutorial step this screen takes part in. Its sub-steps 1, 2 and 3 point at the grow button,
// a jar and the close button.
constexpr int kPotStep = 37;
/// The daily event that counts the lots of hammers bought today.
constexpr uint32_t kHammerPurchasesEvent = 3006;
/// A tutorial step that the screen shows: the configuration's type of a screen's own steps.
constexpr int kScreenStep = 1;
constexpr float kCellLeft = 92;
constexpr float kCellTop = 483;
constexpr float kCellWidth = 120;
constexpr float kCellHeight = 107;
constexpr float kShadowBelow = 50;
constexpr float kRefreshSeconds = 1.0f;
constexpr float kGrowSeconds = 0.15f;
constexpr float kEffectScale = 0.5f;
constexpr float kBreakTurn = 0.5f;
constexpr float kFade = 0.5f;
constexpr const char* kGuideKey = "PotFirst";
const Color kSelected{150, 255, 0};
const Color kPlainColour{255, 255, 255};
const Color kBlinkColour{255, 0, 0};

/// A node's cell from its tag, or -1 when the tag is no cell's.
int cellOf(const Node* node, int base) {
    // A null node gives -1, and so does a tag of -1, which drawBoard sets on nodes that are on
    // their way out.
    const int cell = node ? node->getTag() - base : -1;
    return cell >= 0 && cell < PnlPotMain::kCells ? cell : -1;
}

} // namespace

// Cells run in rows of four from the top left. Cell 5 is column 1 of row 1, so it lies at 92 + 120
// = 212 and 483 - 107 = 376.
Point PnlPotMain::cellPlace(int cell) {
    return {kCellLeft + kCellWidth * static_cast<float>(cell % 4),
            kCellTop - kCellHeight * static_cast<float>(cell / 4)};
}

// The formula takes an unsigned count, so a negative one is raised to 0 first; the cast would
// otherwise turn it into a huge number.
int PnlPotMain::hammerPrice(int boughtToday) {
    return static_cast<int>(LIB_FORMULA::cal_buy_hammer_cost_gold(static_cast<unsigned>(std::max(boughtToday, 0))));
}

// Subscribes to the replies before loadLayer sends the first request. Growing, breaking and buying
// each have a failure handler too, because each switches off a control that must come back if the
// request fails. The screen also becomes the tutorial's delegate when a tutorial manager exists.
PnlPotMain::PnlPotMain() : m_options(KvGroup::create()) {
    uiId = kUiPotLottery;
    m_options->setCallback({this, &PnlPotMain::onOptionSelect});
    observe(note::SETUSERATTR_NOTE, &PnlPotMain::showDeposit);
    observe(note::GET_POT_LIST_NOTE, &PnlPotMain::getPotList);
    observe(note::UPGRADE_POT_NOTE, &PnlPotMain::upgradePot);
    observe(note::GET_POT_BONUS_NOTE, &PnlPotMain::getBonus);
    observe(note::GET_HAMMER_COUNT_NOTE, &PnlPotMain::getHammerCount);
    observe(note::GET_BUY_HAMMER_COUNT_TIMES_NOTE, &PnlPotMain::getBuyHammerTimes);
    onRequestFailed(cmd::POT_UPGRADE, &PnlPotMain::growFailed);
    onRequestFailed(cmd::POT_CLICK, &PnlPotMain::breakFailed);
    onRequestFailed(cmd::BUY_HAMMER, &PnlPotMain::buyFailed);
    if (TutorialManager* driver = TutorialManager::existingInstance()) {
        driver->setDelegate(this);
    }
}

// The delegate is cleared when it is still this screen; another owner that has taken over in the
// meantime is left in place.
PnlPotMain::~PnlPotMain() {
    unscheduleAllSelectors();
    // The town takes the tutorial back while this screen is still whole.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(nullptr);
    }
}

// Just the hammer count is asked for here. The board follows from getHammerCount, so it is drawn
// after the count has been handled.
TouchLayer* PnlPotMain::loadLayer() {
    setPrority(priority::kScreen);
    m_board->setPosition(Global::_ui_middle);
    createSelectOptionButtons();
    OnlineManager::sharedManager()->userGetItemListCountToOnline({kHammerItem}, 0);
    updateDeposit();
    return this;
}

// Puts a radio button over each place marked in the scene file and hides the mark. The buttons'
// tags run on from kOptionSilver in the order of the places, and onOptionSelect matches the price
// labels by the same order.
void PnlPotMain::createSelectOptionButtons() {
    for (size_t i = 0; i < m_optionPlaces.size(); ++i) {
        Sprite* place = m_optionPlaces[i];
        KvSelectButton* button = KvSelectButton::create("public/option_empty.png", "public/option_orange.png",
                                                        "public/option_empty.png", priority::kScreenControl, true);
        if (!button) {
            continue;
        }
        button->setTag(kOptionSilver + static_cast<int>(i));
        button->setAnchorPoint(place->getAnchorPoint());
        button->setPosition(place->getPosition());
        button->setTouchRect({-10, -30, 230, 70});
        place->setVisible(false);
        m_options->addBtn(button);
        m_board->addChild(button);
    }
    if (!m_options->getButtons().empty()) {
        // As if the player had tapped the first: it turns on and the owner hears of it.
        m_options->getButtons().front()->touchEnd();
    }
}

// The tag becomes the option that onUpgrade charges for and sends. The chosen price turns green
// and the others are put back to white.
void PnlPotMain::onOptionSelect(Node* button) {
    if (!button) {
        return;
    }
    m_option = button->getTag();
    for (size_t i = 0; i < m_costs.size(); ++i) {
        m_costs[i]->setColor(kOptionSilver + static_cast<int>(i) == m_option ? kSelected : kPlainColour);
    }
}

// The labels show shortened amounts, so the full ones are kept in their tags for showDeposit to
// compare with. Colour and visibility are set again because a blink turns the label red and may be
// cut off while it is hidden.
void PnlPotMain::updateDeposit([[maybe_unused]] Node* node) {
    const UserData* user = UserData::sharedInstance();
    m_money->setColor(kPlainColour);
    m_money->setString(UserData::getShortNum(user->getyxb()));
    m_money->setVisible(true);
    m_money->setTag(static_cast<int32_t>(user->getyxb()));
    m_gold->setColor(kPlainColour);
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_gold->setVisible(true);
    m_gold->setTag(static_cast<int32_t>(user->getGold()));
}

// The label keeps its old text and tag while it flashes three times. The closing callback then
// writes the new amounts, into both labels.
void PnlPotMain::blink(LabelTTF* label, float seconds) {
    label->setColor(kBlinkColour);
    label->runAction(
        Sequence::create({Blink::create(seconds, 3), CallFunc::create({this, &PnlPotMain::updateDeposit})}));
}

// Compares the user's gold and silver with the amounts in the label tags and flashes the label
// that differs. Earlier blinks are stopped first, so two never run on one label.
void PnlPotMain::showDeposit() {
    const UserData* user = UserData::sharedInstance();
    m_money->stopAllActions();
    m_gold->stopAllActions();
    const auto goldShown = static_cast<uint32_t>(m_gold->getTag());
    const auto silverShown = static_cast<uint32_t>(m_money->getTag());
    if (goldShown != user->getGold()) {
        // A fall of exactly the asked price is the lot of hammers that was bought.
        if (m_price > 0 && goldShown > user->getGold() &&
            goldShown - user->getGold() == static_cast<uint32_t>(m_price)) {
            m_pendingHammers += kHammersPerLot;
            UserDataEx::shareInstance()->hammerCount += kHammersPerLot;
            showHammer();
        }
        blink(m_gold, kFade);
    }
    if (silverShown != user->getyxb()) {
        blink(m_money, kRefreshSeconds);
    }
    // With nothing to flash, the labels are redrawn at once, since a blink stopped above may have
    // left one red or hidden.
    if (goldShown == user->getGold() && silverShown == user->getyxb()) {
        updateDeposit();
    }
}

// Flashes the hammer count and lets updateHammer settle it at the end. Stopping an earlier flash
// also drops its callback, but the change it stood for stays in m_pendingHammers. Two jars broken
// in quick succession leave -2 there, and a count of 10 goes to 8 in one step.
void PnlPotMain::showHammer() {
    m_hammer->stopAllActions();
    m_hammer->setColor(kBlinkColour);
    m_hammer->runAction(
        Sequence::create({Blink::create(1.0f, 3), CallFunc::create({this, &PnlPotMain::updateHammer})}));
}

// Moves the pending change into the count, never below 0, and clears it so that it is not applied
// twice. It also turns the buy button back on, which ends the wait begun in getBuyHammerTimes.
void PnlPotMain::updateHammer([[maybe_unused]] Node* node) {
    m_hammers = std::max(0, m_hammers + m_pendingHammers);
    m_pendingHammers = 0;
    m_hammer->setString(format("%d", m_hammers));
    m_hammer->setColor(kPlainColour);
    m_hammer->setVisible(true);
    m_buy->setEnabled(true);
}

// Takes the hammer's entry from the counts and keeps it both here and in UserDataEx. A reply
// without that entry leaves the shown count as it was.
void PnlPotMain::getHammerCount(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* counts = note ? note->message<cli_user_get_item_list_count_out>() : nullptr;
    if (counts) {
        for (const item_unit_t& pair : counts->items) {
            if (pair.item_id == kHammerItem) {
                m_hammers = static_cast<int>(pair.count);
                UserDataEx::shareInstance()->hammerCount = pair.count;
                m_hammer->setString(format("%d", m_hammers));
                updateHammer();
                break;
            }
        }
    }
    // Sent whatever the reply held, so a bad or empty count does not leave the screen without a
    // board.
    OnlineManager::sharedManager()->getPotListToOnline();
}

void PnlPotMain::getPotList(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    if (const auto* board = note ? note->message<cli_user_get_jar_list_out>() : nullptr) {
        drawBoard(board->cells);
    }
}

// Handles the board that answers a growth and takes its price from the local purse. The option is
// copied before m_growing is cleared; a reply that comes with no growth pending has option 0 and
// is drawn without a charge unless an option has that value.
void PnlPotMain::upgradePot(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* board = note ? note->message<cli_user_get_jar_list_out>() : nullptr;
    const int option = m_growing;
    m_growing = 0;
    // Must come before drawBoard, which switches the button off again while the jars change. The
    // other way round, it could be tapped during the animation.
    m_upgrade->setEnabled(true);
    if (!board) {
        return;
    }
    drawBoard(board->cells);
    UserData* user = UserData::sharedInstance();
    if (option == kOptionSilver) {
        user->spendYXB(kSilverGrowPrice);
    } else if (option == kOptionSmallGold) {
        user->spendGold(kSmallGoldGrowPrice);
    } else if (option == kOptionLargeGold) {
        user->spendGold(kLargeGoldGrowPrice);
    }
}

// Replaces the whole board. Old jars and shadows swell and vanish while the new ones wait hidden
// in the same cells; on an empty board the new nodes simply appear. Levels count from 1, with 0
// for no jar, but pictures and badge tags count from 0: a jar of level 3 uses pot_2.png and a
// badge tagged 2.
void PnlPotMain::drawBoard(const std::array<uint8_t, kCells>& cells) {
    // Stays 0 for a cell that held no jar, which is how the second loop tells an empty cell from
    // one whose jar has just broken.
    std::array<int, kCells> oldLevels{};
    bool refreshing = false;
    for (int i = 0; i < kCells; ++i) {
        Node* jar = m_board->getChildByTag(i);
        if (!jar) {
            continue;
        }
        // The badge is the jar's first child, added when the jar was built. A jar without one
        // counts as level 1.
        Node* badge = jar->getChildren().empty() ? nullptr : jar->getChildren().front().get();
        oldLevels[static_cast<size_t>(i)] = badge ? badge->getTag() + 1 : 1;
        refreshing = true;
        // The old nodes give their tags up at once, so that the new board's take their places.
        jar->setTag(-1);
        jar->runAction(Sequence::create({ScaleTo::create(kGrowSeconds, 1.2f), RemoveSelf::create()}));
        if (badge) {
            badge->runAction(FadeOut::create(1.0f));
        }
        if (Node* shadow = m_board->getChildByTag(kShadowTag + i)) {
            shadow->setTag(-1);
            shadow->runAction(Sequence::create({ScaleTo::create(kGrowSeconds, 1.2f), RemoveSelf::create()}));
        }
    }
    if (refreshing) {
        // The grow button rests for a second while the boards change over; enableSelf gives it
        // back.
        m_upgrade->setEnabled(false);
        scheduleOnce({this, &PnlPotMain::enableSelf}, kRefreshSeconds);
    }
    for (int i = 0; i < kCells; ++i) {
        // Levels above the top one are drawn as the top one, so the number stays within the range
        // of pictures.
        const int level = std::min<int>(cells[static_cast<size_t>(i)], kTopLevel);
        const int oldLevel = oldLevels[static_cast<size_t>(i)];
        if (level == 0 && oldLevel == 0) {
            continue;
        }
        const Point place = cellPlace(i);
        Sprite* shadow = Sprite::create("Pot/pot_shadow.png");
        shadow->setPosition(place.x, place.y - kShadowBelow);
        m_board->addChild(shadow, 0, kShadowTag + i);
        Sprite* node = nullptr;
        if (level > 0) {
            KvBaseTouchSprite* jar =
                KvBaseTouchSprite::create(format("Pot/pot_%d.png", level - 1).c_str(), priority::kScreenControl);
            if (!jar) {
                continue;
            }
            jar->setName(format("%s%d", kJarName, i));
            jar->setEndCallback({this, &PnlPotMain::onPotClick});
            Sprite* badge = Sprite::create(format("Pot/level_%d.png", level - 1));
            const Size size = jar->getContentSize();
            badge->setPosition(size.width / 2 + 35, size.height / 2 - 16);
            jar->addChild(badge, 0, level - 1);
            node = jar;
            // The plain cell number as tag is what finds the jar again in later drawings, in the
            // tutorial and in judgeNeedRefresh.
            m_board->addChild(jar, 1, i);
        } else {
            // Reached when a cell had a jar and now has none, so oldLevel is at least 1 and the
            // picture number is not negative. Such a cell also means the board is refreshing, so
            // the steps below fade the pieces out and remove them.
            node = Sprite::create(format("Pot/bad_pot_%d.png", oldLevel - 1));
            m_board->addChild(node, 0, kBrokenTag + i);
        }
        node->setPosition(place);
        if (!refreshing) {
            continue;
        }
        for (Node* grown : {static_cast<Node*>(node), static_cast<Node*>(shadow)}) {
            grown->setScale(1.2f);
            grown->setVisible(false);
            // The new node stays hidden for 0.15 s while the old one swells to 1.2, appears at
            // that same size, holds for 0.25 s and shrinks to 1. That takes 0.55 s, and a broken
            // jar fades for 0.6 s more.
            std::vector<FiniteTimeAction*> steps{DelayTime::create(kGrowSeconds), Show::create(),
                                                 DelayTime::create(0.25f), ScaleTo::create(kGrowSeconds, 1.0f)};
            if (level == 0) {
                steps.push_back(FadeOut::create(0.6f));
                steps.push_back(RemoveSelf::create());
            }
            grown->runAction(engine::create<Sequence>(steps));
        }
        Sprite* effect = Sprite::create("Pot/effect.png");
        effect->setScale(kEffectScale);
        effect->setPosition(place);
        effect->setVisible(false);
        m_board->addChild(effect, 2);
        effect->runAction(Sequence::create(
            {DelayTime::create(kGrowSeconds), Show::create(), RotateTo::create(0.25f, 90), RemoveSelf::create()}));
    }
    showGuide();
}

// Called after each drawing, but the stored flag lets the hammer swing just once. The flag is
// cleared before the animation, so leaving the screen early does not bring it back.
void PnlPotMain::showGuide() {
    UserDefault* settings = UserDefault::sharedInstance();
    if (!settings->getBoolForKey(kGuideKey, true)) {
        return;
    }
    settings->setBoolForKey(kGuideKey, false);
    Sprite* hammer = Sprite::create("Pot/hammer_guide.png");
    hammer->setAnchorPoint({1, 0});
    hammer->setPosition(360, 290);
    m_board->addChild(hammer, 100, kGuideTag);
    hammer->runAction(Sequence::create(
        {Repeat::create(Sequence::create({RotateBy::create(0.3f, 90), RotateBy::create(0.15f, -90)}), 3),
         DelayTime::create(0.5f), RemoveSelf::create()}));
}

void PnlPotMain::enableSelf([[maybe_unused]] float dt) {
    unschedule({this, &PnlPotMain::enableSelf});
    // A growth may have been asked for in the meantime; the button then stays off until upgradePot
    // or growFailed turns it on.
    if (m_growing == 0) {
        m_upgrade->setEnabled(true);
    }
}

void PnlPotMain::destroySelf(Node* node) {
    if (node) {
        node->removeFromParentAndCleanup(true);
    }
}

// Checks the purse for the chosen option before sending. Having exactly the price is enough; with
// less, a guide box opens and nothing is sent. The money is taken in upgradePot, when the board
// arrives, so a failed request costs nothing here.
void PnlPotMain::onUpgrade([[maybe_unused]] Node* sender) {
    if (tutorial_steps::isCurrent(kPotStep, 1)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial_steps::confirm();
    }
    const UserData* user = UserData::sharedInstance();
    if (m_option == kOptionSilver && user->getyxb() < kSilverGrowPrice) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行寻宝当前成长");
        return;
    }
    if ((m_option == kOptionSmallGold && user->getGold() < kSmallGoldGrowPrice) ||
        (m_option == kOptionLargeGold && user->getGold() < kLargeGoldGrowPrice)) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法进行黄金成长，是否充值？");
        return;
    }
    // Held back until the board comes, so that the reply is charged as the option it was asked with.
    m_growing = m_option;
    m_upgrade->setEnabled(false);
    // The request numbers the options from 0, with silver first.
    OnlineManager::sharedManager()->potUpgradeToOnline(m_option - kOptionSilver);
}

void PnlPotMain::growFailed() {
    m_growing = 0;
    m_upgrade->setEnabled(true);
}

// Asks to break the tapped jar. Taps are ignored while the grow or the buy button is off, so no
// new break starts during a growth, a board change or a purchase.
void PnlPotMain::onPotClick(Node* sender) {
    auto* jar = dynamic_cast<KvBaseTouchSprite*>(sender);
    const int cell = cellOf(jar, 0);
    if (!jar || cell < 0 || !m_upgrade->isEnabled() || !m_buy->isEnabled()) {
        return;
    }
    if (tutorial_steps::isCurrent(kPotStep, 2)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial_steps::confirm();
    }
    const Node* badge = jar->getChildren().empty() ? nullptr : jar->getChildren().front().get();
    const int level = badge ? badge->getTag() + 1 : 1;
    // A jar asked for once is not asked for again while its reply is on the way.
    jar->setEnable(false);
    // Replies are matched to jars by order: getBonus and breakFailed each take the front of this
    // queue, so every request sent must add exactly one entry.
    m_breaking.emplace_back(jar);
    // Cell and level travel in one number, with the cell counted from 1 above the low byte. Cell 5
    // at level 3 gives 6 * 256 + 3 = 1539.
    OnlineManager::sharedManager()->potClickToOnline((cell + 1) * 256 + level);
}

// Gives the longest waiting jar back to the player. The entry is removed even when its jar no
// longer exists, to keep the queue in step with the replies.
void PnlPotMain::breakFailed() {
    if (m_breaking.empty()) {
        return;
    }
    if (KvBaseTouchSprite* jar = m_breaking.front().get()) {
        jar->setEnable(true);
    }
    m_breaking.pop_front();
}

// Pairs the prize with the longest waiting jar, counts one hammer off and plays the break. The jar
// leaves the board at once, while its pieces and the turning effect stay for a moment; the
// effect's end leads to showBonus.
void PnlPotMain::getBonus(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* prize = note ? note->message<cli_user_break_jar_out>() : nullptr;
    if (!prize || m_breaking.empty()) {
        return;
    }
    Retained<KvBaseTouchSprite> jar(m_breaking.front().get());
    m_breaking.pop_front();
    m_prizeId = prize->prize_item_id;
    m_prizeCount = prize->prize_count;
    if (m_prizeId == 4) {
        UserData::sharedInstance()->addNerve(static_cast<int>(m_prizeCount));
    }
    m_pendingHammers -= 1;
    showHammer();
    const int cell = cellOf(jar.get(), 0);
    // If the board was redrawn while the reply was on its way, the old jar has lost its tag or its
    // parent. The prize and the hammer are still counted, but there is nothing left to break on
    // screen.
    if (!jar || cell < 0 || jar->getParent() != m_board.get()) {
        return;
    }
    const Node* badge = jar->getChildren().empty() ? nullptr : jar->getChildren().front().get();
    const int levelIndex = badge ? badge->getTag() : 0;
    const Point place = jar->getPosition();
    Sprite* broken = Sprite::create(format("Pot/bad_pot_%d.png", levelIndex));
    broken->setPosition(place);
    m_board->addChild(broken, 0, kBrokenTag + cell);
    Sprite* effect = Sprite::create("Pot/effect.png");
    effect->setScale(kEffectScale);
    effect->setPosition(place);
    // The tag carries the cell to showBonus and shows judgeNeedRefresh that this break has not
    // finished.
    m_board->addChild(effect, 2, kEffectTag + cell);
    jar->removeFromParentAndCleanup(true);
    effect->runAction(
        Sequence::create({RotateTo::create(kBreakTurn, 90), CallFunc::create({this, &PnlPotMain::showBonus})}));
    broken->runAction(Sequence::create({DelayTime::create(kFade), FadeOut::create(kFade), RemoveSelf::create()}));
    if (Node* shadow = m_board->getChildByTag(kShadowTag + cell)) {
        // Gives the tag up before the fade, so that a board drawn in the next second does not take
        // this shadow for its own.
        shadow->setTag(-1);
        shadow->runAction(Sequence::create({DelayTime::create(kFade), FadeOut::create(kFade), RemoveSelf::create()}));
    }
}

// Puts the prize's icon, count and name where the jar stood, grows them for half a second and
// fades them for another half. An item missing from the configuration gets an empty name.
void PnlPotMain::showBonus(Node* effect) {
    const int cell = cellOf(effect, kEffectTag);
    if (cell < 0) {
        return;
    }
    Node* popup = Node::create();
    popup->setPosition(effect->getPosition() + Point(-10, 10));
    Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%u.png", m_prizeId));
    if (!icon) {
        icon = Sprite::create();
    }
    const Size size = icon->getContentSize();
    if (size.width > 0 && size.height > 0) {
        icon->setScale(std::min(48 / size.width, 48 / size.height));
    }
    popup->addChild(icon);
    LabelTTF* count = LabelTTF::create(format("X%u", m_prizeCount), "Arial", 18);
    count->setAnchorPoint({0, 0.5f});
    count->setPosition(22, 0);
    popup->addChild(count);
    const item* row = GameData::getItem(m_prizeId);
    LabelTTF* name = LabelTTF::create(row ? row->item_name : std::string(), "Arial", 18);
    name->setPosition(10, -34);
    popup->addChild(name);
    m_board->addChild(popup, 3, kEffectTag + cell + 5500);
    popup->setScale(0.5f);
    popup->runAction(Sequence::create({ScaleTo::create(kFade, 1.0f), FadeOut::create(kFade),
                                       CallFunc::create({this, &PnlPotMain::judgeNeedRefresh})}));
    // The icon and both labels get a fade of their own, timed like the popup's: a wait while it
    // grows, then half a second.
    for (Node* part : {static_cast<Node*>(icon), static_cast<Node*>(count), static_cast<Node*>(name)}) {
        part->runAction(Sequence::create({DelayTime::create(kFade), FadeOut::create(kFade)}));
    }
    // Comes last because the effect's place and tag are read above. Its removal also frees the tag
    // that judgeNeedRefresh looks for.
    effect->removeFromParentAndCleanup(true);
}

// Runs as each prize popup ends. The popup is removed first, so it cannot count as something left
// over; any jar or running effect then stops the request, and the last break to finish asks for
// the new board.
void PnlPotMain::judgeNeedRefresh(Node* popup) {
    destroySelf(popup);
    for (int i = 0; i < kCells; ++i) {
        if (m_board->getChildByTag(i) || m_board->getChildByTag(kEffectTag + i) ||
            m_board->getChildByTag(kPrizeTag + i)) {
            return;
        }
    }
    OnlineManager::sharedManager()->getPotListToOnline();
}

// First step of a purchase: the price depends on today's count, so that is asked for before any
// box opens. getBuyHammerTimes then prices the lot.
void PnlPotMain::onBuyHammer([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->getDailyEvent(kHammerPurchasesEvent);
}

void PnlPotMain::getBuyHammerTimes(Object* payload) {
    const auto* bought = dynamic_cast<Integer*>(payload);
    if (!bought) {
        return;
    }
    // Kept in the field because buyHammers sends it and showDeposit looks for a fall in gold of
    // this size.
    m_price = hammerPrice(bought->getValue());
    if (UserData::sharedInstance()->getGold() < static_cast<uint32_t>(m_price)) {
        m_buy->setEnabled(true);
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法购买锤子，是否充值？");
        return;
    }
    // The button stays off while the box is open and the purchase runs. Cancelling, a failed
    // request or a box that could not be made turns it on again here; after a purchase,
    // updateHammer does.
    m_buy->setEnabled(false);
    BuyMessageBox* box = BuyMessageBox::create("", "Pot/hammer.png", kHammersPerLot, m_price, true,
                                               {this, &PnlPotMain::buyHammers}, {this, &PnlPotMain::giveBuyingBack});
    if (box) {
        KvTopLayer::getInstance()->addChild(box);
    } else {
        m_buy->setEnabled(true);
    }
}

void PnlPotMain::buyHammers([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userBuyHammer(m_price);
}

void PnlPotMain::giveBuyingBack([[maybe_unused]] Node* sender) {
    m_buy->setEnabled(true);
}

void PnlPotMain::buyFailed() {
    giveBuyingBack();
}

void PnlPotMain::onPotTip([[maybe_unused]] Node* sender) {
    PnlPotPrize* prizes = PnlPotPrize::open(this);
    if (!prizes) {
        return;
    }
    const Size screen = Director::sharedDirector()->getWinSize();
    const Size size = prizes->getContentSize();
    // Centres the panel by its bottom left corner: 600 wide on a screen of 960 gives x = 180.
    prizes->setPosition((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    addChild(prizes, 10);
}

void PnlPotMain::onClose([[maybe_unused]] Node* sender) {
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->trySkipStep(kPotStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial_steps::confirm();
    }
    // Taking the screen off its parent may drop the last reference to it, so it is held until the
    // notification has been sent and the method returns.
    Retained<PnlPotMain> self(this);
    removeFromParentAndCleanup(true);
    postNotification(note::HAS_DAILY_NOTE);
}

// Shows the hint for a sub-step, ignoring steps that belong to other screens or have another type.
// onUpgrade, onPotClick and onClose confirm the sub-steps as the player carries them out.
void PnlPotMain::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    if (step != kPotStep || !row || row->type != kScreenStep) {
        return;
    }
    KvTutorialLayer* hint = KvTutorialLayer::getInstance();
    if (subStep == 1) {
        hint->addControlTip(m_upgrade, tutorial_steps::operationText(step, 0), true, 0, 0, true);
    } else if (subStep == 2) {
        for (int i = 0; i < kCells; ++i) {
            // The first jar still standing is pointed at, because lower cells may already be
            // empty.
            if (Node* jar = m_board->getChildByTag(i)) {
                hint->addControlTip(jar, tutorial_steps::operationText(step, 1), i % 4 != 0, 0, 0, true);
                return;
            }
        }
        // With no jar on the board the awaited tap could never come, so the sub-step is confirmed
        // at once and the tutorial goes on.
        hint->removeControlTip();
        tutorial_steps::confirm();
    } else if (subStep == 3) {
        hint->addControlTip(m_close, tutorial_steps::operationText(step, 2), true, 0, 0, true);
    }
}

void PnlPotMain::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
