#pragma once

#include "Engine/Core/Geometry.h"

#include <map>
#include <vector>

struct MissionConf_t;
struct task_info_t;

/// The rules of the stage map, apart from its screen: how many pages, which stages show, where stars stand and what
/// a preselected stage asks of the panel.
namespace StageMap {

/// Stages per map page.
inline constexpr int kStagesPerPage = 10;
inline constexpr int kLeastPages = 2;

/// ceil(won / 10) + 1, at least two.
int pageCount(int wonCount);

/// The stages of the town's list that show: in order, at most won count + 1, up to the first one whose entry level is
/// above the hero's. A stage without its row ends the list too.
std::vector<const MissionConf_t*> shownStages(const std::vector<int>& townStages, int wonCount, int heroLevel);

/// The x of each star of a button of half width `halfWidth`: one, two or three stars; none for any other count.
std::vector<float> starXs(int stars, float halfWidth);

/// The goal of the current task, read without adding a record: 0 when there is no current task record.
int currentGoal(const std::map<int, task_info_t>& tasks, int currentTask);

} // namespace StageMap
