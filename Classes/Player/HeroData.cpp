/*
 * Keeps the hero's progress and derives his battle attributes from it. The level is not stored but
 * read from the experience through `GameData`, and it selects the base row. `refreshBaseAttr()`
 * adds equipment, training, meridians, inner force and passive skills to that row and writes the
 * sums to `base`. The methods that add progress change their counter first and then post a
 * notification, without recomputing `base` themselves.
 */
#include "Player/HeroData.h"

#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "Player/PlayerRequests.h"

namespace {

/// The values of one source, by attribute type.
struct Contribution {
    // One place more than the highest type, so that the enum value is the index; place 0 stays
    // unused. Sources without a value for a type leave it at 0.
    std::array<int, kEquipAttrSuckHp + 1> values{};

    int operator[](EquipAttributeType_t kind) const { return values[kind]; }
};

Contribution meridians(const RoleNerve_t* row) {
    Contribution sums;
    if (row != nullptr) {
        for (size_t kind = kEquipAttrHp; kind < sums.values.size(); ++kind) {
            // The row's sums start with HP at index 0, one below the enum's numbering.
            sums.values[kind] = row->sums[kind - 1];
        }
    }
    return sums;
}

// Life steal is not filled in and stays 0; without a row, all values do.
Contribution innerForce(const RoleForceConf_t* row) {
    Contribution sums;
    if (row != nullptr) {
        sums.values[kEquipAttrHp] = row->life;
        sums.values[kEquipAttrOutAttack] = row->outAttack;
        sums.values[kEquipAttrOutDefence] = row->outDef;
        sums.values[kEquipAttrInAttack] = row->inAttack;
        sums.values[kEquipAttrInDefence] = row->inDef;
        sums.values[kEquipAttrCrit] = row->crit;
        sums.values[kEquipAttrToughness] = row->toughness;
        sums.values[kEquipAttrReduceHurt] = row->reduceHurt;
        sums.values[kEquipAttrAddHurt] = row->addHurt;
        sums.values[kEquipAttrRecoverHp] = row->recoverHP;
    }
    return sums;
}

/// The sums wrap in 32 bits without sign, as the server's do.
uint32_t total(std::initializer_list<int> terms) {
    uint32_t sum = 0;
    for (const int term : terms) {
        sum += static_cast<uint32_t>(term);
    }
    return sum;
}

} // namespace

HeroData* HeroData::create() {
    return engine::make<HeroData>();
}

void HeroData::addExp(uint64_t n) {
    // The level must be read before the experience changes, as it is computed from it. A gain of
    // several levels at once still posts each notification once.
    const int before = getLV();
    m_exp += n;
    if (getLV() <= before) {
        return;
    }
    engine::postNotification(note::LVCHANGE_NOTE);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
    // A new level may open new tasks.
    if (PlayerRequests* sender = PlayerRequests::sender()) {
        sender->userGetTaskList();
    }
}

int HeroData::getLV() const {
    return GameData::getLV(m_exp);
}

void HeroData::refreshBaseAttr() {
    // Without a row for the level and role, `base` keeps its previous values.
    const RoleAttrConf_t* row = getBaseAttr();
    if (row == nullptr) {
        return;
    }
    const Contribution nerve = meridians(GameData::getRoleNerve(m_nerveLevel));
    // The stored experience is turned into an inner-force level first, and that level selects the
    // row of sums.
    const Contribution force = innerForce(GameData::getRoleForceSum(GameData::getRoleForceLevel(m_inForceExp)));
    const auto E = [this](EquipAttributeType_t kind) { return getEquipsAttr(kind); };
    const auto P = [this](EquipAttributeType_t kind) { return getPSkillAttr(kind); };
    const auto T = [this](EquipAttributeType_t kind) { return trainedOf(kind); };
    // `isTrained` is false for crit, hurt reduction and added hurt, which take no training share.
    const auto sum = [&](int rowValue, EquipAttributeType_t kind, bool isTrained) {
        return static_cast<float>(
            total({rowValue, E(kind), isTrained ? T(kind) : 0, force[kind], nerve[kind], P(kind)}));
    };

    base.id = m_roleId;
    base.level = getLV();
    base.maxHp = static_cast<int32_t>(total(
        {row->life, E(kEquipAttrHp), T(kEquipAttrHp), nerve[kEquipAttrHp], force[kEquipAttrHp], P(kEquipAttrHp)}));
    base.outAttack = sum(row->outAttack, kEquipAttrOutAttack, true);
    base.outDefence = sum(row->outDef, kEquipAttrOutDefence, true);
    base.inAttack = sum(row->inAttack, kEquipAttrInAttack, true);
    base.inDefence = sum(row->inDef, kEquipAttrInDefence, true);
    base.crit = sum(row->crit, kEquipAttrCrit, false);
    base.toughness = sum(row->toughness, kEquipAttrToughness, true);
    base.reduceHurt = sum(row->reduceHurt, kEquipAttrReduceHurt, false);
    base.addHurt = sum(row->addhurt, kEquipAttrAddHurt, false);
    // Life steal has no meridian or inner-force share, and adds up with its sign.
    base.suckHp = static_cast<float>(row->suckHP + E(kEquipAttrSuckHp) + P(kEquipAttrSuckHp));
    // Nor do passive skills raise HP recovery.
    base.recoverHp = static_cast<float>(
        total({row->recoverHP, E(kEquipAttrRecoverHp), nerve[kEquipAttrRecoverHp], force[kEquipAttrRecoverHp]}));
}

void HeroData::addNerveLevel(uint32_t n) {
    // The counter changes before the notification, so that a listener that reads it finds the new
    // value.
    m_nerveLevel += n;
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

void HeroData::addInForceExp(uint32_t n) {
    m_inForceExp += n;
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

const RoleAttrConf_t* HeroData::getBaseAttr() const {
    // The hero's role id serves as the profession in this look-up.
    return GameData::getRoleAttrConf(getLV(), static_cast<int>(m_roleId));
}

void HeroData::changeSkillId(unsigned skillId, int level) {
    // A skill just learned joins the list at once, so that a new lasting skill counts before the next list.
    const auto found = skills.find(static_cast<int>(skillId));
    if (found == skills.end()) {
        skills[static_cast<int>(skillId)] = {skillId, static_cast<uint32_t>(level), 0};
        return;
    }
    // Only the level is replaced; the entry's other fields are kept.
    found->second.level = static_cast<uint32_t>(level);
}
