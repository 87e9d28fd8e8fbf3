/*
 * Works out and shows what the three forging tabs have in common: attribute texts, silver and gold
 * prices, the piece's button and the effect played over it. The functions keep no state; they work
 * from the record, numbers or nodes they are given.
 */
#include "Community/Equipment/ForgeRules.h"

#include "Config/GameData.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/LibFormula.h"

namespace forge {

namespace {

constexpr size_t kShownAttributes = 2;
constexpr int kLevelsPerTier = 10;

} // namespace

std::vector<EquipAttributeType_t> shownAttributes(unsigned itemId, unsigned level) {
    std::vector<EquipAttributeType_t> types;
    // Types are tried from 1 upwards, as 0 stands for none. With base values at types 2, 5 and 9
    // the result is {2, 5}; a piece with fewer such types gives a shorter list or an empty one.
    for (unsigned type = 1; type <= kLastBaseAttribute && types.size() < kShownAttributes; ++type) {
        if (LIB_FORMULA::get_equipment_base_attr(itemId, level, type) != 0) {
            types.push_back(static_cast<EquipAttributeType_t>(type));
        }
    }
    return types;
}

std::string attrStr(EquipAttributeType_t type, int value) {
    if (type == kEquipAttrNone) {
        return "";
    }
    return engine::format("%s：%+d", attrcal::EquipAttribute::getTypeName(type), value);
}

unsigned strengthenCost(int itemLevel, unsigned pieceLevel) {
    // A negative level counts as 0. Levels 0 to 9 give tier 1 and 10 to 19 tier 2; level 25 gives
    // 25 / 10 + 1 = 3.
    const int tier = std::max(itemLevel, 0) / kLevelsPerTier + 1;
    return LIB_FORMULA::get_equipment_strengthen_cost(static_cast<unsigned>(tier), pieceLevel);
}

int needGold(int piecePrice, int owned, int needed) {
    // At a price of 5 with 1 owned and 3 needed this is 5 x 2 = 10; a surplus gives 0, not a
    // credit.
    return owned < needed ? piecePrice * (needed - owned) : 0;
}

void showPiece(EquipmentButton* button, const package_equipment_t* record) {
    if (!button) {
        return;
    }
    // An item id without a row is treated like no record, so the button is emptied instead of
    // keeping the previous piece.
    const item* row = record ? GameData::getItem(record->item_id) : nullptr;
    if (!row) {
        button->setItem(nullptr, nullptr, "", "");
        return;
    }
    button->setItem(engine::format("item_%u.png", record->item_id).c_str(),
                    engine::format("public/public_frame_%d.png", row->quarty).c_str(), row->item_name.c_str(),
                    attrcal::EquipAttribute::getQualityName(record->level).c_str());
}

void showPieceGroups(engine::Node* root, bool withPiece) {
    if (engine::Node* with = root->getChildByTag(kWithPieceTag)) {
        with->setVisible(withPiece);
    }
    if (engine::Node* without = root->getChildByTag(kWithoutPieceTag)) {
        without->setVisible(!withPiece);
    }
}

EquipmentButton* placePiece(engine::Node* place) {
    EquipmentButton* piece = EquipmentButton::create("public/public_bag_frame.png", "public/public_bag_frame.png",
                                                     nullptr, nullptr, nullptr, nullptr, priority::kScreenControl);
    piece->setEnable(false);
    piece->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
    place->addChild(piece);
    return piece;
}

bool playOverPiece(engine::Node* place, const char* frameName, engine::Animate* action,
                   const engine::CallFunc::Call& over) {
    engine::Sprite* effect = action ? engine::Sprite::createWithSpriteFrameName(frameName) : nullptr;
    if (!effect) {
        return false;
    }
    effect->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
    place->addChild(effect, 1);
    // The callback runs before the effect removes itself, once the animation has ended.
    effect->runAction(engine::Sequence::create({action, engine::CallFunc::create(over), engine::RemoveSelf::create()}));
    return true;
}

} // namespace forge
