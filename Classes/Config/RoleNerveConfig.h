#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <string>

/// One meridian level, with what every level up to it has added, per attribute type 1 to 11.
struct RoleNerve_t {
    static constexpr int kAttributeTypes = 11;

    int id = 0;
    std::string name;
    int need_air = 0;
    int rate = 0;
    /// The attribute that the level raises (`EquipAttributeType_t`, 1 to 11).
    int effect_type = 0;
    int effect_value = 0;
    int cooldown = 0;
    int need_level = 0;
    /// Attribute type t is at t - 1.
    std::array<int, kAttributeTypes> sums{};
};

/// The meridian levels 1 to 640.
class RoleNerveConfig : public ConfigTable {
public:
    static constexpr int kMaxLevel = 640;

    RoleNerveConfig();

    int count() const { return m_count; }
    /// Row 0 is all zero; null above 640.
    const RoleNerve_t* getRoleNerve(unsigned level) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_rows = {};
        m_count = 0;
    }

    std::array<RoleNerve_t, kMaxLevel + 1> m_rows{};
    int m_count = 0;
};
