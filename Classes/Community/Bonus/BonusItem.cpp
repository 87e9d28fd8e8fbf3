/*
 * Builds one reward row and switches it between locked, claimable and taken. loadData lays out the
 * title, reward cells, get button and taken mark, then hands over to setState, which only toggles
 * what was built. A tap on the button goes to the listener, or to the server as a gift box claim
 * when there is none.
 */
#include "Community/Bonus/BonusItem.h"

#include "Controlls/ItemSprite.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr float kWidth = 650;
constexpr float kShortHeight = 140;
constexpr float kTallHeight = 230;
constexpr size_t kPerLine = 6;
constexpr float kCellStep = 90;
constexpr uint32_t kGlowEffect = 25;
constexpr int kGiftBoxKind = 1;
const Color kTitleColour{255, 255, 0};

} // namespace

// Call setPriority beforehand: the icons and the button take m_priority - 1 at creation, and a
// later change does not reach them.
void BonusItem::loadData(int rowId, const std::string& title, const std::vector<ItemUnit_t>& rewards, int state) {
    m_rowId = rowId;
    // Six rewards fill one line, so a seventh raises the row from 140 to 230, one cell step of 90.
    const float h = rewards.size() < 7 ? kShortHeight : kTallHeight;
    setContentSize({kWidth, h});
    Sprite* plate = Sprite::create("public/bottom_word.png");
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(-5, h - 20);
    addChild(plate);
    LabelTTF* caption = LabelTTF::create(title, "Arial-BoldMT", 18);
    caption->setColor(kTitleColour);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(6, h - 20);
    addChild(caption, 1);
    m_title = caption;
    for (size_t n = 0; n < rewards.size(); ++n) {
        const Point place(static_cast<float>(n % kPerLine) * kCellStep + 45,
                          h - 85 - static_cast<float>(n / kPerLine) * kCellStep);
        Sprite* frame = Sprite::create("public/public_bag_frame.png");
        frame->setPosition(place);
        addChild(frame);
        const ItemUnit_t& reward = rewards[n];
        if (ItemSprite* icon =
                ItemSprite::create(engine::format("item_%d.png", reward.itemId).c_str(), m_priority - 1)) {
            icon->itemId = static_cast<uint32_t>(reward.itemId);
            // A negative count is raised to 0 before the cast; -1 would otherwise turn into
            // 4294967295.
            icon->count = static_cast<uint32_t>(std::max(reward.count, 0));
            icon->setTag(reward.itemId);
            icon->setPosition(place);
            addChild(icon, 1);
        }
        LabelTTF* count = LabelTTF::create(UserData::getShortNum(static_cast<unsigned>(std::max(reward.count, 0))),
                                           "Arial-BoldMT", 16);
        // Anchored by its bottom right corner, so longer numbers grow to the left, inside the
        // cell.
        count->setAnchorPoint({1, 0});
        count->setPosition(place.x + 40, place.y - 40);
        addChild(count, 2);
    }
    Sprite* line = Sprite::create("public/white_line.png");
    line->setPosition(325, 5);
    line->setScaleX(2);
    addChild(line);
    KvButton* get =
        KvButton::createWithFileAndPriority("public/public_btn_red_small.png", "public/public_btn_red_small_light.png",
                                            "public/public_btn_gray.png", m_priority - 1);
    get->setName("BtnBonusGet");
    get->setLbl("领取", "Arial-BoldMT", 22, 0);
    get->setPosition(550, h - 90);
    get->setEndCallback({this, &BonusItem::onGetBonus});
    addChild(get, 1);
    m_get = get;
    Sprite* taken = Sprite::create("Bonus/have_get.png");
    taken->setPosition(550, h - 80);
    addChild(taken, 1);
    m_taken = taken;
    // Must come last, since setState needs both the button and the mark.
    setState(state);
}

void BonusItem::setState(int state) {
    // The state is recorded even when the widgets are missing, so getState answers before loadData
    // too.
    m_state = state;
    KvButton* get = m_get.get();
    Sprite* taken = m_taken.get();
    if (!get || !taken) {
        return;
    }
    Node* glow = get->getChildByTag(kGlowTag);
    // The glow is made once and found by its tag on later calls; if the effect could not be
    // created, the next call tries again.
    if (!glow) {
        if (Sprite* effect = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
            effect->setPosition(get->getContentSize().width / 2, get->getContentSize().height / 2);
            get->addChild(effect, -1, kGlowTag);
            glow = effect;
        }
    }
    // A locked row shows neither the button nor the taken mark.
    get->setVisible(state == kClaimable);
    get->setEnable(state == kClaimable);
    if (glow) {
        glow->setVisible(state == kClaimable);
    }
    taken->setVisible(state == kTaken);
}

void BonusItem::onGetBonus([[maybe_unused]] Node* sender) {
    if (m_listener) {
        // The listener gets the row id, while a gift box is claimed by the node's tag, which this
        // class never sets: the owner has to set it.
        m_listener->onBonusItemClick(m_rowId);
        return;
    }
    OnlineManager::sharedManager()->userRecieveGiftBox(kGiftBoxKind, getTag());
}
