#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <map>
#include <string>
#include <vector>

class PressedButton;

/// What the panel of several roles' pieces tells its owner: a piece of the shown role was chosen.
class EquipmentPanelDelegate {
public:
    virtual ~EquipmentPanelDelegate() = default;
    virtual void onEquipmentPanelEquipmentSelect([[maybe_unused]] int roleIndex, [[maybe_unused]] int slot) {}
};

/// The worn pieces of one of several roles, in eight framed slots, with a row of options that chooses the role.
/// Only the first role's pieces are drawn.
class EquipmentPanel : public engine::Sprite, public KvScrollDelegate {
public:
    using Equipment = std::map<int, package_equipment_t>;
    static constexpr int kSlots = 8;
    static constexpr int32_t kFirstOptionTag = 100307;

    static EquipmentPanel* create(const std::vector<int>& roleIds, const std::vector<std::string>& roleNames,
                                  const std::vector<Equipment>& equipment);
    bool init(const std::vector<int>& roleIds, const std::vector<std::string>& roleNames,
              const std::vector<Equipment>& equipment);

    void setDelegate(EquipmentPanelDelegate* delegate) { m_delegate = delegate; }
    /// The role whose option is on, from 0.
    int getSelectedRole() const { return m_selectedRole; }
    void onLeftClick();
    void onRightClick();
    void scrollViewIndex(int index) override;

private:
    void selectRole(int index);
    void onPieceSelect(engine::Node* button);
    void onOptionSelect(engine::Node* button);

    std::vector<int> m_roleIds;
    std::vector<std::string> m_roleNames;
    std::vector<engine::Weak<PressedButton>> m_options;
    int m_selectedRole = 0;
    EquipmentPanelDelegate* m_delegate = nullptr;
};
