/*
 * Builds the hero's picture and a button for each worn piece, then keeps one button selected. Taps
 * and setSelect meet in onEquipmentSelect, which moves the mark, stores the choice and tells the
 * delegate. Slots run from 1 to 8 in the button tags and the map, while the delegate gets the
 * index from 0.
 */
#include "Community/Equipment/EquipmentLayer.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

/// The hero's soles stand this far above the bottom of his picture's holder.
constexpr float kHeroFoot = 122.5f;

} // namespace

TouchLayer* EquipmentLayer::loadLayer() {
    setPrority(priority::kScreen);
    HeroData* hero = UserData::sharedInstance()->getHero();
    m_hero->removeAllChildrenWithCleanup(true);
    if (!hero) {
        return this;
    }
    Sprite* standing = Sprite::createWithSpriteFrame(
        DxUtils::initSpriteFrameWithName(engine::format("standby/sprite_%u.png", hero->resourceId).c_str()));
    const float height = standing->getContentSize().height;
    // The anchor is a share of the height, so the soles land on the same point for pictures of
    // different heights: 122.5 / 245 = 0.5, and 122.5 / 490 = 0.25.
    standing->setAnchorPoint({0.5f, height > 0 ? kHeroFoot / height : 0.5f});
    m_hero->addChild(standing);
    refreshFightPoint();

    for (int slot = 1; slot <= kSlots; ++slot) {
        Sprite* place = m_places[static_cast<size_t>(slot - 1)];
        place->removeAllChildrenWithCleanup(true);
        const package_equipment_t* piece = hero->equipmentAt(slot);
        // A bare slot, or an item without a config row, gets no button and so cannot be selected.
        const item* row = piece && piece->item_id != 0 ? GameData::getItem(piece->item_id) : nullptr;
        if (!row) {
            continue;
        }
        EquipmentButton* button =
            EquipmentButton::create("public/public_bag_frame.png", "public/public_bag_frame_sele.png",
                                    engine::format("item_%u.png", piece->item_id).c_str(),
                                    engine::format("public/public_frame_%d.png", row->quarty).c_str(), nullptr, nullptr,
                                    priority::kScreenControl);
        button->setTag(slot);
        button->setName(engine::format("EquipmentSlot%d", slot));
        button->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
        button->setEndCallback({this, &EquipmentLayer::onEquipmentSelect});
        place->addChild(button);
        m_buttons[slot] = button;
    }
    // Selects the lowest slot that has a button: with no weapon but a hat, that is slot 2,
    // reported as index 1.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (m_buttons.count(slot) != 0) {
            setSelect(slot);
            break;
        }
    }
    return this;
}

void EquipmentLayer::refreshFightPoint() {
    if (HeroData* hero = UserData::sharedInstance()->getHero()) {
        m_fightPoint->setString(engine::format("%d", hero->getFightPoint()));
    }
}

int EquipmentLayer::getSelectedEquipmentIndex() const {
    const EquipmentButton* selected = m_selected.get();
    return selected ? selected->getTag() - 1 : -1;
}

void EquipmentLayer::setSelect(int slot) {
    const auto found = m_buttons.find(slot);
    if (found == m_buttons.end() || !found->second) {
        return;
    }
    EquipmentButton* button = found->second.get();
    // Marked here because onEquipmentSelect clears the previous button's mark but does not set the
    // new one.
    button->setSelected(true);
    onEquipmentSelect(button);
}

void EquipmentLayer::onEquipmentSelect(Node* button) {
    auto* chosen = dynamic_cast<EquipmentButton*>(button);
    if (!chosen) {
        return;
    }
    if (EquipmentButton* previous = m_selected.get(); previous && previous != chosen) {
        previous->setSelected(false);
    }
    // Stored before the delegate is told, since getSelectedEquipmentIndex reads it for the call
    // below.
    m_selected = chosen;
    // The first selection is made while the file loads, before the frame listens; the frame fills its tab itself.
    if (m_delegate) {
        m_delegate->onEquipmentLayerEquipmentSelect(getSelectedEquipmentIndex());
    }
}

// Changes the picture and the quality frame alone; the button keeps its slot tag and stays
// selected. Without a selection or a config row nothing changes.
void EquipmentLayer::refreshSelectedEquipment(unsigned itemId, [[maybe_unused]] unsigned level) {
    EquipmentButton* selected = m_selected.get();
    const item* row = GameData::getItem(itemId);
    if (!selected || !row) {
        return;
    }
    selected->setItem(engine::format("item_%u.png", itemId).c_str(),
                      engine::format("public/public_frame_%d.png", row->quarty).c_str(), nullptr, nullptr);
}
