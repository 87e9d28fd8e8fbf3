/*
 * Runs the money tree screen, where a click sends a paid shake to the server and the answer comes
 * back as a notification. A click passes a lock, the day's count and the gold check before the
 * request goes out. shakeMoneySuccess then books the shake and starts the show, and a second later
 * stopAni ends it, redraws and frees the lock. The count left is derived from the VIP allowance
 * and the shakes stored in UserDataEx, so it can be recomputed at any time. The screen is also the
 * tutorial's delegate while it is open, and hands that role back when destroyed.
 */
#include "Community/MoneyTree/MoneyTreeLayer.h"

#include "Community/MenuTags.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/AudioResource.h"
#include "ResourcesManager/ParticleResource.h"
#include "TownHub.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kScreenPriority = -22;
constexpr int kButtonPriority = -23;
constexpr int32_t kCoinBatchTag = 2;
constexpr int32_t kCoinEffectTag = 101;
constexpr int32_t kAmountLabelTag = 777;
// showCount looks up the coloured part of the count label under this tag, to rewrite and recolour
// it without touching the words before it.
constexpr int32_t kCountPartTag = 1;
// How long the wobble and the coins last after the server's answer, and so also how long the lock
// outlives that answer.
constexpr float kShakeSeconds = 1.0f;
constexpr float kWobbleStep = 0.05f;
constexpr float kBreath = 1.4f;
// The tutorial's steps on this screen, of the type that a screen shows itself.
constexpr int kShakeStep = 48;
constexpr int kSecondShakeStep = 52;
constexpr int kTutorialOnScreen = 1;

// True while the tutorial is showing the given sub-step of either shake step. A missing manager or
// another status gives false, so callers need no check of their own.
bool tutorialShows(int subStep) {
    const TutorialManager* driver = TutorialManager::existingInstance();
    return driver && driver->getTutorialStatus() == kTutorialShow &&
           (driver->isCurTutorial(kShakeStep, subStep) || driver->isCurTutorial(kSecondShakeStep, subStep));
}
const Color kPlainWhite{255, 255, 255};
const Color kFallRed{255, 0, 0};
const Color kRiseGreen{0, 255, 0};
const char* const kFont = "Arial-BoldMT";
const char* const kButton = "village/tree_btn.png";

/// How far the arrow on a control's left must move further left so that the control does not hide its text: the
/// arrow's usual gap is made for buttons narrower than the shake button.
float leftOfControl(const Node& control) {
    // With no arrow its width counts as 0 and the control's width alone decides. The content size
    // ignores scaling, hence the factor getScaleX. For a gap of 100, an arrow 60 wide and a
    // control 200 wide anchored at 0.5, the result is 100 - 30 - 100 = -30. For a control 80 wide
    // it would be 30, which min cuts to 0, so the arrow is not pushed to the right.
    const ControlTips* arrow = KvTutorialLayer::getInstance()->arrow();
    const float arrowWidth = arrow ? arrow->getContentSize().width : 0;
    const float anchor = control.getAnchorPoint().x;
    const float width = control.getContentSize().width * control.getScaleX();
    return std::min(0.0f, KvTutorialLayer::kArrowGap - (1 - anchor) * arrowWidth - anchor * width);
}

// Asked anew at each refresh instead of being kept for good, because the VIP level can change
// while the screen is open.
int dailyLimit() {
    return GameData::getVipFunction(UserData::sharedInstance()->getVipLevel(), MoneyTreeLayer::kShakesFunction);
}

} // namespace

uint32_t MoneyTreeLayer::priceAfter(int used) {
    // Integer division makes the steps: the + 1 shortens the first group to two shakes. After 1
    // shake 2 / 3 is 0 and the price 2, after 4 shakes 5 / 3 is 1 and the price 4, after 5 shakes
    // 6 / 3 is 2 and the price 6.
    return static_cast<uint32_t>(((used + 1) / 3 + 1) * 2);
}

MoneyTreeLayer::MoneyTreeLayer() {
    // The turns add up to 1 - 2 + 1 = 0 degrees, so the tree does not drift however often the 0.15
    // second round repeats. The action is held by the screen and used again for each shake.
    m_wobble = RepeatForever::create(Sequence::create(
        {RotateBy::create(kWobbleStep, 1), RotateBy::create(kWobbleStep, -2), RotateBy::create(kWobbleStep, 1)}));
    NotificationCenter* centre = NotificationCenter::sharedInstance();
    // The observers are in place before init builds the view, so the handlers must cope with empty
    // node pointers. The destructor takes both off again; otherwise a notification could reach a
    // dead object.
    centre->addObserver(note::SHAKE_MONEY_TREE_NODE, {this, &MoneyTreeLayer::shakeMoneySuccess});
    centre->addObserver(note::SETUSERATTR_NOTE, {this, &MoneyTreeLayer::refreshUserInfo});
    uiId = kUiMoneyTree;
    TutorialManager::getInstance()->setDelegate(this);
}

MoneyTreeLayer::~MoneyTreeLayer() {
    NotificationCenter::sharedInstance()->removeAllObservers(this);
    // The town takes the tutorial back while this screen is still whole.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        // The comparison with this matters: if another screen has become the delegate in the
        // meantime, its place must not be cleared.
        driver->setDelegate(nullptr);
    }
}

bool MoneyTreeLayer::init() {
    // The screen's own background covers everything: no dimmer.
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kScreenPriority);
    loadView();
    return true;
}

// Builds the nodes first and fills them afterwards, since the show and refresh methods write
// through the weak pointers that are set on the way. The nodes belong to the tree of children; the
// screen merely watches them.
void MoneyTreeLayer::loadView() {
    const Size window = Director::sharedDirector()->getWinSize();
    Sprite* background = Sprite::create("village/tree_shake_bg.png");
    background->setPosition(window.width / 2, window.height / 2);
    // A picture without size would make the scale a division by zero. Width and height are
    // stretched separately, so the background fills the window whatever its proportions.
    if (background->getContentSize().width > 0 && background->getContentSize().height > 0) {
        background->setScaleX(window.width / background->getContentSize().width);
        background->setScaleY(window.height / background->getContentSize().height);
    }
    addChild(background);

    Sprite* title = Sprite::create("village/tree_money_title.png");
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(window.width / 2, window.height - 20);
    addChild(title);

    KvButton* close = KvButton::create("public/public_leave.png", kButtonPriority);
    close->setName("BtnLeave");
    close->setAnchorPoint({1, 1});
    close->setPosition(window.width, window.height);
    close->setEndCallback({this, &MoneyTreeLayer::onCloseClick});
    addChild(close);
    m_close = close;

    Sprite* base = Sprite::create("village/tree_bottom.png");
    base->setAnchorPoint({0, 0});
    base->setPosition(0, 0);
    addChild(base);
    Sprite* tree = Sprite::create("village/tree_money.png");
    tree->setName("MoneyTree");
    tree->setAnchorPoint({0.5f, 0});
    tree->setPosition(295, 90);
    // The breathing stretches the height by one per cent and back. It is an action apart from the
    // wobble, which is why the wobble is later stopped on its own and not with stopAllActions.
    tree->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(kBreath, 1, 1.01f), ScaleTo::create(kBreath, 1, 1)})));
    base->addChild(tree);
    m_tree = tree;

    Scale9Sprite* countBox = Scale9Sprite::create("tower/txt_background.png", {});
    countBox->setPreferredSize({280, 50});
    countBox->setAnchorPoint({0, 0.5f});
    countBox->setPosition(window.width - 360, 430);
    addChild(countBox);
    // The part between the dollar signs is the one drawn in green, and the one showCount rewrites.
    ColorLabelTTF* count = ColorLabelTTF::create("今日还可以摇钱:$2/5$", kPlainWhite, {kRiseGreen}, kFont, 22);
    count->setName("ShakesLeft");
    count->setAnchorPoint({0, 0.5f});
    count->setPosition(20, countBox->getContentSize().height / 2 + 2);
    countBox->addChild(count);
    m_count = count;

    KvButton* shake = KvButton::createWithFileAndPriority(kButton, "village/tree_btn_pressed.png",
                                                          "village/tree_btn_grey.png", kButtonPriority);
    shake->setName("BtnShake");
    shake->setPosition(window.width - 220, 220);
    shake->setEndCallback({this, &MoneyTreeLayer::onShakeClick});
    Sprite* word = Sprite::create("village/tree_btn_word.png");
    word->setPosition(shake->getContentSize().width / 2, shake->getContentSize().height / 2);
    shake->addChild(word, 1);
    LabelAtlas* price = LabelAtlas::create("100", "BonusNew/number.png", 22, 29, '0');
    price->setName("ShakePrice");
    price->setAnchorPoint({0.5f, 0.5f});
    price->setPosition(145, word->getContentSize().height / 2);
    word->addChild(price);
    addChild(shake);
    m_shake = shake;
    m_price = price;

    Node* amounts = createUserInfoPanel();
    amounts->setAnchorPoint({0, 0.5f});
    amounts->setPosition(window.width - 360, window.height - 115);
    addChild(amounts);

    // Needs the two amount labels that createUserInfoPanel has just stored. This first call also
    // sets the amounts that later calls compare with.
    refreshUserInfo();
    m_dailyLimit = dailyLimit();
    // The cast keeps the subtraction signed: 6 shakes against an allowance of 5 leave -1, which
    // the tests for <= 0 catch, instead of a huge unsigned number.
    m_remaining = m_dailyLimit - static_cast<int>(UserDataEx::shareInstance()->moneyTreeShakes);
    showCount();
    resetButtonBg(m_remaining > 0);
    showPrice();

    Texture* coins = TextureCache::sharedTextureCache()->addImage("village/coins.png");
    ParticleBatchNode* batch = ParticleBatchNode::create(coins);
    // The batch hangs on the tree, so the falling coins share its coordinates and move with its
    // wobble.
    tree->addChild(batch, 1, kCoinBatchTag);
    m_coinBatch = batch;
}

void MoneyTreeLayer::showCount() {
    Node* part = m_count ? m_count->getChildByTag(kCountPartTag) : nullptr;
    if (auto* label = dynamic_cast<LabelTTF*>(part)) {
        // A negative remainder is drawn as 0, for example 0/5, while m_remaining itself keeps its
        // sign.
        label->setString(format("%d/%d", std::max(m_remaining, 0), m_dailyLimit));
        label->setColor(m_remaining <= 0 ? kFallRed : kRiseGreen);
    }
}

void MoneyTreeLayer::showPrice() {
    if (!m_price) {
        return;
    }
    if (m_remaining == m_dailyLimit) {
        m_price->setString("0");
    } else {
        // Allowance minus remainder gives the shakes used: 10 allowed and 6 left make 4 used, and
        // so a price of 4.
        m_price->setString(format("%u", priceAfter(m_dailyLimit - m_remaining)));
    }
}

// Takes the lock first and gives it back on each path that sends nothing. Once the request is out
// the lock stays, and stopAni opens it after the server's answer has been shown; until then
// further clicks get just the tip.
void MoneyTreeLayer::onShakeClick([[maybe_unused]] Node* sender) {
    if (m_shakeLock) {
        KvTopLayer::getInstance()->ShowTip("您摇的太快了！摇的我都快晕了！");
        return;
    }
    m_shakeLock = true;
    // The server's count may pass the allowance; anything at or below nought is used up.
    if (m_remaining <= 0) {
        // An allowance equal to that of the top VIP level cannot be raised by an upgrade, so the
        // player is told to come back tomorrow. Any other allowance leads to the offer to look at
        // the VIP page.
        if (m_dailyLimit == GameData::getVipFunction(kTopVipLevel, kShakesFunction)) {
            if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirm, "",
                                                         "您今天摇钱树次数已达上限，明天再来吧！", {}, {})) {
                KvTopLayer::getInstance()->addChild(box);
            }
        } else if (KvMessageBox* box =
                       KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "升级vip可增加摇钱次数！",
                                            {this, &MoneyTreeLayer::onUPVip}, {})) {
            box->setOKBtnText("查看VIP");
            box->setCancelBtnText("关闭");
            KvTopLayer::getInstance()->addChild(box);
        }
        m_shakeLock = false;
        return;
    }
    // The same number is checked against the gold and sent to the server, so it is worked out
    // once, before anything changes the count.
    const uint32_t price = priceAfter(m_dailyLimit - m_remaining);
    if (UserData::sharedInstance()->getGold() < price) {
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法使用摇钱树，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        m_shakeLock = false;
        return;
    }
    // The tutorial moves on when the request is sent, not when it is answered. The tip on the
    // button goes first, as its task is done.
    if (tutorialShows(1)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    }
    OnlineManager::sharedManager()->userShakeMoneyTree(price);
}

// Handles both outcomes: a payload means the shake counted, null means it failed. A failure still
// wobbles the tree and runs the same delay, because stopAni at its end is what frees the lock and
// restores the button.
void MoneyTreeLayer::shakeMoneySuccess(Object* payload) {
    if (payload) {
        // The stored count and m_remaining move together. If refreshUserInfo runs during the
        // animation, it works out the same remainder from the stored count.
        UserDataEx::shareInstance()->moneyTreeShakes += 1;
        m_remaining -= 1;
        m_shakeSucceeded = true;
        startDropMoneyAni();
        AudioResource::shareAudioResource()->playEffect("music/coins_collect.mp3", false);
    } else {
        m_shakeSucceeded = false;
    }
    if (Sprite* tree = m_tree.get()) {
        // Stopped before it is run, so that the one shared action is not started while it is still
        // running on the tree.
        tree->stopAction(m_wobble);
        tree->runAction(m_wobble);
    }
    resetButtonBg(false);
    // The delay runs on the screen itself, so stopping actions on the tree or the labels does not
    // cancel it.
    runAction(Sequence::create({DelayTime::create(kShakeSeconds), CallFunc::create({this, &MoneyTreeLayer::stopAni})}));
}

// Ends the show begun by shakeMoneySuccess. The new count and the reward tip appear after a
// success alone; the price, the tree and the button are put right in either case. The lock is
// freed last, when everything on screen matches the new count.
void MoneyTreeLayer::stopAni([[maybe_unused]] Node* sender) {
    if (m_shakeSucceeded) {
        stopDropMoneyAni();
        showCount();
        Array* lines = Array::create();
        // The amount is worked out here from the hero's level and not read from the answer: level
        // 10 gives 10 * 2000 + 5000 = 25000.
        lines->add(String::create(format("银两 X %d", silverFor(UserData::sharedInstance()->getLV()))));
        KvTopLayer::getInstance()->ShowTip(lines);
    }
    showPrice();
    if (Sprite* tree = m_tree.get()) {
        tree->stopAction(m_wobble);
        // The wobble can be cut off in mid-turn, which would leave the tree tilted by a degree or
        // so.
        tree->setRotation(0);
    }
    // The button turns bright again if shakes are left. After the last one it stays grey, and a
    // click then leads to the message about the limit.
    resetButtonBg(m_remaining > 0);
    m_shakeSucceeded = false;
    m_shakeLock = false;
}

void MoneyTreeLayer::startDropMoneyAni() {
    ParticleBatchNode* batch = m_coinBatch.get();
    Sprite* tree = m_tree.get();
    if (!batch || !tree) {
        return;
    }
    // The effect of the previous shake was stopped but not removed, so it is taken out here before
    // the new one replaces it.
    if (m_coins) {
        m_coins->removeFromParentAndCleanup(true);
    }
    ParticleSystem* coins =
        ParticleResource::createDropMoneyEffect({tree->getContentSize().width / 2, tree->getContentSize().height / 2});
    coins->setTag(kCoinEffectTag);
    // A batch draws its particles with a single texture, so the effect must use the batch's own
    // before it is added.
    coins->setTexture(batch->getTexture());
    batch->addChild(coins);
    m_coins = coins;
}

void MoneyTreeLayer::stopDropMoneyAni() {
    if (m_coins) {
        // Stops new coins from appearing, while those in the air finish their fall. The node stays
        // in the batch until the next shake or the end of the screen.
        m_coins->stopSystem();
    }
}

// Called directly by loadView and again at each change of the user's data. It writes both amounts,
// blinks those that changed and derives the allowance and the remainder afresh.
void MoneyTreeLayer::refreshUserInfo([[maybe_unused]] Object* payload) {
    UserData* user = UserData::sharedInstance();
    const uint32_t gold = user->getGold();
    const uint32_t silver = user->getyxb();
    // On the first call the old amounts are set to the present ones, so opening the screen does
    // not blink as if gold and silver had just risen from 0.
    if (m_firstRefresh) {
        m_firstRefresh = false;
        m_lastGold = gold;
        m_lastSilver = silver;
    }
    if (LabelTTF* label = m_goldLabel.get()) {
        label->setString(UserData::getShortNum(gold));
        if (gold != m_lastGold) {
            // Gold going from 120 to 118 blinks red, from 118 to 120 green. The comparison also
            // avoids a subtraction, which would wrap round in unsigned numbers.
            blinkInfo(label, gold < m_lastGold ? kFallRed : kRiseGreen);
        }
    }
    if (LabelTTF* label = m_silverLabel.get()) {
        label->setString(UserData::getShortNum(silver));
        if (silver != m_lastSilver) {
            blinkInfo(label, silver < m_lastSilver ? kFallRed : kRiseGreen);
        }
    }
    // Stored after both labels have been compared; storing earlier would make each change look
    // like none.
    m_lastGold = gold;
    m_lastSilver = silver;
    m_dailyLimit = dailyLimit();
    m_remaining = m_dailyLimit - static_cast<int>(UserDataEx::shareInstance()->moneyTreeShakes);
}

void MoneyTreeLayer::blinkInfo(LabelTTF* label, Color colour) {
    // A blink still running is dropped together with its closing call, which would otherwise turn
    // the label white in the middle of the new blink.
    label->stopAllActions();
    label->setColor(colour);
    label->runAction(Sequence::create({Blink::create(1.0f, 3), CallFunc::create({this, &MoneyTreeLayer::resetNode})}));
}

// Closes a blink. It resets both labels, whichever one called it, and makes them visible because a
// blink that was cut short may have left its label hidden.
void MoneyTreeLayer::resetNode([[maybe_unused]] Node* sender) {
    for (LabelTTF* label : {m_goldLabel.get(), m_silverLabel.get()}) {
        if (label) {
            label->setColor(kPlainWhite);
            label->setVisible(true);
        }
    }
}

// Changes the pictures and nothing else. What a click may do is decided in onShakeClick by the
// lock and the remaining count.
void MoneyTreeLayer::resetButtonBg(bool bright) {
    if (KvButton* shake = m_shake.get()) {
        if (bright) {
            shake->setButtonBgImage(kButton, "village/tree_btn_pressed.png", "village/tree_btn_grey.png");
        } else {
            shake->setButtonBgImage("village/tree_btn_grey.png", "village/tree_btn_grey.png",
                                    "village/tree_btn_grey.png");
        }
    }
}

Node* MoneyTreeLayer::createUserInfoNode(int itemId) {
    Sprite* box = Sprite::create("public/public_num_bg.png");
    const float half = box->getContentSize().height / 2;
    Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%d.png", itemId));
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(0, half);
    icon->setScale(0.5f);
    box->addChild(icon);
    LabelTTF* label = LabelTTF::create("20555", kFont, 18);
    label->setPosition(74, half);
    label->setTag(kAmountLabelTag);
    box->addChild(label);
    return box;
}

// Finds the two labels again by the tag that createUserInfoNode gave them and keeps them for
// refreshUserInfo. Without that tag the pointers stay empty and the amounts are not updated.
Node* MoneyTreeLayer::createUserInfoPanel() {
    Node* panel = Node::create();
    Node* gold = createUserInfoNode(2);
    gold->setAnchorPoint({0, 0});
    gold->setPosition(0, 0);
    panel->addChild(gold);
    Node* silver = createUserInfoNode(0);
    silver->setAnchorPoint({0, 0});
    silver->setPosition(160, 0);
    panel->addChild(silver);
    m_goldLabel = dynamic_cast<LabelTTF*>(gold->getChildByTag(kAmountLabelTag));
    m_silverLabel = dynamic_cast<LabelTTF*>(silver->getChildByTag(kAmountLabelTag));
    return panel;
}

void MoneyTreeLayer::onUPVip([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerOnTop);
}

void MoneyTreeLayer::onCloseClick([[maybe_unused]] Node* sender) {
    if (TutorialManager* driver = TutorialManager::existingInstance();
        driver && (driver->trySkipStep(kShakeStep) || driver->trySkipStep(kSecondShakeStep))) {
        KvTutorialLayer::getInstance()->removeControlTip();
        driver->setNextTutorialStatus(kTutorialConfirm);
    }
    // Must stay last: the parent may hold the last reference, and the screen may be destroyed by
    // this call.
    removeFromParent();
}

void MoneyTreeLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    // Sub-steps count from 1. Letting 0 through would turn subStep - 1 into a huge index below.
    if (!row || row->type != kTutorialOnScreen || (step != kShakeStep && step != kSecondShakeStep) || subStep < 1) {
        return;
    }
    const auto entry = static_cast<size_t>(subStep - 1);
    // A sub-step beyond the configured operations gets an empty text, and its arrow is still
    // shown.
    const std::string text = entry < row->operations.size() ? row->operations[entry].describe : std::string();
    if (subStep == 1 && m_shake) {
        // Lifted above the mask only when the shake can go: otherwise its box must be answerable.
        const bool payable =
            m_remaining > 0 && UserData::sharedInstance()->getGold() >= priceAfter(m_dailyLimit - m_remaining);
        KvTutorialLayer::getInstance()->addControlTip(m_shake.get(), text, payable, leftOfControl(*m_shake), 0, true);
    } else if (subStep == 2 && m_close) {
        KvTutorialLayer::getInstance()->addControlTip(m_close.get(), text, false, 0, 0, true);
    }
}

void MoneyTreeLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
