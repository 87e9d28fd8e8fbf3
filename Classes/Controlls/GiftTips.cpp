/*
 * Lays out a gift pack's tip from the bottom up: the contents, a split line, then the icon and the
 * pack's name. The running row count places everything above the list, so the card grows with the
 * number of gains.
 */
#include "Controlls/GiftTips.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Engine/Core/Log.h"
#include "QualityColors.h"

#include <algorithm>

namespace {

constexpr float kWidth = 280;
constexpr float kBase = 20;
constexpr float kLineWidth = 220;
constexpr float kTextX = 30;
constexpr float kNameX = 135;
constexpr float kNameSize = 18;
constexpr int kRowsAboveContent = 6;
constexpr int kTopQuality = 5;

} // namespace

void GiftTips::setGiftInfo(int itemId) {
    const item* pack = GameData::getItem(static_cast<uint32_t>(itemId));
    const std::string packName = pack != nullptr ? pack->item_name : "";
    const auto rowY = [](int r) { return kBase + kRow * static_cast<float>(r); };
    int rows = 0;
    // The pack's effect field is the key of its exchange entry.
    const SwapItem_t* exchange = pack != nullptr ? GameData::getSwapItem(pack->effect) : nullptr;
    if (exchange != nullptr) {
        for (const ItemUnit_t& gain : exchange->itemOut) {
            const item* known = GameData::getItem(static_cast<uint32_t>(gain.itemId));
            // An unknown item counts as quality 0, so its line is white and has a count but no
            // name; a quality of 7 is cut to 5.
            const int quality = known != nullptr ? std::clamp(known->quarty, 0, kTopQuality) : 0;
            // A black name would not read on the card.
            const engine::Color colour = quality == 0 ? kWhite : qualityColor(static_cast<uint32_t>(quality));
            addText(engine::format("%s*%d", known != nullptr ? known->item_name.c_str() : "", gain.count), colour,
                    {kTextX, rowY(rows++)});
        }
    } else {
        addText(packName, kWhite, {kTextX, rowY(rows++)});
    }
    // With three gains, in rows 0 to 2, the line lies 10 above row 3, the icon starts at row 4,
    // the name is at row 6 and the card ends at row 9.
    addSplitLine({kTextX, rowY(rows) + 10}, kLineWidth);
    BagItemButton* icon = BagItemButton::create("public/public_bag_frame.png", kIconPriority);
    icon->setImage(engine::format("item_%d.png", itemId).c_str(), 1);
    icon->setAnchorPoint(engine::kAnchorBottomLeft);
    icon->setPosition(kTextX, rowY(rows + 1));
    addChild(icon);
    addText(packName, kGold, {kNameX, rowY(rows + 3)}, kNameSize);
    setContentSize({kWidth, rowY(rows + kRowsAboveContent)});
}
