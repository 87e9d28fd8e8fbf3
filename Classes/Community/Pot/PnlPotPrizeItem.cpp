/*
 * Fills one row of the prize list: the jar picture and level name, then the prizes from left to
 * right, each as a frame, an icon with its count, and a name. The item id and count are stored on
 * the icon itself, and onItemClick reads them back to show the tip.
 */
#include "Community/Pot/PnlPotPrizeItem.h"

#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/ItemSprite.h"
#include "Controlls/KvTips.h"
#include "Global.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLevels = 10;
constexpr float kJarScale = 0.8f;

} // namespace

std::string jarLevelName(int level) {
    // Keeps the lookup in the numeral table below within levels 1 to 10.
    if (level < 1 || level > kLevels) {
        return "";
    }
    return format("%s级罐子", Global::_str_chinese_numerral[static_cast<size_t>(level)]);
}

void PnlPotPrizeItem::setItem(int index, const std::vector<RandItemUint_t>& prizes, int priority) {
    m_name->setString(jarLevelName(index + 1));
    // The pictures count from 0 as `index` does, while names count from 1: index 0 shows pot_0
    // with the name of level 1.
    Sprite* jar = Sprite::create(format("Pot/pot_%d.png", index));
    jar->setPosition(m_circle->getPosition());
    jar->setScale(kJarScale);
    m_circle->getParent()->addChild(jar);
    float x = kFirstPrizeX;
    for (const RandItemUint_t& prize : prizes) {
        Sprite* frame = Sprite::create("public/public_bag_frame.png");
        frame->setPosition(x, kPrizeY);
        addChild(frame);
        // Without an icon the frame and the name are still drawn and the place is still used up,
        // so later prizes do not shift.
        if (ItemSprite* icon = ItemSprite::create(format("item_%d.png", prize.itemId).c_str(), priority)) {
            icon->itemId = static_cast<uint32_t>(prize.itemId);
            // A negative count is shown as 0; cast directly to unsigned it would turn into a huge
            // number.
            icon->count = static_cast<uint32_t>(std::max(prize.count, 0));
            icon->setPosition(x, kPrizeY);
            LabelTTF* count = LabelTTF::create(
                "X" + UserData::getShortNum(static_cast<unsigned>(std::max(prize.count, 0))), "Arial-BoldMT", 18);
            count->setAnchorPoint({1, 0});
            count->setPosition(icon->getContentSize().width - 5, 0);
            icon->addChild(count);
            addChild(icon);
        }
        const item* row = GameData::getItem(static_cast<uint32_t>(prize.itemId));
        LabelTTF* name = LabelTTF::create(row ? row->item_name : std::string(), "Arial-BoldMT", 16);
        name->setPosition(x, 30);
        addChild(name);
        // Prize i stands at 165 + 128 * i, so the third is at 421.
        x += kPrizeStep;
    }
}

void PnlPotPrizeItem::onItemClick(Node* sprite) {
    if (const auto* icon = dynamic_cast<ItemSprite*>(sprite)) {
        KvTips::showItemTip(-100, static_cast<int>(icon->itemId), 0, static_cast<int>(icon->count), sprite);
    }
}
