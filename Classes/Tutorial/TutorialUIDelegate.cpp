/*
 * Sorts one tutorial step for one screen: the step is shown, skipped by moving the driver to step
 * + 1, or left waiting with nothing changed. Screen, hero level and finished task are checked in
 * that order, and the first that fails decides. Only a step that passes all three asks for the
 * show.
 */
#include "Tutorial/TutorialUIDelegate.h"

#include "Config/TutorialConfig.h"
#include "Player/UserData.h"
#include "Tutorial/TutorialManager.h"

TutorialUIDelegate::~TutorialUIDelegate() {
    if (TutorialManager* driver = TutorialManager::existingInstance()) {
        driver->forgetDelegate(this);
    }
}

void TutorialUIDelegate::onCheckTutorial(int step, [[maybe_unused]] int subStep) {
    TutorialManager* driver = TutorialManager::getInstance();
    const TutorialConfig_t* config = TutorialManager::row(step);
    if (!config) {
        driver->setNextTutorialStatus(kTutorialNone);
        return;
    }
    if (config->ui_id != uiId) {
        // Another screen's step: the town's own and the independent ones wait for their screen.
        if (config->ui_id != TutorialManager::kTownUiId && config->depend != 0) {
            driver->setNextStep(step + 1);
        }
        return;
    }
    const int level = UserData::sharedInstance()->getLV();
    // A need_level of 0 sets no condition. With 10, a hero at level 9 waits, at 10 goes on to the
    // task check, and at 11 skips the step.
    if (config->need_level != 0 && config->need_level != level) {
        if (level > config->need_level) {
            driver->setNextStep(step + 1);
        }
        return;
    }
    const int finished = driver->getCurrTaskID();
    if (config->task_id != 0 && config->task_id != finished) {
        if (finished > config->task_id) {
            driver->setNextStep(step + 1);
        }
        return;
    }
    driver->setNextTutorialStatus(kTutorialShow);
}
