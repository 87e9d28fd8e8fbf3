/*
 * Looks an item up and stacks its texts from the bottom of the tip upwards, with a shared `row`
 * passing through the parts and marking the next free line. Class 1 items may bring an exchange,
 * which adds gains and needed items; class 3 ones may bring an upgrade, which adds materials and
 * forging results. The bag form first stores the role, key and count, then calls the general form,
 * which adds buttons just when a role is set. The height comes last, once the rows are known. Fun1
 * and Fun2 later work from the stored values.
 */
#include "Controlls/StuffTips.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/GainToast.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Player/RoleData.h"
#include "QualityColors.h"

namespace {

constexpr float kWidth = 280;
constexpr float kBase = 70;
constexpr float kLineWidth = 220;
constexpr engine::Size kDescriptionBox{220, 60};
constexpr engine::Point kDescriptionLine{30, 140};
constexpr int kRowsOfDescription = 4;
constexpr float kTextX = 30;
constexpr float kSecondColumnX = 170;
constexpr float kValueX = 65;
constexpr float kNameX = 135;
constexpr float kNameSize = 18;
constexpr int kRowsAboveContent = 6;
constexpr engine::Point kLeftButton{80, 40};
constexpr engine::Point kRightButton{200, 40};
constexpr engine::Point kMiddleButton{140, 40};
constexpr int kItemClass = 1;
constexpr int kMaterialClass = 3;

std::string nameOf(int itemId) {
    const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
    return known != nullptr ? known->item_name : "";
}

/// The y of a row, counted up from the tip's bottom.
float rowY(int row) {
    return kBase + KvTips::kRow * static_cast<float>(row);
}

engine::Color colourOf(int itemId) {
    const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
    return qualityColor(known != nullptr ? static_cast<uint32_t>(known->quarty) : 0);
}

} // namespace

StuffTips::~StuffTips() = default;

void StuffTips::setStuffInfo(RoleData* role, const package_item_t& bagItem, engine::Node* itemButton) {
    m_role = role;
    m_bagKey = static_cast<int>(bagItem.key);
    m_itemId = static_cast<int>(bagItem.item_id);
    m_count = static_cast<int>(bagItem.count);
    // The count goes in as 0, so the tip shows no count line; m_count keeps the real one for the
    // sale.
    setStuffInfo(itemButton, m_itemId, 0, true);
}

void StuffTips::setStuffInfo(engine::Node* itemButton, int itemId, int count, bool sold) {
    markItemButton(itemButton);
    m_itemId = itemId;
    const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
    if (known == nullptr) {
        engine::log("no tip for item %d", itemId);
        return;
    }
    const int kind = known->itemClass();
    // What `effect` refers to depends on the class: the exchange's id for class 1, one more than
    // the upgrade's key for class 3.
    const SwapItem_t* exchange = kind == kItemClass ? GameData::getSwapItem(known->effect) : nullptr;
    const EquipUpgradeConf_t* upgrade =
        kind == kMaterialClass ? GameData::getEquipmentUpgradeConf(known->effect - 1) : nullptr;

    // Rows count up from the bottom of the tip.
    int row = 0;
    addDescription(*known, row);
    if (exchange != nullptr) {
        addGains(*exchange, row);
    }
    if (kind == kMaterialClass) {
        addMaterialNeeds(upgrade, row);
    }
    addPriceAndRequirements(*known, count, sold, exchange, upgrade, row);
    addHeading(*known, exchange != nullptr, row);
    if (m_role) {
        addButtons(*known, exchange != nullptr);
    }
    setContentSize({kWidth, rowY(row + kRowsAboveContent)});
}

void StuffTips::addDescription(const item& known, int& row) {
    if (known.description.empty()) {
        return;
    }
    engine::LabelTTF* words =
        engine::LabelTTF::create(known.description, kFont, kTextSize, kDescriptionBox, engine::TextAlignment::Left);
    words->setAnchorPoint(engine::kAnchorBottomLeft);
    words->setPosition(kTextX, rowY(0));
    addChild(words);
    addSplitLine(kDescriptionLine, kLineWidth);
    // The box covers y 70 to 130 and the line is at 140; row 4 is the first one used above them.
    row = kRowsOfDescription;
}

void StuffTips::addGains(const SwapItem_t& exchange, int& row) {
    std::vector<std::pair<int, int>> gains;
    for (const ItemUnit_t& gain : exchange.itemOut) {
        gains.emplace_back(gain.itemId, gain.count);
    }
    for (const RandItemUint_t& gain : exchange.randItemOut) {
        gains.emplace_back(gain.itemId, gain.count);
    }
    // Two gains a row.
    for (size_t i = 0; i < gains.size(); i += 2) {
        const float y = rowY(row++);
        for (size_t j = i; j < i + 2 && j < gains.size(); ++j) {
            addText(engine::format("%s X %d", nameOf(gains[j].first).c_str(), gains[j].second),
                    colourOf(gains[j].first), {j == i ? kTextX : kSecondColumnX, y});
        }
    }
    // Three gains from row 4 fill rows 4 and 5, so the line is drawn a quarter row above row 6 and
    // the next part starts at row 8.
    addSplitLine({kTextX, rowY(row) + kRow / 4}, kLineWidth);
    row += 2;
}

void StuffTips::addMaterialNeeds(const EquipUpgradeConf_t* upgrade, int& row) {
    if (upgrade != nullptr) {
        for (const ItemUnit_t& need : upgrade->need) {
            // The list ends at its first empty entry; later ones are not looked at.
            if (need.itemId == 0 || need.count == 0) {
                break;
            }
            addText(engine::format("%s X %d", nameOf(need.itemId).c_str(), need.count), kWhite, {kValueX, rowY(row++)});
        }
    }
    // Rows go upwards, so the heading comes after the needs to stand above them. Two needs from
    // row 4 take rows 4 and 5, the heading takes row 6, the line lies at 7.25 and row becomes 8.
    const float heading = rowY(row++);
    addText("材料需求:", kWhite, {kTextX, heading});
    addSplitLine({kTextX, heading + kRow + kRow / 4}, kLineWidth);
    ++row;
}

void StuffTips::addPriceAndRequirements(const item& known, int count, bool sold, const SwapItem_t* exchange,
                                        const EquipUpgradeConf_t* upgrade, int& row) {
    // An item with no sell price gets no price row, not even for buying.
    if (known.price_sell != 0) {
        if (sold) {
            addText(engine::format("卖出: %d银两", known.price_sell), kGold, {kTextX, rowY(row++)});
        } else {
            engine::LabelTTF* price =
                addText(engine::format("购买: %d银两", known.price_buy), kGold, {kTextX, rowY(row++)});
            // A zero buy price hides the label but keeps its row, and the label is still handed to
            // setPriceLabel().
            price->setVisible(known.price_buy != 0);
            setPriceLabel(price);
        }
    }
    if (count > 0) {
        addText(engine::format("数量: %d", count), kWhite, {kTextX, rowY(row++)});
    }
    if (exchange != nullptr) {
        std::string needed;
        for (const ItemUnit_t& input : exchange->itemIn) {
            // Skips the item the tip is about, so the row names just the other inputs, joined by a
            // plus sign.
            if (input.itemId != m_itemId) {
                needed += (needed.empty() ? "" : "+") + nameOf(input.itemId);
            }
        }
        if (!needed.empty()) {
            addText("需要道具: " + needed, kRed, {kTextX, rowY(row++)});
        }
    }
    if (known.itemClass() == kItemClass && known.level > 0) {
        // Without a role the level counts as not reached, so it shows red.
        const bool reached = m_role && m_role->getLV() >= known.level;
        addText(engine::format("需要等级: %d", known.level), reached ? kWhite : kRed, {kTextX, rowY(row++)});
    }
    if (upgrade != nullptr) {
        addText(engine::format("装备需求: %s", nameOf(upgrade->equip_id).c_str()), kRed, {kTextX, rowY(row++)});
        addText(engine::format("可以打造出: %s", nameOf(upgrade->next_equip).c_str()), kGreen, {kTextX, rowY(row++)});
    }
}

void StuffTips::addHeading(const item& known, bool usable, int row) {
    BagItemButton* icon = BagItemButton::create("public/public_bag_frame.png", kIconPriority);
    icon->setImage(engine::format("item_%d.png", m_itemId).c_str(), 1);
    icon->setAnchorPoint(engine::kAnchorBottomLeft);
    // One row is left free under the icon: if row is 5, the icon stands at 6, the name at 8, and
    // the tip is rowY(11) high.
    icon->setPosition(kTextX, rowY(row + 1));
    addChild(icon);
    if (usable) {
        addText("使用可获得", kGreen, {kNameX, rowY(row + 2)});
    }
    addText(known.item_name, colourOf(m_itemId), {kNameX, rowY(row + 3)}, kNameSize);
}

void StuffTips::addButtons(const item& known, bool exchanges) {
    KvButton* sell = addActionButton("出售", kMiddleButton, {this, &StuffTips::Fun2});
    KvButton* use = nullptr;
    if (exchanges && known.used != 0) {
        use = addActionButton("使用", kLeftButton, {this, &StuffTips::Fun1});
        sell->setPosition(kRightButton);
    }
    // Sell has the middle when alone and the right when use is beside it. Without a sell price it
    // is taken out and use gets the middle; an item with neither shows no button.
    if (known.price_sell == 0) {
        sell->removeFromParentAndCleanup(true);
        if (use != nullptr) {
            use->setPosition(kMiddleButton);
        }
    }
}

void StuffTips::Fun1(engine::Node* /*sender*/) {
    const engine::Retained<StuffTips> self = this;
    // The toast waits on the overlay, so it rises although the tip closes now.
    GainToast::showNextExchange();
    OnlineManager::sharedManager()->userUseItem(static_cast<uint32_t>(m_bagKey), static_cast<uint32_t>(m_itemId));
    closeTips();
}

void StuffTips::Fun2(engine::Node* /*sender*/) {
    // Holds the tip until closeTips() has run, even if the owner's handler removes it.
    const engine::Retained<StuffTips> self = this;
    if (m_sell) {
        // The owner gets three integers by position: bag key, item id, count.
        engine::Array* details = engine::Array::create();
        details->add(engine::Integer::create(m_bagKey));
        details->add(engine::Integer::create(m_itemId));
        details->add(engine::Integer::create(m_count));
        m_sell(details);
    }
    closeTips();
}
