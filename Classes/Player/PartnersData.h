#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"

namespace engine {
class Array;
}
class PartnerSkill;

/// The partner skills the player owns, for the partner screens.
class PartnersData : public engine::Object {
public:
    static PartnersData* sharedInstance();

    PartnersData();

    /// The owned skills, in the order the server listed them.
    engine::Array* skills() const { return m_skills; }
    /// Forgets the skills, before a new list is read.
    void clearSkills();

    /// A new array of the skills less the first with instance id `exceptId`: best quality first, then the higher
    /// level, then equipped before free; equal keys keep their order.
    engine::Array* getAllPartnerSkill(int exceptId) const;
    /// The same without the skills a partner has equipped.
    engine::Array* getAUnloadPartnerSkill(int exceptId) const;
    PartnerSkill* getPartnerSkillByID(int id) const;
    /// Forgets every skill with the instance id; the others keep their order.
    void removeSkill(int instanceId);

private:
    engine::Retained<engine::Array> m_skills;
};
