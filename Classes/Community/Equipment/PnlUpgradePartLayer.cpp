/*
 * Shows what a piece needs to become the next one of its line, and adds up the gold for the
 * materials the player lacks. setItem does the work: it finds the next piece, fills the places and
 * decides whether the upgrade button may be pressed. An upgrade tap hands the delegate that gold
 * total. During the effect the button is off, and afterwards it follows what the latest setItem
 * decided.
 */
#include "Community/Equipment/PnlUpgradePartLayer.h"

#include "Community/Equipment/ForgeRules.h"
#include "Config/EquipUpgradeConfig.h"
#include "Config/GameData.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/MaterialButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr Color kReached{0, 255, 0};
constexpr Color kShort{255, 0, 0};
constexpr float kLinesX = 162.4f;

} // namespace

TouchLayer* PnlUpgradePartLayer::loadLayer() {
    forge::showPieceGroups(this, false);
    m_piece = forge::placePiece(m_item);
    for (LabelTTF* label : {m_firstAttribute.get(), m_secondAttribute.get(), m_needSilver.get(), m_levelLimit.get()}) {
        label->setString("");
    }
    for (size_t i = 0; i < m_places.size(); ++i) {
        Sprite* place = m_places[i];
        // The button is centred in its place as a child, so it moves with the layout.
        MaterialButton* material = MaterialButton::create("public/public_bag_frame.png", "public/public_bag_frame.png",
                                                          nullptr, 0, 0, priority::kScreenControl);
        // This number is replaced by the material's item id when setItem fills the place, and
        // onMaterialSelect passes the tag on as that id.
        material->setTag(static_cast<int>(i) + 1);
        material->setName(engine::format("MaterialSlot%d", static_cast<int>(i) + 1));
        material->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
        material->setEndCallback({this, &PnlUpgradePartLayer::onMaterialSelect});
        place->addChild(material);
        m_materials[i] = material;
    }
    setPrority(priority::kScreen);
    // The button stays off until setItem finds a piece that can be upgraded.
    m_upgrade->setEnabled(false);
    return this;
}

int PnlUpgradePartLayer::getNeedGold(int piecePrice, int owned, int needed) {
    return forge::needGold(piecePrice, owned, needed);
}

std::string PnlUpgradePartLayer::getAttrStr(EquipAttributeType_t type, int value) {
    return forge::attrStr(type, value);
}

void PnlUpgradePartLayer::showEmpty(const char* why) {
    forge::showPieceGroups(this, false);
    m_empty->setString(why);
    for (LabelTTF* label : {m_firstAttribute.get(), m_secondAttribute.get(), m_needSilver.get(), m_levelLimit.get()}) {
        label->setString("");
    }
    for (const Weak<MaterialButton>& material : m_materials) {
        if (MaterialButton* button = material.get()) {
            button->setItem(nullptr, nullptr, 0, 0);
        }
    }
    m_goldForMissing = 0;
    // Clearing the flag as well as the button matters, because actionOver sets the button from the
    // flag and would otherwise turn it on for an empty tab.
    m_upgradable = false;
    m_upgrade->setEnabled(false);
}

void PnlUpgradePartLayer::setItem(package_equipment_t* record) {
    const item* row = record ? GameData::getItem(record->item_id) : nullptr;
    const EquipUpgradeConf_t* entry =
        row ? GameData::getEquipmentUpgradeConf(static_cast<int>(record->item_id)) : nullptr;
    // Each lookup depends on the one before it, so a null at any step leaves next null and leads
    // to the empty state.
    const item* next = entry ? GameData::getItem(static_cast<uint32_t>(entry->next_equip)) : nullptr;
    forge::showPiece(m_piece.get(), row ? record : nullptr);
    if (!row || !next) {
        // The last piece of its line has nothing to become.
        showEmpty(row ? kMaxed : kNoPiece);
        return;
    }
    forge::showPieceGroups(this, true);
    const std::vector<EquipAttributeType_t> types = forge::shownAttributes(record->item_id, record->level);
    m_firstAttribute->setString("");
    m_secondAttribute->setString("");
    const std::array<LabelTTF*, 2> lines = {m_firstAttribute, m_secondAttribute};
    for (size_t i = 0; i < types.size(); ++i) {
        lines[i]->setString(
            getAttrStr(types[i], LIB_FORMULA::get_equipment_base_attr(record->item_id, record->level, types[i])));
    }
    if (types.size() == 2) {
        m_firstAttribute->setPosition(kLinesX, 408.7f);
        m_secondAttribute->setPosition(kLinesX, 388.7f);
    } else {
        m_firstAttribute->setPosition(kLinesX, 398.7f);
    }
    m_needSilver->setString(engine::format("%d", entry->money));
    m_levelLimit->setString(engine::format("%d", next->level));
    // Reaching the level exactly is enough: for a next piece of level 40, a player of level 40
    // sees green and one of level 39 sees red. The colour just informs, as the button is enabled
    // below in both cases.
    m_levelLimit->setColor(UserData::sharedInstance()->getLV() >= next->level ? kReached : kShort);

    UserData* user = UserData::sharedInstance();
    // The total starts from 0 on each call, since fill adds to it and a repeated setItem would
    // otherwise count the same materials twice.
    m_goldForMissing = 0;
    size_t place = 0;
    // Puts one material in the next free place and adds its missing gold. An id without a config
    // row, or a call when the places are used up, changes nothing, and place does not advance, so
    // the shown materials stand without gaps.
    const auto fill = [&](int itemId, int needed) {
        const item* material = GameData::getItem(static_cast<uint32_t>(itemId));
        MaterialButton* button = place < m_materials.size() ? m_materials[place].get() : nullptr;
        if (!material || !button) {
            return;
        }
        const int owned = static_cast<int>(user->getItemCount(static_cast<unsigned>(itemId)));
        button->setItem(engine::format("item_%d.png", itemId).c_str(),
                        engine::format("public/public_frame_%d.png", material->quarty).c_str(), owned, needed);
        button->setTag(itemId);
        m_goldForMissing += getNeedGold(material->piece_gold, owned, needed);
        ++place;
    };
    // The reel goes first and is needed once; the listed materials follow in config order, where
    // an item id of 0 marks an unused entry.
    fill(entry->book_id, 1);
    for (const ItemUnit_t& need : entry->need) {
        if (need.itemId != 0) {
            fill(need.itemId, need.count);
        }
    }
    // Places left over are emptied of the last piece's materials: a reel and three materials take
    // places 0 to 3, and this clears 4 and 5.
    for (; place < m_materials.size(); ++place) {
        if (MaterialButton* button = m_materials[place].get()) {
            button->setItem(nullptr, nullptr, 0, 0);
        }
    }
    m_upgradable = true;
    m_upgrade->setEnabled(true);
}

void PnlUpgradePartLayer::onUpgrade(Node* sender, uint32_t event) {
    if (m_delegate) {
        // The gold is the sum from the last setItem, so the tab must be given its piece again
        // after the bag changes, or the total is out of date.
        m_delegate->onUpgradePartLayerUpgrade(sender, event, m_goldForMissing);
    }
}

void PnlUpgradePartLayer::onMaterialSelect(Node* button) {
    auto* material = dynamic_cast<MaterialButton*>(button);
    if (!material) {
        return;
    }
    if (m_delegate) {
        m_delegate->onUpgradePartLayerMaterialClick(material->getTag());
    }
    // The button is released after the tap, so it acts as a push button and does not stay marked.
    material->setSelected(false);
}

void PnlUpgradePartLayer::playAction(const char* frameName, Animate* action) {
    // The button waits for the effect; without one the tab goes on at once.
    m_upgrade->setEnabled(false);
    if (!forge::playOverPiece(m_item, frameName, action, {this, &PnlUpgradePartLayer::actionOver})) {
        actionOver(nullptr);
    }
}

void PnlUpgradePartLayer::actionOver([[maybe_unused]] Node* sprite) {
    // The delegate may drop the tab during the call, and this reference keeps it alive for the
    // line that follows.
    const Retained<PnlUpgradePartLayer> self = this;
    if (m_delegate) {
        m_delegate->onUpgradePartLayerActionPlayOver();
    }
    // The flag is read after the delegate has run, so if that call showed a piece with no next
    // one, the button stays off.
    m_upgrade->setEnabled(m_upgradable);
}
