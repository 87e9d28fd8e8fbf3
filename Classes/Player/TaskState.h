#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>

/// The marker an NPC shows for one task.
enum kNpcTaskState : int32_t {
    /// Accepted and in progress; shown at the NPC that gave it.
    kNpcTaskDoing = 1,
    kNpcTaskCanAccept = 2,
    /// The goal is reached; hand it in at the finishing NPC.
    kNpcTaskFinished = 3,
    /// This NPC is what an accepted task asks the player to reach.
    kNpcTaskTarget = 4,
};

/// One task marker of an NPC.
class TaskState : public engine::Object {
public:
    TaskState(int id, kNpcTaskState marker) : taskId(id), state(marker) {}
    static TaskState* create(int taskId, kNpcTaskState state);

    int taskId;
    kNpcTaskState state;
};
