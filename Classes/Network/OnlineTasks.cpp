// Main tasks and bounty tasks.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"

int OnlineManager::userGetTaskList() {
    return send(cmd::GET_TASK_LIST, nullptr);
}
