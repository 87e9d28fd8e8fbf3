/*
 * Builds the entry for one sweep round: init makes the numbered title and leaves the placing of
 * title, gains and rewards to RaidLines.
 */
#include "Community/Stage/RaidInfo.h"

#include "Controlls/RaidLines.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Records.h"

RaidInfo* RaidInfo::create(const one_round_battle_prize_t& round) {
    return engine::create<RaidInfo>(round);
}

bool RaidInfo::init(const one_round_battle_prize_t& round) {
    if (!Sprite::init()) {
        return false;
    }
    engine::LabelTTF* title =
        engine::LabelTTF::create(engine::format("第%d轮战斗", static_cast<int>(round.round)), "Arial-BoldMT", 20);
    // The last argument is false for round 1 and true for later rounds.
    RaidLines::layOut(*this, title, round.battle_gains, round.clear_rewards, round.round > 1);
    return true;
}
