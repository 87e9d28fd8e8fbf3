/*
 * Adds a cool-down to the basic button. A press runs the began handler, and if that raises its
 * flag, a tagged sweep action starts on the radial shade. That running action is itself the
 * cool-down state, so no separate timer has to be kept in step.
 */
#include "BattleScene/BattleCDButton.h"

#include "Engine/Actions/Animate.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"

BattleCDButton* BattleCDButton::create(const std::string& normal, const std::string& progress, float coolDown,
                                       const Began& began, const Handler& ended) {
    auto* button = engine::make<BattleCDButton>();
    return button->init(normal, progress, coolDown, began, ended) ? button : nullptr;
}

BattleCDButton* BattleCDButton::create(const std::string& file, float coolDown, const Began& began,
                                       const Handler& ended) {
    return create(file, file, coolDown, began, ended);
}

BattleCDButton* BattleCDButton::create(uint32_t normalId, uint32_t progressId, float coolDown, const Began& began,
                                       const Handler& ended) {
    return create(fileOf(normalId), fileOf(progressId), coolDown, began, ended);
}

BattleCDButton* BattleCDButton::create(uint32_t id, float coolDown, const Began& began, const Handler& ended) {
    return create(id, id, coolDown, began, ended);
}

bool BattleCDButton::init(const std::string& normal, const std::string& progress, float coolDown, const Began& began,
                          const Handler& ended) {
    // The base must succeed first, as it rejects empty file names before the shade's sprite is
    // made from one.
    if (!initWithImage(normal, progress, "BattleCDButton::initWithFile: file should not null!")) {
        return false;
    }
    m_progress = engine::ProgressTimer::create(engine::Sprite::create(progress));
    m_progress->setType(engine::ProgressTimer::Type::Radial);
    addChild(m_progress);
    m_coolDown = coolDown;
    m_began = began;
    m_ended = ended;
    return true;
}

bool BattleCDButton::isCoolingDown() const {
    // Holds as long as the tagged action is on the shade; stopping the action ends the cool-down
    // at once.
    return m_progress->getActionByTag(kCoolDownActionTag) != nullptr;
}

void BattleCDButton::showProgressSprite() {
    // An earlier sweep is stopped first, so that two do not drive the same percentage and a
    // restart runs its full time.
    m_progress->stopActionByTag(kCoolDownActionTag);
    m_progress->setPercentage(0);
    engine::Action* sweep = engine::ProgressTo::create(m_coolDown, 100);
    sweep->setTag(kCoolDownActionTag);
    m_progress->runAction(sweep);
}

void BattleCDButton::pressed() {
    if (isCoolingDown()) {
        return;
    }
    // Starts false, so a handler that leaves the flag alone starts no cool-down.
    bool coolDown = false;
    m_began(this, coolDown);
    if (coolDown) {
        showProgressSprite();
    }
}

// Also runs after a press that the cool-down ignored, so the ended handler must not assume that
// the began handler ran.
void BattleCDButton::released() {
    m_ended(this);
}
