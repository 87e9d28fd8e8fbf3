#pragma once

#include "Controlls/TouchLayer.h"

#include <cstdint>

namespace engine {
class Animate;
class Node;
} // namespace engine
struct package_equipment_t;

/// What the forging screen's left side tells its frame: a slot was chosen, or none is.
class EquipmentLayerDelegate {
public:
    virtual ~EquipmentLayerDelegate() = default;
    virtual void onEquipmentLayerEquipmentSelect([[maybe_unused]] int index) {}
    virtual void onEquipmentLayerEquipmentUnselect() {}
};

/// The strengthen tab's taps, which the frame checks and sends.
class PnlStrengthenPartLayerDelegate {
public:
    virtual ~PnlStrengthenPartLayerDelegate() = default;
    virtual void onStrengthenPartLayerStrengthen([[maybe_unused]] engine::Node* sender,
                                                 [[maybe_unused]] uint32_t event) {}
    virtual void onStrengthenPartLayerCancelCoolDown([[maybe_unused]] engine::Node* sender,
                                                     [[maybe_unused]] uint32_t event,
                                                     [[maybe_unused]] int remainingSeconds) {}
    virtual void onStrengthenPartLayerActionPlayOver() {}
};

/// The upgrade tab's taps.
class PnlUpgradePartLayerDelegate {
public:
    virtual ~PnlUpgradePartLayerDelegate() = default;
    virtual void onUpgradePartLayerUpgrade([[maybe_unused]] engine::Node* sender, [[maybe_unused]] uint32_t event,
                                           [[maybe_unused]] int goldForMissing) {}
    virtual void onUpgradePartLayerMaterialClick([[maybe_unused]] int itemId) {}
    virtual void onUpgradePartLayerActionPlayOver() {}
};

/// The wash tab's taps.
class PnlWashPartLayerDelegate {
public:
    virtual ~PnlWashPartLayerDelegate() = default;
    /// Whether the tab shows the save and cancel buttons at once.
    virtual bool onWashPartLayerWash([[maybe_unused]] engine::Node* sender, [[maybe_unused]] uint32_t event,
                                     [[maybe_unused]] bool silverWash) {
        return true;
    }
    virtual void onWashPartLayerSave([[maybe_unused]] engine::Node* sender, [[maybe_unused]] uint32_t event) {}
    virtual void onWashPartLayerCancel([[maybe_unused]] engine::Node* sender, [[maybe_unused]] uint32_t event) {}
    virtual void onWashPartLayerActionPlayOver() {}
};

/// A tab of the forging screen: it shows the selected piece and plays the change effect over it.
class IEquipmentLayer : public TouchLayer {
public:
    /// Shows this piece; null shows the tab without one.
    virtual void setItem([[maybe_unused]] package_equipment_t* record) {}
    virtual void playAction([[maybe_unused]] const char* frameName, [[maybe_unused]] engine::Animate* action) {}
};
