/*
 * Makes NPC task markers from a task id and state.
 */
#include "Player/TaskState.h"

TaskState* TaskState::create(int taskId, kNpcTaskState state) {
    return engine::make<TaskState>(taskId, state);
}
