/*
 * Turns raw touches on one picture into paired `pressed` and `released` calls for the derived
 * buttons. `m_held` links the touch handlers, so a press gets at most one release.
 */
#include "BattleScene/BattleButtonBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/ResourcesManager.h"

// The second file is only checked here; loading it is left to the derived class.
bool BattleButtonBase::initWithImage(const std::string& file, const std::string& second, const char* failure) {
    if (file.empty() || second.empty()) {
        engine::log("%s", failure);
        return false;
    }
    if (!Layer::init()) {
        return false;
    }
    setContentSize({});
    m_image = engine::Sprite::create(file);
    addChild(m_image);
    setTouchEnabled(true);
    return true;
}

std::string BattleButtonBase::fileOf(uint32_t id) {
    const UIResourceInfo_t* info = ResourcesManager::sharedInstance()->getUIResourceWithID(id);
    return info ? info->file : std::string{};
}

void BattleButtonBase::registerWithTouchDispatcher() {
    // The tag is read at this moment, so it must be set before the button registers.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -getTag(), true);
}

bool BattleButtonBase::inside(const engine::Touch* touch) const {
    return m_image && m_image->boundingBox().contains(convertToNodeSpace(touch->getLocation()));
}

bool BattleButtonBase::ccTouchBegan(engine::Touch* touch) {
    // `m_enabled` is tested only here: disabling a held button still lets its release through.
    if (!m_enabled || !inside(touch)) {
        return false;
    }
    m_held = true;
    pressed();
    return true;
}

void BattleButtonBase::ccTouchMoved(engine::Touch* touch) {
    // Clearing the flag means sliding back in does not press again, and lifting the finger later
    // does not release twice.
    if (m_held && !inside(touch)) {
        m_held = false;
        released();
    }
}

void BattleButtonBase::ccTouchEnded(engine::Touch* /*touch*/) {
    if (m_held) {
        m_held = false;
        released();
    }
}

void BattleButtonBase::ccTouchCancelled(engine::Touch* /*touch*/) {
    m_held = false;
}
