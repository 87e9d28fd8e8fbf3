#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

/// One other player in the town, as the game server last reported him.
class OtherCmtHeroInfo : public engine::Object {
public:
    OtherCmtHeroInfo(int user, std::string name, int vip, int unit)
        : userId(user), nick(std::move(name)), vipLevel(vip), unitId(unit) {}

    int userId = 0;
    std::string nick;
    int vipLevel = 0;
    int unitId = 0;
    engine::Point position;
};
