/*
 * Decides the spawner's next step from the mission and the progress without changing either, so
 * the caller must carry out the step and advance the progress. A group is first spawned entry by
 * entry; then the living normal monsters, and at a stage's end the hero's place on the screen,
 * decide.
 */
#include "BattleScene/StageRules.h"

#include "Config/BattleMissionConf.h"

namespace {

constexpr float kFramesPerSecond = 60;
// Placed entries of the first stage stand this far beyond the screen's edge, plus a little at random.
constexpr float kPlacedBeyondScreen = 100;

} // namespace

bool StageRules::hasStage(const MissionConf_t& mission, const StageProgress& progress) {
    return progress.stage < mission.stages.size();
}

StageRules::Step StageRules::judgeCreateMonster(const MissionConf_t& mission, const StageProgress& progress,
                                                int normalAlive, float heroScreenX, float screenWidth) {
    if (!progress.started || !hasStage(mission, progress)) {
        return Step::None;
    }
    const MissionStage_t& stage = mission.stages[progress.stage];
    if (stage.clips.empty() || progress.group >= stage.clips.size()) {
        return Step::None;
    }
    if (progress.entry < stage.clips[progress.group].size()) {
        return Step::SpawnEntry;
    }
    // One survivor may remain when another group follows, but the last group must be dead before
    // the stage can change.
    if (progress.group + 1 < stage.clips.size()) {
        return normalAlive <= 1 ? Step::NextGroup : Step::Respawn;
    }
    if (normalAlive > 0) {
        return Step::Respawn;
    }
    if (progress.stage + 1 >= mission.stages.size()) {
        return Step::Respawn;
    }
    return heroScreenX > screenWidth / 2 ? Step::NextStage : Step::None;
}

float StageRules::firstStagePlacedX(const MissionConf_t& mission, float screenWidth, int jitter) {
    const float roleX = mission.rolePos[0];
    // At width 800, a role x of 300 gives 800 and one of 600 gives 1000, before the 100 and the
    // jitter.
    const float edge = roleX - screenWidth / 2 <= 0 ? screenWidth : roleX + screenWidth / 2;
    return edge + kPlacedBeyondScreen + static_cast<float>(jitter);
}

int StageRules::spawnDelay(float refreshTime, int jitter) {
    return static_cast<int>(refreshTime * kFramesPerSecond + static_cast<float>(jitter));
}
