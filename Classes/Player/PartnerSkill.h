#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>

/// One partner skill that the player owns, as the partner-skill list reports it.
class PartnerSkill : public engine::Object {
public:
    /// A skill with every word 0.
    static PartnerSkill* create();

    int32_t instanceId = 0;
    /// The row of the partner-skill table.
    int32_t skillId = 0;
    int32_t exp = 0;
    /// The partner that has it equipped, 0 for none.
    int32_t ownerId = 0;
};
