/*
 * Turns rows of the exchange table into what the event windows show. A window asks gainsOf for as
 * many rewards as it has slots and draws each with fillSlot; after a successful claim it calls
 * showClaimed, toastGains and refreshGlows. The functions keep no state: a slot's icon and count
 * are found again by their tags.
 */
#include "Community/StartServer/EventRewards.h"

#include "Community/CommunityLayer.h"
#include "Community/StartServer/PnlStartFrame.h"
#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Player/UserData.h"

using namespace engine;

namespace eventrewards {

std::vector<ItemUnit_t> gainsOf(int exchangeId, size_t slots) {
    const SwapItem_t* record = GameData::getSwapItem(exchangeId);
    if (!record) {
        return {};
    }
    // A copy, so cutting it to the slot count leaves the table row whole for toastGains, which
    // lists every gain.
    std::vector<ItemUnit_t> gains = record->itemOut;
    if (gains.size() > slots) {
        gains.resize(slots);
    }
    return gains;
}

void clearSlot(Button* slot) {
    if (!slot) {
        return;
    }
    for (const int32_t tag : {kIconTag, kCountTag}) {
        if (Node* old = slot->getChildByTag(tag)) {
            old->removeFromParentAndCleanup(true);
        }
    }
}

void fillSlot(Button* slot, const ItemUnit_t& reward) {
    if (!slot) {
        return;
    }
    // Without this a second fill would stack a new icon and count over the old ones.
    clearSlot(slot);
    const Size size = slot->getContentSize();
    Sprite* icon =
        Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(format("item_%d.png", reward.itemId).c_str()));
    icon->setPosition(size.width / 2, size.height / 2);
    slot->addChild(icon, 1, kIconTag);
    // A negative count is raised to 0 before the cast; -1 would otherwise turn into a huge
    // unsigned number.
    LabelTTF* count =
        LabelTTF::create(format("X%s", UserData::getShortNum(static_cast<unsigned>(std::max(reward.count, 0))).c_str()),
                         "Arial-BoldMT", 18);
    // Anchored at its lower right corner, the text grows to the left and stays in the slot's
    // corner.
    count->setAnchorPoint({1, 0});
    count->setPosition(size.width, 0);
    slot->addChild(count, 2, kCountTag);
}

void showClaimed(Button* button) {
    if (!button) {
        return;
    }
    button->setTitleForState("已领取", Button::State::Disabled);
    button->setEnabled(false);
}

void toastGains(int exchangeId) {
    const SwapItem_t* record = GameData::getSwapItem(exchangeId);
    if (!record) {
        return;
    }
    Array* lines = Array::create();
    for (const ItemUnit_t& gain : record->itemOut) {
        // An item without a row still gets its line, with an empty name.
        const item* known = GameData::getItem(static_cast<uint32_t>(gain.itemId));
        lines->add(String::create(format("%s X %d", known ? known->item_name.c_str() : "", gain.count)));
    }
    KvTopLayer::getInstance()->ShowTip(lines);
}

void refreshGlows(Node* window) {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->setStartPlatformEffect();
    }
    // The frame is refreshed only when it is the window's direct parent; a null window is allowed.
    if (auto* frame = dynamic_cast<PnlStartFrame*>(window ? window->getParent() : nullptr)) {
        frame->refresh();
    }
}

} // namespace eventrewards
