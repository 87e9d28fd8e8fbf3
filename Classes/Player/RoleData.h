#pragma once

#include "Config/UnitBaseConf.h"
#include "Engine/Core/Object.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/EquipAttribute.h"

#include <array>
#include <cstdint>
#include <map>

/// A fighting role of the player, the hero or a partner: its growth, its gear and skills, and the stat block that
/// `refreshBaseAttr` recomputes from them. The getters read the block as last refreshed.
class RoleData : public engine::Object {
public:
    /// The six values that training raises, in this order.
    enum TrainedValue {
        kTrainedHp,
        kTrainedOutAttack,
        kTrainedOutDefence,
        kTrainedInAttack,
        kTrainedInDefence,
        kTrainedToughness,
        kTrainedValues
    };
    /// Skills with a larger id are passive and add to the attributes.
    static constexpr uint32_t kLastActiveSkill = 1007;

    virtual uint64_t getExp() const;
    virtual void setExp(uint64_t exp);
    virtual void addExp(uint64_t n);

    /// The sum over the worn pieces; a piece whose item the table lacks adds nothing.
    virtual int getEquipsAttr(EquipAttributeType_t kind) const;
    virtual int getEquipMaxHp() const;
    virtual int getEquipOutAttack() const;
    virtual int getEquipOutDefence() const;
    virtual int getEquipInAttack() const;
    virtual int getEquipInDefence() const;

    /// What the passive skills add to an attribute.
    virtual int getPSkillAttr(EquipAttributeType_t kind) const;
    virtual int getPSkillInAttack() const;
    virtual int getPSkillOutAttack() const;
    virtual int getPSkillCrit() const;
    virtual int getPSkillToughness() const;
    virtual int getPSkillHp() const;
    virtual int getPSkillOutDefence() const;
    virtual int getPSkillInDefence() const;
    virtual int getPSkillReduceHurt() const;
    virtual int getPSkillAddHurt() const;
    virtual int getPSkillSuckHp() const;

    /// The level that the experience has reached.
    virtual int getLV() const;
    virtual int getMaxHp() const;
    virtual int getOutAttack() const;
    virtual int getOutDefence() const;
    virtual int getInAttack() const;
    virtual int getInDefence() const;
    virtual int getCrit() const;
    virtual int getToughness() const;
    virtual int getSuckHP() const;
    virtual int getReduceHurt() const;
    virtual int getAddhurt() const;
    virtual int getRecoverHP() const;
    /// Refreshes the block first.
    virtual int getFightPoint();
    virtual void refreshBaseAttr();

    /// Wears the piece in the slot of its item, replacing what the slot held; an unknown item is not worn.
    void addEquipItem(const package_equipment_t& piece);
    void removeEquipItem(int slot);
    /// The worn piece of a slot, or null.
    package_equipment_t* equipmentAt(int slot);
    /// Slot to worn piece; the slot is the item's `item_type`.
    std::map<int, package_equipment_t>& equipment() { return m_equipment; }
    const std::map<int, package_equipment_t>& equipment() const { return m_equipment; }

    /// The hero's profession (1 to 3) or the partner's id.
    uint32_t getRoleId() const { return m_roleId; }
    void setRoleId(uint32_t id) { m_roleId = id; }

    std::array<int32_t, kTrainedValues> trained{};
    UnitBaseConf base;
    /// The animation set.
    uint32_t resourceId = 0;
    uint16_t aiId = 0;
    /// Learned skills {skill id, level, a third word}, by skill id.
    std::map<int, user_skill_t> skills;

protected:
    /// The trained value of a trained attribute (1 to 6), else 0.
    int trainedOf(EquipAttributeType_t kind) const;

    uint64_t m_exp = 0;
    uint32_t m_roleId = 0;
    std::map<int, package_equipment_t> m_equipment;
};
