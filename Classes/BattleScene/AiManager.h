#pragma once

#include "Config/AIConfig.h"
#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <functional>

/// What a decision tree can choose for a unit; each unit kind turns it into actions of its own.
enum kAIState : int32_t {
    kAIStand = 1,
    kAIMoveToward = 2,
    kAIMoveAway = 3,
    kAISkillFirst = 4,
    /// Partners: an attack or the partner skill.
    kAIAttack = 5,
    kAISkillSecond = 6,
    /// Enemy hero.
    kAIJump = 9,
    /// Partner: toward the monster.
    kAIMoveToMonster = 10,
    /// Enemy hero: roll toward the target; partner: stand at the hero's side.
    kAIRoll = 11,
    /// Partner: toward the screen centre.
    kAIMoveToCentre = 12,
    /// Enemy hero: roll toward the target, then once more in a random direction.
    kAIRollTwice = 13,
    /// Thief: run to the right.
    kAIRunRight = 14,
    /// Thief: stop and think no more.
    kAIStop = 15,
};

/// What a decision tree sees of one unit, taken from it before the walk.
struct AIUnitView {
    engine::Point position;
    float centreX = 0;
    float screenX = 0;
    /// The body in the world.
    engine::Rect box;
    int hp = 0;
    int maxHp = 0;
    int action = 1;
    /// Faces left.
    bool mirrored = false;
    /// The last move stood on something.
    bool standing = true;
    /// An obstacle lies within 10 points to the right, and to the left.
    bool blockedRight = false;
    bool blockedLeft = false;
};

/// What a decision tree sees of the world.
struct AIWorldView {
    float screenWidth = 960;
    float mapWidth = 0;
    /// The trees by id; the game's configured trees when empty.
    std::function<const AIJudgeTree*(uint16_t)> trees;
};

/// The walks of the decision trees of computer-driven fighters: one for monsters and thieves, one for the enemy
/// hero, one for partners. A walk answers a `kAIState` and the frames it lasts; `frames` left at 0 means no new
/// decision this tick. Pure over the views it is given, but for the game's random numbers.
class AiManager {
public:
    /// The shared test of judge types 1 to 6 and 14; type 2 also sets `deferFlag`. Any other type is false.
    static bool conditionJudge(const AIJudgeTreeNode_t& node, const AIUnitView& self, const AIUnitView* target,
                               const AIWorldView& world, int attackRange, bool& deferFlag);
    /// The random choice at a leaf: the state of the choice whose range holds a roll of 0 to 99, with its frames;
    /// 1 and `frames` untouched when none holds it.
    static int aiPolicyJudge(const AIJudgeTreeNode_t& node, int& frames);

    /// Monsters and thieves; the hold rule keeps the last leaf while `holdFrames` is not 0.
    static int getUnitAIPolicy(const AIUnitView& self, const AIUnitView* target, const AIWorldView& world,
                               uint16_t treeId, int attackRange, bool& deferFlag, int& frames, int& lastLeafId,
                               int holdFrames);
    static int getEnemyHeroAIPolicy(const AIUnitView& self, const AIUnitView* target, const AIWorldView& world,
                                    uint16_t treeId, int attackRange, int skillStreak, bool& deferFlag, int& frames,
                                    int& lastLeafId, int holdFrames);
    /// Partners: the shared tests look at the monster, which may be missing.
    static int getPartnerAIPolicy(const AIUnitView& self, const AIUnitView* hero, const AIUnitView* monster,
                                  const AIWorldView& world, uint16_t treeId, int attackRange, bool& deferFlag,
                                  int& frames);

    /// Whether `self` and `other` stand in one row.
    static bool sameRow(const AIUnitView& self, const AIUnitView& other);
};
