/*
 * Finds the town by cast; no town gives null too.
 */
#include "Tutorial/TutorialTown.h"

#include "GameManager.h"
#include "TownHub.h"

TutorialTown* TutorialTown::running() {
    return dynamic_cast<TutorialTown*>(GameManager::sharedInstance()->townHub());
}
