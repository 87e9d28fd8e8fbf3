#pragma once

#include "BattleScene/AiManager.h"

struct UnitResource_t;
class BattleUnitSprite;

/// What a computer-driven fighter remembers between its decisions, and the views of it that its tree reads.
struct AiMemory {
    /// The leaf chosen last, for the hold rule.
    int lastLeafId = -1;
    /// Frames left of the current state.
    int holdFrames = 0;
    /// The unit's reach: the shortest of its normal attacks.
    int attackRange = 0;
    /// A decision put off while the unit is being hit; 0 for none.
    int queuedState = 0;
    int queuedFrames = 0;
    /// The last state the unit accepted.
    int lastRunState = 0;
    bool actionAccepted = false;
    /// The enemy hero's skills since its last normal attack or jump.
    int skillStreak = 0;

    void queue(int state, int frames) {
        queuedState = state;
        queuedFrames = frames;
    }
    void clearQueue() { queue(0, 0); }
    /// Counts the hold down after a tick without a new decision.
    void holdDown() {
        if (holdFrames > 0) {
            --holdFrames;
        }
    }
    /// An attack or a skill is not issued twice in a row.
    bool repeatsAttack(int state) const { return isAttackState(state) && state == lastRunState; }
    static bool isAttackState(int state) { return state >= kAISkillFirst && state <= kAISkillSecond; }

    /// The unit as its tree sees it.
    static AIUnitView viewOf(const BattleUnitSprite& unit);
    /// The running world as a tree sees it.
    static AIWorldView worldView();
    /// Where the world views find their trees; the configured trees when empty.
    static inline std::function<const AIJudgeTree*(uint16_t)> treeSource;
    /// The shortest reach (attack box x offset + width) over the unit's normal attacks; 0 without any.
    static int reachOf(const UnitResource_t* resource);
};
