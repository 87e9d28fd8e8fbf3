/*
 * Creates blank partner skill records for callers to fill in.
 */
#include "Player/PartnerSkill.h"

PartnerSkill* PartnerSkill::create() {
    return engine::make<PartnerSkill>();
}
