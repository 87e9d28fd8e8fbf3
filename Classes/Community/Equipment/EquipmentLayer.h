#pragma once

#include "Community/Equipment/EquipmentDelegates.h"
#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <map>

class EquipmentButton;

/// The forging screen's left side: the hero standing, his fight point and his eight worn pieces, one of them
/// selected for the tab on the right.
class EquipmentLayer : public Panel<EquipmentLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "Equipment/EquipmentLayer.ccbi";
    static constexpr int kSlots = 8;

    /// The selected slot's index (slot - 1), or -1 when none is selected.
    int getSelectedEquipmentIndex() const;
    /// As a tap on the slot's button; a slot without a worn piece changes nothing.
    void setSelect(int slot);
    void onEquipmentSelect(engine::Node* button);
    /// The selected button shows this item; the level is not shown.
    void refreshSelectedEquipment(unsigned itemId, unsigned level);
    /// The hero's fight point, as his pieces now make it.
    void refreshFightPoint();
    void setDelegate(EquipmentLayerDelegate* delegate) { m_delegate = delegate; }

private:
    TouchLayer* loadLayer() override;

    Part<engine::Sprite> m_hero{this, "spriteHero"};
    // In slot order, 1 to 8.
    PartList<engine::Sprite, kSlots> m_places{
        this, {"Weapon", "Hat", "Clothes", "Shoe", "Wrist", "Ring", "Amulet", "Reserve"}};
    Part<engine::LabelTTF> m_fightPoint{this, "lblFightPoint"};

    std::map<int, engine::Weak<EquipmentButton>> m_buttons; // made in code, by slot
    engine::Weak<EquipmentButton> m_selected;
    EquipmentLayerDelegate* m_delegate = nullptr;
};

using EquipmentLayerLoader = PanelLoader<EquipmentLayer>;
