/*
 * Builds an equipment tip from the bottom up and answers its buttons. `setEquipInfo` stores the
 * role and the piece, then adds the sections in turn, each starting at the row the one before
 * reached, and the last row gives the height. The button handlers work from the stored role and
 * piece: they send a change to the server, open another layer or hand the piece to the sell
 * callback. A handler that has done its work closes the tip; some that cannot go on leave it open.
 */
#include "Controlls/EquipTips.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipmentForgeSelect.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/RoleData.h"
#include "QualityColors.h"
#include "TownHub.h"

#include <array>

namespace {

constexpr float kWidth = 280;
constexpr float kOffsetWithoutButtons = 30;
constexpr float kOffsetWithButtons = 70;
constexpr float kLineWidth = 220;
constexpr engine::Size kDescriptionBox{220, 60};
constexpr int kRowsOfDescription = 4;
constexpr float kTextX = 30;
constexpr float kValueX = 65;
constexpr float kNameX = 135;
// Counted from the price row; the topmost text, the item name, stands 6 rows above it, and the
// rest is headroom.
constexpr int kRowsAboveContent = 9;
constexpr engine::Point kLeftButton{80, 40};
constexpr engine::Point kRightButton{200, 40};
constexpr engine::Point kMiddleButton{140, 40};
// Main attributes are looked up for types 1 to 11, both included; a type outside these bounds
// would not be shown.
constexpr unsigned kFirstAttribute = 1;
constexpr unsigned kLastAttribute = 11;

float rowY(float offset, int row) {
    return offset + KvTips::kRow * static_cast<float>(row);
}

} // namespace

EquipTips::~EquipTips() = default;

// For an item id without game data the role, the piece and the marked button are set, but the tip
// gets no content, size or buttons.
void EquipTips::setEquipInfo(RoleData* role, const package_equipment_t& piece, int mode, engine::Node* itemButton,
                             bool sold) {
    markItemButton(itemButton);
    m_role = role;
    m_piece = piece;
    const item* known = GameData::getItem(piece.item_id);
    if (known == nullptr) {
        engine::log("no equipment tip for item %u", piece.item_id);
        return;
    }
    // Rows count up from the bottom, above the buttons when there are any.
    const float offset = mode == kNoButtons ? kOffsetWithoutButtons : kOffsetWithButtons;
    // The order of these calls is the order on screen from bottom to top; `row` has to pass
    // through description and attributes before the needs and the icon can be placed.
    int row = addDescription(*known, offset);
    row = addAttributes(piece, offset, row);
    addNeeds(*known, offset, row, sold);
    addIconAndName(*known, offset, row);
    addButtons(*known, mode);
    setContentSize({kWidth, rowY(offset, row + kRowsAboveContent)});
}

// Returns the first free row: 0 without a description, so that the attributes move down into its
// place, else 4.
int EquipTips::addDescription(const item& known, float offset) {
    if (known.description.empty()) {
        return 0;
    }
    engine::LabelTTF* words =
        engine::LabelTTF::create(known.description, kFont, kTextSize, kDescriptionBox, engine::TextAlignment::Left);
    words->setAnchorPoint(engine::kAnchorBottomLeft);
    words->setPosition(kTextX, rowY(offset, 0));
    addChild(words);
    addSplitLine({kTextX, offset + kDescriptionBox.height + kRow / 2}, kLineWidth);
    return kRowsOfDescription;
}

// Rows grow upward, so each heading is added after its entries to stand above them. Two extra
// attributes from row 4 take rows 4 and 5, their heading row 6, and the main attributes start at
// row 7.
int EquipTips::addAttributes(const package_equipment_t& piece, float offset, int row) {
    bool extras = false;
    for (const equipment_attach_attr_t& extra : piece.attached) {
        // Type 0 marks an entry without an attribute; it takes no row.
        if (extra.type != 0) {
            const char* name = attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(extra.type));
            // A type without a name prints an empty one, since a null pointer must not reach %s.
            addText(engine::format("%s: %u", name ? name : "", extra.value), kGreen, {kValueX, rowY(offset, row++)});
            extras = true;
        }
    }
    if (extras) {
        addText("附加属性:", kGreen, {kTextX, rowY(offset, row++)});
    }

    bool mains = false;
    for (unsigned type = kFirstAttribute; type <= kLastAttribute; ++type) {
        const int value = LIB_FORMULA::get_equipment_base_attr(piece.item_id, piece.level, type);
        if (value != 0) {
            const char* name = attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(type));
            addText(engine::format("%s: %d", name ? name : "", value), kWhite, {kValueX, rowY(offset, row++)});
            mains = true;
        }
    }
    if (mains) {
        const float heading = rowY(offset, row++);
        addText("主要属性:", kWhite, {kTextX, heading});
        // The line lies 1.25 rows above the heading, so one more row is skipped: with the heading
        // in row 9 it is drawn at 10.25 and the price goes to row 11.
        addSplitLine({kTextX, heading + kRow + kRow / 4}, kLineWidth);
        ++row;
    }
    return row;
}

// Uses three rows from `priceRow` up: price, level, profession. `sold` picks the selling price;
// otherwise the buying price is shown, and its label is made and registered even when a price of 0
// hides it.
void EquipTips::addNeeds(const item& known, float offset, int priceRow, bool sold) {
    if (sold) {
        addText(engine::format("卖出: %d银两", known.price_sell), kGold, {kTextX, rowY(offset, priceRow)});
    } else {
        engine::LabelTTF* price =
            addText(engine::format("购买: %d银两", known.price_buy), kGold, {kTextX, rowY(offset, priceRow)});
        price->setVisible(known.price_buy != 0);
        setPriceLabel(price);
    }
    // Without a role the level counts as 0, so a piece that needs level 1 or more shows its need
    // in red.
    const int roleLevel = m_role != nullptr ? m_role->getLV() : 0;
    addText(engine::format("需要等级: %d", known.level), roleLevel >= known.level ? kWhite : kRed,
            {kTextX, rowY(offset, priceRow + 1)});

    const int limit = known.profession;
    const int roleId = m_role != nullptr ? static_cast<int>(m_role->getRoleId()) : 0;
    const PartnerConf_t* partner = GameData::getPartnerConf(roleId);
    // A limit is met in three ways: it is 0, it equals the profession in the role's partner data,
    // or it equals the role's own id.
    const bool suits = limit == 0 || (partner != nullptr && partner->profession == limit) || limit == roleId;
    addText("职业限制: " + std::string(professionText(limit)), suits ? kWhite : kRed,
            {kTextX, rowY(offset, priceRow + 2)});
}

// The frame image follows the item's `quarty` and the picture its id: 3 and 1204 load
// "public/public_frame_3.png" and "item_1204.png".
void EquipTips::addIconAndName(const item& known, float offset, int priceRow) {
    BagItemButton* icon =
        BagItemButton::create(engine::format("public/public_frame_%d.png", known.quarty).c_str(), kIconPriority);
    icon->setImage(engine::format("item_%u.png", m_piece.item_id).c_str(), 1);
    icon->setAnchorPoint(engine::kAnchorBottomLeft);
    icon->setPosition(kTextX, rowY(offset, priceRow + 4));
    addChild(icon);
    addText(attrcal::EquipAttribute::getQualityName(m_piece.level), kGreen, {kNameX, rowY(offset, priceRow + 5)});
    addText(known.item_name, kGold, {kNameX, rowY(offset, priceRow + 6)});
}

// The mode alone decides the buttons, and a mode not listed gets none. In the bag, a piece with a
// selling price of 0 cannot be sold, so the equip button moves to the middle.
void EquipTips::addButtons(const item& known, int mode) {
    switch (mode) {
    case kInBag: {
        KvButton* use = addActionButton("装备", kLeftButton, {this, &EquipTips::onUse});
        if (known.price_sell == 0) {
            use->setPosition(kMiddleButton);
        } else {
            addActionButton("出售", kRightButton, {this, &EquipTips::onSell});
        }
        break;
    }
    case kWornChange:
        addActionButton("强化", kLeftButton, {this, &EquipTips::onStrong});
        addActionButton("更换", kRightButton, {this, &EquipTips::onChangeEquip});
        break;
    case kWornUnload:
        addActionButton("强化", kLeftButton, {this, &EquipTips::onStrong});
        addActionButton("卸下", kRightButton, {this, &EquipTips::onUnload});
        break;
    case kSellOnly:
        addActionButton("出售", kMiddleButton, {this, &EquipTips::onSell});
        break;
    default:
        break;
    }
}

void EquipTips::onUse(engine::Node* /*sender*/) {
    const item* known = GameData::getItem(m_piece.item_id);
    if (!m_role || known == nullptr) {
        return;
    }
    // A level too low shows a message and leaves the tip open; nothing is sent.
    if (m_role->getLV() < known->level) {
        KvTopLayer::getInstance()->ShowTip("等级过低，无法穿戴");
        return;
    }
    // The last argument tells the two requests apart: 1 here puts the piece on, 0 in `onUnload`
    // takes it off.
    OnlineManager::sharedManager()->equipmentChangeToOnline(m_role->getRoleId(), m_piece.unique_id, m_piece.item_id, 1);
    closeTips();
}

void EquipTips::onUnload(engine::Node* /*sender*/) {
    if (m_role) {
        OnlineManager::sharedManager()->equipmentChangeToOnline(m_role->getRoleId(), m_piece.unique_id, m_piece.item_id,
                                                                0);
    }
    closeTips();
}

void EquipTips::onChangeEquip(engine::Node* /*sender*/) {
    // The tip holds itself until the end, because `m_role` is still read after `closeTips` may
    // have released it.
    const engine::Retained<EquipTips> self = this;
    closeTips();
    if (m_role) {
        GameManager::sharedInstance()->showRoleLayer(static_cast<int>(m_role->getRoleId()), 1, 1);
    }
}

// Finds the slot by item id, as the forge is opened for a slot of the role. The first worn match
// wins; without one nothing opens and the tip stays.
void EquipTips::onStrong(engine::Node* /*sender*/) {
    if (!m_role) {
        return;
    }
    for (int slot = kFirstWornSlot; slot <= kLastWornSlot; ++slot) {
        const package_equipment_t* worn = m_role->equipmentAt(slot);
        if (worn != nullptr && worn->item_id == m_piece.item_id) {
            // Held across the layer change, since the role and `closeTips` are still needed after
            // it.
            const engine::Retained<EquipTips> self = this;
            engine::Node* forge = GameManager::sharedInstance()->showLayerWithMenuType(kForgeTag, kSubLayerNewRoot);
            // If the layer is null or of another type, only the preselection is skipped; the tip
            // still closes.
            if (auto* select = dynamic_cast<EquipmentForgeSelect*>(forge)) {
                select->setSelect(static_cast<int>(m_role->getRoleId()), slot);
            }
            closeTips();
            return;
        }
    }
}

void EquipTips::onSell(engine::Node* /*sender*/) {
    const engine::Retained<EquipTips> self = this;
    if (m_sell) {
        // The callback gets three integers by position: unique id, item id, then 1. Keep this
        // order, as nothing in the array names them.
        engine::Array* details = engine::Array::create();
        details->add(engine::Integer::create(static_cast<int32_t>(m_piece.unique_id)));
        details->add(engine::Integer::create(static_cast<int32_t>(m_piece.item_id)));
        details->add(engine::Integer::create(1));
        m_sell(details);
    }
    closeTips();
}
