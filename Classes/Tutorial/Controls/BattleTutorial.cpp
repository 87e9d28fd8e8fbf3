/*
 * Ties the pause of the whole director to the object's lifetime: the constructor pauses and the
 * destructor resumes, so the fight goes on only once the last reference is gone. Hidden controls
 * are held in a list until a touch shows them again, marks the hint as seen and removes the layer.
 */
#include "Tutorial/Controls/BattleTutorial.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/UserDefault.h"
#include "Player/UserData.h"

BattleTutorial::BattleTutorial() {
    engine::Director::sharedDirector()->pause();
}

BattleTutorial::~BattleTutorial() {
    engine::Director::sharedDirector()->resume();
}

bool BattleTutorial::init() {
    if (!GrayLayer::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    setContentSize(engine::Director::sharedDirector()->getWinSize());
    setPrority(kTouchPriority);
    m_left = engine::Sprite::create("BattleScene/left_tip.png");
    m_left->setAnchorPoint({0, 0});
    addChild(m_left);
    m_right = engine::Sprite::create("BattleScene/right_tip.png");
    // Anchored at its bottom right corner, the left picture at its bottom left, so the two setters
    // take those corners.
    m_right->setAnchorPoint({1, 0});
    addChild(m_right);
    return true;
}

void BattleTutorial::setLeftPosition(engine::Point point) {
    m_left->setPosition(point);
}

void BattleTutorial::setRightPosition(engine::Point point) {
    m_right->setPosition(point);
}

void BattleTutorial::dismissControl(const std::vector<engine::Node*>& controls) {
    for (engine::Node* control : controls) {
        // Null entries are skipped, so callers may pass controls that do not exist.
        if (control != nullptr) {
            control->setVisible(false);
            m_controls.emplace_back(control);
        }
    }
}

void BattleTutorial::displayControl() {
    for (const engine::Retained<engine::Node>& control : m_controls) {
        control->setVisible(true);
    }
    // Drops the references, which also makes a second call do nothing.
    m_controls.clear();
}

std::string BattleTutorial::seenKey(uint32_t roleId) {
    // Role 42 gives "42_battle", so roles on one device are tracked apart.
    return engine::format("%d_%s", static_cast<int>(roleId), kSeenName);
}

bool BattleTutorial::ccTouchBegan(engine::Touch* /*touch*/) {
    engine::UserDefault::sharedInstance()->setBoolForKey(seenKey(UserData::sharedInstance()->roleId), true);
    displayControl();
    // Comes last because it may destroy this object.
    removeFromParent();
    return true;
}
