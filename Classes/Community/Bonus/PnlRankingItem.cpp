/*
 * Shows one ranking block, by level or by power: the gains of three reward tiers, the ranked names
 * with their values, and the player's own place. setContent turns that place into a tier, and the
 * tier decides whether the get button shows and what a tap claims. The slots' rewards are kept
 * beside their buttons for the item tips. A success note greys the button, shows the gains, stores
 * the taken state and informs the listener.
 */
#include "Community/Bonus/PnlRankingItem.h"

#include "Community/Bonus/BonusToast.h"
#include "Community/Bonus/PlatformBonusType.h"
#include "Config/GameData.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

using namespace engine;

namespace {

// Each ranking has three exchanges in tier order: 3201 to 3203 for level, 3204 to 3206 for power.
constexpr int kFirstLevelExchange = 3201;
constexpr int kFirstPowerExchange = 3204;
constexpr float kFirstRowY = 365;
constexpr float kRowStep = 35;
constexpr float kRankX = 75;
constexpr float kNameX = 215;
constexpr float kValueX = 365;
constexpr float kTextSize = 20;
constexpr float kCountSize = 18;
constexpr int kGreyTitleSize = 22;
constexpr uint8_t kTaken = 2;
const Color kRankColours[] = {{255, 0, 0}, {255, 127, 0}, {255, 255, 0}};

} // namespace

PnlRankingItem::PnlRankingItem() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlRankingItem::getBonusSucc);
}

TouchLayer* PnlRankingItem::loadLayer() {
    return this;
}

// Rank 1 is tier 1, ranks 2 to 4 are tier 2 and the rest of the table is tier 3. Tier 0 means no
// reward, which covers ranks past the table as well as zero and below.
int PnlRankingItem::tierOf(int rank) {
    if (rank == 1) {
        return 1;
    }
    if (rank >= 2 && rank <= 4) {
        return 2;
    }
    return rank >= 5 && rank <= kRows ? 3 : 0;
}

int PnlRankingItem::exchangeOf(int kind, int tier) {
    return (kind == kPowerRanking ? kFirstPowerExchange : kFirstLevelExchange) + tier - 1;
}

void PnlRankingItem::setContent(int kind, const std::array<std::string, kRows>& names,
                                const std::array<int, kRows>& values, int ownRank, bool taken, int priority) {
    m_kind = kind;
    m_tier = tierOf(ownRank);
    for (int tier = 1; tier <= 3; ++tier) {
        const SwapItem_t* exchange = GameData::getSwapItem(exchangeOf(kind, tier));
        // Two slots a tier; further gains are not shown.
        for (size_t n = 0; exchange && n < exchange->itemOut.size() && n < 2; ++n) {
            const ItemUnit_t& gain = exchange->itemOut[n];
            // Slots run tier by tier: the second gain of tier 2 lands in slot (2 - 1) * 2 + 1 = 3.
            // Negative counts become 0 before the unsigned cast.
            createItemButton(static_cast<size_t>(tier - 1) * 2 + n,
                             {static_cast<uint32_t>(gain.itemId), static_cast<uint32_t>(std::max(gain.count, 0))},
                             priority);
        }
    }
    for (int i = 0; i < kRows; ++i) {
        // Rows go down the block by 35 each, so the third stands at 365 - 70 = 295.
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        // The mark shares the name's position but stays beneath the texts, which go in at order 1.
        if (ownRank == i + 1) {
            Sprite* mark = Sprite::create("BonusNew/mark_self.png");
            mark->setPosition(kNameX, y);
            addChild(mark);
        }
        LabelTTF* rank = LabelTTF::create(engine::format("%d", i + 1), "Arial-BoldMT", kTextSize);
        rank->setPosition(kRankX, y);
        if (i < 3) {
            rank->setColor(kRankColours[i]);
        }
        addChild(rank, 1);
        LabelTTF* name = LabelTTF::create(names[static_cast<size_t>(i)], "Arial-BoldMT", kTextSize);
        name->setPosition(kNameX, y);
        addChild(name, 1);
        LabelTTF* value =
            LabelTTF::create(engine::format("%d", values[static_cast<size_t>(i)]), "Arial-BoldMT", kTextSize);
        value->setPosition(kValueX, y);
        addChild(value, 1);
    }
    m_valueCaption->setString(kind == kPowerRanking ? "战力" : "等级");
    if (ownRank >= 1) {
        m_ownRank->setString(engine::format("%d", ownRank));
    } else {
        m_ownRank->setString("10+");
    }
    // Without a tier there is nothing to claim. Hiding the button's holder takes along whatever
    // else stands in it, and the return leaves the taken state unread.
    if (m_tier == 0) {
        if (Node* holder = m_get->getParent()) {
            holder->setVisible(false);
        }
        return;
    }
    if (taken) {
        markTaken(priority);
    } else {
        m_get->setTouchPriority(priority);
    }
}

// Keeps the reward under the same index as its button, which is how onItem finds it; a missing
// button leaves its entry untouched.
void PnlRankingItem::createItemButton(size_t slot, Reward reward, int priority) {
    Button* button = m_slots[slot];
    if (!button) {
        return;
    }
    button->setTouchPriority(priority);
    m_rewards[slot] = reward;
    const Size size = button->getContentSize();
    if (Sprite* icon = Sprite::createWithSpriteFrameName(engine::format("item_%u.png", reward.itemId))) {
        icon->setPosition(size.width / 2, size.height / 2);
        // An item's icon is larger than the block's slots; it is shrunk to its slot, so that it keeps clear of the
        // tier's caption below.
        const Size own = icon->getContentSize();
        // Only an oversized icon is scaled, and by the smaller ratio, so that both sides fit: 100
        // by 80 in a 50 by 50 slot gets 0.5.
        if (own.width > size.width || own.height > size.height) {
            icon->setScale(std::min(size.width / own.width, size.height / own.height));
        }
        button->addChild(icon);
    }
    LabelTTF* count = LabelTTF::create("X" + UserData::getShortNum(reward.count), "Arial-BoldMT", kCountSize);
    count->setAnchorPoint({1, 0});
    count->setPosition(size.width, 0);
    button->addChild(count, 1);
}

void PnlRankingItem::markTaken(int priority) {
    // The grey stand-in copies the button's priority, so the button takes the block's first.
    m_get->setTouchPriority(priority);
    m_get->setTitleForState("已领取", Button::State::Disabled);
    CommonUtility::setButtonEnableState(m_get, false, "public/public_btn_gray.png", kGreyTitleSize,
                                        {this, &PnlRankingItem::onBonusGetTip});
}

void PnlRankingItem::onBonusGetTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip(kTakenTip);
}

void PnlRankingItem::onGet([[maybe_unused]] Node* sender) {
    const uint32_t kind = m_kind == kPowerRanking ? kBonusPowerRanking : kBonusLevelRanking;
    // The tier is the claim's argument; setContent hides the button's holder at tier 0, so a tap
    // sends 1 to 3.
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kind, static_cast<uint32_t>(m_tier));
}

void PnlRankingItem::onItem(Node* slot) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        // The slot is matched by identity, and a reward with item id 0 gives no tip.
        if (m_slots[i] == slot && m_rewards[i].itemId != 0) {
            KvTips::showItemTip(0, static_cast<int>(m_rewards[i].itemId), -1, static_cast<int>(m_rewards[i].count),
                                slot);
        }
    }
}

void PnlRankingItem::getBonusSucc(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_get_platform_bonus_out>() : nullptr;
    if (!reply || (reply->kind != kBonusLevelRanking && reply->kind != kBonusPowerRanking)) {
        return;
    }
    // markTaken sets the priority it is given, so passing the current one keeps it unchanged.
    markTaken(m_get->getTouchPriority());
    BonusToast::showGains(static_cast<int>(reply->exchange_id));
    // Taken is stored as 2, which is what the readers test for.
    UserDataEx* words = UserDataEx::shareInstance();
    (reply->kind == kBonusLevelRanking ? words->levelRankState : words->powerRankState) = kTaken;
    if (m_listener) {
        m_listener->onGetBonusSucc(static_cast<int>(reply->kind));
    }
}
