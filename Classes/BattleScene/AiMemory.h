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
    /// Runs the decision put off while the unit was being hit, once it no longer is; true when the tick ends there.
    template <class Run>
    bool runQueued(bool hurt, Run run) {
        if (queuedState == 0) {
            return false;
        }
        if (hurt) {
            return true;
        }
        if (repeatsAttack(queuedState)) {
            // The same attack is not issued twice; a kept one would stop the unit thinking for good.
            clearQueue();
            return true;
        }
        const int state = queuedState;
        run(state, queuedFrames);
        if (actionAccepted) {
            lastRunState = state;
            clearQueue();
        }
        return false;
    }
    /// A new decision of the tree: put off while the unit is hit, or run unless it repeats the last attack.
    template <class Run>
    void decide(int state, int frames, bool defer, Run run) {
        if (defer) {
            queue(state, frames);
            return;
        }
        if (repeatsAttack(state)) {
            return;
        }
        run(state, frames);
        if (actionAccepted) {
            lastRunState = state;
        }
    }
    /// The stand state: the unit goes to standby when it may, and holds it for the frames.
    void stand(BattleUnitSprite& unit, int frames);
    /// The move states: the unit runs toward the target, or `away` from it, when it may, and holds that for the
    /// frames. Nothing without a target.
    void move(BattleUnitSprite& unit, const BattleUnitSprite* target, bool away, int frames);
    /// An attack or a skill is not issued twice in a row.
    bool repeatsAttack(int state) const { return isAttackState(state) && state == lastRunState; }
    static bool isAttackState(int state) { return state >= kAISkillFirst && state <= kAISkillSecond; }

    /// The unit as its tree sees it.
    static AIUnitView viewOf(const BattleUnitSprite& unit);
    /// A unit that may be missing, seen into `view`: null without one, as the trees take it.
    static const AIUnitView* viewOf(const BattleUnitSprite* unit, AIUnitView& view);
    /// The running world as a tree sees it.
    static AIWorldView worldView();
    /// Where the world views find their trees; the configured trees when empty.
    static inline std::function<const AIJudgeTree*(uint16_t)> treeSource;
    /// The shortest reach (attack box x offset + width) over the unit's normal attacks; 0 without any.
    static int reachOf(const UnitResource_t* resource);
};
