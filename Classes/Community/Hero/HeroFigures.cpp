/*
 * Turns experience and profession into text for the hero screens, and wraps the tutorial manager
 * for them. The figures come straight from the GameData tables and hold no state here. The
 * tutorial helpers work on the manager's existing instance and do nothing when there is none; only
 * takeTutorial goes through getInstance.
 */
#include "Community/Hero/HeroFigures.h"

#include "Config/GameData.h"
#include "Config/LVConf.h"
#include "Config/PartnerConfig.h"
#include "Config/TutorialConfig.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Player/RoleData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>

namespace HeroFigures {

namespace {

constexpr uint32_t kLastProfession = 3;
constexpr float kWhole = 100;

} // namespace

// With a level that starts at 100 and a next one at 250, 180 experience gives "80/150". Experience
// below the level's start counts as 0, since the unsigned difference would wrap.
std::string expText(uint64_t exp, int level) {
    const uint64_t start = GameData::getLVExp(level);
    const uint64_t next = GameData::getLVExp(level + 1);
    if (next <= start) {
        return "满级";
    }
    const uint64_t into = exp > start ? exp - start : 0;
    return engine::format("%lld/%lld", static_cast<long long>(into), static_cast<long long>(next - start));
}

float expPercent(uint64_t exp) {
    const LVConf* table = GameData::pLVConf;
    return table ? table->getPercent(exp) * kWhole : 0;
}

// Role ids up to 3 are professions themselves; a higher id is looked up as a partner, and one
// without a row becomes 0.
std::string professionText(const RoleData& role) {
    uint32_t profession = role.getRoleId();
    if (profession > kLastProfession) {
        const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(profession));
        profession = row ? static_cast<uint32_t>(row->profession) : 0;
    }
    return std::string(professionName(static_cast<int>(profession)));
}

bool tutorialShowing(int step, int subStep) {
    const TutorialManager* driver = TutorialManager::existingInstance();
    return driver && driver->getTutorialStatus() == kTutorialShow && driver->isCurTutorial(step, subStep);
}

void confirmTutorial(int step, int subStep) {
    if (tutorialShowing(step, subStep)) {
        TutorialManager::existingInstance()->setNextTutorialStatus(kTutorialConfirm);
    }
}

// The tip is removed and the confirmation set only after trySkipStep accepts the step.
bool finishTutorialStep(int step) {
    TutorialManager* driver = TutorialManager::existingInstance();
    if (!driver || !driver->trySkipStep(step)) {
        return false;
    }
    KvTutorialLayer::getInstance()->removeControlTip();
    driver->setNextTutorialStatus(kTutorialConfirm);
    return true;
}

void takeTutorial(TutorialUIDelegate* screen, int uiId) {
    screen->uiId = uiId;
    TutorialManager::getInstance()->setDelegate(screen);
}

// The check keeps a closing screen from clearing a delegate that another screen has set since.
void handTutorialBack(TutorialUIDelegate* screen) {
    TutorialManager* driver = TutorialManager::existingInstance();
    if (driver && driver->getDelegate() == screen) {
        driver->setDelegate(nullptr);
    }
}

std::string operateText(int step, size_t entry) {
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    return row && entry < row->operations.size() ? row->operations[entry].describe : std::string();
}

} // namespace HeroFigures
