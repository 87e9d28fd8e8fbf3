/*
 * Walks configured decision trees over snapshots of the fighters and answers what a unit does
 * next. Each public policy call packs its views into a `WalkArgs`, and `walkTree` then follows the
 * edges from test to test until a leaf rolls for a state. `WalkArgs` holds references to the
 * caller's defer flag, frames and last leaf, so results come back through them, also out of
 * sub-trees. A walk that finds no way on answers stand and leaves `frames` as the caller passed
 * it.
 */
#include "BattleScene/AiManager.h"

#include "BattleScene/BattleTypes.h"
#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <cmath>

namespace {

// Decides which units the tests look at and which judge types count; a type that belongs to
// another walk is false.
enum class Walk { Monster, EnemyHero, Partner };

/// Judge types of the trees.
enum JudgeType : int {
    // Marks a leaf: the node is not tested, its policies are rolled.
    kJudgePolicy = 0,
    kJudgeInReach = 1,
    kJudgeBeingHit = 2,
    kJudgeNear = 3,
    kJudgeLowHp = 4,
    kJudgeNearCentre = 5,
    kJudgeFacing = 6,
    kJudgeSameRow = 8,
    kJudgeMonsterExists = 9,
    kJudgeBlockedToMonster = 10,
    kJudgeBlockedToTarget = 11,
    kJudgeNearHero = 12,
    kJudgeSameRowAsMonster = 13,
    kJudgeOnScreen = 14,
    kJudgeHpShare = 15,
    kJudgeSkillStreak = 16,
    kJudgePastMapEnd = 17,
};

// The defaults stand in for a norm of 0. The centre share is a part of half the screen width, so
// 1.0 takes in every place strictly between the two edges.
constexpr float kDefaultNear = 300;
constexpr float kDefaultLowHp = 100;
constexpr float kDefaultCentreShare = 1.0f;
constexpr float kDefaultNearHero = 100;
/// Two bodies whose bottoms lie this close stand in one row.
constexpr float kRowReach = 50;
/// How far a jump lifts a body: a jump speed of 10.5 under a gravity of 1 rises about 55 points.
constexpr float kJumpReach = 60;
/// A walk visits at most this many nodes, sub-trees included, so that a faulty tree cannot loop.
constexpr int kMaxVisits = 256;
constexpr int kRollRange = 100;

// One instance serves a whole walk. The pointers may be null where a walk has no such unit, and
// the tests check them before use.
struct WalkArgs {
    const AIUnitView& self;
    const AIUnitView* target;
    const AIUnitView* hero;
    const AIUnitView* monster;
    const AIWorldView& world;
    int attackRange;
    int skillStreak;
    bool& deferFlag;
    int& frames;
    int* lastLeafId;
    int holdFrames;
    int visits = kMaxVisits;
};

// A tree cannot ask for a threshold of 0 through this, since 0 picks the fallback. The HP share
// and skill streak tests read the norm directly instead.
float normOr(const AIJudgeTreeNode_t& node, float fallback) {
    return node.judgeNorm == 0 ? fallback : node.judgeNorm;
}

// A tree source in the world view replaces the configured trees entirely: an id it does not know
// is not looked up in `GameData`.
const AIJudgeTree* lookUp(const AIWorldView& world, uint16_t id) {
    return world.trees ? world.trees(id) : GameData::getAiJudgeTree(id);
}

// Equal x positions count as the other unit being on the left.
bool blockedToward(const AIUnitView& self, const AIUnitView& other) {
    return other.position.x > self.position.x ? self.blockedRight : self.blockedLeft;
}

// Handles the tests that depend on the kind of walk and hands the rest to `conditionJudge`. A
// missing unit makes a test false rather than ending the walk, so the tree goes on along its false
// edge.
bool judge(Walk walk, const AIJudgeTreeNode_t& node, WalkArgs& args) {
    const AIUnitView& self = args.self;
    // The partner's shared tests look at the monster; its row and obstacle tests at the hero.
    const AIUnitView* shared = walk == Walk::Partner ? args.monster : args.target;
    const AIUnitView* other = walk == Walk::Partner ? args.hero : args.target;
    switch (node.judgeType) {
    case kJudgeSameRow:
        return other && AiManager::sameRow(self, *other);
    case kJudgeBlockedToTarget:
        return other && blockedToward(self, *other);
    case kJudgeMonsterExists:
        return walk == Walk::Partner && args.monster;
    case kJudgeBlockedToMonster:
        return walk == Walk::Partner && args.monster && blockedToward(self, *args.monster);
    case kJudgeNearHero:
        return walk == Walk::Partner && args.hero &&
               std::hypot(self.position.x - args.hero->position.x, self.position.y - args.hero->position.y) <=
                   normOr(node, kDefaultNearHero);
    case kJudgeSameRowAsMonster:
        return walk == Walk::Partner && args.monster && AiManager::sameRow(self, *args.monster);
    case kJudgeHpShare:
        // The casts keep the fraction: 30 of 120 HP is 0.25 and passes a norm of 0.3, where whole
        // numbers would give 0.
        return walk == Walk::EnemyHero && self.maxHp > 0 &&
               static_cast<float>(self.hp) / static_cast<float>(self.maxHp) < node.judgeNorm;
    case kJudgeSkillStreak:
        return walk == Walk::EnemyHero && static_cast<float>(args.skillStreak) < node.judgeNorm;
    case kJudgePastMapEnd:
        return walk == Walk::Monster && self.position.x > args.world.mapWidth;
    default:
        return AiManager::conditionJudge(node, self, shared, args.world, args.attackRange, args.deferFlag);
    }
}

// Applies the hold rule before rolling. Reaching the remembered leaf during a hold sets `frames`
// to 0, so the stand returned there is no new decision. Any other arrival stores the leaf's id and
// rolls, even at the same leaf once the hold has run out. Partners pass no last leaf and roll on
// each walk.
int leaf(Walk walk, const AIJudgeTreeNode_t& node, WalkArgs& args) {
    if (walk != Walk::Partner && args.lastLeafId) {
        if (node.nodeID == *args.lastLeafId && args.holdFrames != 0) {
            // The unit keeps doing what it does.
            args.frames = 0;
            return kAIStand;
        }
        *args.lastLeafId = node.nodeID;
    }
    return AiManager::aiPolicyJudge(node, args.frames);
}

// Starts at the first node and moves by index within the tree. An unknown tree id gives stand.
int walkTree(Walk walk, uint16_t treeId, WalkArgs& args) {
    const AIJudgeTree* tree = lookUp(args.world, treeId);
    if (!tree) {
        return kAIStand;
    }
    size_t position = 0;
    // The budget sits in the shared `args`, so a tree that names itself as its own sub-tree also
    // ends, in stand, once 256 visits are spent.
    while (args.visits-- > 0 && position < tree->size()) {
        const AIJudgeTreeNode_t& node = (*tree)[position];
        if (walk == Walk::EnemyHero) {
            engine::log("循环%d", node.nodeID);
        }
        if (node.judgeType == kJudgePolicy) {
            return leaf(walk, node, args);
        }
        const bool result = judge(walk, node, args);
        const AIJudgeCondition_t* taken = nullptr;
        // The first edge whose value equals the result wins, so the order of edges matters if two
        // carry the same value.
        for (const AIJudgeCondition_t& edge : node.conditions) {
            if (edge.judgeValue == result) {
                taken = &edge;
                break;
            }
        }
        if (!taken) {
            return kAIStand;
        }
        // A sub-tree takes precedence over `childId`, and the walk does not come back from it. For
        // the enemy hero the HP share and skill streak tests are false from here on, because
        // `judge` answers them only in his own walk.
        if (taken->nextTreeID != 0) {
            // The enemy hero's sub-trees are walked as a monster's.
            const Walk next = walk == Walk::Partner ? Walk::Partner : Walk::Monster;
            return walkTree(next, static_cast<uint16_t>(taken->nextTreeID), args);
        }
        // Child ids count from 1, so 3 leads to index 2. The lower bound is tested before the
        // cast, which would turn a negative id into a huge index.
        if (taken->childId < 1 || static_cast<size_t>(taken->childId) > tree->size()) {
            return kAIStand;
        }
        position = static_cast<size_t>(taken->childId - 1);
    }
    return kAIStand;
}

} // namespace

// The flag is set here but not cleared, so it stays set while the walk goes on to later nodes. The
// caller must clear it before a walk.
bool AiManager::conditionJudge(const AIJudgeTreeNode_t& node, const AIUnitView& self, const AIUnitView* target,
                               const AIWorldView& world, int attackRange, bool& deferFlag) {
    const float half = world.screenWidth / 2;
    switch (node.judgeType) {
    case kJudgeInReach:
        // Reach is measured between body centres, while the nearness test below compares
        // positions.
        return target && std::abs(self.centreX - target->centreX) < normOr(node, static_cast<float>(attackRange));
    case kJudgeBeingHit:
        if (self.action == kRoleActionHurt) {
            deferFlag = true;
            return true;
        }
        return false;
    case kJudgeNear:
        return target && std::abs(self.position.x - target->position.x) < normOr(node, kDefaultNear);
    case kJudgeLowHp:
        return static_cast<float>(self.hp) < normOr(node, kDefaultLowHp);
    case kJudgeNearCentre:
        // On a screen 960 wide, half is 480 and a unit at 720 has a share of 0.5. The check on
        // half comes first to avoid dividing by 0.
        return half > 0 && std::abs(self.screenX - half) / half < normOr(node, kDefaultCentreShare);
    case kJudgeFacing:
        // Both sides are true for a unit facing left with its target on the left, and both false
        // for the opposite case. A target at the same x counts as on the right.
        return target && self.mirrored == (target->position.x < self.position.x);
    case kJudgeOnScreen:
        return self.screenX > 0 && self.screenX < world.screenWidth;
    default:
        return false;
    }
}

// Each range includes its start but not its end: with 0 to 30 and 30 to 100, a roll of 30 takes
// the second. If ranges overlap, the earlier choice wins.
int AiManager::aiPolicyJudge(const AIJudgeTreeNode_t& node, int& frames) {
    if (node.policies.empty()) {
        return kAIStand;
    }
    const auto roll = static_cast<float>(engine::nextRandom() % kRollRange);
    for (const AIProbabilyState_t& choice : node.policies) {
        if (choice.randStart <= roll && roll < choice.randEnd) {
            frames = choice.runFrames;
            return choice.policyResult;
        }
    }
    return kAIStand;
}

int AiManager::getUnitAIPolicy(const AIUnitView& self, const AIUnitView* target, const AIWorldView& world,
                               uint16_t treeId, int attackRange, bool& deferFlag, int& frames, int& lastLeafId,
                               int holdFrames) {
    // The values are matched to the fields of `WalkArgs` by position, so a new or moved field
    // there must be followed in all three policy calls.
    WalkArgs args{self, target, nullptr, nullptr, world, attackRange, 0, deferFlag, frames, &lastLeafId, holdFrames};
    return walkTree(Walk::Monster, treeId, args);
}

int AiManager::getEnemyHeroAIPolicy(const AIUnitView& self, const AIUnitView* target, const AIWorldView& world,
                                    uint16_t treeId, int attackRange, int skillStreak, bool& deferFlag, int& frames,
                                    int& lastLeafId, int holdFrames) {
    WalkArgs args{self,        target,    nullptr, nullptr,     world,     attackRange,
                  skillStreak, deferFlag, frames,  &lastLeafId, holdFrames};
    return walkTree(Walk::EnemyHero, treeId, args);
}

int AiManager::getPartnerAIPolicy(const AIUnitView& self, const AIUnitView* hero, const AIUnitView* monster,
                                  const AIWorldView& world, uint16_t treeId, int attackRange, bool& deferFlag,
                                  int& frames) {
    // The null last leaf switches the hold rule off.
    WalkArgs args{self, nullptr, hero, monster, world, attackRange, 0, deferFlag, frames, nullptr, 0};
    return walkTree(Walk::Partner, treeId, args);
}

// Not symmetric: only the action and footing of `other` widen the test. Against a standing unit
// the bottoms may differ by 50, against a jumping one by 110, and a unit that is neither counts as
// in the row at any height.
bool AiManager::sameRow(const AIUnitView& self, const AIUnitView& other) {
    const float offset = std::abs(self.box.origin.y - other.box.origin.y);
    // Relies on the jump actions lying together in the enum, from jump-up to land.
    if (other.action >= kRoleActionJumpUp && other.action <= kRoleActionLand) {
        // A jumping unit within the height of a jump still counts as in the row.
        return offset <= kRowReach + kJumpReach;
    }
    if (other.standing) {
        return offset <= kRowReach;
    }
    return true;
}
