/*
 * Works out the stage map's contents from plain values and the stage table, without touching any
 * node. The panel takes its page count, its visible stages and the current task's goal from here,
 * and starXs gives the star positions for a button.
 */
#include "Community/Stage/StageMap.h"

#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Network/Protocol/Records.h"

#include <algorithm>

namespace {

constexpr float kStarStep = 15;

} // namespace

namespace StageMap {

int pageCount(int wonCount) {
    const int won = std::max(wonCount, 0);
    // 0 and 10 wins both give 2 pages, 11 wins give 3.
    return std::max(kLeastPages, (won + kStagesPerPage - 1) / kStagesPerPage + 1);
}

std::vector<const MissionConf_t*> shownStages(const std::vector<int>& townStages, int wonCount, int heroLevel) {
    std::vector<const MissionConf_t*> shown;
    for (size_t i = 0; i < townStages.size(); ++i) {
        // With 3 wins, indexes 0 to 3 pass, so four stages show.
        if (static_cast<int>(i) > wonCount) {
            break;
        }
        const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(townStages[i]));
        if (!stage || stage->enterLevel > heroLevel) {
            break;
        }
        shown.push_back(stage);
    }
    return shown;
}

std::vector<float> starXs(int stars, float halfWidth) {
    switch (stars) {
    case 1:
        return {halfWidth};
    case 2:
        return {halfWidth - kStarStep, halfWidth + kStarStep};
    case 3:
        // For a half width of 40 the stars stand at 10, 40 and 70; two stars stand at 25 and 55.
        return {halfWidth - 2 * kStarStep, halfWidth, halfWidth + 2 * kStarStep};
    default:
        return {};
    }
}

int currentGoal(const std::map<int, task_info_t>& tasks, int currentTask) {
    const auto found = tasks.find(currentTask);
    return found == tasks.end() ? 0 : found->second.goal;
}

} // namespace StageMap
