/*
 * Lets screens query and confirm tutorial steps without creating the driver: both calls use
 * `existingInstance`, so with no driver `isCurrent` is false and `confirm` does nothing.
 */
#include "Tutorial/TutorialSteps.h"

#include "Config/TutorialConfig.h"
#include "Tutorial/TutorialManager.h"

namespace tutorial_steps {

bool isCurrent(int step, int subStep) {
    const TutorialManager* driver = TutorialManager::existingInstance();
    return driver && driver->isCurTutorial(step, subStep);
}

void confirm() {
    if (TutorialManager* driver = TutorialManager::existingInstance()) {
        driver->setNextTutorialStatus(kTutorialConfirm);
    }
}

std::string operationText(int step, size_t index) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    // Indexes count from 0: with two operations, 2 gives empty text.
    return row && index < row->operations.size() ? row->operations[index].describe : std::string();
}

} // namespace tutorial_steps
