#pragma once

/// What the equipment forging frame offers the tips that open it on one role's piece; the frame implements it.
class EquipmentForgeSelect {
public:
    virtual ~EquipmentForgeSelect() = default;
    /// Selects the slot of the role among the seated roles; nothing when the role is not seated.
    virtual void setSelect(int roleId, int slot) = 0;
};
