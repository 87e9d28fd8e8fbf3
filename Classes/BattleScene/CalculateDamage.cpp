/*
 * Works out how much HP a hit takes, how much of it the attacker steals and whether it was a crit.
 * A hit starts as attack minus defence, floored at 0, which is scaled by a correction and given a
 * random extra; the outer and inner parts are then added and the crit applied to the sum.
 * getThrowAttackHurt() picks a formula by the thrower's kind and mostly hands on to the skill or
 * the normal one. The battle type is shared static state and must be set before a hit is computed,
 * since it decides which buffs count.
 */
#include "BattleScene/CalculateDamage.h"

#include "Config/GameData.h"
#include "Config/PartnerSkillConf.h"
#include "Config/SkillConf.h"
#include "Config/UnitBaseConf.h"
#include "Controlls/DxUtils.h"
#include "Engine/Core/Random.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

#include <algorithm>

namespace {

// Splits a code into id and level: 1203 is id 12, level 3.
constexpr int kSkillLevels = 100;
// Talent 10 of the partners is the hero's chance, in thousandths, to kill outright.
constexpr int kTalentInstantKill = 10;
constexpr float kPerMille = 1000.0f;
// Relation kind 1 raises a partner's damage.
constexpr int kRelateDamage = 1;
constexpr float kRandomShare = 0.01f;
constexpr int kLeastRandomRange = 2;
// Divides a roll by 2^31, so that 2^30 becomes 0.5 and can be compared with a chance.
constexpr double kRollScale = 1.0 / 2147483648.0;

// Lives as long as the program, because skillLevelOf() returns a reference to it when the table
// has no row.
const SkillLevelBase_t kNoSkillLevel{};

const SkillLevelBase_t& skillLevelOf(int code) {
    const SkillLevel_t* level = GameData::getSkillConf(code / kSkillLevels, code % kSkillLevels);
    return level ? *level : kNoSkillLevel;
}

// The partner of the player that a partner unit stands for, or null.
const PartnerData* partnerOf(const UnitBaseConf& unit) {
    UserData* user = UserData::sharedInstance();
    return user ? dynamic_cast<const PartnerData*>(user->getBattleRoleByID(unit.id)) : nullptr;
}

// 0 when the player has no such partner, which leaves the damage as it is; 0.25 makes 100 into
// 125.
float partnerDamageBonus(const UnitBaseConf& unit) {
    const PartnerData* partner = partnerOf(unit);
    return partner ? partner->relatePrecent(kRelateDamage) : 0;
}

// Adds the crit to `damage` when the roll hits.
int withCrit(int damage, int attackerBuff, const UnitBaseConf& attacker, const UnitBaseConf& target, bool& crit) {
    crit = CalculateDamage::rollCrit(attackerBuff, attacker, target);
    return crit ? static_cast<int>(static_cast<float>(damage) * attacker.getCritTimes()) : damage;
}

// The random extra is added even to a base of 0, so a defence above the attack does not bring this
// part down to nothing.
int withRandom(int base) {
    return base + DxUtils::getRandomNum(1, CalculateDamage::randomRange(base));
}

} // namespace

// A base of 350 gives 3.5, cut to 3; a base of 100 gives 1, so the least range of 2 applies.
int CalculateDamage::randomRange(int base) {
    const float share = static_cast<float>(base) * kRandomShare;
    return share > kLeastRandomRange ? static_cast<int>(share) : kLeastRandomRange;
}

// Attack 300 against defence 120 with a correction of 1.5 gives 180 * 1.5 = 270, plus 1 or 2 at
// random. The correction scales what is left after the defence, not the attack itself.
float CalculateDamage::getOutAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                        const UnitBaseConf& target, float outCorrect) {
    const float diff = std::max(attacker.getOutAttack(attackerBuff, 0) - target.getOutDef(targetBuff), 0.0f);
    return static_cast<float>(withRandom(static_cast<int>(outCorrect * diff)));
}

float CalculateDamage::getInAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                       const UnitBaseConf& target, float inCorrect) {
    const float diff = std::max(attacker.getInAttack(attackerBuff, 0) - target.getInDef(targetBuff), 0.0f);
    return static_cast<float>(withRandom(static_cast<int>(inCorrect * diff)));
}

// The target goes into the chance as well, but its buff does not; the skill code is passed as 0
// even for skill hits.
bool CalculateDamage::rollCrit(int attackerBuff, const UnitBaseConf& attacker, const UnitBaseConf& target) {
    const double roll = static_cast<double>(engine::nextRandom()) * kRollScale;
    return roll <= attacker.getCritChance(attackerBuff, 0, &target);
}

bool CalculateDamage::rollInstantKill() {
    UserData* user = UserData::sharedInstance();
    // The talent is a fraction: 0.25 becomes 250 of 1000. Anything under 0.001 is cut to 0, and
    // then no random number is drawn.
    const int chance = user ? static_cast<int>(user->getParnterTalentByID(kTalentInstantKill) * kPerMille) : 0;
    return chance > 0 && DxUtils::getRandomNum(0, static_cast<int>(kPerMille)) < chance;
}

float CalculateDamage::getNormalAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                           const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                           bool& crit) {
    const int a = attackerBuff;
    const int b = targetBuff;
    int damage = 0;
    // The arena uses both sides' buffs whatever the attacker's kind. Elsewhere the buff of the
    // hero counts when he attacks, and the target's buff when a monster does.
    if (s_battleType == kBattleArena) {
        damage = static_cast<int>(getOutAttackHurt(a, b, attacker, target, outCorrect) +
                                  getInAttackHurt(a, b, attacker, target, inCorrect));
        damage = withCrit(damage, a, attacker, target, crit);
    } else {
        switch (attacker.kind) {
        case kUnitHero:
            damage = static_cast<int>(getOutAttackHurt(a, 0, attacker, target, outCorrect) +
                                      getInAttackHurt(a, 0, attacker, target, inCorrect));
            damage = withCrit(damage, a, attacker, target, crit);
            if (rollInstantKill()) {
                // Replaces the damage after the crit, so the target's full HP is not multiplied;
                // the steal below is then taken from that full HP.
                damage = target.getMaxHP();
            }
            break;
        case kUnitNormal:
        case kUnitFollower:
        case kUnitBoss:
            damage = static_cast<int>(getOutAttackHurt(0, b, attacker, target, outCorrect) +
                                      getInAttackHurt(0, b, attacker, target, inCorrect));
            damage = withCrit(damage, 0, attacker, target, crit);
            break;
        case kUnitPartner: {
            // Neither side's buff counts here. The partner's bonus comes before the crit: 100 with
            // a bonus of 0.25 is 125, and a crit of 2 times makes it 250.
            const int plain = static_cast<int>(getOutAttackHurt(0, 0, attacker, target, outCorrect) +
                                               getInAttackHurt(0, 0, attacker, target, inCorrect));
            damage = static_cast<int>(static_cast<float>(plain) * (1 + partnerDamageBonus(attacker)));
            damage = withCrit(damage, 0, attacker, target, crit);
            break;
        }
        default:
            // Trash, traps, enemy heroes and thieves deal the least there is.
            break;
        }
    }
    // Raised to 1 before the steal is worked out, so both rest on the same number.
    damage = std::max(damage, 1);
    steal = attacker.getSuckHP(damage, a);
    return static_cast<float>(damage);
}

float CalculateDamage::getSkillAttackHurt(int skillCode, int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                          const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                          bool& crit) {
    const int a = attackerBuff;
    const int b = targetBuff;
    const SkillLevelBase_t& level = skillLevelOf(skillCode);
    // The attack getters apply the skill's percentage once and the formula once more: both count.
    const float inner =
        std::max(attacker.getInAttack(a, skillCode) * (1 + level.InAttackPrecent) - target.getInDef(b), 0.0f);
    // The percentage raises the attack before the defence is taken off: 200 with 0.5 against
    // defence 100 leaves 200, not 150.
    const float outer =
        std::max(attacker.getOutAttack(a, skillCode) * (1 + level.OutAttackPrecent) - target.getOutDef(b), 0.0f);
    const int partIn = withRandom(static_cast<int>(inCorrect * inner));
    const int partOut = withRandom(static_cast<int>(outCorrect * outer));
    // Flat damage outside the corrections and the random part. It is floored at 0 below, so a
    // strong reduction cancels it but does not eat into the other two parts: 40 * 1.5 + 10 - 100 =
    // -30 counts as 0.
    const int extra = static_cast<int>(attacker.getAddhurt(a) * (1 + level.AddhurtPrecent) +
                                       static_cast<float>(level.AddhurtValue) - target.getReduceHurt(b));
    int damage = partOut + partIn + std::max(extra, 0);
    damage = withCrit(damage, a, attacker, target, crit);
    // Taken before the floor of 1 and the outright kill, so a kill does not raise the HP stolen.
    steal = attacker.getSuckHP(damage, a);
    damage = std::max(damage, 1);
    if (attacker.kind == kUnitHero && rollInstantKill()) {
        damage = target.getMaxHP();
    }
    return static_cast<float>(damage);
}

float CalculateDamage::getThrowAttackHurt(int skillCode, int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                          const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                          bool& crit) {
    switch (attacker.kind) {
    case kUnitHero:
        return getSkillAttackHurt(skillCode, attackerBuff, targetBuff, attacker, target, outCorrect, inCorrect, steal,
                                  crit);
    case kUnitNormal:
    case kUnitFollower:
    case kUnitBoss:
        // The thrower's buff is dropped for monsters, in the arena too, while the target's still
        // counts.
        return getNormalAttackHurt(0, targetBuff, attacker, target, outCorrect, inCorrect, steal, crit);
    case kUnitPartner: {
        const PartnerSkillConf_t* row = GameData::getPartnerSkillConf(skillCode / kSkillLevels);
        const float plain = static_cast<float>(static_cast<int>(getInAttackHurt(0, 0, attacker, target, inCorrect) +
                                                                getOutAttackHurt(0, 0, attacker, target, outCorrect)));
        const float x = plain - target.getReduceHurt(0) + attacker.getAddhurt(0);
        // Level 1 gives k = 1 and level 5 gives k = 2. As k is squared below, level 5 adds 4 times
        // the row's addHurt.
        const double k = 0.75 + 0.25 * (skillCode % kSkillLevels);
        double z = x;
        if (row) {
            z += row->addHurt * k * k;
            const PartnerData* partner = partnerOf(attacker);
            if (partner && partner->isRelateSkill()) {
                // A flat addition that does not grow with the level.
                z += row->relateHurt;
            }
        }
        // Cut to a whole number before the partner's bonus and again after it; the crit then
        // multiplies the result.
        const int damage =
            static_cast<int>(static_cast<float>(static_cast<int>(z)) * (1 + partnerDamageBonus(attacker)));
        return static_cast<float>(withCrit(damage, attackerBuff, attacker, target, crit));
    }
    default:
        // Other kinds deal projectile damage in the arena alone, by the skill formula and without
        // the target's buff.
        if (s_battleType == kBattleArena) {
            return getSkillAttackHurt(skillCode, attackerBuff, 0, attacker, target, outCorrect, inCorrect, steal, crit);
        }
        return 0;
    }
}
