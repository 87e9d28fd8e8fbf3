#include "Tutorial/TutorialManager.h"

#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Retained.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/UserDefault.h"
#include "GameManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Tutorial/TutorialTown.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr const char* kStepKey = "step";
constexpr const char* kSubStepKey = "sub_step";
// A step of this type starts at its first operation.
constexpr int kStepStartsAtOperation = 1;
constexpr int kNoTask = UserDataEx::kNone;

engine::Retained<TutorialManager>& instance() {
    static engine::Retained<TutorialManager> driver;
    return driver;
}

int rowCount() {
    const TutorialConfig* table = GameData::pTutorialConfig;
    return table && table->isLoaded() ? static_cast<int>(table->steps().size()) : 0;
}

// Negative steps, levels and tasks compare as very large, so a broken saved step stops the tutorial.
bool above(int value, int limit) {
    return static_cast<unsigned>(value) > static_cast<unsigned>(limit);
}

bool between(int low, int value, int high) {
    return above(value, low) && above(high, value);
}

bool townExists() {
    return GameManager::sharedInstance()->townHub() != nullptr;
}

} // namespace

TutorialManager* TutorialManager::getInstance() {
    engine::Retained<TutorialManager>& driver = instance();
    if (!driver) {
        driver = engine::create<TutorialManager>();
    }
    return driver;
}

void TutorialManager::purgeInstance() {
    if (TutorialManager* driver = instance()) {
        driver->stop();
    }
    instance().reset();
}

TutorialManager::~TutorialManager() {
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
    engine::Scheduler::sharedInstance()->unscheduleAllForTarget(this);
}

const TutorialConfig_t* TutorialManager::row(int step) {
    return GameData::getTutorialConfByStep(step);
}

int TutorialManager::operateCount(int step) {
    const TutorialConfig_t* config = row(step);
    return config ? static_cast<int>(config->operations.size()) : 0;
}

std::string TutorialManager::progressKey(const char* name) {
    return engine::format("%d_%s", static_cast<int>(UserData::sharedInstance()->roleId), name);
}

void TutorialManager::start() {
    m_stopped = false;
    const int task = UserDataEx::shareInstance()->getCurTask();
    if (task != kNoTask) {
        m_currTaskID = task - 1;
    }
    engine::NotificationCenter::sharedInstance()->addObserver(note::POST_TASK_DATA_TUTORIAL,
                                                              {this, &TutorialManager::postTaskFinish});
    engine::Scheduler::sharedInstance()->schedule({this, &TutorialManager::update}, kTickInterval,
                                                  engine::kRepeatForever, 0, false);
    initStepInfo();
    m_nextTutorialStatus = kTutorialCheck;
}

void TutorialManager::stop() {
    m_stopped = true;
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
    engine::Scheduler::sharedInstance()->unschedule({this, &TutorialManager::update});
    m_tutorialStatus = kTutorialNone;
    m_nextTutorialStatus = kTutorialNone;
    m_delegate = nullptr;
}

void TutorialManager::postTaskFinish(engine::Object* taskId) {
    if (const auto* text = dynamic_cast<const engine::String*>(taskId)) {
        m_currTaskID = std::atoi(text->getText().c_str());
    }
}

void TutorialManager::update([[maybe_unused]] float dt) {
    if (m_stopped) {
        stop();
        return;
    }
    switch (m_nextTutorialStatus) {
    case kTutorialNone:
        break;
    case kTutorialShow:
        // The show waits for a screen to show it.
        if (m_delegate) {
            m_tutorialStatus = kTutorialShow;
            m_nextTutorialStatus = kTutorialNone;
            m_delegate->onShowTutorial(m_curStep, m_curSubStep);
        }
        break;
    case kTutorialConfirm:
        m_tutorialStatus = kTutorialConfirm;
        m_nextTutorialStatus = kTutorialNone;
        if (m_delegate) {
            m_delegate->onConfirmTutorial(m_curStep, m_curSubStep);
        }
        // A step without a row has no operations, so its confirmation moves on to the next step.
        m_curSubStep += 1;
        if (m_curSubStep > operateCount(m_curStep)) {
            m_curSubStep = 0;
            setNextStep(m_curStep + 1);
        }
        if (!m_stopped) {
            m_nextTutorialStatus = kTutorialCheck;
        }
        break;
    default:
        m_tutorialStatus = m_nextTutorialStatus;
        m_nextTutorialStatus = kTutorialNone;
        break;
    }
    if (!m_stopped && m_tutorialStatus == kTutorialCheck && townExists() && m_delegate) {
        m_delegate->onCheckTutorial(m_curStep, m_curSubStep);
    }
}

void TutorialManager::saveProgress() {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    store->setIntegerForKey(progressKey(kStepKey), m_curStep);
    store->setIntegerForKey(progressKey(kSubStepKey), m_curSubStep);
}

void TutorialManager::setNextStep(int step) {
    const TutorialConfig_t* config = row(step);
    const bool startsAtOperation = config && config->type == kStepStartsAtOperation;
    if (startsAtOperation) {
        m_curSubStep = 1;
    } else if (above(step, rowCount())) {
        // Past the last step: the tutorial is over for this role, also at the next start.
        m_curStep = step;
        m_curSubStep = 0;
        saveProgress();
        stop();
        return;
    }
    if (step != m_curStep) {
        m_curStep = step;
        m_curSubStep = startsAtOperation && !config->operations.empty() ? 1 : 0;
        saveProgress();
    } else if (above(m_curSubStep, operateCount(step))) {
        m_curSubStep = 0;
    }
}

void TutorialManager::initStepInfo() {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    m_curStep = store->getIntegerForKey(progressKey(kStepKey), 0);
    m_curSubStep = store->getIntegerForKey(progressKey(kSubStepKey), 0);
    saveProgress();
    if (above(m_curStep, rowCount())) {
        stop();
        return;
    }
    const int level = UserData::sharedInstance()->getLV();
    const int task = UserDataEx::shareInstance()->getCurTask();

    if (const TutorialConfig_t* saved = row(m_curStep)) {
        // A step done on its own screen is saved at its first operation as it begins, so that operation is its
        // start, not its end: read as done, a step of one operation was passed by whenever the town was built anew.
        const int start = saved->type == kStepStartsAtOperation ? 1 : 0;
        const bool passed = m_curSubStep != start && m_curSubStep >= static_cast<int>(saved->operations.size());
        setNextStep(saved->depend != 0 || passed ? m_curStep + 1 : m_curStep);
        return;
    }
    if (task == 1 && level == 1) {
        // A new role.
        m_curStep = 1;
        setNextStep(1);
        return;
    }
    m_curStep = 0;
    m_curSubStep = 0;
    static const std::map<int, TutorialConfig_t> kNoSteps;
    const TutorialConfig* table = GameData::pTutorialConfig;
    const std::map<int, TutorialConfig_t>& steps = table && table->isLoaded() ? table->steps() : kNoSteps;
    for (auto a = steps.begin(); a != steps.end() && std::next(a) != steps.end(); ++a) {
        const TutorialConfig_t& first = a->second;
        const TutorialConfig_t& second = std::next(a)->second;
        if (between(first.need_level, level, second.need_level) || between(first.task_id, task - 1, second.task_id)) {
            m_curStep = first.step + 1;
            break;
        }
    }
    if (m_curStep == 0) {
        stop();
        return;
    }
    if (const TutorialConfig_t* resumed = row(m_curStep); resumed && resumed->depend != 0) {
        m_curStep = resumed->depend;
    }
    setNextStep(m_curStep);
}

void TutorialManager::setDelegate(TutorialUIDelegate* screen) {
    TutorialTown* town = TutorialTown::running();
    TutorialUIDelegate* own = town ? town->tutorialDelegate() : nullptr;
    if (m_delegate == own && !screen) {
        m_delegate = nullptr;
    } else if (!screen) {
        // A panel lets go: the town is in front again, with the statuses it had when the panel came. When the
        // tutorial moved on meanwhile those statuses belong to a step that is gone, and the town checks the new one
        // instead: given back, they would leave it showing nothing for ever.
        m_delegate = own;
        if (own) {
            if (m_curStep == m_parkedAt.first && m_curSubStep == m_parkedAt.second) {
                m_tutorialStatus = static_cast<Tutorial_status>(town->parkedTutorialStatus());
                m_nextTutorialStatus = static_cast<Tutorial_status>(town->parkedNextTutorialStatus());
            } else {
                m_tutorialStatus = kTutorialCheck;
            }
            own->uiId = kTownUiId;
        }
    } else {
        if (town) {
            town->parkTutorialStatus(m_tutorialStatus);
            town->parkNextTutorialStatus(m_nextTutorialStatus);
            m_parkedAt = {m_curStep, m_curSubStep};
        }
        m_delegate = screen;
    }
}

bool TutorialManager::isCurTutorial(int step, int subStep) const {
    return !m_stopped && step == m_curStep && subStep == m_curSubStep;
}

bool TutorialManager::trySkipStep(int step) {
    const bool current = step == m_curStep;
    if (current && row(step)) {
        m_curSubStep = std::max(m_curSubStep, operateCount(step));
    }
    // A closing panel lets go and the town comes back to the front. A layer that never took the tutorial (the
    // activity chooser) asks too, while the town is still in front: letting go then would leave no one to check the
    // next steps until the town is built again.
    TutorialTown* town = TutorialTown::running();
    if (!town || m_delegate != town->tutorialDelegate()) {
        setDelegate(nullptr);
    }
    return current;
}

void TutorialManager::forgetDelegate(const TutorialUIDelegate* screen) {
    // Only a safety net: screens hand the tutorial back in their own destructors, while they are still whole.
    if (m_delegate == screen) {
        m_delegate = nullptr;
    }
}

TutorialManager* TutorialManager::existingInstance() {
    return instance();
}
