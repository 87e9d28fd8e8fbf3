#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <map>

/// How a projectile flies: 1 at a speed, 2 on a curve, 3 following, 4 tracing.
struct ThrowAttackConfig_t {
    uint16_t id = 0;
    uint16_t resID = 0;
    int throwType = 0;
    uint16_t fixDirection = 0;
    int attackType = 0;
    float attackValue = 0;
    uint16_t judgeCollide = 0;
    float attackInterval = 0.5f;
    std::array<float, 2> throwStart{};
    /// The flight values of the flight type, in the order of its element's attributes.
    std::array<float, 4> throwValues{};
};

/// The projectiles by id.
class ThrowAttackConfig : public ConfigTable {
public:
    ThrowAttackConfig();

    const ThrowAttackConfig_t* getThrowAttackFromID(uint16_t id) const;
    bool checkThrowAttackConfigRight() const { return true; }
    void unloadThrowAttackConfig() { unload(); }

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_throws.clear(); }

    std::map<uint16_t, ThrowAttackConfig_t> m_throws;
};
