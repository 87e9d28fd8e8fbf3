/*
 * Shows a wheel of prizes, asks the server for a spin and plays the animation that ends on the
 * prize it named. A press on start goes through onStartClick() and a confirmation to tryLucky(),
 * which locks the buttons and sends the request. The reply in getTryLuckyResult() credits the
 * prize at once, but its text waits in m_pendingTexts until the wheel stops. The spin is a chain:
 * startMove() turns the pointer by a slot, itemHighLight() moves the frame there and calls
 * startMove() again, until stopHighlight() shows the text and unlocks the buttons.
 */
#include "Community/Activity/LuckyDialLayer.h"

#include "Community/CommunityLayer.h"
#include "Community/OnlineBonusClock.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr int kButtonPriority = -128;
constexpr float kRadius = 195;
constexpr float kSlotDrop = 20;
// Degrees between neighbouring slots; ten of them make the full circle.
constexpr float kSlotStep = 36;
constexpr float kStartDelay = 0.08f;
constexpr float kSpeedStep = 0.02f;
// Slightly above kSpeedStep, so that rounding cannot cause one subtraction too many and bring the
// delay down to about 0.
constexpr float kFullSpeed = 0.021f;
constexpr float kSlowFactor = 1.5f;
constexpr float kSlowestDelay = 1.01f;
constexpr int32_t kHighlightZ = 1;
// The frame-stepped spin's strides.
constexpr float kFrameSpeedStep = 0.06f;
constexpr float kFrameFullSpeed = 0.045f;
constexpr float kFrameSlowestDelay = 0.4f;
constexpr int kFrameFullSpeedSteps = 24;
constexpr const char* kTitles[] = {"LuckyDial/xingyun_title_img.png", "LuckyDial/shunyi_title_img.png",
                                   "LuckyDial/ruyi_title_img.png", "LuckyDial/fuxing_title_img.png"};

CommunityLayer* town() {
    return dynamic_cast<CommunityLayer*>(GameManager::sharedInstance()->townHub());
}

/// The prize list of a kind: at most one prize a slot.
std::vector<RandItemUint_t> prizesOf(int kind) {
    const SwapItem_t* table = GameData::getSwapItem(LuckyDialLayer::kFirstPrizeTable + kind);
    std::vector<RandItemUint_t> prizes = table ? table->randItemOut : std::vector<RandItemUint_t>{};
    // Callers use prize indices on m_slots as well, so a longer list is cut to the number of
    // slots.
    if (prizes.size() > static_cast<size_t>(LuckyDialLayer::kSlots)) {
        prizes.resize(LuckyDialLayer::kSlots);
    }
    return prizes;
}

} // namespace

LuckyDialLayer::LuckyDialLayer() {
    // The note and the failure are not limited to spins: replies of another kind are sorted out in
    // getTryLuckyResult().
    observe(note::GET_PLATFORM_RAND_BONUS_NOTE, &LuckyDialLayer::getTryLuckyResult);
    onRequestFailed(cmd::GET_PLATFORM_BONUS, &LuckyDialLayer::giveButtonsBack);
}

LuckyDialLayer::~LuckyDialLayer() {
    // The hub was lent this label in loadView(). It is taken back only if the hub still has this
    // one, so a label set by another dial since then stays.
    if (CommunityLayer* hub = town(); hub && hub->getLblTimerInDial() == m_timer.get()) {
        hub->setLblTimerInDial(nullptr);
    }
}

bool LuckyDialLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(priority::kScreen);
    loadView();
    loadTabelContent();
    return true;
}

Point LuckyDialLayer::slotPlace(int slot) const {
    // Slots count from 1 at the top and run clockwise: slot 1 is at 90 degrees, slot 2 at 54. From
    // the centre that puts slot 1 at (0, 175), which is 195 less the drop of 20, and slot 2 at
    // about (115, 138).
    const double angle = (90.0 - kSlotStep * (slot - 1)) * std::numbers::pi / 180.0;
    return {m_centre.x + kRadius * static_cast<float>(std::cos(angle)),
            m_centre.y + kRadius * static_cast<float>(std::sin(angle)) - kSlotDrop};
}

void LuckyDialLayer::loadView() {
    const float w = Global::_ui_width;
    const float h = Global::_ui_heigth;
    m_centre = {w / 2, h / 2};
    Sprite* backdrop = Sprite::create("LuckyDial/dial_bg.png");
    backdrop->setAnchorPoint({0, 1});
    backdrop->setPosition(0, h);
    // Stretches the picture to the whole screen; a picture without a size would mean a division by
    // zero.
    if (const Size size = backdrop->getContentSize(); size.width > 0 && size.height > 0) {
        backdrop->setScaleX(w / size.width);
        backdrop->setScaleY(h / size.height);
    }
    addChild(backdrop);
    Sprite* left = Sprite::create("LuckyDial/left.png");
    left->setAnchorPoint({0, 0});
    addChild(left);
    Sprite* right = Sprite::create("LuckyDial/right.png");
    right->setAnchorPoint({1, 0});
    right->setPosition(w, 0);
    addChild(right);
    Sprite* wheel = Sprite::create("LuckyDial/dial.png");
    wheel->setPosition(m_centre);
    addChild(wheel);
    for (int slot = 1; slot <= kSlots; ++slot) {
        KvButton* button = KvButton::create("public/public_bag_frame.png", kButtonPriority);
        button->setPosition(slotPlace(slot));
        // A slot holds no prize until the table is read.
        button->setTag(-1);
        button->setName(engine::format("DialSlot%d", slot));
        button->setEndCallback({this, &LuckyDialLayer::onShowDetail});
        addChild(button);
        m_slots[static_cast<size_t>(slot - 1)] = button;
    }
    Sprite* title = Sprite::create(kTitles[0]);
    title->setAnchorPoint({0.5f, 0});
    title->setPosition(m_centre.x, m_centre.y + kRadius + title->getContentSize().height);
    addChild(title);
    m_title = title;
    LabelTTF* timer = LabelTTF::create("正在载入...", "Arial-BoldMT", 20);
    timer->setAnchorPoint({0.5f, 1});
    // The label hangs by its top edge from the title's bottom edge, as the title is anchored at
    // its bottom.
    timer->setPosition(m_centre.x, title->getPositionY());
    addChild(timer);
    m_timer = timer;
    if (CommunityLayer* hub = town()) {
        hub->setLblTimerInDial(timer);
    }
    Sprite* highlight = Sprite::create("public/public_bag_frame_sele.png");
    highlight->setName("DialHighlight");
    highlight->setPosition(slotPlace(1));
    addChild(highlight, kHighlightZ);
    m_highlight = highlight;
    Sprite* pointer = Sprite::create("LuckyDial/dial_point.png");
    const float pointerHeight = pointer->getContentSize().height;
    // The pivot lies 20 below the middle of the picture: for a height of 240 the anchor is 100 /
    // 240, about 0.42. A picture without height falls back to its middle.
    pointer->setAnchorPoint({0.5f, pointerHeight > 0 ? (pointerHeight - 40) / 2 / pointerHeight : 0.5f});
    pointer->setPosition(m_centre.x, m_centre.y - kSlotDrop);
    addChild(pointer, kHighlightZ);
    m_pointer = pointer;
    KvButton* close = KvButton::create("public/public_close.png", kButtonPriority);
    close->setName("BtnDialClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(w, h);
    close->setEndCallback({this, &LuckyDialLayer::onCloseClick});
    addChild(close, kHighlightZ + 1);
    m_close = close;
    KvButton* start =
        KvButton::createWithFileAndPriority("LuckyDial/dial_btn_normal.png", "LuckyDial/dial_btn_press.png",
                                            "LuckyDial/dial_btn_disable.png", kButtonPriority);
    start->setName("BtnDialStart");
    start->setPosition(m_centre.x, m_centre.y - kSlotDrop);
    // Stays off until loadTabelContent() has found a running dial.
    start->setEnable(false);
    start->setEndCallback({this, &LuckyDialLayer::onStartClick});
    addChild(start, kHighlightZ + 1);
    m_start = start;
}

void LuckyDialLayer::loadTabelContent() {
    UserDataEx* extra = UserDataEx::shareInstance();
    m_dialSeconds = extra->dialSecondsAtLogin;
    // With no time and no kind there is no dial: the slots keep their tag of -1 and the start
    // button stays disabled.
    if (m_dialSeconds == 0 && extra->dialKind == 0) {
        return;
    }
    // The kind moves on once for each refill time that has passed, and the refill is kept a day later.
    m_secondsLeft = OnlineBonusClock::dialRemaining(extra->dialKind, extra->dialSecondsAtLogin, extra->loginClock,
                                                    Clock::current().unixTime());
    // Read after the call above, which may have moved the kind on; the prizes and the title must
    // belong to the new one.
    m_kind = static_cast<int>(extra->dialKind);
    const std::vector<RandItemUint_t> prizes = prizesOf(m_kind);
    for (size_t i = 0; i < prizes.size(); ++i) {
        KvButton* slot = m_slots[i].get();
        // The tag is the prize's index, by which onShowDetail() finds it again. Slots past the end
        // of the list keep -1 and show nothing when pressed.
        slot->setTag(static_cast<int32_t>(i));
        slot->setImage(engine::format("item_%d.png", prizes[i].itemId).c_str(), 1);
    }
    m_start->setEnable(true);
    resetTitle();
}

void LuckyDialLayer::resetTitle() {
    // Kinds count from 1 and the titles from 0. A kind outside 1 to 4 leaves the title from
    // loadView() in place.
    if (m_kind >= 1 && m_kind <= 4) {
        m_title->setTexture(TextureCache::sharedTextureCache()->addImage(kTitles[m_kind - 1]));
    }
}

void LuckyDialLayer::onShowDetail(Node* slot) {
    const int index = slot ? slot->getTag() : -1;
    const std::vector<RandItemUint_t> prizes = prizesOf(m_kind);
    if (index < 0 || index >= static_cast<int>(prizes.size())) {
        return;
    }
    const RandItemUint_t& prize = prizes[static_cast<size_t>(index)];
    KvTips::showItemTip(0, prize.itemId, 0, prize.count, slot);
}

void LuckyDialLayer::onStartClick([[maybe_unused]] Node* sender) {
    const UserDataEx* extra = UserDataEx::shareInstance();
    const UserData* user = UserData::sharedInstance();
    if (extra->dialSecondsAtLogin == 0 && extra->dialKind == 0) {
        return KvTopLayer::getInstance()->ShowTip("大转盘活动已结束！");
    }
    // A capacity of 0 skips this check instead of counting as a full bag.
    if (user->bagCapacity > 0 && user->bagUsed >= user->bagCapacity) {
        return KvTopLayer::getInstance()->ShowTip("背包已满！");
    }
    if (user->getGold() < kSpinGold) {
        KvTopLayer::getInstance()->ShowTip("金币不足");
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行抽奖，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    // The price is written out in the text, so it has to be changed together with kSpinGold.
    if (RemindMessageBox* box = RemindMessageBox::create(kReminderKind, "确定消耗5黄金开始抽奖吗？",
                                                         {this, &LuckyDialLayer::tryLucky}, {})) {
        box->setMsgAlignment(TextAlignment::Center);
        box->showMessageBox();
    }
}

void LuckyDialLayer::tryLucky([[maybe_unused]] Node* sender) {
    // Locked before the request goes out, so that no second spin can be asked for and the layer is
    // not closed from its button while it waits for the result. A failed request unlocks them
    // through giveButtonsBack().
    m_start->setEnable(false);
    m_close->setEnable(false);
    // Gold may have gone since the box opened; then nothing is asked and the buttons come back.
    if (UserData::sharedInstance()->getGold() < kSpinGold) {
        return giveButtonsBack();
    }
    m_resultArrived = false;
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kSpinKind, static_cast<uint32_t>(m_kind));
}

void LuckyDialLayer::giveButtonsBack() {
    // A failure that arrives during a spin must not unlock the buttons; stopHighlight() does that
    // at the end.
    if (m_spinning) {
        return;
    }
    m_start->setEnable(true);
    m_close->setEnable(true);
}

void LuckyDialLayer::getTryLuckyResult(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    if (!reply || reply->kind != kSpinKind) {
        return;
    }
    // Two lists are involved: the wheel shows the one of m_kind, while the prize is credited from
    // the table the reply names. The index has to fit both.
    const std::vector<RandItemUint_t> prizes = prizesOf(m_kind);
    const SwapItem_t* table = GameData::getSwapItem(static_cast<int>(reply->exchange_id));
    const size_t index = reply->value;
    // A prize the wheel cannot show is not spun for: the buttons come back, with no prize text.
    if (!table || index >= prizes.size() || index >= table->randItemOut.size()) {
        engine::log("Server Error!");
        return giveButtonsBack();
    }
    m_resultArrived = true;
    m_target = static_cast<int>(index);
    const RandItemUint_t& prize = table->randItemOut[index];
    UserData* user = UserData::sharedInstance();
    // Ids 0 to 6 are values of the player and are added here; for other ids nothing is added at
    // this point.
    switch (prize.itemId) {
    case 0:
        user->addYXB(prize.count);
        break;
    case 1:
        // Raised to 0 before the cast, as -1 would otherwise turn into 18446744073709551615
        // points.
        user->addExp(static_cast<uint64_t>(std::max(prize.count, 0)));
        break;
    case 2:
        user->addGold(prize.count);
        break;
    case 3:
        user->addPower(prize.count);
        break;
    case 4:
        user->addNerve(prize.count);
        break;
    case 5:
        user->addEnery(prize.count);
        break;
    case 6:
        user->addPrestige(prize.count);
        break;
    default:
        break;
    }
    const item* row = GameData::getItem(static_cast<uint32_t>(prize.itemId));
    m_pendingTexts.push_back(engine::format("%s X %d", row ? row->item_name.c_str() : "", prize.count));
    // Comes last, because the spin reads m_target and m_resultArrived.
    activateHighLight();
}

void LuckyDialLayer::activateHighLight() {
    m_spinning = true;
    m_slowing = false;
    m_fullSpeedCount = 0;
    // m_highlighted is not reset: the pointer turns relative to where it stopped last time, and
    // the frame has to go on from the same slot to stay in step with it.
    m_delay = kStartDelay;
    m_frameTime = 0;
    startMove(nullptr);
}

void LuckyDialLayer::startMove([[maybe_unused]] Node* sender) {
    if (!m_spinning) {
        return;
    }
    // Speeding up: the delay goes 0.08, 0.06, 0.04, 0.02, and from then on the steps at full speed
    // are counted. The first turn already uses 0.06, since the delay is changed before it is used.
    if (m_fullSpeedCount <= kFullSpeedSteps) {
        if (m_delay >= kFullSpeed) {
            m_delay -= kSpeedStep;
        } else {
            ++m_fullSpeedCount;
            m_delay = kSpeedStep;
        }
    } else if (m_resultArrived) {
        // The tests look at the slot the wheel stands on now, before it moves on. Braking waits
        // for the slot given by startSlowIndex(), so that the wheel runs out on the target.
        if (!m_slowing && m_highlighted == startSlowIndex(m_target)) {
            m_slowing = true;
        }
        if (m_slowing) {
            // Each step takes half as long again as the last: 0.02, 0.03, 0.045 and so on. Growth
            // ends with the first value above 1.01, about 1.15 when coming from 0.02.
            if (m_delay <= kSlowestDelay) {
                m_delay *= kSlowFactor;
            }
            // m_target counts from 0 and the slots from 1, so target 3 is slot 4. Returning
            // without a new action is what ends the chain.
            if (m_highlighted == m_target + 1) {
                return stopHighlight();
            }
        }
    }
    // Moves to the next slot, with the last one followed by slot 1.
    m_highlighted = m_highlighted % kSlots + 1;
    // The turn lasts twice the delay, so at full speed a slot takes 0.04 seconds. The frame
    // follows only when the pointer has arrived.
    m_pointer->runAction(Sequence::create(
        {RotateBy::create(2 * m_delay, kSlotStep), CallFunc::create({this, &LuckyDialLayer::itemHighLight})}));
}

// The same spin driven by frame time instead of actions. It shares m_delay, m_highlighted and the
// counters with startMove(), so one spin must not be driven by both.
void LuckyDialLayer::updateHighlight(float dt) {
    if (!m_spinning) {
        return;
    }
    m_frameTime += dt;
    if (m_frameTime < m_delay) {
        return;
    }
    // The surplus is dropped, so a long frame still moves the wheel by a single slot.
    m_frameTime = 0;
    if (m_fullSpeedCount < kFrameFullSpeedSteps) {
        // One subtraction is enough here: 0.08 falls to 0.02, below the threshold, and the
        // counting starts on the next step.
        if (m_delay >= kFrameFullSpeed) {
            m_delay -= kFrameSpeedStep;
        } else {
            ++m_fullSpeedCount;
        }
    } else if (m_resultArrived) {
        if (!m_slowing && m_highlighted == startSlowIndex(m_target)) {
            m_slowing = true;
        }
        if (m_slowing) {
            // Braking adds a fixed amount instead of multiplying: from 0.02 the delay climbs by
            // 0.06 a step and stays at 0.44, the first value above 0.4.
            if (m_delay <= kFrameSlowestDelay) {
                m_delay += kFrameSpeedStep;
            }
            if (m_highlighted == m_target + 1) {
                return stopHighlight();
            }
        }
    }
    m_highlighted = m_highlighted % kSlots + 1;
    m_highlight->setPosition(slotPlace(m_highlighted));
    // Set as an absolute angle, with slot 1 at 0 and slot 4 at 108 degrees.
    m_pointer->setRotation(kSlotStep * static_cast<float>(m_highlighted - 1));
}

void LuckyDialLayer::itemHighLight([[maybe_unused]] Node* sender) {
    m_highlight->setPosition(slotPlace(m_highlighted));
    startMove(nullptr);
}

void LuckyDialLayer::stopHighlight() {
    // Must be cleared before giveButtonsBack() below, which does nothing while a spin is on.
    m_spinning = false;
    if (KvButton* slot = m_slots[static_cast<size_t>(m_target)].get()) {
        // The winning icon swells to one and a half times its size and shrinks back within a
        // second.
        if (Node* icon = slot->getChildByTag(KvBaseButton::kIconTag)) {
            icon->runAction(Sequence::create({ScaleTo::create(0.8f, 1.5f), ScaleTo::create(0.2f, 1.0f)}));
        }
    }
    Array* lines = Array::create();
    for (const std::string& text : m_pendingTexts) {
        lines->add(String::create(text));
    }
    // Emptied so that the next spin does not announce this prize again.
    m_pendingTexts.clear();
    KvTopLayer::getInstance()->ShowTip(lines);
    giveButtonsBack();
}

void LuckyDialLayer::onCloseClick([[maybe_unused]] Node* sender) {
    removeFromParent();
}
